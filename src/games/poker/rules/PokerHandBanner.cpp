/*
 * Plans which ranks the winning-hand banner shows and how they are grouped, without drawing
 * anything. layout takes at most five best cards, turns ids into ranks and sorts them into groups,
 * largest first. For a pair, two pairs, three or four of a kind, the strongest kicker then
 * replaces the leftover cards.
 */
#include "games/poker/rules/PokerHandBanner.h"

#include <algorithm>

namespace {

// Four consecutive ids share a rank, so 37 gives 9; a negative id gives -1.
int rankOf(int id) {
    return id >= 0 ? id >> 2 : -1;
}

}  // namespace

std::vector<int> PokerHandBanner::Layout::ranks() const {
    std::vector<int> out(first);
    out.insert(out.end(), second.begin(), second.end());
    out.insert(out.end(), third.begin(), third.end());
    return out;
}

std::string PokerHandBanner::kindImage(int kind) {
    static const char* const images[] = {"motdoithang",   "haidoithang", "xamchithang", "sanhthang",
                                         "dongchatthang", "culuthang",   "tuquythang",  "sanhdongchatthang",
                                         "sanhchuathang", "baicao"};
    // A kind outside the range uses the last picture, so the index stays inside the array.
    const int i = kind >= ONE_PAIR && kind <= HIGH_CARD ? kind - 1 : HIGH_CARD - 1;
    return std::string("game/poker/cuoc/") + images[i] + ".png";
}

// Compares by strength, with the larger id winning a tie. Returns -1 if the list is empty or holds
// only negative ids.
int PokerHandBanner::highestCard(const std::vector<int>& ids) {
    int best = -1;
    for (int id : ids) {
        if (id < 0) continue;
        if (best < 0 || strength(rankOf(id)) > strength(rankOf(best)) ||
            (strength(rankOf(id)) == strength(rankOf(best)) && id > best))
            best = id;
    }
    return best;
}

PokerHandBanner::Layout PokerHandBanner::layout(int kind, const std::vector<int>& bestIn,
                                                const std::vector<int>& kickers) {
    Layout out;
    if (kind == NONE) {
        out.hidden = true;
        return out;
    }
    out.image = kindImage(kind);
    std::vector<int> best(bestIn.begin(),
                          bestIn.begin() + static_cast<long>(std::min<size_t>(bestIn.size(), 5)));
    const bool grouped =
        kind == ONE_PAIR || kind == TWO_PAIRS || kind == THREE || kind == FULL_HOUSE || kind == FOUR;
    if (!grouped) {
        if (kind == HIGH_CARD) {
            const int high = highestCard(best);
            if (high >= 0) out.first.push_back(rankOf(high));
            return out;
        }
        // Sorting happens only when the first two ids are below 20, meaning ranks up to 4: 12, 8,
        // 4, 0, 48 becomes 0, 4, 8, 12, 48. Other straights keep the order received.
        if ((kind == STRAIGHT || kind == STRAIGHT_FLUSH) && best.size() >= 2 && best[0] < 20 && best[1] < 20)
            std::sort(best.begin(), best.end());
        for (int id : best) out.first.push_back(rankOf(id));
        return out;
    }
    out.grouped = true;
    std::vector<int> b1, b2, b3;
    // The first two distinct ranks get their own buckets and the rest share b3. Ranks 9, 5, 3, 3,
    // 2 give {9}, {5} and {3, 3, 2}; the step below then moves the 2 to b2.
    for (int id : best) {
        const int r = rankOf(id);
        if (b1.empty() || b1[0] == r)
            b1.push_back(r);
        else if ((!b2.empty() && b2[0] == r) || b2.empty())
            b2.push_back(r);
        else
            b3.push_back(r);
    }
    if (kind == ONE_PAIR && b3.size() == 3) {
        // Two of the three share a rank: the odd one goes to bucket 2, the pair stays.
        for (size_t odd = 0; odd < 3; ++odd) {
            const size_t a = (odd + 1) % 3, c = (odd + 2) % 3;
            if (b3[a] == b3[c] && b3[odd] != b3[a]) {
                b2.push_back(b3[odd]);
                b3.erase(b3.begin() + static_cast<long>(odd));
                break;
            }
        }
    }
    std::vector<std::vector<int>*> buckets = {&b1, &b2, &b3};
    size_t firstIdx = 0;
    // The strict comparison keeps the earlier bucket on a tie, so 9, 9, 5, 5, 2 shows the nines
    // first.
    for (size_t i = 1; i < 3; ++i)
        if (buckets[i]->size() > buckets[firstIdx]->size()) firstIdx = i;
    std::vector<size_t> rest;
    for (size_t i = 0; i < 3; ++i)
        if (i != firstIdx) rest.push_back(i);
    if (buckets[rest[1]]->size() > buckets[rest[0]]->size()) std::swap(rest[0], rest[1]);
    out.first = *buckets[firstIdx];
    out.second = *buckets[rest[0]];
    out.third = *buckets[rest[1]];

    const int kickerCard = highestCard(kickers);
    std::vector<int> kicker;
    if (kickerCard >= 0) kicker.push_back(rankOf(kickerCard));
    auto isPair = [](const std::vector<int>& v) { return v.size() == 2 && v[0] == v[1]; };
    switch (kind) {
        case ONE_PAIR:
            // Size alone can pick wrongly: with {9}, {5, 2} and {3, 3} the first bucket of two is
            // not the pair.
            for (auto* bucket : buckets)
                if (isPair(*bucket)) out.first = *bucket;
            out.second = kicker;
            out.third.clear();
            out.kickerGroup = kicker.empty() ? 0 : 2;
            break;
        case THREE:
        case FOUR:
            out.second = kicker;
            out.third.clear();
            out.kickerGroup = kicker.empty() ? 0 : 2;
            break;
        case TWO_PAIRS:
            out.third = kicker;
            out.kickerGroup = kicker.empty() ? 0 : 3;
            break;
        default:
            break;
    }
    return out;
}
