# Warnings and sanitizer options are set per target, so third-party code is never held to them.
# TEST_CODE: the undefined-behaviour checks would more than double the compile time of test code,
# which gets the address sanitizer only; the game's code under test keeps both.
function(brawn_target_options target)
    cmake_parse_arguments(ARG "TEST_CODE" "" "" ${ARGN})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # GCC 12 takes a string built from a literal and a temporary for an overlapping copy once it
    # inlines at -O3 (its bug 105329); the warning says nothing about our code there.
    target_compile_options(${target} PRIVATE
        $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
    if(BRAWN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(BRAWN_SANITIZE)
        set(checks address,undefined)
        if(ARG_TEST_CODE)
            set(checks address)
        endif()
        target_compile_options(${target} PRIVATE -fsanitize=${checks}
                                                 -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# Sources of one build's back-ends that the other build leaves out: SQLite, curl and threads
# have no place in a web page, and the browser's storage, fetch and canvas none on a desktop.
set(BRAWN_NATIVE_ONLY
    "/platform/prefs/(sqlite_|wal_checkpointer|store_)"
    "/platform/services/(curl_|json_post|queued_analytics|analytics_queue)"
    "/platform/audio/deferred_mixer\\.cpp$"
    "/app/runner/(profile_store|headless_runner)\\.cpp$")
set(BRAWN_WEB_ONLY "/browser_[^/]*\\.cpp$" "/frontend/web/" "/app/web/")

# A static library made of every source below the given folders that this build compiles.
function(brawn_library target)
    cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
    set(sources)
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(EMSCRIPTEN)
        set(other_build ${BRAWN_NATIVE_ONLY})
    else()
        set(other_build ${BRAWN_WEB_ONLY})
    endif()
    foreach(pattern ${other_build})
        list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    if(NOT sources)
        # Nothing built here yet: the target still carries the include path and links.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_LINKS})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    brawn_target_options(${target})
endfunction()
