/*
 * Keeps a thirteen-card hand as a list of slots and derives from it the three chi that judging
 * works on. Slots are the source of truth: edits change them alone, and ArrangeChi deals them out
 * again by position. GetPlayerCardsKind does that itself before judging, while the chi getters
 * show whatever the last ArrangeChi left. Sorting runs the other way, ordering the chi and then
 * writing them back as slots.
 */
#include "games/maubinh/rules/MBPlayerCardLogic.h"

#include <algorithm>

#include "games/maubinh/rules/MBGameRule.h"

// The chi keep the old card until ArrangeChi runs again.
void MBPlayerCardLogic::ReplaceCardByIndex(int index, const MBGroupCardLogic& slot) {
    if (index < 0 || index >= GetNumOfGroupCards()) return;
    slots_[static_cast<std::size_t>(index)] = slot;
}

// Empty slots are left out, so a position in the result can be lower than the slot index.
std::vector<int> MBPlayerCardLogic::ids() const {
    std::vector<int> result;
    for (const MBGroupCardLogic& slot : slots_) {
        if (slot.GetNumOfCards() > 0) result.push_back(slot.cards()[0].GetId());
    }
    return result;
}

void MBPlayerCardLogic::ArrangeChi() {
    chi3_ = MBGroupCardLogic();
    chi2_ = MBGroupCardLogic();
    chi1_ = MBGroupCardLogic();
    // The slot index picks the chi, not the number of cards dealt so far: with slot 2 empty, chi 3
    // gets two cards and slot 3 still goes to chi 2.
    for (std::size_t i = 0; i < slots_.size() && i < 13; ++i) {
        if (slots_[i].GetNumOfCards() == 0) continue;
        MBGroupCardLogic& chi = i < 3 ? chi3_ : (i < 8 ? chi2_ : chi1_);
        chi.AddCard(slots_[i].cards()[0]);
    }
}

MBGroupCardLogic MBPlayerCardLogic::allCards() const {
    MBGroupCardLogic all;
    for (const MBGroupCardLogic* chi : {&chi3_, &chi2_, &chi1_}) {
        for (const MBCardLogic& card : chi->cards()) all.AddCard(card);
    }
    return all;
}

int MBPlayerCardLogic::GetPlayerCardsKind() {
    if (slots_.empty()) return INVALID;
    ArrangeChi();
    if (chi3_.GetNumOfCards() != 3 || chi2_.GetNumOfCards() != 5 || chi1_.GetNumOfCards() != 5)
        return INVALID;
    MBGroupCardLogic all = allCards();
    // Tested before the run 2 to ace, because thirteen different cards of one suit also form that
    // run.
    if (all.RongCuon()) return RONG_CUON;
    if (all.SanhRong()) return SANH_RONG;
    if (chi2_.Thung() && chi1_.Thung() && chi3_.Thung()) return BA_THUNG;
    if (chi2_.Sanh() && chi1_.Sanh() && chi3_.Sanh()) return BA_SANH;
    // Six pairs must also be laid out as two, two and one; otherwise the hand goes on to the order
    // check.
    if (all.SauDoi() && chi1_.GetGroupKind() == MBGroupCardLogic::TWO_PAIRS &&
        chi2_.GetGroupKind() == MBGroupCardLogic::TWO_PAIRS &&
        chi3_.GetGroupKind() == MBGroupCardLogic::ONE_PAIR) {
        return SAU_DOI;
    }
    // Both comparisons must give exactly -1; any other result makes the hand INVALID.
    const bool ordered =
        MBGameRule::SoSanhChi(chi3_, chi2_) == -1 && MBGameRule::SoSanhChi(chi2_, chi1_) == -1;
    return ordered ? ORDINARY : INVALID;
}

bool MBPlayerCardLogic::isMauBinh() {
    const int kind = GetPlayerCardsKind();
    return kind != ORDINARY && kind != INVALID;
}

void MBPlayerCardLogic::SapXepTruocSoBai() {
    ArrangeChi();
    chi3_.SapXepTruocSoBai2();
    chi2_.SapXepTruocSoBai2();
    chi1_.SapXepTruocSoBai2();
    ApplyNew3GroupCards(MBGroupCardLogic(chi3_), MBGroupCardLogic(chi2_), MBGroupCardLogic(chi1_));
}

void MBPlayerCardLogic::ApplyNew3GroupCards(const MBGroupCardLogic& chi3, const MBGroupCardLogic& chi2,
                                            const MBGroupCardLogic& chi1) {
    // The slots are filled from the arguments before ArrangeChi resets the chi.
    slots_.clear();
    for (const MBGroupCardLogic* chi : {&chi3, &chi2, &chi1}) {
        for (const MBCardLogic& card : chi->cards()) {
            MBGroupCardLogic slot;
            slot.AddCard(card);
            slots_.push_back(slot);
        }
    }
    ArrangeChi();
}

void MBPlayerCardLogic::ApplyNewGroupCards(const MBGroupCardLogic& cards) {
    // Passing everything as the first group only sets slot order; ArrangeChi then splits thirteen
    // cards 3, 5, 5.
    ApplyNew3GroupCards(cards, MBGroupCardLogic(), MBGroupCardLogic());
}

int MBPlayerCardLogic::SearchCard(const MBCardLogic& card) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].searchCard(card)) return static_cast<int>(i);
    }
    return -1;
}

int MBPlayerCardLogic::getNumSuite(int suit) const {
    int count = 0;
    for (const MBGroupCardLogic& slot : slots_) count += slot.getNumSuite(suit);
    return count;
}

int MBPlayerCardLogic::getMaxCardIDSuite(int suit) const {
    int best = 0;
    for (const MBGroupCardLogic& slot : slots_) {
        for (const MBCardLogic& card : slot.cards()) {
            if (card.GetSuit() == suit) best = std::max(best, card.GetId());
        }
    }
    return best;
}

bool MBPlayerCardLogic::isHas3Thung() const {
    std::vector<int> counts;
    for (int suit = 1; suit <= 4; ++suit) counts.push_back(getNumSuite(suit));
    auto has = [&counts](int n) { return std::count(counts.begin(), counts.end(), n); };
    // Each chi needs one suit, so the counts must be sums of 3, 5 and 5: 13, 3+10, 5+8 or 3+5+5.
    // Counts 5, 8, 0, 0 pass, since 8 splits into 3 and 5.
    return has(13) > 0 || (has(3) > 0 && has(10) > 0) || (has(5) > 0 && has(8) > 0) ||
           (has(3) > 0 && has(5) >= 2);
}
