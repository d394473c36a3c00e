#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"

namespace eng {
class Menu;
class MenuItemSprite;
}  // namespace eng
class CmdReceivePokerPlayerConfirmAction;
class PokerBetRuler;
class PokerController;
class RadioMenu;

// The action bar of the Poker table: the own-turn row when it is the receiver's turn, and the
// pre-selection row of radio buttons while others act. The server says which actions are
// allowed; a tapped action goes out as 3019 (bet and raise open the bet slider first).
class PokerControlAction : public eng::Layer {
public:
    static constexpr int kRulerTag = 123311;
    static constexpr int kTags = 8;

    static PokerControlAction* create(PokerController* controller);
    using eng::Layer::init;
    bool init(PokerController* controller);
    const char* typeName() const override { return "PokerControlAction"; }

    void setEnableActions(const std::vector<int>& flags, bool myTurn, int64_t halfPot, int64_t twoThirdsPot,
                          int64_t maxBet, int64_t allIn, int64_t call, int64_t minBet, int unused,
                          int preselectedTag);
    void setConfirmActionWait(const CmdReceivePokerPlayerConfirmAction& confirm);
    void hideControlAndBet();
    void setDisable();
    void resetSelect() {}

    void onClickAction(eng::Ref* sender);
    void selectAction(eng::Ref* sender);

    // Null where the row has no button for the tag.
    eng::MenuItemSprite* getOwnButton(int tag) const;
    eng::MenuItemSprite* getPreButton(int tag) const;
    // Whether a pre-selection button shows its selected look.
    bool isPreSelected(int tag) const;
    eng::Menu* getOwnRow() const { return m_ownRow; }
    RadioMenu* getPreRow() const { return m_preRow; }
    PokerBetRuler* getRuler() const;

private:
    void setPreLook(int tag, bool selected);
    void removeRuler();

    PokerController* m_controller = nullptr;
    eng::Menu* m_ownRow = nullptr;
    RadioMenu* m_preRow = nullptr;
    eng::MenuItemSprite* m_own[kTags] = {};
    eng::MenuItemSprite* m_pre[kTags] = {};
    bool m_preLook[kTags] = {};
    int64_t m_call = 0, m_minBet = 0, m_halfPot = 0, m_twoThirds = 0, m_maxBet = 0, m_allIn = 0;
};
