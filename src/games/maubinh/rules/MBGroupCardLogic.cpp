/*
 * Finds the kind of a group of cards and tests thirteen-card hands for special shapes. The tests
 * return 1 or 0, and several leave traces: some sort the cards by id, and some fill ranking_, the
 * numbers that decide between groups of equal kind. GetGroupKind runs the tests from the strongest
 * kind down and stops at the first match, so ranking_ belongs to that match. The straight tests do
 * not fill it; GetMaxNumber serves there. Judge a copy where the card order matters.
 */
#include "games/maubinh/rules/MBGroupCardLogic.h"

#include <algorithm>

namespace {

constexpr int kAce = 14;

// Ids run by number first and suit second, so this also orders by number: 0 to 3 are the twos, 48
// to 51 the aces, and the empty card 52 comes after them.
bool byIdAscending(const MBCardLogic& a, const MBCardLogic& b) {
    return a.GetId() < b.GetId();
}

}  // namespace

// Relies on the kinds being numbered without a gap from STRAIGHT_FLUSH to HIGH_CARD; a number
// outside them gives an empty key.
std::string MBGroupCardLogic::kindMessageKey(int kind) {
    if (kind < STRAIGHT_FLUSH || kind > HIGH_CARD) return "";
    return "c_m500_" + std::to_string(kind);
}

// Other ids, such as the face-down -1, are dropped silently. 52 is let in, so the group's size may
// exceed its number of real cards.
void MBGroupCardLogic::AddCardByID(int id) {
    if (id >= 0 && id <= MBCardLogic::kEmpty) cards_.emplace_back(id);
}

// Removes one card at most; an id that is not in the group changes nothing.
void MBGroupCardLogic::RemoveCard(const MBCardLogic& card) {
    const auto at = std::find_if(cards_.begin(), cards_.end(),
                                 [&card](const MBCardLogic& c) { return c.GetId() == card.GetId(); });
    if (at != cards_.end()) cards_.erase(at);
}

bool MBGroupCardLogic::searchCard(const MBCardLogic& card) const {
    return std::any_of(cards_.begin(), cards_.end(),
                       [&card](const MBCardLogic& c) { return c.GetId() == card.GetId(); });
}

int MBGroupCardLogic::getNumSuite(int suit) const {
    return static_cast<int>(std::count_if(cards_.begin(), cards_.end(),
                                          [suit](const MBCardLogic& c) { return c.GetSuit() == suit; }));
}

std::vector<int> MBGroupCardLogic::ids() const {
    std::vector<int> result;
    for (const MBCardLogic& card : cards_) result.push_back(card.GetId());
    return result;
}

// Empty cards have number 0 and would count as equal to each other, so callers test isCard()
// before they ask about a card's number.
int MBGroupCardLogic::countOf(int number) const {
    return static_cast<int>(std::count_if(
        cards_.begin(), cards_.end(), [number](const MBCardLogic& c) { return c.GetNumber() == number; }));
}

std::vector<int> MBGroupCardLogic::numbersHighestFirst() const {
    std::vector<int> numbers;
    for (const MBCardLogic& card : cards_) numbers.push_back(card.GetNumber());
    // An ascending sort over reverse iterators leaves the highest number first and empty cards
    // last.
    std::sort(numbers.rbegin(), numbers.rend());
    return numbers;
}

// The order of the tests matters: a straight flush would also pass as a flush or a straight, and a
// full house as three of a kind. Below five cards only three of a kind, a pair and a high card are
// possible, so 2 3 4 is a high card.
int MBGroupCardLogic::GetGroupKind() {
    const std::size_t n = cards_.size();
    if (n == 1) return HIGH_CARD;
    if (n >= 5) {
        if (ThungPhaSanh()) return STRAIGHT_FLUSH;
        if (TuQui()) return FOUR_OF_A_KIND;
        if (CuLu()) return FULL_HOUSE;
        if (Thung()) return FLUSH;
        if (Sanh()) return STRAIGHT;
    }
    if (XamChi()) return THREE_OF_A_KIND;
    if (n >= 5 && HaiDoiKhacNhau()) return TWO_PAIRS;
    if (MotDoi()) return ONE_PAIR;
    // No kind matched, so all the numbers decide in turn: 3 K 9 gives {13, 9, 3}.
    ranking_ = numbersHighestFirst();
    return HIGH_CARD;
}

