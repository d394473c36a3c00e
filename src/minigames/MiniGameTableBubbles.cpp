/*
 * Forwards the tables' calls to the two bubble singletons; withMiniPoker decides only whether the
 * Mini Poker bubble is placed, while setInGame reaches both, placed or not.
 */
#include "minigames/MiniGameTableBubbles.h"

#include "minigames/MiniGameButton.h"
#include "minigames/MiniPokerButton.h"

MiniGameTableBubbles* MiniGameTableBubbles::get() {
    static MiniGameTableBubbles bubbles;
    return &bubbles;
}

void MiniGameTableBubbles::addToTable(eng::Node* view, bool withMiniPoker) {
    MiniGameButton::getInstace()->addToParent(view);
    if (withMiniPoker) MiniPokerButton::getInstace()->addToParent(view);
}

void MiniGameTableBubbles::setInGame(bool inGame) {
    MiniGameButton::getInstace()->setInGame(inGame);
    MiniPokerButton::getInstace()->setInGame(inGame);
}
