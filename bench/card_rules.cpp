// Card rules of Tien Len and Sam over every play of 10,000 seeded random 13-card hands: kinds, play
// checks, touch suggestion and hand arrangement. Besides the mean per pass (each input runs three
// times) it keeps the slowest single call of each family, which must stay far under one frame
// (16.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "games/sam/rules/SAMLogic.h"
#include "games/sam/rules/SAMRule.h"
#include "games/tlmn/rules/TLMNLogic.h"
#include "games/tlmn/rules/TLMNRule.h"
#include "tests/games/tlmn/rules/Plays.h"

namespace {

using cardplays::samPlays;
using cardplays::tienLenPlays;
using cardrules::CardSet;

// Each pass of a benchmark covers all of these deals, so the mean per pass grows in step with this
// number.
constexpr int kHands = 10000;
// An upper limit on the real plays kept per opponent hand. The empty play comes on top, so a
// last-play list holds at most five entries.
constexpr int kLastPlaysPerHand = 4;

// One input shared by the benchmarks. Both games enumerate their plays from the same hand, and the
// last plays come from a second hand cut from the same shuffled deck, so no card is both held and
// already on the table.
struct Deal {
    CardSet hand;
    std::vector<CardSet> tienLen;
    std::vector<CardSet> sam;
    std::vector<CardSet> tienLenLast;  // plays of an opponent, the empty play first
    std::vector<CardSet> samLast;
};

// Built on the first call and then reused, so all benchmarks see the same deals. Callers fetch it
// before their state loop, which keeps the costly enumeration of plays out of the timing. The seed
// is fixed, so a rebuilt binary with the same standard library gets the same hands.
const std::vector<Deal>& deals() {
    static const std::vector<Deal> all = [] {
        std::mt19937 rng(20240613);
        std::vector<Deal> made(kHands);
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i) deck[i] = i;
        // Takes the plays by value, so it can shuffle and cut them freely. It draws from the same
        // generator as the deck, so changing the number of plays kept also changes the hands dealt
        // after the first one.
        auto sample = [&rng](std::vector<CardSet> plays) {
            std::shuffle(plays.begin(), plays.end(), rng);
            // The cut comes before the empty play is inserted, so the empty one is never lost: 30
            // plays become 5 entries, 2 plays become 3.
            plays.resize(std::min<std::size_t>(plays.size(), kLastPlaysPerHand));
            plays.insert(plays.begin(), CardSet{});
            // Played in whatever order the opponent touched them.
            for (CardSet& play : plays) std::shuffle(play.begin(), play.end(), rng);
            return plays;
        };
        for (Deal& deal : made) {
            // The deck is not put back in order between deals. Each shuffle starts from the
            // previous permutation, which still holds every card from 0 to 51 once.
            std::shuffle(deck.begin(), deck.end(), rng);
            deal.hand.assign(deck.begin(), deck.begin() + 13);
            const CardSet opponent(deck.begin() + 13, deck.begin() + 26);
            deal.tienLen = tienLenPlays(deal.hand);
            deal.sam = samPlays(deal.hand);
            deal.tienLenLast = sample(tienLenPlays(opponent));
            deal.samLast = sample(samPlays(opponent));
        }
        return made;
    }();
    return all;
}

// The slowest single call seen in each family, in microseconds.
struct Worst {
    const char* name;
    double micros = 0;
    // Counts inputs, not runs: one call of timed() adds one here although it runs its input three
    // times. It adds up over all passes, while the "calls" counter is for a single pass.
    long calls = 0;
};
// These live at namespace scope because the library may enter a benchmark function several times.
// The maximum has to survive those entries until main prints it.
Worst worstClassify{"Tien Len classification"};
Worst worstValidate{"Tien Len play check"};
Worst worstSuggest{"Tien Len touch suggestion"};
Worst worstArrange{"Tien Len hand arrangement"};
Worst worstSamClassify{"Sam classification"};
Worst worstSamValidate{"Sam play check"};

// A pure call's cost is the fastest of a few runs of the same input: an interruption of the
// machine lands in one run, not in all. The worst figure is the largest such cost over inputs.
constexpr int kRunsPerInput = 3;

