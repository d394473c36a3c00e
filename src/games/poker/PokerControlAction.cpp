/*
 * Builds two rows of buttons from picture names indexed by action tag and shows at most one row at
 * a time. setEnableActions stores the turn's amounts, hides the buttons of the chosen row and
 * brings back those that PokerActionOffer returns. Later taps work with the stored amounts: tags 5
 * and 6 of the own row open a PokerBetRuler, while the other taps send through the controller at
 * once. The selected look of a pre-selection is kept in m_preLook and follows the server's
 * confirmation, not the tap.
 */
#include "games/poker/PokerControlAction.h"

#include <string>

#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/poker/CmdReceivePokerPlayerConfirmAction.h"
#include "games/poker/PokerBetRuler.h"
#include "games/poker/PokerController.h"
#include "games/poker/rules/PokerActionOffer.h"
#include "ui/RadioMenu.h"

using namespace eng;

namespace {

// Null marks a tag without a picture in that row. buttonX must refuse such a tag for the same row,
// because appending a null name to a std::string is undefined.
const char* const kOwnImages[PokerControlAction::kTags] = {"bobai", nullptr, "xembai",   "theocuoc",
                                                           nullptr, "bet",   "themcuoc", "allin"};
const char* const kPreImages[PokerControlAction::kTags] = {"bobai",       "xembo", "xembai", "theocuoc",
                                                           "theomoicuoc", nullptr, nullptr,  "allin"};

std::string ownImage(int tag) {
    return std::string("game/poker/peltoaction/active/") + kOwnImages[tag] + ".png";
}

std::string preImage(int tag, bool selected) {
    return std::string("game/poker/peltoaction/deactive/") + kPreImages[tag] + (selected ? "_select" : "") +
           ".png";
}

}  // namespace

PokerControlAction* PokerControlAction::create(PokerController* controller) {
    return createRef<PokerControlAction>(controller);
}

// The controller is kept as a plain pointer and not owned; the tap handlers test it for null only,
// so it has to outlive the taps.
bool PokerControlAction::init(PokerController* controller) {
    if (!Layer::init()) return false;
    m_controller = controller;
    m_ownRow = Menu::create();
    m_ownRow->setPosition(0, 140);
    m_ownRow->setTouchPriority(-201);
    addChild(m_ownRow);
    m_preRow = RadioMenu::create();
    m_preRow->setPosition(0, 140);
    m_preRow->setSelectItemNotCheck(true);
    addChild(m_preRow);
    for (int tag = 0; tag < kTags; ++tag) {
        int x = 0;
        // buttonX both decides whether the row has a button for the tag and gives its x. A refused
        // tag leaves its array entry null, which the other methods test for.
        if (PokerActionOffer::buttonX(tag, true, x)) {
            Sprite* pressed = Sprite::create(ownImage(tag));
            pressed->setColor(Color3B(166, 166, 166));
            m_own[tag] =
                MenuItemSprite::create(Sprite::create(ownImage(tag)), pressed, this,
                                       static_cast<SEL_MenuHandler>(&PokerControlAction::onClickAction));
            m_own[tag]->setTag(tag);
            m_own[tag]->setAnchorPoint(Vec2(0.5f, 0));
            m_own[tag]->setPosition(static_cast<float>(x), 0);
            m_ownRow->addChild(m_own[tag]);
        }
        if (PokerActionOffer::buttonX(tag, false, x)) {
            m_pre[tag] = MenuItemSprite::create(
                Sprite::create(preImage(tag, false)), Sprite::create(preImage(tag, true)), this,
                static_cast<SEL_MenuHandler>(&PokerControlAction::selectAction));
            m_pre[tag]->setTag(tag);
            m_pre[tag]->setAnchorPoint(Vec2(0.5f, 0));
            m_pre[tag]->setPosition(static_cast<float>(x), 0);
            m_preRow->addChild(m_pre[tag]);
        }
    }
    setDisable();
    return true;
}

MenuItemSprite* PokerControlAction::getOwnButton(int tag) const {
    return tag >= 0 && tag < kTags ? m_own[tag] : nullptr;
}

MenuItemSprite* PokerControlAction::getPreButton(int tag) const {
    return tag >= 0 && tag < kTags ? m_pre[tag] : nullptr;
}

bool PokerControlAction::isPreSelected(int tag) const {
    return tag >= 0 && tag < kTags && m_preLook[tag];
}

PokerBetRuler* PokerControlAction::getRuler() const {
    return dynamic_cast<PokerBetRuler*>(getChildByTag(kRulerTag));
}

// Swaps the normal image, so the button can look selected whatever the radio menu holds. m_preLook
// remembers the look for isPreSelected and for clearing it later.
void PokerControlAction::setPreLook(int tag, bool selected) {
    if (!m_pre[tag]) return;
    m_preLook[tag] = selected;
    m_pre[tag]->setNormalImage(Sprite::create(preImage(tag, selected)));
}

