#pragma once

#include "minigames/MiniGameEntryLayer.h"

class TaiXiuButton;

// The floating Tai Xiu bubble over the lobby and the tables: dragged by the finger, it comes to
// rest at the nearer side; a tap opens the Tai Xiu window, over the table's connection at a
// table or on a connection of its own from the lobby. One instance for the process.
class MiniGameButton : public MiniGameEntryLayer<MiniGameButton> {
public:
    static constexpr int kZOrder = 10000;
    static constexpr int kTouchPriority = -7200;
    static constexpr float kTapDistance = 50;
    static constexpr float kScale = 0.95f;
    // Height of the bubble's centre below the top of the window, in either place.
    static constexpr float kFromTop = 300;

    const char* typeName() const override { return "MiniGameButton"; }
    void describe(std::string& out) const override;

    // Leaves its parent and joins `node` over everything; nothing moves when `node` is its parent.
    void addToParent(eng::Node* node);
    // Table (true: left edge) or lobby (false: right edge) place and look.
    void setInGame(bool atTable);
    bool isInGame() const { return m_inGame; }
    void showContent();
    void onConnectServer();
    // The Tai Xiu overview of 8507, and of the window when betting opens.
    void updateTaiXiuOverView(int turnType, int seconds, signed char result);

    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    TaiXiuButton* getContent() const { return m_content; }

private:
    bool init() override;
    // `p` kept inside the visible area.
    eng::Vec2 clamp(const eng::Vec2& p) const;

    TaiXiuButton* m_content = nullptr;
    bool m_inGame = false;
};
