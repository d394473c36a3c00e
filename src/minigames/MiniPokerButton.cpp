/*
 * Keeps one empty layer, built on first use, that moves from one table to the next.
 */
#include "minigames/MiniPokerButton.h"

MiniPokerButton* MiniPokerButton::s_instance = nullptr;

MiniPokerButton* MiniPokerButton::getInstace() {
    if (!s_instance) {
        s_instance = new MiniPokerButton();
        if (!s_instance->init()) {
            delete s_instance;
            s_instance = nullptr;
        }
    }
    return s_instance;
}

void MiniPokerButton::destroyInstance() {
    if (!s_instance) return;
    s_instance->removeFromParent();
    s_instance->release();
    s_instance = nullptr;
}

void MiniPokerButton::addToParent(eng::Node* node) {
    if (!node) return;
    // This extra reference carries the layer over the gap between parents, where removal gives up
    // the old parent's.
    retain();
    removeFromParentAndCleanup(false);
    node->addChild(this, kZOrder);
    release();
}
