#pragma once

#include <string>
#include <vector>

#include "games/maubinh/rules/MBCardLogic.h"

// A set of Mau Binh cards: one chi (three or five cards) or a whole hand of thirteen. The detections
// reorder the cards and fill the ranking list, the tie-break that chi of one kind compare by.
class MBGroupCardLogic {
public:
    // Chi kinds of GetGroupKind; lower is stronger. A three-card chi is only 5, 7 or 8.
    enum ChiKind : int {
        STRAIGHT_FLUSH = 0,
        FOUR_OF_A_KIND = 1,
        FULL_HOUSE = 2,
        FLUSH = 3,
        STRAIGHT = 4,
        THREE_OF_A_KIND = 5,
        TWO_PAIRS = 6,
        ONE_PAIR = 7,
        HIGH_CARD = 8,
    };

    // Message key of a chi kind's name: "c_m500_0" .. "c_m500_8"; empty for any other value.
    static std::string kindMessageKey(int kind);

    void AddCard(const MBCardLogic& card) { cards_.push_back(card); }
    // Ids 0..52 only; a face-down -1 or any other value adds nothing.
    void AddCardByID(int id);
    // Removes the first card with the same id.
    void RemoveCard(const MBCardLogic& card);
    bool searchCard(const MBCardLogic& card) const;
    int GetNumOfCards() const { return static_cast<int>(cards_.size()); }
    int getNumSuite(int suit) const;
    const std::vector<MBCardLogic>& cards() const { return cards_; }
    std::vector<int> ids() const;
    const std::vector<int>& ranking() const { return ranking_; }

    // The chi kind; fills the ranking list. One card: 8 with the ranking list as it was. Sets of two or
    // four cards are judged like three (pair or high card), an empty set is 8.
    int GetGroupKind();
    // The top number of a straight (5 for ace-2-3-4-5); the highest number otherwise.
    int GetMaxNumber();

    // Detections, 1 or 0.
    int ThungPhaSanh();
    int TuQui();
    int CuLu();
    int Thung();
    int Sanh();
    int XamChi();
    int HaiDoiKhacNhau();
    int MotDoi();
    // Thirteen-card detections.
    int RongCuon();
    int SanhRong();
    // Six pairs: each number held two or three times counts one pair, four times two.
    int SauDoi();
    int NamDoiThong();
    int CungMau();
    int MuoiHai();

    // Empties the ranking list and sorts lowest number first.
    void Reset();
    // Highest number first, equal numbers highest suit first.
    void DecreaseSort();
    // Display order: the three of a kind, or the fours and pairs from the highest, in front.
    void SapXepTruocSoBai2();

private:
    // Moves the cards of number to the places from start on; returns the place after them.
    std::size_t moveToFront(std::size_t start, int number);
    int countOf(int number) const;
    std::vector<int> numbersHighestFirst() const;

    std::vector<MBCardLogic> cards_;
    std::vector<int> ranking_;
};
