// Cold start and peak memory of tools/demo, each run a fresh process: the time from native init
// to the loading scene running (the demo prints it) and the peak resident memory (the kernel's
// count for the child). Headless and GLES2 runs alternate, so both see the same machine.
//
//   bench_cold_start [--runs N] [--demo PATH]
//
// Goals: headless start <= 50 ms, headless peak <= 64 MiB, GLES2 peak <= 96 MiB.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double startMs = 0;
    double peakMiB = 0;
};

// Runs the demo, reads its report from a pipe and its peak memory from wait4.
Run runDemo(const std::string& demo, bool gles2) {
    Run run;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv = {const_cast<char*>(demo.c_str())};
    if (gles2) argv.push_back(const_cast<char*>("--gles2"));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, demo.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return run;
    }
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    const char* key = "loading scene running after ";
    const size_t at = text.find(key);
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
    run.startMs = std::atof(text.c_str() + at + std::strlen(key));
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    run.ok = true;
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void report(const char* what, const std::vector<double>& values, const char* unit, double goal) {
    const double med = median(values);
    const double worst = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    if (goal > 0)
        std::printf("  %-26s median %8.1f %s  max %8.1f %s  goal <= %.0f: %s (goal / median %.2f)\n", what, med,
                    unit, worst, unit, goal, med <= goal ? "met" : "NOT met", med > 0 ? goal / med : 0);
    else
        std::printf("  %-26s median %8.1f %s  max %8.1f %s\n", what, med, unit, worst, unit);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::string demo = std::string(TEST_BINARY_DIR) + "/tools/demoapp/demo";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--demo" && i + 1 < argc) {
            demo = argv[++i];
        } else {
            std::fprintf(stderr, "usage: bench_cold_start [--runs N] [--demo PATH]\n");
            return 2;
        }
    }
    std::vector<double> headlessStart, headlessPeak, glStart, glPeak;
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        for (bool gles2 : {false, true}) {
            const Run r = runDemo(demo, gles2);
            if (!r.ok) {
                ++failed;
                continue;
            }
            (gles2 ? glStart : headlessStart).push_back(r.startMs);
            (gles2 ? glPeak : headlessPeak).push_back(r.peakMiB);
        }
    }
    std::printf("tools/demo, %d fresh process(es) of each kind, %d failed:\n", runs, failed);
    report("headless: init to loading", headlessStart, "ms", 50);
    report("headless: peak resident", headlessPeak, "MiB", 64);
    report("GLES2: init to loading", glStart, "ms", 0);
    report("GLES2: peak resident", glPeak, "MiB", 96);
    return failed == 2 * runs ? 1 : 0;
}