// Merges one input into its family's record. Runs of 9, 4 and 5 us cost 4 us; if the worst so far
// is 6 us, it stays 6.
template <typename F>
void timed(Worst& worst, F&& call) {
    double fastest = 0;
    for (int run = 0; run < kRunsPerInput; ++run) {
        const auto start = std::chrono::steady_clock::now();
        call();
        const auto stop = std::chrono::steady_clock::now();
        const double micros = std::chrono::duration<double, std::micro>(stop - start).count();
        // The first run is taken as it is, because a minimum against the initial 0 would stay 0
        // for good.
        fastest = run == 0 ? micros : std::min(fastest, micros);
    }
    worst.micros = std::max(worst.micros, fastest);
    ++worst.calls;
}

// The two counters differ in scope: calls belongs to one pass, while worst_us is the largest cost
// since the process started, so it can only rise when a benchmark is repeated.
void report(benchmark::State& state, const Worst& worst, long callsPerPass) {
    state.counters["calls"] = static_cast<double>(callsPerPass);
    state.counters["worst_us"] = worst.micros;
}

void BM_TienLenClassify(benchmark::State& state) {
    const auto& all = deals();
    long calls = 0;
    for (auto _ : state) {
        // Reset on every pass. All passes do the same work, so the value left after the loop is
        // the count for one pass.
        calls = 0;
        for (const Deal& deal : all) {
            for (const CardSet& play : deal.tienLen) {
                timed(worstClassify, [&] {
                    // Copied inside the timed call, so each of the three runs starts from the
                    // original card order whatever GetGroupKind does to its argument. The cost of
                    // the copy is part of the figure.
                    CardSet copy = play;
                    benchmark::DoNotOptimize(TLMNLogic::GetGroupKind(copy));
                    benchmark::DoNotOptimize(TLMNLogic::GetNumber(play));
                    benchmark::DoNotOptimize(TLMNLogic::GetBiggestType(play));
                    benchmark::DoNotOptimize(TLMNLogic::getTypeGroupCard(play));
                });
                ++calls;
            }
        }
    }
    report(state, worstClassify, calls);
}

// Crosses each own play with each last play, the empty one included: 60 plays against 5 last plays
// make 300 checks for that deal.
void BM_TienLenValidate(benchmark::State& state) {
    const auto& all = deals();
    long calls = 0;
    for (auto _ : state) {
        calls = 0;
        for (const Deal& deal : all) {
            for (const CardSet& last : deal.tienLenLast) {
                for (const CardSet& play : deal.tienLen) {
                    timed(worstValidate,
                          [&] { benchmark::DoNotOptimize(TLMNRule::CheckValidCard(last, play)); });
                    ++calls;
                }
            }
        }
    }
    report(state, worstValidate, calls);
}

// As the own hand asks: each card touched alone against a play (two against a single), and on an empty
// table every ordered pair and every three of the hand.
void BM_TienLenSuggest(benchmark::State& state) {
    const auto& all = deals();
    long calls = 0;
    for (auto _ : state) {
        calls = 0;
        for (const Deal& deal : all) {
            const CardSet& hand = deal.hand;
            for (const CardSet& last : deal.tienLenLast) {
                // The empty table is covered by the CheckGroup loops below.
                if (last.empty()) continue;
                for (int first : hand) {
                    // Against a single, all ordered pairs of the hand are tried, 13 * 12 = 156
                    // calls. Against a longer play there are just 13, one per card.
                    if (last.size() == 1) {
                        for (int second : hand) {
                            if (second == first) continue;
                            // Built outside the timed call, so making the selection does not count
                            // towards the suggestion.
                            const CardSet selected{first, second};
                            timed(worstSuggest, [&] {
                                benchmark::DoNotOptimize(TLMNLogic::OnTurnPlay(last, selected, hand));
                            });
                            ++calls;
                        }
                    } else {
                        const CardSet selected{first};
                        timed(worstSuggest,
                              [&] { benchmark::DoNotOptimize(TLMNLogic::OnTurnPlay(last, selected, hand)); });
                        ++calls;
                    }
                }
            }
            // Per deal this makes 156 ordered pairs and 286 threes, 442 calls in all.
            for (std::size_t a = 0; a < hand.size(); ++a) {
                for (std::size_t b = 0; b < hand.size(); ++b) {
                    if (a == b) continue;
                    const CardSet pair{hand[a], hand[b]};
                    timed(worstSuggest,
                          [&] { benchmark::DoNotOptimize(TLMNLogic::CheckGroup({}, pair, hand)); });
                    ++calls;
                    // The test a < b lets each three through once, in hand order. Without it the
                    // swapped pair would add threes such as (1, 0, 2) beside (0, 1, 2).
                    for (std::size_t c = b + 1; c < hand.size() && a < b; ++c) {
                        const CardSet three{hand[a], hand[b], hand[c]};
                        timed(worstSuggest,
                              [&] { benchmark::DoNotOptimize(TLMNLogic::CheckGroup({}, three, hand)); });
                        ++calls;
                    }
                }
            }
        }
    }
    report(state, worstSuggest, calls);
}

