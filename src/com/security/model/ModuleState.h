#pragma once

#include <functional>

// The module's class-wide values (the value objects, the listeners' table controllers, the
// singletons, the installed screen port, the command routers) in one place.
class ModuleState {
public:
    // Returns every class-wide value of the module to what a fresh process has, then makes the
    // start-up registrations again (command handlers, table listeners), so a test begins where
    // the application begins. Runs on the main thread with no connection in use.
    static void resetForTests();
};
