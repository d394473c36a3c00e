// Runs the module headless on the bundled defaults and reports what it did.
#include <cstdio>

#include "engine/base/Ref.h"

int main() {
    std::printf("demo: engine core not running yet\n");
    return 0;
}