int MBGroupCardLogic::GetMaxNumber() {
    if (cards_.empty()) return 0;
    // Judging a copy leaves ranking_ as it was, though the cards themselves are still sorted
    // below.
    MBGroupCardLogic copy = *this;
    const int kind = copy.GetGroupKind();
    std::stable_sort(cards_.begin(), cards_.end(), byIdAscending);
    const std::size_t n = cards_.size();
    const bool wheel = cards_[0].GetNumber() == 2 && cards_[n - 1].GetNumber() == kAce && n >= 2;
    // In ace to five the ace is low: sorted as 2 3 4 5 14, the top is the 5 before it.
    if ((kind == STRAIGHT_FLUSH || kind == STRAIGHT) && wheel) return cards_[n - 2].GetNumber();
    return cards_[n - 1].GetNumber();
}

// Marks the cards in a grid of suit by number, which needs no sorting and works for more than five
// cards. An ace is marked at 1 and at 14, so ace to five is found from start 1 and ten to ace from
// start 10, the last start that stays inside the row.
int MBGroupCardLogic::ThungPhaSanh() {
    bool grid[4][15] = {};
    for (const MBCardLogic& card : cards_) {
        if (!card.isCard()) continue;
        grid[card.GetSuit() - 1][card.GetNumber()] = true;
        if (card.GetNumber() == kAce) grid[card.GetSuit() - 1][1] = true;
    }
    for (const auto& row : grid) {
        for (int start = 1; start <= 10; ++start) {
            if (row[start] && row[start + 1] && row[start + 2] && row[start + 3] && row[start + 4]) return 1;
        }
    }
    return 0;
}

int MBGroupCardLogic::TuQui() {
    if (cards_.size() < 5) return 0;
    for (const MBCardLogic& card : cards_) {
        if (card.isCard() && countOf(card.GetNumber()) >= 4) {
            // The number alone is enough, as one deck cannot hold two fours of the same number.
            ranking_ = {card.GetNumber()};
            return 1;
        }
    }
    return 0;
}

// Once sorted, five cards have the trio either last or first. 5 5 9 9 9 has two cards equal to the
// lowest and ranks {9, 5}; 5 5 5 9 9 has three and ranks {5, 9}. The trio leads the ranking in
// both cases.
int MBGroupCardLogic::CuLu() {
    const std::size_t n = cards_.size();
    if (n < 5) return 0;
    std::stable_sort(cards_.begin(), cards_.end(), byIdAscending);
    auto num = [this](std::size_t k) { return cards_[k].GetNumber(); };
    if (!cards_[0].isCard()) return 0;
    const int same = 1 + (num(1) == num(0)) + (num(2) == num(0));
    if (same == 2 && num(n - 3) == num(n - 2) && num(n - 2) == num(n - 1)) {
        ranking_ = {num(n - 1), num(0)};
        return 1;
    }
    if (same == 3 && num(n - 2) == num(n - 1)) {
        ranking_ = {num(0), num(3)};
        return 1;
    }
    return 0;
}

// Checking the first card is enough to refuse empty cards, since one further on has suit 0 and
// fails the comparison.
int MBGroupCardLogic::Thung() {
    if (cards_.empty() || !cards_[0].isCard()) return 0;
    const int suit = cards_[0].GetSuit();
    for (const MBCardLogic& card : cards_) {
        if (card.GetSuit() != suit) return 0;
    }
    Reset();
    ranking_ = numbersHighestFirst();
    return 1;
}

