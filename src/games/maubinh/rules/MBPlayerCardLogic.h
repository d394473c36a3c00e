#pragma once

#include <vector>

#include "games/maubinh/rules/MBGroupCardLogic.h"

// A whole Mau Binh hand: thirteen slots of one card each in slot order, and the three chi rebuilt from
// them: chi 3 = slots 0..2, chi 2 = slots 3..7, chi 1 = slots 8..12.
class MBPlayerCardLogic {
public:
    // Hand kinds of GetPlayerCardsKind; every kind but 6 and 7 is a special hand.
    enum HandKind : int {
        SANH_RONG = 0,  // the run 2 to ace
        BA_THUNG = 3,   // three flushes
        BA_SANH = 4,    // three straights
        SAU_DOI = 5,    // six pairs
        ORDINARY = 6,   // in valid order
        INVALID = 7,    // in invalid order, or no cards
        RONG_CUON = 8,  // thirteen of one suit
    };

    void AddGroupCard(const MBGroupCardLogic& slot) { slots_.push_back(slot); }
    // Ignored for an index outside the slots.
    void ReplaceCardByIndex(int index, const MBGroupCardLogic& slot);
    void Clear() { slots_.clear(); }
    int GetNumOfGroupCards() const { return static_cast<int>(slots_.size()); }
    const std::vector<MBGroupCardLogic>& slots() const { return slots_; }
    // Ids of the slots' first cards in slot order.
    std::vector<int> ids() const;

    // Rebuilds the three chi from the first card of each slot; missing or empty slots are skipped.
    void ArrangeChi();
    const MBGroupCardLogic& chi3() const { return chi3_; }
    const MBGroupCardLogic& chi2() const { return chi2_; }
    const MBGroupCardLogic& chi1() const { return chi1_; }

    // The hand kind. A hand that is not three, five and five cards is 7.
    int GetPlayerCardsKind();
    bool isMauBinh();
    // Puts every chi in display order and rewrites the slots chi 3, chi 2, chi 1.
    void SapXepTruocSoBai();
    void ApplyNew3GroupCards(const MBGroupCardLogic& chi3, const MBGroupCardLogic& chi2,
                             const MBGroupCardLogic& chi1);
    void ApplyNewGroupCards(const MBGroupCardLogic& cards);

    // Index of the slot holding the card, or -1.
    int SearchCard(const MBCardLogic& card) const;
    int getNumSuite(int suit) const;
    // Highest id of the suit; 0 when the hand holds none.
    int getMaxCardIDSuite(int suit) const;
    // The suit counts allow three flushes.
    bool isHas3Thung() const;

private:
    MBGroupCardLogic allCards() const;

    std::vector<MBGroupCardLogic> slots_;
    MBGroupCardLogic chi3_;
    MBGroupCardLogic chi2_;
    MBGroupCardLogic chi1_;
};
