#pragma once

#include <vector>

#include "minigames/MiniGameEntryLayer.h"

namespace eng {
class Sprite;
}

// The game list's animated Mini Poker entry: a tap opens the Mini Poker window over the open
// connection, or asks for a Mini Poker connection from the lobby. No screen places it. One
// instance.
class MiniPokerGameList : public MiniGameEntryLayer<MiniPokerGameList> {
public:
    static constexpr int kZOrder = 10000;
    static constexpr int kTouchPriority = -7200;
    static constexpr uint8_t kDimmed = 120;

    const char* typeName() const override { return "MiniPokerGameList"; }

    void addToParent(eng::Node* node);
    void showContent();
    void onConnectServer();
    // The endless falling suits and the lever's pull.
    void setEffect();
    void removeEffect() {}
    void setInGame(bool) {}

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch*) override {}
    void onTouchEnded(eng::Touch* touch) override;

    eng::Sprite* getIcon() const { return m_icon; }
    const std::vector<eng::Sprite*>& getSuits() const { return m_suits; }
    eng::Sprite* getLever() const { return m_lever; }

private:
    bool init() override;

    eng::Sprite* m_icon = nullptr;
    eng::Sprite* m_lever = nullptr;
    std::vector<eng::Sprite*> m_suits;
};