int MBGroupCardLogic::Sanh() {
    const std::size_t n = cards_.size();
    if (n < 3) return 0;
    std::stable_sort(cards_.begin(), cards_.end(), byIdAscending);
    // After the sort an id that is no card can only stand at either end, so these two tests cover
    // the whole group.
    if (!cards_[0].isCard() || !cards_[n - 1].isCard()) return 0;
    auto runsFromLowest = [this](std::size_t count) {
        const int lowest = cards_[0].GetNumber();
        for (std::size_t k = 0; k < count; ++k) {
            // A repeated number breaks the run as a gap does: 5 5 6 fails at its second card.
            if (cards_[k].GetNumber() != lowest + static_cast<int>(k)) return false;
        }
        return true;
    };
    // Ace-2-3-4-5 (and ace-2-3 on three cards): the ace sorts last.
    if (cards_[0].GetNumber() == 2 && cards_[n - 1].GetNumber() == kAce && runsFromLowest(n - 1)) return 1;
    // An ace on top needs no special case: 10 11 12 13 14 is a plain run.
    return runsFromLowest(n) ? 1 : 0;
}

// Accepts four of a number as well; for five cards or more GetGroupKind has already tried the
// stronger kinds.
int MBGroupCardLogic::XamChi() {
    for (const MBCardLogic& card : cards_) {
        if (card.isCard() && countOf(card.GetNumber()) >= 3) {
            ranking_ = {card.GetNumber()};
            return 1;
        }
    }
    return 0;
}

// Collects the number of every matching pair of positions, then looks for two neighbours that
// differ. 9 9 4 4 K collects {9, 4} and ranks {9, 4, 13}: the pairs come first, the odd card after
// them even when it is higher.
int MBGroupCardLogic::HaiDoiKhacNhau() {
    const std::size_t n = cards_.size();
    if (n < 5) return 0;
    std::vector<int> paired;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (cards_[i].isCard() && cards_[i].GetNumber() == cards_[j].GetNumber()) {
                paired.push_back(cards_[i].GetNumber());
            }
        }
    }
    for (std::size_t k = 0; k + 1 < paired.size(); ++k) {
        // Equal neighbours come from one number held more than twice; a trio enters its number
        // three times.
        if (paired[k] == paired[k + 1]) continue;
        const int high = std::max(paired[k], paired[k + 1]);
        const int low = std::min(paired[k], paired[k + 1]);
        ranking_ = {high, low};
        for (int number : numbersHighestFirst()) {
            if (number != high && number != low) ranking_.push_back(number);
        }
        return 1;
    }
    return 0;
}

// Counts matching positions and wants exactly one: a trio makes three and two pairs make two, so
// both fail. 9 9 K 4 ranks {9, 13, 4}.
int MBGroupCardLogic::MotDoi() {
    const std::size_t n = cards_.size();
    int pairings = 0;
    int pairNumber = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (cards_[i].isCard() && cards_[i].GetNumber() == cards_[j].GetNumber()) {
                ++pairings;
                pairNumber = cards_[i].GetNumber();
            }
        }
    }
    if (pairings != 1) return 0;
    Reset();
    ranking_ = {pairNumber};
    for (int number : numbersHighestFirst()) {
        if (number != pairNumber) ranking_.push_back(number);
    }
    return 1;
}

// An empty card after the first has suit 0 and fails the comparison.
int MBGroupCardLogic::RongCuon() {
    if (cards_.size() != 13 || !cards_[0].isCard()) return 0;
    const int suit = cards_[0].GetSuit();
    return std::all_of(cards_.begin(), cards_.end(),
                       [suit](const MBCardLogic& c) { return c.GetSuit() == suit; })
               ? 1
               : 0;
}

// Thirteen cards in one run can only be two to ace. The size is tested first, so a group of
// another size is not sorted.
int MBGroupCardLogic::SanhRong() {
    return cards_.size() == 13 && Sanh() ? 1 : 0;
}

// Three of a number count as one pair with a card to spare, four as two pairs. 5 5 5 5 9 9 9 with
// three more pairs is thirteen cards and makes 2 + 1 + 3 = 6.
int MBGroupCardLogic::SauDoi() {
    if (cards_.size() != 13) return 0;
    int pairs = 0;
    for (int number = 2; number <= kAce; ++number) {
        const int count = countOf(number);
        if (count == 2 || count == 3) pairs += 1;
        if (count == 4) pairs += 2;
    }
    return pairs == 6 ? 1 : 0;
}

