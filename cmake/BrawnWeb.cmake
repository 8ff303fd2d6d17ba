# The web build, made with emscripten's toolchain (emcmake). Emscripten looks for headers only
# in its own system root, so the header-only libraries the game uses are offered from Debian's
# copies through a folder of links; nothing else of the host is visible to the compiler.
set(BRAWN_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${BRAWN_HOST_HEADERS})
foreach(header nlohmann glm stb)
    if(NOT EXISTS /usr/include/${header})
        message(FATAL_ERROR "the web build needs /usr/include/${header} (run scripts/bootstrap)")
    endif()
    file(CREATE_LINK /usr/include/${header} ${BRAWN_HOST_HEADERS}/${header} SYMBOLIC)
endforeach()

add_library(nlohmann_json_headers INTERFACE)
target_include_directories(nlohmann_json_headers SYSTEM INTERFACE ${BRAWN_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json_headers)

# libc++ 13 has coroutines only under std::experimental, which clang 14 takes with a warning.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Release builds are optimised for size: the page's download is most of its start-up.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-Oz -DNDEBUG")
# The game catches what component hooks throw; the browser's own WebAssembly exceptions cost
# least in size and speed.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
