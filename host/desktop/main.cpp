// Desktop host: the module in a window on Linux, driven as the Android host drives it.
//
//   desktop_host [--assets DIR] [--classes DIR] [--portal HOST:PORT] [--backup HOST:PORT]
//                [--settings FILE] [--size WxH] [--control]
//
// --portal names the host of the remote configuration (default: the build's); --control reads
// test commands on standard input (see ControlChannel.h). Exit status 0 once the window closed or
// the application ended, 1 when there is no display or the start failed, 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DesktopHost.h"

// The JVM handles its own SEGVs (null checks, safepoints), and its threads trip the leak check's
// tracer at exit; the module code itself is leak-checked by the suites without a JVM.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace {

void usage() {
    std::fprintf(
        stderr,
        "usage: desktop_host [--assets DIR] [--classes DIR] [--portal HOST:PORT] [--backup HOST:PORT]\n"
        "                    [--settings FILE] [--size WxH] [--control]\n");
}

bool readSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192)
        return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    options.assets = DESKTOP_ASSETS_DIR;
    options.classPath = DESKTOP_HOST_CLASSES_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--control") {
            options.control = true;
        } else if (arg == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (arg == "--classes" && hasValue) {
            options.classPath = argv[++i];
        } else if (arg == "--portal" && hasValue) {
            options.portalHost = argv[++i];
        } else if (arg == "--backup" && hasValue) {
            options.backupHost = argv[++i];
        } else if (arg == "--settings" && hasValue) {
            options.settingsPath = argv[++i];
        } else if (arg == "--size" && hasValue && readSize(argv[i + 1], options.width, options.height)) {
            ++i;
        } else {
            usage();
            return 2;
        }
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::fprintf(stderr,
                     "desktop: no display: set DISPLAY (X11) or WAYLAND_DISPLAY to open the window\n");
        return 1;
    }
    return DesktopHost(std::move(options)).run();
}
