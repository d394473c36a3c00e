#pragma once

#include "minigames/MiniGameEntryLayer.h"

class TaixiuButtonGameList;

// The game list's fixed Tai Xiu button: a tap opens the Tai Xiu window as the bubble does.
// The lobby keeps it up to date and visible; no screen places it. One instance.
class MiniGameButtonListGame : public MiniGameEntryLayer<MiniGameButtonListGame> {
public:
    static constexpr int kZOrder = 100000;
    static constexpr int kTouchPriority = -7200;

    const char* typeName() const override { return "MiniGameButtonListGame"; }

    void addToParent1(eng::Node* node);
    void setInGame1(bool) {}
    void showContent1();
    void updateTaiXiuOverView1(int turnType, int seconds, signed char result);

    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch*) override {}
    void onTouchEnded(eng::Touch* touch) override;

    TaixiuButtonGameList* getContent() const { return m_content; }

private:
    bool init() override;
    TaixiuButtonGameList* m_content = nullptr;
};
