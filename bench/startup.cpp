// Start-up of the game: from starting the process to its first frame done, in a window (an
// offscreen one without a display) and headless. Starts the real program again and again; the
// program writes one byte to the file descriptor in BRAWN_FIRST_FRAME_FD when its first frame
// is done. Run pinned to two cores (taskset -c 0,1):
//   bench_startup [--runs N] [--brawn PATH]
// The program defaults to app/brawn beside this benchmark's build folder.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Milliseconds to the first frame, or a negative number when none came.
double startOnce(const fs::path& brawn, const fs::path& dataDir, bool headless) {
    int marks[2];
    if (pipe(marks) != 0) {
        return -1;
    }
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(marks[0]);
        setenv("BRAWN_FIRST_FRAME_FD", std::to_string(marks[1]).c_str(), 1);
        std::vector<std::string> args{brawn.string(), "--data-dir", dataDir.string(), "--seconds",
                                      "2"};
        if (headless) {
            args.insert(args.begin() + 1, "--headless");
        }
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(marks[1]);
    char done = 0;
    const bool marked = read(marks[0], &done, 1) == 1;
    const auto end = Clock::now();
    close(marks[0]);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return marked ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

void report(const char* mode, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) {
        std::printf("%-9s no first frame\n", mode);
        return;
    }
    std::printf("%-9s runs %3zu  min %7.1f ms  median %7.1f ms  max %7.1f ms\n", mode, ms.size(),
                ms.front(), ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    fs::path brawn =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "brawn";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (flag == "--brawn") {
            brawn = argv[i + 1];
        }
    }
    if (!fs::exists(brawn)) {
        std::fprintf(stderr, "bench_startup: no program at %s\n", brawn.c_str());
        return 2;
    }
    // Without a display the window is an offscreen one, drawn by the same renderer.
    if (!std::getenv("DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    const fs::path dataDir =
        fs::temp_directory_path() / ("brawn-startup-" + std::to_string(getpid()));
    for (const bool headless : {false, true}) {
        // The first start makes the data folder; later starts find it, as a player's do.
        startOnce(brawn, dataDir, headless);
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            if (const double t = startOnce(brawn, dataDir, headless); t >= 0) {
                ms.push_back(t);
            }
        }
        report(headless ? "headless" : "windowed", ms);
    }
    fs::remove_all(dataDir);
    return 0;
}
