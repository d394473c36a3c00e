#pragma once

#include <array>
#include <cstdint>

// The small rule and state store of a Chan table: chairs, statuses, the last card and the one rule the
// client checks itself (whether a selected card may eat the last one). Every other rule is the server's,
// which reports violations by code. The seat areas and card sprites stay with the table view; this
// keeps only which chairs have an area.
class ChanGameLogic {
public:
    static constexpr int kChairs = 4;
    static constexpr std::uint8_t kNoChair = 255;
    // No card: the eat check is false against it.
    static constexpr int kNoCard = -1;

    // A card eats another of the same number (chan or ca); false when either is no card.
    static bool checkCanEat(int selected, int last);
    // Text of a rule-violation code 1..14; empty for any other code.
    static const char* getErrorMessageByErrorCode(int code);

    // Forgets the last card, the turn, the own and the owner chair and every status and area.
    void reset();
    int getPlayerNum() const;
    // Out-of-range chairs change nothing and read as empty.
    void setHasArea(int chair, bool has);
    void setStatus(int chair, std::uint8_t status);
    std::uint8_t getStatus(int chair) const;
    void testCai() {}

    int lastCard = kNoCard;
    std::uint8_t turnChair = kNoChair;
    std::uint8_t myChair = kNoChair;
    std::uint8_t ownerChair = kNoChair;

private:
    static bool validChair(int chair) { return chair >= 0 && chair < kChairs; }

    // Per chair: 0 empty, 1 seated, 2 after a hand, 3 playing, 4 viewer, 13 left during the hand.
    std::array<std::uint8_t, kChairs> statuses_{};
    std::array<bool, kChairs> areas_{};
};
