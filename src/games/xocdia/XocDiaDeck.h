#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/LayerColor.h"
#include "games/table/st_PlayerFull.h"

namespace eng {
class Sprite;
}
class GameProfile;
class XocDiaController;

// One seat of the seated xoc dia table: the seat widget, the banker mark, the watching badge,
// the player's bets per door in the running round and the money effects of a round.
class XocDiaDeck : public eng::LayerColor {
public:
    static constexpr int kWinMarkTag = 324231;
    static constexpr int kMoneyFxTag = 3485934;
    static constexpr float kFxTime = 3;

    static XocDiaDeck* create(bool isOwn, XocDiaController* controller);
    bool init() override;
    const char* typeName() const override { return "XocDiaDeck"; }

    // The record stays the controller's; the seat shows its gold at once.
    void setInfo(st_PlayerFull* record);
    st_PlayerFull* getInfo() const { return m_record; }
    GameProfile* getProfile() const { return m_profile; }
    bool isOwn() const { return m_own; }
    int getSeatPosition() const { return m_position; }
    void setLocation(int position) { m_position = position; }

    void setViewer(bool on);
    bool hasViewerBadge() const { return m_badge != nullptr; }
    void setIsDealer(bool on);
    bool isDealerShown() const;
    // A negative amount is kept as 0.
    void setBet(int door, int64_t amount);
    int64_t getBet(int door) const;
    void resetBet() { m_bets.clear(); }
    void addMoneyFx(int64_t amount);
    void updateGold(int64_t amount, bool applyToRecord, bool showTip, bool updateSeat);
    void showProfile(eng::Ref* sender);
    // Forgets the round: its bets and its winning mark.
    void reload();
    eng::Vec2 centreInWorld() const;

    // The thirteen-card layout kept from the card tables: three rows (0-2 top, 3-7 middle,
    // 8-12 bottom), left of seats past position 2 and right of the others.
    static eng::Vec2 getLocationByIndex(int index, int position, float seatWidth);
    static int getZOrderByIndex(int index) { return index + 110; }
    static int getTouchPriorityByIndex(int index) { return -index - 10000; }
    // The card place under a point of the arranging layout, -1 for none.
    static int getCardIndexByLocation(const eng::Vec2& point);

private:
    GameProfile* m_profile = nullptr;
    st_PlayerFull* m_record = nullptr;
    XocDiaController* m_controller = nullptr;
    bool m_own = false;
    int m_position = 0;
    eng::Sprite* m_dealerMark = nullptr;
    eng::Sprite* m_badge = nullptr;
    std::map<int, int64_t> m_bets;
};