// The ruler is looked up by its child tag instead of being stored, so no pointer is left behind
// once it is removed. Without a ruler nothing happens.
void PokerControlAction::removeRuler() {
    if (PokerBetRuler* ruler = getRuler()) ruler->removeFromParent();
}

void PokerControlAction::setEnableActions(const std::vector<int>& flags, bool myTurn, int64_t halfPot,
                                          int64_t twoThirdsPot, int64_t maxBet, int64_t allIn, int64_t call,
                                          int64_t minBet, int unused, int preselectedTag) {
    (void)unused;
    m_halfPot = halfPot;
    m_twoThirds = twoThirdsPot;
    m_maxBet = maxBet;
    m_allIn = allIn;
    m_call = call;
    m_minBet = minBet;
    MenuItemSprite** row = myTurn ? m_own : m_pre;
    if (myTurn) {
        m_preRow->setVisible(false);
        m_ownRow->setVisible(true);
    } else {
        // The ruler belongs to the own turn and would otherwise stay on screen while others act.
        removeRuler();
        m_ownRow->setVisible(false);
        m_preRow->setVisible(true);
    }
    // Starting from a hidden row drops the buttons of the previous offer. The loop below also
    // brings back a bet or raise button that was hidden when its ruler opened.
    for (int tag = 0; tag < kTags; ++tag) {
        if (!row[tag]) continue;
        row[tag]->setEnabled(false);
        row[tag]->setVisible(false);
    }
    for (const PokerActionOffer::Button& b : PokerActionOffer::offer(flags, myTurn)) {
        // There is no null test here, so an offer may name only tags that have a button in this
        // row.
        row[b.tag]->setEnabled(true);
        row[b.tag]->setVisible(true);
        row[b.tag]->setPositionY(0);
    }
    if (myTurn) return;
    // A tag with a button gets the selected look and becomes the radio choice; a tag outside 0 to
    // 7, such as -1, clears the selected looks; a tag in range without a button changes nothing.
    if (preselectedTag >= 0 && preselectedTag < kTags && m_pre[preselectedTag]) {
        setPreLook(preselectedTag, true);
        m_preRow->setSelectItem(m_pre[preselectedTag]);
        m_preRow->setLastSelectItem(m_pre[preselectedTag]);
    } else if (preselectedTag < 0 || preselectedTag >= kTags) {
        for (int tag = 0; tag < kTags; ++tag)
            if (m_preLook[tag]) setPreLook(tag, false);
    }
}

void PokerControlAction::setConfirmActionWait(const CmdReceivePokerPlayerConfirmAction& confirm) {
    const int tag = confirm.actionTag;
    if (tag < 0 || tag >= kTags || !m_pre[tag]) return;
    for (int t = 0; t < kTags; ++t)
        if (m_preLook[t]) setPreLook(t, false);
    m_preRow->setSelectItem(m_pre[tag]);
    m_preRow->setLastSelectItem(m_pre[tag]);
    // With tag 3 and keep 1, button 3 alone gets the selected look; with another keep value the
    // looks stay cleared, although the radio menu still holds button 3 as its choice.
    if (confirm.keep == 1) setPreLook(tag, true);
}

void PokerControlAction::hideControlAndBet() {
    removeRuler();
    m_ownRow->setVisible(false);
    m_preRow->setVisible(false);
}

// Hides the rows only; an open ruler stays, unlike in hideControlAndBet.
void PokerControlAction::setDisable() {
    m_ownRow->setVisible(false);
    m_preRow->setVisible(false);
}

void PokerControlAction::onClickAction(Ref* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item || !m_controller) return;
    const int tag = item->getTag();
    // Bet and raise need an amount first, so nothing is sent here. The old ruler goes first, so
    // that a single child carries kRulerTag.
    if (tag == 5 || tag == 6) {
        removeRuler();
        PokerBetRuler* ruler = PokerBetRuler::create(m_controller);
        ruler->setRaiseOrBet(tag);
        ruler->setIgnoreAnchorPointForPosition(false);
        ruler->setAnchorPoint(Vec2(1, 0));
        ruler->setPosition(15, 115);
        // Half the difference between 720 and the window height: 640 gives 40, 720 gives 0.
        ruler->updatePositionVectical((720 - Director::getInstance()->getWinSize().height) / 2, 0);
        ruler->setBets(m_minBet, 0, m_halfPot, m_twoThirds, m_maxBet, m_allIn);
        addChild(ruler, -1, kRulerTag);
        item->setVisible(false);
        m_controller->hideChatButton(true);
        return;
    }
    m_controller->sendPokerPlayerAction(tag, PokerActionOffer::moneyFor(tag, m_call, m_allIn));
    removeRuler();
}

// Each tag goes out with the stored call amount. The selected look is left for
// setConfirmActionWait to change.
void PokerControlAction::selectAction(Ref* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item || !m_controller) return;
    m_controller->sendPokerPlayerAction(item->getTag(), m_call);
}
