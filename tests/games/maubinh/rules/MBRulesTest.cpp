/*
 * Checks the Mau Binh rules from a single card up to the settling of two whole hands. Cards are
 * written as text, turned into ids by the helpers at the top, and fed to the rule classes either
 * as one chi or as a thirteen-card hand. Most tests walk a table of rows and print the row's cards
 * on failure. The later random tests compare the rule classes with a second ranking written here
 * from scratch, which shares no code with them, so one mistake is unlikely to hide in both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/maubinh/rules/MBGameRule.h"
#include "games/maubinh/rules/MBGroupCardLogic.h"
#include "games/maubinh/rules/MBPlayerCardLogic.h"

namespace {

// Mau Binh cards written as "2s 10h Qd As": the 2 is id 0..3, the ace 48..51; suits s c d h.
const char* const kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// The last character is the suit and the rest is the rank, which is how the two-character "10"
// fits: "10h" gives rank index 8 and suit 3, so id 8 * 4 + 3 = 35. An unknown rank or suit throws,
// so a typo in a row fails the test instead of testing another card. The word must not be empty.
int parseCard(const std::string& word) {
    const std::string rank = word.substr(0, word.size() - 1);
    const auto suit = std::string("scdh").find(word.back());
    for (int r = 0; r < 13; ++r) {
        if (rank == kRanks[r] && suit != std::string::npos) return r * 4 + static_cast<int>(suit);
    }
    throw std::invalid_argument("bad card: " + word);
}

// "|" may separate chi and is skipped.
std::vector<int> ids(std::string text) {
    std::replace(text.begin(), text.end(), '|', ' ');
    std::vector<int> result;
    std::istringstream in(text);
    std::string word;
    while (in >> word) result.push_back(parseCard(word));
    return result;
}

// Cards are added in the order given, which matters to the rows that feed unsorted cards.
MBGroupCardLogic set(const std::vector<int>& cardIds) {
    MBGroupCardLogic group;
    for (int id : cardIds) group.AddCardByID(id);
    return group;
}

MBGroupCardLogic set(const std::string& text) {
    return set(ids(text));
}

// The inverse of ids(), used for failure messages and for comparing display order as readable
// text. Ids must be 0..51, since 52 would index past kRanks.
std::string names(const std::vector<int>& cardIds) {
    std::string text;
    for (int id : cardIds) text += (text.empty() ? "" : " ") + std::string(kRanks[id / 4]) + "scdh"[id % 4];
    return text;
}

// An empty list becomes an empty string, which is what the rows with no tie-break numbers expect.
std::string list(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

// A hand from "chi 3 | chi 2 | chi 1", each chi's cards into its slots.
MBPlayerCardLogic hand(const std::string& text) {
    MBPlayerCardLogic player;
    for (int id : ids(text)) {
        MBGroupCardLogic slot;
        slot.AddCardByID(id);
        player.AddGroupCard(slot);
    }
    return player;
}

TEST(MBCardLogicTest, NumberSuitAndColour) {
    struct Row {
        int id;
        int number, suit, color;
    };
    // Number is id / 4 + 2 and suit is id % 4 + 1, so id 7 is number 3 of suit 4, the three of
    // hearts. Spades and clubs have colour 1, diamonds and hearts colour 0. Id 52 and ids out of
    // range read as number 0, suit 0, colour 2.
    const Row rows[] = {{0, 2, 1, 1},   {1, 2, 2, 1},  {2, 2, 3, 0},  {7, 3, 4, 0},
                        {51, 14, 4, 0}, {52, 0, 0, 2}, {-1, 0, 0, 2}, {200, 0, 0, 2}};
    for (const Row& row : rows) {
        const MBCardLogic card(row.id);
        EXPECT_EQ(card.GetNumber(), row.number) << row.id;
        EXPECT_EQ(card.GetSuit(), row.suit) << row.id;
        EXPECT_EQ(card.GetColor(), row.color) << row.id;
    }
    EXPECT_EQ(MBCardLogic().GetId(), 52);
    MBGroupCardLogic group;
    // Ids just outside 0..52 are dropped without changing the group.
    group.AddCardByID(-1);
    group.AddCardByID(53);
    EXPECT_EQ(group.GetNumOfCards(), 0);
    // Id 52 does take a place in the group, and a repeated id is kept twice, hence three cards.
    group.AddCardByID(52);
    group.AddCardByID(4);
    group.AddCardByID(4);
    EXPECT_EQ(group.GetNumOfCards(), 3);
    // Removing takes out one copy, so the second card 4 is still found afterwards.
    group.RemoveCard(MBCardLogic(4));
    EXPECT_EQ(group.GetNumOfCards(), 2);
    EXPECT_TRUE(group.searchCard(MBCardLogic(4)));
    // The remaining 52 has suit 0 and is left out of the spade count.
    EXPECT_EQ(group.getNumSuite(1), 1);
}

TEST(MBGroupCardLogicTest, ChiKindRankingAndTop) {
    struct Row {
        const char* cards;
        // Lower is stronger: 0 straight flush, 1 four of a kind, 2 full house, 3 flush, 4
        // straight, 5 three of a kind, 6 two pairs, 7 one pair, 8 high card.
        int kind;
        // Numbers that break a tie within one kind, most important first. It is empty for
        // straights, which are told apart by their top instead.
        const char* ranking;
        // Highest number in the chi, whatever group it belongs to, except that the ace counts low
        // in A 2 3 4 5 and the top is then 5.
        int top;
    };
    // The ace may end a straight at either side but not sit inside one, so K A 2 3 4 is a high
    // card. Grouped numbers go ahead of higher loose ones: K K 5 9 A ranks as 13 14 9 5. A lone
    // card is kind 8 with an empty ranking.
    const Row rows[] = {
        {"10s Js Qs Ks As", 0, "", 14},
        {"3s As 4s 2s 5s", 0, "", 5},
        {"9s 9c 9d 9h 3s", 1, "9", 9},
        {"Ks Kc Kd 5s 5h", 2, "13 5", 13},
        {"5s Kc 5h Ks Kd", 2, "13 5", 13},
        {"5s 5c 5h Kc Kd", 2, "5 13", 13},
        {"2s 7s 9s Js Ks", 3, "13 11 9 7 2", 13},
        {"As 2c 3d 4h 5s", 4, "", 5},
        {"6s 2c 3d 4h 5s", 4, "", 6},
        {"10c Jd Qh Ks As", 4, "", 14},
        {"Ks As 2d 3c 4h", 8, "14 13 4 3 2", 14},
        {"7s 7c 7d Ks 2h", 5, "7", 13},
        {"Ks 5d Kc As 5h", 6, "13 5 14", 14},
        {"Ks Kc 5d 9h As", 7, "13 14 9 5", 14},
        {"2s 5c 9d Jh As", 8, "14 11 9 5 2", 14},
        // Three cards: only three of a kind, a pair or high card; no straight or flush.
        {"7s 7c 7d", 5, "7", 7},
        {"Qd Ks Kc", 7, "13 12", 13},
        {"As 2c 3d", 8, "14 3 2", 14},
        {"2s 7s 9s", 8, "9 7 2", 9},
        {"9s", 8, "", 9},
    };
    for (const Row& row : rows) {
        MBGroupCardLogic chi = set(row.cards);
        EXPECT_EQ(chi.GetGroupKind(), row.kind) << row.cards;
        EXPECT_EQ(list(chi.ranking()), row.ranking) << row.cards;
        EXPECT_EQ(chi.GetMaxNumber(), row.top) << row.cards;
    }
    EXPECT_EQ(MBGroupCardLogic::kindMessageKey(0), "c_m500_0");
    EXPECT_EQ(MBGroupCardLogic::kindMessageKey(8), "c_m500_8");
    // A kind past the last one gives an empty key.
    EXPECT_EQ(MBGroupCardLogic::kindMessageKey(9), "");
}

TEST(MBGroupCardLogicTest, StraightsAndThirteenCardTests) {
    // These two accept three cards, although GetGroupKind() calls the same chi a high card. K A 2
    // is no run here either.
    EXPECT_EQ(set("As 2c 3d").Sanh(), 1);
    EXPECT_EQ(set("Ks As 2c").Sanh(), 0);
    EXPECT_EQ(set("2s 7s 9s").Thung(), 1);
    struct Row {
        const char* cards;
        int rongCuon, sanhRong, sauDoi, namDoiThong, cungMau, muoiHai;
    };
    // Row by row these fix the borders between the thirteen-card tests. Four equal cards count as
    // two pairs for SauDoi() but leave no run of five pairs. NamDoiThong() needs five neighbouring
    // numbers, so 2 3 4 5 7 fails. MuoiHai() wants exactly twelve cards of one colour, so thirteen
    // satisfy CungMau() and not it. The last row shows that three cards pass none of them, though
    // they share a suit and form a run.
    const Row rows[] = {
        {"2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As", 1, 1, 0, 0, 1, 0},
        {"2s 3c 4d 5h 6s 7c 8d 9h 10s Jc Qd Kh As", 0, 1, 0, 0, 0, 0},
        {"2s 2c 3s 3c 4s 4c 5s 5c 6s 6c 9s 9c Kd", 0, 0, 1, 1, 0, 1},
        {"2s 2c 3s 3c 4s 4c 5s 5c 7s 7c 9s 9c Qc", 0, 0, 1, 0, 1, 0},
        {"2s 2c 2d 2h 4s 4c 5s 5c 6s 6c 9s 9h Kd", 0, 0, 1, 0, 0, 0},
        {"2s 2c 2d 3s 3c 4s 4c 5s 5c 7s 7c 9s Jd", 0, 0, 0, 0, 0, 0},
        {"2s 2c 3s 3c 4s 4c 5s 5c 6s 6c 9s Jh Kd", 0, 0, 0, 1, 0, 0},
        {"2s 3s 4s", 0, 0, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        // A fresh group for each call keeps one check from influencing the next.
        EXPECT_EQ(set(row.cards).RongCuon(), row.rongCuon) << row.cards;
        EXPECT_EQ(set(row.cards).SanhRong(), row.sanhRong) << row.cards;
        EXPECT_EQ(set(row.cards).SauDoi(), row.sauDoi) << row.cards;
        EXPECT_EQ(set(row.cards).NamDoiThong(), row.namDoiThong) << row.cards;
        EXPECT_EQ(set(row.cards).CungMau(), row.cungMau) << row.cards;
        EXPECT_EQ(set(row.cards).MuoiHai(), row.muoiHai) << row.cards;
    }
}

TEST(MBGameRuleTest, ComparesTwoChi) {
    struct Row {
        const char* a;
        const char* b;
        // 1 when a is stronger, -1 when b is, 0 when they tie.
        int result;
    };
    // Kind decides first, then the tie-break numbers from left to right; suits do not count. In 7
    // 7 7 2 2 against 6 6 6 A A the trio settles it before the pair is looked at. Two lone cards
    // tie even as 9 and 8, because a one-card chi has no tie-break numbers.
    const Row rows[] = {
        {"As 2c 3d 4h 5s", "2s 3c 4d 5h 6s", -1},
        {"10c Jd Qh Ks As", "9s 10s Js Qh Kd", 1},
        // Straights of one top are equal, whichever comes first.
        {"2s 3c 4d 5h 6s", "2c 3d 4h 5s 6c", 0},
        {"3s As 4s 2s 5s", "3c Ac 4c 2c 5c", 0},
        {"As 2c 3d 4h 5s", "7s 7c 7d Ks 2h", 1},
        {"2s 2c 2d 3s 3h", "Ks Kc Qd Qs 9h", 1},
        {"7s 7c 7d 2s 2h", "6s 6c 6d As Ah", 1},
        {"2s 7s 9s Js Ks", "2c 7c 9c Jc Ac", -1},
        {"2s 7s 9s Js Ks", "3c 7c 9c Jc Kc", -1},
        {"Ks Kc 5d 5h As", "Kd Kh 5s 5c Qs", 1},
        {"Ks Kc 5d 5h As", "Kd Kh 5s 5c Ac", 0},
        {"Ks Kc 5d 9h As", "Kd Kh 5s 9c Ac", 0},
        // A three-card chi against a five-card one compares as far as the shorter tie-break goes.
        {"Ks Kc Qd", "Kd Kh Qs 5c 3d", 0},
        {"Kd Kh Qs 5c 3d", "Ks Kc Qd", 0},
        {"Ks Kc Qd", "Kd Kh Js 9c 3d", 1},
        {"As Kc 9d", "Ad Kh 9s 5c 3d", 0},
        {"7s 7c 7d", "8s 8c 8d 2s 4h", -1},
        {"9s", "8s", 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MBGameRule::SoSanhChi(set(row.a), set(row.b)), row.result) << row.a << " | " << row.b;
    }
}

TEST(MBPlayerCardLogicTest, HandKinds) {
    // The number is the kind of the whole hand, a different scale from the kind of a chi. 8 is
    // thirteen cards in sequence of one suit, 0 the same run in mixed suits, 3 three flushes, 4
    // three straights and 5 six pairs spread as one, two and two. 6 is an ordinary hand whose chi
    // grow strictly stronger from chi 3 to chi 1, and 7 is an invalid one, which includes an empty
    // or incomplete hand.
    const std::pair<const char*, int> rows[] = {
        {"Ks 3s As | 2s 4s 5s 6s 7s | 8s 9s 10s Js Qs", 8},
        {"2s 3c 4d | 5h 6s 7c 8d 9h | 10s Jc Qd Kh As", 0},
        {"As 3c 4d | 5h 6s 7c 8d 9h | 10s Jc Qd Kh 2s", 0},
        {"2h 7h 9h | 2c 4c 6c 8c 10c | 3s 5s 7s Js Ks", 3},
        {"As 2c 3d | 3s 4c 5d 6h 7s | 8c 9d 10h Js Qc", 4},
        {"9s 9c 3d | Ks Kc 5d 5h 2s | As Ac 7d 7h 3h", 5},
        // The same six pairs with chi 3 left unpaired are an ordinary hand.
        {"2s 3d 9s | Ks Kc 5d 5h 9c | As Ac 7d 7h 3h", 6},
        {"As Ac Kd | 2s 3c 5d 7h 9s | 2h 2d 2c 4s 4h", 7},
        // Chi 3 equal to chi 2 is an invalid order.
        {"Ks Kc Qd | Kd Kh Qs 5c 3d | 2h 2d 2c 4s 4h", 7},
        {"7s 7c 7d | 8s 8c 8d 2s 4h | 3s 3c 3d 3h 5h", 6},
        {"7s 7c 7d | 8s 8c 8d 2s 4h | 3s 3c 5d 5h 6h", 7},
        // Two straights of one top in chi 2 and chi 1 are equal, so the order is invalid.
        {"2s 2c 9d | 2h 3c 4d 5h 6s | 2d 3s 4c 5s 6c", 7},
        {"", 7},
        {"2s 3c 4d | 5h 6s", 7},
    };
    for (const auto& row : rows) {
        MBPlayerCardLogic player = hand(row.first);
        EXPECT_EQ(player.GetPlayerCardsKind(), row.second) << row.first;
        // Every kind in the table other than ordinary and invalid counts as a special hand.
        const bool special = row.second != 6 && row.second != 7;
        EXPECT_EQ(player.isMauBinh(), special) << row.first;
    }
}

TEST(MBGroupCardLogicTest, DisplayOrderOfAChi) {
    // Larger groups come first, so three sevens precede two kings. The exact order of suits is
    // part of the expectation. Loose cards beside a pair are not simply descending, as 3 3 9 A K
    // shows, and the ace leads even in A 5 4 3 2.
    const std::pair<const char*, const char*> rows[] = {
        {"Kh Ks 7h 7d 7s", "7h 7d 7s Ks Kh"},
        {"5s As Kc 5h Kd", "Kd Kc 5h 5s As"},
        {"9s As 9c 9d 9h", "9h 9d 9c 9s As"},
        {"As 3c Kd 3h 9s", "3h 3c 9s As Kd"},
        {"7c 2h 7s Qd 7h", "7h 7c 7s Qd 2h"},
        {"3s As 4c 2d 5h", "As 5h 4c 3s 2d"},
        {"Qd Ks Kc", "Kc Ks Qd"},
        {"2s 9c 5d", "9c 5d 2s"},
    };
    for (const auto& row : rows) {
        MBGroupCardLogic chi = set(row.first);
        chi.SapXepTruocSoBai2();
        EXPECT_EQ(names(chi.ids()), row.second) << row.first;
    }
    // Sorting a hand reorders cards inside their own chi and moves none between chi, so the result
    // is the three sorted chi joined.
    MBPlayerCardLogic player = hand("Qd Ks Kc | 5s As Kc 5h Kd | Kh Ks 7h 7d 7s");
    player.SapXepTruocSoBai();
    EXPECT_EQ(names(player.ids()), "Kc Ks Qd Kd Kc 5h 5s As 7h 7d 7s Ks Kh");
    EXPECT_EQ(player.GetNumOfGroupCards(), 13);
}

TEST(MBGameRuleTest, SettlesTwoHands) {
    struct Row {
        const char* first;
        const char* second;
        // Three pairs, each holding the first hand's value and then the second's. The first two
        // pairs are signed and mirror each other, while the last holds what the winner collects
        // and 0 for the loser. Swapping the hands swaps the numbers within each pair.
        std::array<int, 6> result;
    };
    const char* const ordinary = "2s 3d 9s | Ks Kc 5d 5h 9c | As Ac 7d 7h 3h";
    const char* const weaker = "2c 4d 8s | Qs Qc 5s 5c 9d | Jh Jc 6d 6h 3d";
    const char* const invalid = "As Ac Kd | 2s 3c 5d 7h 9s | 2h 2d 2c 4s 4h";
    const char* const threeFlushes = "2h 7h 9h | 2c 4c 6c 8c 10c | 3s 5s 7s Js Ks";
    // The invalid hand loses everything although its chi 3 and chi 1 would beat those of the
    // ordinary one, so validity is settled before any chi is compared. Two invalid hands cancel
    // out, as do two equal special ones. A special hand raises the last pair from 3 to 19 but
    // leaves the others at 3.
    const Row rows[] = {
        {ordinary, weaker, {3, -3, 3, -3, 3, 0}},         {weaker, ordinary, {-3, 3, -3, 3, 0, 3}},
        {ordinary, ordinary, {0, 0, 0, 0, 0, 0}},         {ordinary, invalid, {3, -3, 3, -3, 3, 0}},
        {invalid, ordinary, {-3, 3, -3, 3, 0, 3}},        {invalid, invalid, {0, 0, 0, 0, 0, 0}},
        {threeFlushes, ordinary, {3, -3, 3, -3, 19, 0}},  {invalid, threeFlushes, {-3, 3, -3, 3, 0, 19}},
        {threeFlushes, threeFlushes, {0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MBGameRule::SoSanhBai(hand(row.first), hand(row.second)), row.result)
            << row.first << " vs " << row.second;
    }
    EXPECT_EQ(MBGameRule::specialBonus(0), 45);
    EXPECT_EQ(MBGameRule::specialBonus(5), 25);
    EXPECT_EQ(MBGameRule::specialBonus(8), 0);
}

// Strength of a chi told independently: category (lower is stronger) and the numbers that break a tie,
// grouped by count then number.
struct Strength {
    int category;
    std::vector<int> tieBreak;
};

// Needs at least one card, since the first suit and the first group are read without a check.
Strength strengthOf(const std::vector<int>& cardIds) {
    std::vector<int> count(15, 0);
    std::vector<int> suits;
    for (int id : cardIds) {
        // Numbers 2..14 index the table directly, which is why it has 15 entries.
        ++count[id / 4 + 2];
        suits.push_back(id % 4);
    }
    std::vector<std::pair<int, int>> groups;  // (count, number), most cards then highest first
    for (int n = 14; n >= 2; --n) {
        if (count[n] > 0) groups.push_back({count[n], n});
    }
    // The sort must be stable to keep higher numbers first among groups of one size. 5 5 5 K K is
    // collected as (2,13), (3,5) and becomes (3,5), (2,13), giving the tie-break 5 13.
    std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });
    std::vector<int> byGroup;
    for (auto g : groups) byGroup.push_back(g.second);
    const bool five = cardIds.size() == 5;
    const bool flush = five && std::count(suits.begin(), suits.end(), suits[0]) == 5;
    int top = 0;
    // Five different numbers spanning 4 must be consecutive. With an ace on top and 5 next, the
    // other three can only be 4 3 2, so the straight tops at 5.
    if (five && groups.size() == 5) {
        if (byGroup[0] - byGroup[4] == 4) top = byGroup[0];
        if (byGroup[0] == 14 && byGroup[1] == 5) top = 5;
    }
    // From here the order of the tests matters: stronger categories return first, so the later
    // conditions need not exclude them. A straight flush, for example, would also pass the flush
    // test.
    if (top && flush) return {0, {top}};
    // The fifth card is left out, because two chi from one deck cannot hold the same four of a
    // kind.
    if (groups[0].first == 4) return {1, {byGroup[0]}};
    if (groups[0].first == 3 && groups.size() == 2 && five) return {2, byGroup};
    if (flush) return {3, byGroup};
    if (top) return {4, {top}};
    if (groups[0].first == 3) return {5, {byGroup[0]}};
    // A second group exists here for chi of three or five cards, as their size is odd and the
    // largest group is a pair.
    if (groups[0].first == 2 && groups[1].first == 2) return {6, byGroup};
    if (groups[0].first == 2) return {7, byGroup};
    return {8, byGroup};
}

// Same sign convention as SoSanhChi(). Only the shared length of the tie-breaks is compared, so K
// K Q with 13 12 ties with K K Q 5 3 with 13 12 5 3.
int compareStrength(const Strength& a, const Strength& b) {
    if (a.category != b.category) return a.category < b.category ? 1 : -1;
    const std::size_t n = std::min(a.tieBreak.size(), b.tieBreak.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (a.tieBreak[k] != b.tieBreak[k]) return a.tieBreak[k] > b.tieBreak[k] ? 1 : -1;
    }
    return 0;
}

// The generator is passed by reference so that successive calls continue one seeded sequence and
// give different decks.
std::vector<int> shuffledDeck(std::mt19937& rng) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    return deck;
}

TEST(MBGameRuleTest, ChiComparisonMatchesAnIndependentRankingAndIsAntisymmetric) {
    std::mt19937 rng(2024);
    int equal = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::vector<int> deck = shuffledDeck(rng);
        // Mostly five against five; every fourth round a three-card chi against a five-card one.
        const std::size_t sizeA = round % 4 == 0 ? 3 : 5;
        // Half the rounds draw from a few numbers only, so that groups and ties are common.
        std::vector<int> pool = deck;
        // Keeps the twenty cards numbered 2 to 6. These are the odd rounds, so the three-card chi
        // of every fourth round come from the full deck.
        if (round % 2) {
            pool.erase(std::remove_if(pool.begin(), pool.end(), [](int id) { return id / 4 > 4; }),
                       pool.end());
        }
        const std::vector<int> a(pool.begin(), pool.begin() + sizeA);
        // Taken right after a, so the two chi share no card, as in a real deal.
        const std::vector<int> b(pool.begin() + sizeA, pool.begin() + sizeA + 5);
        const int result = MBGameRule::SoSanhChi(set(a), set(b));
        ASSERT_EQ(result, compareStrength(strengthOf(a), strengthOf(b))) << names(a) << " | " << names(b);
        // Exchanging the chi must flip the sign, and a tie must stay a tie.
        ASSERT_EQ(MBGameRule::SoSanhChi(set(b), set(a)), -result) << names(a) << " | " << names(b);
        equal += result == 0;
    }
    // Guards the test itself: without enough ties the equal case would pass untested.
    EXPECT_GT(equal, 10);
}

TEST(MBPlayerCardLogicTest, AValidArrangementHasItsChiOrderedWeakestFirst) {
    std::mt19937 rng(2025);
    int valid = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<int> deck = shuffledDeck(rng);
        deck.resize(13);
        // Put the three chi in order of the independent ranking: weakest five-card chi as chi 2.
        std::vector<int> c3(deck.begin(), deck.begin() + 3);
        std::vector<int> c2(deck.begin() + 3, deck.begin() + 8);
        std::vector<int> c1(deck.begin() + 8, deck.end());
        // Ordering chi 2 and chi 1 in half the rounds makes valid hands common enough to check,
        // while the other half keeps invalid orders coming.
        if (round % 2 && compareStrength(strengthOf(c2), strengthOf(c1)) > 0) std::swap(c2, c1);
        std::vector<int> order = c3;
        order.insert(order.end(), c2.begin(), c2.end());
        order.insert(order.end(), c1.begin(), c1.end());
        MBPlayerCardLogic player;
        for (int id : order) {
            MBGroupCardLogic slot;
            slot.AddCardByID(id);
            player.AddGroupCard(slot);
        }
        const int kind = player.GetPlayerCardsKind();
        // Special hands are skipped because their kind does not depend on the order of the chi.
        if (kind != 6 && kind != 7) continue;
        // Both comparisons are strict, since equal neighbours make the order invalid.
        const bool ordered = compareStrength(strengthOf(c3), strengthOf(c2)) < 0 &&
                             compareStrength(strengthOf(c2), strengthOf(c1)) < 0;
        // Checks both directions at once: an ordered hand must be kind 6 and an unordered one must
        // be kind 7.
        ASSERT_EQ(kind == 6, ordered) << names(order);
        valid += kind == 6;
    }
    EXPECT_GT(valid, 100);
}

TEST(MBPlayerCardLogicTest, SpecialHandsAreRecognisedInAnyCardOrder) {
    const std::pair<const char*, int> rows[] = {
        {"Ks 3s As | 2s 4s 5s 6s 7s | 8s 9s 10s Js Qs", 8},
        {"2s 3c 4d | 5h 6s 7c 8d 9h | 10s Jc Qd Kh As", 0},
        {"2h 7h 9h | 2c 4c 6c 8c 10c | 3s 5s 7s Js Ks", 3},
        {"As 2c 3d | 3s 4c 5d 6h 7s | 8c 9d 10h Js Qc", 4},
        {"9s 9c 3d | Ks Kc 5d 5h 2s | As Ac 7d 7h 3h", 5},
    };
    std::mt19937 rng(7);
    for (const auto& row : rows) {
        std::vector<int> cardIds = ids(std::string(row.first));
        for (int round = 0; round < 50; ++round) {
            // Thirteen-card specials in any order at all; the others in any order inside each chi.
            if (row.second == 8 || row.second == 0) {
                std::shuffle(cardIds.begin(), cardIds.end(), rng);
            } else {
                std::shuffle(cardIds.begin(), cardIds.begin() + 3, rng);
                std::shuffle(cardIds.begin() + 3, cardIds.begin() + 8, rng);
                std::shuffle(cardIds.begin() + 8, cardIds.end(), rng);
            }
            MBPlayerCardLogic player;
            for (int id : cardIds) {
                MBGroupCardLogic slot;
                slot.AddCardByID(id);
                player.AddGroupCard(slot);
            }
            ASSERT_EQ(player.GetPlayerCardsKind(), row.second) << names(cardIds);
        }
    }
}

TEST(MBPlayerCardLogicTest, HandHelpers) {
    MBPlayerCardLogic player = hand("2h 7h 9h | 2c 4c 6c 8c 10c | 3s 5s 7s Js Ks");
    EXPECT_EQ(player.SearchCard(MBCardLogic(parseCard("9h"))), 2);
    // A card that is not in the hand gives -1, while a found one gives its slot counted from 0 at
    // chi 3.
    EXPECT_EQ(player.SearchCard(MBCardLogic(parseCard("9d"))), -1);
    EXPECT_EQ(player.getNumSuite(4), 3);
    EXPECT_EQ(player.getMaxCardIDSuite(4), parseCard("9h"));
    // The hand has no diamonds, and the answer 0 is also the id of the two of spades, so a caller
    // has to look at the suit count to tell them apart.
    EXPECT_EQ(player.getMaxCardIDSuite(3), 0);
    EXPECT_TRUE(player.isHas3Thung());
    EXPECT_FALSE(hand("2h 7h 9d | 2c 4c 6c 8c 10c | 3s 5s 7s Js Ks").isHas3Thung());
    // An index outside the hand is ignored, so the next line is the one that puts the ace into
    // slot 0.
    player.ReplaceCardByIndex(99, set("As"));
    player.ReplaceCardByIndex(0, set("As"));
    EXPECT_EQ(player.SearchCard(MBCardLogic(parseCard("As"))), 0);
    // The new cards replace the whole hand and fill it from chi 3 on, which leaves chi 2 empty.
    player.ApplyNewGroupCards(set("2s 3s 4s"));
    EXPECT_EQ(player.GetNumOfGroupCards(), 3);
    EXPECT_EQ(player.chi3().GetNumOfCards(), 3);
    EXPECT_EQ(player.chi2().GetNumOfCards(), 0);
}

}  // namespace