int MBGroupCardLogic::NamDoiThong() {
    std::vector<int> paired;
    for (int number = kAce; number >= 2; --number) {
        if (countOf(number) >= 2) paired.push_back(number);
    }
    // The collected numbers are distinct and fall, so five of them are consecutive exactly when
    // the first is the last plus 4, as in 9 8 7 6 5.
    if (paired.size() < 5) return 0;
    const int top = paired.size() == 6 ? paired[1] : paired[0];
    return top == paired.back() + 4 ? 1 : 0;
}

// Black is colour 1 and red 0; an empty card has colour 2 and fails the match.
int MBGroupCardLogic::CungMau() {
    if (cards_.size() != 13 || !cards_[0].isCard()) return 0;
    const int color = cards_[0].GetColor();
    return std::all_of(cards_.begin(), cards_.end(),
                       [color](const MBCardLogic& c) { return c.GetColor() == color; })
               ? 1
               : 0;
}

int MBGroupCardLogic::MuoiHai() {
    if (cards_.size() != 13 || !cards_[0].isCard()) return 0;
    const int color = cards_[0].GetColor();
    const auto differ = std::count_if(cards_.begin(), cards_.end(),
                                      [color](const MBCardLogic& c) { return c.GetColor() != color; });
    // Differences are counted against the first card, which may itself be the odd one; then the
    // other twelve differ from it.
    return differ == 1 || differ == 12 ? 1 : 0;
}

// Drops the old ranking and sorts the cards by id, lowest first.
void MBGroupCardLogic::Reset() {
    ranking_.clear();
    std::stable_sort(cards_.begin(), cards_.end(), byIdAscending);
}

// Highest number first; within a number the heart leads and the spade comes last.
void MBGroupCardLogic::DecreaseSort() {
    std::stable_sort(cards_.begin(), cards_.end(),
                     [](const MBCardLogic& a, const MBCardLogic& b) { return a.GetId() > b.GetId(); });
}

// Gathers the cards of one number from start on and returns the position after them, where the
// next group can begin. None of that number may stand before start, as countOf covers the whole
// group. Swapping can reorder the others: K 9 7 7 7 becomes 7 7 7 9 K.
std::size_t MBGroupCardLogic::moveToFront(std::size_t start, int number) {
    const std::size_t end = std::min(cards_.size(), start + static_cast<std::size_t>(countOf(number)));
    for (std::size_t pos = start; pos < end; ++pos) {
        if (cards_[pos].GetNumber() == number) continue;
        for (std::size_t later = pos + 1; later < cards_.size(); ++later) {
            if (cards_[later].GetNumber() == number) {
                std::swap(cards_[pos], cards_[later]);
                break;
            }
        }
    }
    return end;
}

// Sorts the cards highest first, then moves the groups that make the kind to the front. The kind
// is found on a copy, so ranking_ stays as it was.
void MBGroupCardLogic::SapXepTruocSoBai2() {
    MBGroupCardLogic judged = *this;
    const int kind = judged.GetGroupKind();
    DecreaseSort();
    int least;
    if (kind == FULL_HOUSE || kind == THREE_OF_A_KIND) {
        // For a full house only the trio is moved; the pair ends up behind it, so 9 9 5 5 5
        // becomes 5 5 5 9 9.
        least = 3;
    } else if (kind == FOUR_OF_A_KIND || kind == TWO_PAIRS || kind == ONE_PAIR) {
        least = 2;
    } else {
        // Flushes, straights and high cards keep the plain descending order.
        return;
    }
    // Groups in the order the sorted cards meet them, so the highest goes first.
    std::vector<int> groups;
    for (const MBCardLogic& card : cards_) {
        const int number = card.GetNumber();
        if (!card.isCard() || countOf(number) < least) continue;
        if (std::find(groups.begin(), groups.end(), number) == groups.end()) groups.push_back(number);
    }
    std::size_t start = 0;
    // Each group starts where the one before it ended: K 9 9 4 4 becomes 9 9 4 4 K.
    for (int number : groups) start = moveToFront(start, number);
}
