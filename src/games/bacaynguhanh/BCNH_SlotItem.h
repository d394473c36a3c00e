#pragma once

#include <string>
#include <vector>

#include "games/baucua/BC_SlotItem.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class BaCayNguHanhCard;

// A Ba Cay Ngu Hanh door: the Bau Cua door with the element's art and name, three dealt cards,
// a score picture, a win, lose or jackpot mark and a column of past results. Door 5 is the
// house's hand: cards and score only, and it takes no bets.
class BCNH_SlotItem : public BC_SlotItem {
public:
    static BCNH_SlotItem* create(int door);
    using BC_SlotItem::init;
    bool init(int door);
    const char* typeName() const override { return "BCNH_SlotItem"; }

    bool isHouse() const;
    // Totals are the element doors'; the house has none.
    void setGoldTotal(int64_t value);
    void setGoldOwner(int64_t value);
    // Cards gone, score hidden; element doors also show their name and hide their marks.
    void reset();
    void showDat(bool on);
    void setResult(int score, bool win);
    void onShowScore() { setScore(m_score); }
    void onShowWin() { setWin(m_win); }
    void setScore(int score);
    void setWin(bool win);
    void setHu(bool on);
    void setHistory(const std::vector<bool>& history);
    void onReloadHistory();
    void receiveCard(BaCayNguHanhCard* card);
    // Where the next card goes, in world space.
    eng::Vec2 nextCardPos() const;
    void onCardDealEnd(BaCayNguHanhCard* card);

    // The score picture's name for a score: 1 to 10 their glyph, anything else the hold mark.
    static std::string scorePicture(int score);

    const std::vector<BaCayNguHanhCard*>& getCards() const { return m_cards; }
    eng::Sprite* getScoreSprite() const { return m_scoreSprite; }
    eng::Sprite* getResultMark() const { return m_mark; }
    eng::Sprite* getWinBadge() const { return m_badge; }
    eng::Label* getNameLabel() const { return m_name; }
    eng::Sprite* getHistoryColumn() const { return m_column; }
    const std::string& getScorePictureName() const { return m_scoreName; }
    const std::string& getMarkPictureName() const { return m_markName; }

private:
    bool isLeft() const { return getDoor() == 3 || getDoor() == 4; }
    void setMark(const std::string& picture);

    int m_score = 0;
    bool m_win = false;
    std::vector<bool> m_history;
    std::vector<BaCayNguHanhCard*> m_cards;
    eng::Sprite* m_scoreSprite = nullptr;
    std::string m_scoreName;
    eng::Sprite* m_icon = nullptr;
    eng::Sprite* m_badge = nullptr;
    eng::Sprite* m_mark = nullptr;
    std::string m_markName;
    eng::Label* m_name = nullptr;
    eng::Sprite* m_column = nullptr;
};
