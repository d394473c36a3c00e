#pragma once

class CommandRouter;

// The mini-game commands (Tai Xiu 8500-8514, Mini Poker 8720-8725) and what the mini-games do
// after the lobby's login and player answers. Decoded here, handed to the MiniGameController
// and the value objects; the lobby dispatcher only routes them.
class MiniGameCommands {
public:
    // Registers the handlers in `router` (the dispatcher's feature commands).
    static void registerIn(CommandRouter& router);
};
