#pragma once

// The module's class-wide values (the value objects, the listeners' table controllers, the
// singletons, the sound system, the waiting cover, the card-arrange modes, the installed screen
// port, the command registrations) in one place.
class ModuleState {
public:
    // What the application registers at start-up: the feature commands of the lobby dispatcher
    // (mini-games) and the table games whose open table the dispatcher frees. Registering again
    // replaces the earlier registration.
    static void registerStartup();

    // Returns every class-wide value of the module to what a fresh process has, then registers
    // the start-up handlers again, so a test begins where the application begins. The installed
    // screen port is the silent one afterwards. Main thread, with no delivery in progress.
    static void resetForTests();
};
