#pragma once

#include <cstdint>

struct st_PlayerFull;

// The part of a seat the seat registry knows: the player record it shows and how it shows new
// money. A seat is registered from construction to destruction.
class BaseGameProfile {
public:
    BaseGameProfile();
    BaseGameProfile(const BaseGameProfile&) = delete;
    BaseGameProfile& operator=(const BaseGameProfile&) = delete;
    virtual ~BaseGameProfile();

    // Not owned; it must outlive the seat, since score updates write into it.
    void setPlayerInfo(st_PlayerFull* player) { m_player = player; }
    st_PlayerFull* getPlayerInfo() const { return m_player; }
    // Poker seats show table gold: score updates leave their record alone.
    void setIsPoker(bool poker) { m_isPoker = poker; }
    bool getIsPoker() const { return m_isPoker; }

    virtual void setChip(int64_t value, bool animate, int delay);

private:
    st_PlayerFull* m_player = nullptr;
    bool m_isPoker = false;
};