void BM_TienLenArrange(benchmark::State& state) {
    const auto& all = deals();
    long calls = 0;
    for (auto _ : state) {
        calls = 0;
        for (const Deal& deal : all) {
            for (int mode = 0; mode <= 1; ++mode) {
                // A new copy per mode, so mode 1 starts from the dealt order and not from the
                // result of mode 0.
                CardSet hand = deal.hand;
                timed(worstArrange, [&] {
                    TLMNLogic::scanGroupCard(hand, mode);
                    benchmark::DoNotOptimize(hand.data());
                });
                ++calls;
            }
        }
    }
    report(state, worstArrange, calls);
}

// Three queries are timed as one call here, against four for Tien Len, so the two worst figures do
// not measure equal work.
void BM_SamClassify(benchmark::State& state) {
    const auto& all = deals();
    long calls = 0;
    for (auto _ : state) {
        calls = 0;
        for (const Deal& deal : all) {
            for (const CardSet& play : deal.sam) {
                timed(worstSamClassify, [&] {
                    CardSet copy = play;
                    benchmark::DoNotOptimize(SAMLogic::GetGroupKind(copy));
                    benchmark::DoNotOptimize(SAMLogic::GetNumber(play));
                    benchmark::DoNotOptimize(SAMLogic::getTypeGroupCard(play));
                });
                ++calls;
            }
        }
    }
    report(state, worstSamClassify, calls);
}

void BM_SamValidate(benchmark::State& state) {
    const auto& all = deals();
    long calls = 0;
    for (auto _ : state) {
        calls = 0;
        for (const Deal& deal : all) {
            for (const CardSet& last : deal.samLast) {
                for (const CardSet& play : deal.sam) {
                    // Unlike the Tien Len check, this one also receives the whole hand the play
                    // comes from.
                    timed(worstSamValidate,
                          [&] { benchmark::DoNotOptimize(SAMRule::CheckValidCard(last, play, deal.hand)); });
                    ++calls;
                }
            }
        }
    }
    report(state, worstSamValidate, calls);
}

// The time shown is for a whole pass over all deals, with the three runs of each input and the
// clock reads included. For the cost of one call, read worst_us instead.
BENCHMARK(BM_TienLenClassify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TienLenValidate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TienLenSuggest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TienLenArrange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamClassify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamValidate)->Unit(benchmark::kMillisecond);

}  // namespace

// A hand-written main in place of BENCHMARK_MAIN, so that the table can be printed after all
// benchmarks have run. The figures do not affect the exit code.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr double kFrameMicros = 16700.0;
    std::printf("\nWorst single call (frame = %.0f us):\n", kFrameMicros);
    for (const Worst* worst : {&worstClassify, &worstValidate, &worstSuggest, &worstArrange,
                               &worstSamClassify, &worstSamValidate}) {
        // A family left out by a benchmark filter has no calls and gets no row.
        if (worst->calls == 0) continue;
        // As an example of the share, a worst call of 167 us prints as 1.00% of a frame.
        std::printf("  %-28s %9.1f us  (%ld calls, %.2f%% of a frame)\n", worst->name, worst->micros,
                    worst->calls, 100.0 * worst->micros / kFrameMicros);
    }
    return 0;
}
