#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "games/daudit/DauDitNumber.h"
#include "games/daudit/st_DauDitDeckInfo.h"
#include "games/daudit/st_DauDitRowResults.h"
#include "games/table/TableSeat.h"

namespace eng {
class Sprite;
}
class DauDitController;

// One DauDit seat: the profile, the banker mark, the stake, the peeking label and the seat's row
// of numbers with its result. The own seat (location 0) is a DauDitOwnerDeck, every other a
// DauDitOppDeck.
class DauDitDeck : public TableSeat {
public:
    static constexpr int kScoreTag = 32423;
    static constexpr int kOutcomeTag = 324231;
    static constexpr int kMoneyTag = 3485934;
    // The win halo behind the score number.
    static constexpr int kHaloTag = 32424;
    static constexpr float kResultSeconds = 8;
    enum Outcome { LOSS = 0, WIN = 1, TIE = 2 };

    static DauDitDeck* create(bool own, DauDitController* controller);
    const char* typeName() const override { return "DauDitDeck"; }

    int getLoc() const { return m_own ? 0 : m_location; }
    bool isOwn() const { return m_own; }
    std::vector<int> getnNumbers() const { return m_numbers; }
    void setLocation(int index);

    void setNumberValue(const std::vector<int>& row);
    void setToTalNumber(int total) { m_total = total; }
    void setWinLost(int outcome) { m_outcome = outcome; }
    void setMoneyWin(int64_t money) { m_moneyWin = money; }
    void setReturnNum(const std::vector<int>& positions) { m_returned = positions; }
    void setNotReturnNum(const std::vector<int>& positions) { m_notReturned = positions; }
    // The style of the result tile at a position: 1 returned, 0 not returned, -1 when a -1 entry
    // comes first in the not-returned list, 2 otherwise.
    int isReturnNum(int position) const;
    void showCard();
    void ClickshowCard();
    // A row as the table's state gives it: an opened row shows its numbers, any other the
    // peeking mark.
    void restoreRow(const st_DauDitDeckInfo& deck);
    // Shows the row's result, entry `index` of the state's results block.
    void showResult(const st_DauDitRowResults& results, size_t index);
    void showEndGame(int total, int outcome);
    void showBet(int64_t amount);
    int64_t getBet() const { return m_bet; }
    void addMoneyFx(int64_t amount);

    void setIsDealer(bool dealer);
    bool isDealerShown() const;
    void refreshBtn() { setIsDealer(false); }
    void setViewer(bool watching);
    bool isWatching() const { return m_watching; }
    void visibleTextNanTrue();
    void setopacityDangnan();
    void visibleTextNanFalse();
    void showCardMoney();
    void hideCardMoney();
    eng::Sprite* getDangNan() const { return m_dangNan; }
    eng::Sprite* getMoneySprite() const { return m_money; }
    eng::Sprite* getStakeFrame() const { return m_stakeFrame; }
    const std::vector<eng::RefPtr<DauDitNumber>>& getRowTiles() const { return m_rowTiles; }
    const std::vector<eng::RefPtr<DauDitNumber>>& getResultTiles() const { return m_resultTiles; }

    virtual void reload();
    virtual void onReady(bool ready) { (void)ready; }

protected:
    bool initData(bool own, DauDitController* controller);

private:
    void showProfile(eng::Ref* sender);
    // Both tile rows of a seat's row; `timed` result tiles remove themselves after 8 s.
    void placeTiles(bool timed);

    DauDitController* m_controller = nullptr;
    bool m_own = false;
    int m_location = 0;
    bool m_watching = false;
    std::vector<int> m_numbers;
    int m_total = 0;
    int m_outcome = -1;
    int64_t m_moneyWin = 0;
    std::vector<int> m_returned;
    std::vector<int> m_notReturned;
    std::vector<eng::RefPtr<DauDitNumber>> m_rowTiles;
    std::vector<eng::RefPtr<DauDitNumber>> m_resultTiles;
    int64_t m_bet = 0;
    eng::Sprite* m_banker = nullptr;
    eng::Sprite* m_stakeFrame = nullptr;
    eng::Sprite* m_dangNan = nullptr;
    eng::Sprite* m_money = nullptr;
};
