/*
 * Declares the window as three groups of calls: game data coming in (setTurn, updateView, canKeo,
 * reloadHistory, chat lines), the bet boxes' delegate callbacks, and the button handlers. The
 * incoming calls write to widgets that init creates, so init has to succeed before they are used.
 * m_info keeps the last state for the statistics getters and for the delayed steps of a result.
 * Widgets are held as plain pointers and belong to the node tree, apart from the clock, which has
 * a reference of its own.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "com/security/model/TaiXiuRecords.h"
#include "minigames/BaseMiniGameView.h"
#include "minigames/taixiu/TXChatItem.h"
#include "minigames/taixiu/TX_EditBoxDelegate.h"

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace eng
class CountDownEffectTX;
class NumberLabelUtil;
class TX_Chat;
class TX_Dices;
class TX_EditBox;
class TX_HistoryPopup;
class TX_Thongke2;

// The Tai Xiu window. Registered with the mini-game controller under "TaiXiu" while it exists;
// the controller hands it the received Tai Xiu data. It claims every touch while it is open.
class TX_GameView : public BaseMiniGameView, public TX_EditBoxDelegate {
public:
    static constexpr int kStripTag = 4321;
    static constexpr int kLoadingTag = 111;
    static constexpr int kLoadingIconTag = 112;
    // The base for the whole window. Boxes and menu use one less, the history popup 10 less, the
    // rules 1000 less and the statistics 10000 less, so changing it moves them together.
    static constexpr int kTouchPriority = -12000;

    // A Tai Xiu window has shown a betting phase: the floating bubble's own clock pauses.
    static bool m_isShow;

    static TX_GameView* create();
    TX_GameView();
    ~TX_GameView() override;
    bool init() override;
    const char* typeName() const override { return "TX_GameView"; }

    // A new phase of the current game.
    virtual void setTurn(int turnType, int seconds, bool noReset);
    // info and dice come by value, so the caller's copies may change afterwards. balanced tells
    // that the sides have been evened, which sends phase 2 through canKeo instead of straight to
    // showResult.
    virtual void updateView(st_TX_GameInfo info, std::vector<int8_t> dice, bool balanced, int gameNumber,
                            int turnType);
    // The balancing step with the two sides' totals.
    virtual void canKeo(int64_t taiTotal, int64_t xiuTotal);
    // Redraws the bet history from the stored rows.
    virtual void reloadHistory();
    virtual void onPublicMessageInGameTX(std::vector<st_taixiuchatitem> lines);

    // With animate false the winner's word is set blinking at once; with true that is left to
    // callActUpdateGold.
    void showResult(std::vector<int8_t> dice, bool animate);
    void setHistories(const std::vector<int8_t>& results);
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;

    void editBoxEditingDidBegin(TX_EditBox* box) override;
    void editBoxEditingDidEnd(TX_EditBox* box) override;

    // For the statistics popups: copies of the last state's lists.
    std::vector<int8_t> TotalTX() const { return m_info.sums; }
    std::vector<int8_t> TurnLastTX() const { return m_info.lastDice; }
    std::vector<int8_t> his_dice_1() const { return m_info.dice1History; }
    std::vector<int8_t> his_dice_2() const { return m_info.dice2History; }
    std::vector<int8_t> his_dice_3() const { return m_info.dice3History; }
    // Despite its name it reports nothing: it clears the flag that onStatisticsBtn sets, after
    // which showResult no longer reloads the statistics.
    void isShowThongke() { m_isThongKeShown = false; }

    void onHistoryBtn(eng::Ref* sender);
    void onStatisticsBtn(eng::Ref* sender);
    void onRulesBtn(eng::Ref* sender);
    void onRankBtn(eng::Ref* sender);
    void showbgChat(eng::Ref* sender);
    void HidebgChat();

    // What a test reads of the window.
    TX_EditBox* getBox(int side) const { return side == 0 ? m_taiBox : m_xiuBox; }
    // In these getters side 0 is Tai and any other value gives Xiu.
    NumberLabelUtil* getTotalLabel(int side) const { return side == 0 ? m_taiTotal : m_xiuTotal; }
    NumberLabelUtil* getOwnLabel(int side) const { return side == 0 ? m_taiOwn : m_xiuOwn; }
    eng::Label* getBettorLabel(int side) const { return side == 0 ? m_taiCount : m_xiuCount; }
    eng::Label* getGameNumberLabel() const { return m_gameNumber; }
    TX_Dices* getDices() const { return m_dices; }
    CountDownEffectTX* getCountDown() const { return m_countDown; }
    eng::Sprite* getBalanceTitle() const { return m_balanceTitle; }
    eng::Sprite* getSideWord(int side) const { return side == 0 ? m_taiWord : m_xiuWord; }
    eng::Sprite* getBoard() const { return m_board; }
    eng::MenuItemSprite* getCloseButton() const { return m_closeBtn; }
    eng::MenuItemSprite* getHistoryButton() const { return m_historyBtn; }
    eng::MenuItemSprite* getStatisticsButton() const { return m_statsBtn; }
    eng::MenuItemSprite* getRulesButton() const { return m_rulesBtn; }
    eng::MenuItemSprite* getRankButton() const { return m_rankBtn; }
    TX_HistoryPopup* getHistoryPopup() const { return m_historyPopup; }
    // Null when no statistics popup is attached, so callers have to test it.
    TX_Thongke2* getStatistics() const;
    TX_Chat* getChat() const { return m_chat; }
    bool isCanKeo() const { return m_isCanKeo; }
    bool isChatShown() const { return m_isChatShown; }
    // The result sprites of the strip, oldest first.
    std::vector<eng::Sprite*> stripSprites() const;

private:
    void setTime(int seconds);
    void callActShowResult();
    void callActUpdateGold();
    void onShowLoad(bool show);
    void stopWordBlink();
    void resetNumbers();
    void setTextButtonsEnabled(bool on);
    eng::Vec2 worldOf(eng::Node* node) const;

    // Replaced whole by each updateView. callActUpdateGold reads its results later, so the strip
    // then shows the newest state received, not the one that started the roll.
    st_TX_GameInfo m_info;
    // True from canKeo until setTurn receives phase 1; meanwhile updateView leaves game number,
    // counts and totals as they are.
    bool m_isCanKeo = false;
    bool m_isChatShown = false;
    bool m_isThongKeShown = false;

    eng::Sprite* m_board = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::Label* m_gameNumber = nullptr;
    eng::Label* m_taiCount = nullptr;
    eng::Label* m_xiuCount = nullptr;
    eng::Sprite* m_taiWord = nullptr;
    eng::Sprite* m_xiuWord = nullptr;
    TX_EditBox* m_taiBox = nullptr;
    TX_EditBox* m_xiuBox = nullptr;
    NumberLabelUtil* m_taiTotal = nullptr;
    NumberLabelUtil* m_xiuTotal = nullptr;
    NumberLabelUtil* m_taiOwn = nullptr;
    NumberLabelUtil* m_xiuOwn = nullptr;
    eng::Sprite* m_diceHolder = nullptr;
    TX_Dices* m_dices = nullptr;
    eng::Sprite* m_balanceTitle = nullptr;
    // Retained in init and released in the destructor; keep the two in step.
    CountDownEffectTX* m_countDown = nullptr;
    eng::MenuItemSprite* m_closeBtn = nullptr;
    eng::MenuItemSprite* m_historyBtn = nullptr;
    eng::MenuItemSprite* m_statsBtn = nullptr;
    eng::MenuItemSprite* m_rulesBtn = nullptr;
    eng::MenuItemSprite* m_rankBtn = nullptr;
    eng::MenuItemSprite* m_chatArrow = nullptr;
    // Null until the history button is first pressed, so reloadHistory does nothing before that.
    TX_HistoryPopup* m_historyPopup = nullptr;
    TX_Chat* m_chat = nullptr;
};
