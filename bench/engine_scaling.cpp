// Engine bookkeeping at 1,000 and 10,000 nodes: replacing a scene whose nodes each run an action,
// removing touch delegates, changing their priorities, removing actions and timers. Each
// iteration runs one round at 1,000 and one at 10,000, interleaved, so both sizes see the same
// machine; "per_node_10k_vs_1k" is the cost per node at 10,000 over the cost per node at 1,000
// (1 = linear, 10 = quadratic). The time shown is the 10,000 round, against a 5 ms goal
// (10 ms for the touch delegates).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace eng;
using Clock = std::chrono::steady_clock;

// Both sizes enter the per-node ratio by name, so they can be changed, but the reading "10 =
// quadratic" holds only while the large one is ten times the small one.
constexpr int kSmall = 1000;
constexpr int kLarge = 10000;

// A round: `prepare` builds the state for n untimed, then `timed` runs; returns seconds.
using Round = std::function<double(int n)>;

// What prepare returns is handed to timed and lives until the round returns. The elapsed time is
// taken before the pool is drained and the state destroyed, so neither is part of the result.
template <typename Prepare, typename Timed>
Round round(Prepare prepare, Timed timed) {
    return [prepare, timed](int n) {
        auto state = prepare(n);
        const auto t0 = Clock::now();
        timed(state);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        // The director drains this at every frame end; a round that never did would keep every
        // target it released alive and carry a pool that only grows into the next round.
        AutoreleasePool::current().drain();
        return s;
    };
}

// Holds sums of per-run means in seconds. Here rounds counts the runs added, not the rounds within
// them.
struct Summary {
    double small = 0, large = 0;
    long rounds = 0;
};
std::map<std::string, Summary>& summaries() {
    static std::map<std::string, Summary> all;
    return all;
}

// If 1,000 nodes take 0.1 ms and 10,000 take 1 ms, the cost per node is equal and the ratio is 1;
// at 10 ms for the large round it is 10.
void runInterleaved(benchmark::State& state, const char* name, const Round& r) {
    double small = 0, large = 0;
    long rounds = 0;
    for (auto _ : state) {
        small += r(kSmall);
        const double l = r(kLarge);
        large += l;
        ++rounds;
        // Only the large round is reported as the iteration's time. This has an effect only
        // together with UseManualTime at registration.
        state.SetIterationTime(l);
    }
    // Without a finished round there is no mean, and the divisions below would be by zero.
    if (rounds == 0) return;
    small /= static_cast<double>(rounds);
    large /= static_cast<double>(rounds);
    state.counters["ms_1k"] = small * 1e3;
    state.counters["ms_10k"] = large * 1e3;
    state.counters["per_node_10k_vs_1k"] = (large / kLarge) / (small / kSmall);
    // The library may enter a benchmark several times. Each entry adds its mean once, so a short
    // entry weighs as much as a long one in the final table.
    Summary& s = summaries()[name];
    s.small += small;
    s.large += large;
    ++s.rounds;
}

// Run before a round builds its scene, so that it does not start on top of the previous round's,
// and again after the loop, so that the last scene is not left for the next benchmark.
void freshDirector() {
    Director* d = Director::getInstance();
    d->purge();
    d->setFrameSize(1280, 720);
    d->setDesignResolutionSize(1280, 720);
}

// n nodes under a scene, each with one endless action.
Scene* sceneWithActions(int n) {
    Scene* scene = Scene::create();
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        // Spreads the nodes over seven z orders, -3 to 3, so siblings do not arrive already
        // sorted.
        scene->addChild(node, i % 7 - 3);
        node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    }
    return scene;
}

void BM_ReplaceSceneWithActions(benchmark::State& state) {
    Director* d = Director::getInstance();
    runInterleaved(state, "replace scene, one action per node",
                   round(
                       [d](int n) {
                           freshDirector();
                           d->runWithScene(sceneWithActions(n));
                           // One untimed frame, so the scene is already running when its
                           // replacement is timed.
                           d->stepFrame(1.0f / 60);
                           return d;
                       },
                       [](Director* dir) {
                           dir->replaceScene(Scene::create());
                           // Part of the measurement, because the scene change is carried out as a
                           // step of the frame.
                           dir->stepFrame(1.0f / 60);
                       }));
    freshDirector();
}

// Adds nothing to the base: no touch is sent here, and the dispatcher is only asked to find
// delegates by their address.
class Delegate : public TouchDelegate {};

// The delegates are held by pointer because the dispatcher is given their raw addresses, which
// must not move when the vector grows.
struct Delegates {
    std::unique_ptr<TouchDispatcher> dispatcher = std::make_unique<TouchDispatcher>();
    std::vector<std::unique_ptr<Delegate>> all;
};

// Uses a dispatcher of its own, so no director reset is needed. Priorities fall in 13 bands from 0
// to -12000, about 77 delegates in each at n = 1,000.
std::shared_ptr<Delegates> registered(int n) {
    auto d = std::make_shared<Delegates>();
    for (int i = 0; i < n; ++i) {
        d->all.push_back(std::make_unique<Delegate>());
        // A few priority bands with many ties, as the screens use them.
        d->dispatcher->addTargetedDelegate(d->all.back().get(), -(i % 13) * 1000, i % 2 == 0);
    }
    return d;
}

void BM_TouchRemoveDelegate(benchmark::State& state) {
    runInterleaved(state, "touch removeDelegate", round(registered, [](const std::shared_ptr<Delegates>& d) {
                       // Every other one from the front, then the rest from the back.
                       for (size_t i = 0; i < d->all.size(); i += 2)
                           d->dispatcher->removeDelegate(d->all[i].get());
                       // Visits every index, including those the first loop has removed, so a
                       // round at 10,000 makes 15,000 calls. The test reads i before lowering it,
                       // which lets the unsigned index stop after 0.
                       for (size_t i = d->all.size(); i-- > 0;)
                           d->dispatcher->removeDelegate(d->all[i].get());
                   }));
}

void BM_TouchSetPriority(benchmark::State& state) {
    runInterleaved(state, "touch setPriority", round(registered, [](const std::shared_ptr<Delegates>& d) {
                       // Uses 17 bands of 500 where registration used 13 of 1000, so most
                       // delegates really move: number 2 goes from -2000 to -1000, while number 0
                       // stays at 0.
                       for (size_t i = 0; i < d->all.size(); ++i)
                           d->dispatcher->setPriority(-static_cast<int>(i % 17) * 500, d->all[i].get());
                   }));
}

// Only the scene is held by a counted reference; the nodes and actions are plain pointers. The
// scene must therefore stay here for as long as the nodes are used.
struct Actions {
    RefPtr<Scene> scene;
    std::vector<Node*> nodes;
    std::vector<Action*> actions;
};

// The scene is never run by the director and no frame is stepped, so the round measures the
// manager's bookkeeping alone.
std::shared_ptr<Actions> nodesWithActions(int n) {
    freshDirector();
    auto a = std::make_shared<Actions>();
    a->scene.reset(Scene::create());
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        a->scene->addChild(node);
        a->nodes.push_back(node);
        a->actions.push_back(node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90))));
    }
    return a;
}

void BM_ActionRemove(benchmark::State& state) {
    runInterleaved(state, "ActionManager removeAction",
                   round(nodesWithActions, [](const std::shared_ptr<Actions>& a) {
                       // Fetched within the round, after prepare has purged the director, and not
                       // kept from an earlier round.
                       ActionManager* m = Director::getInstance()->getActionManager();
                       for (Action* action : a->actions) m->removeAction(action);
                   }));
    freshDirector();
}

void BM_ActionRemoveAllFromTarget(benchmark::State& state) {
    runInterleaved(state, "ActionManager removeAllActionsFromTarget",
                   round(nodesWithActions, [](const std::shared_ptr<Actions>& a) {
                       ActionManager* m = Director::getInstance()->getActionManager();
                       // Removes the same set as the benchmark above, one action per node, but
                       // looks it up by node instead of by action.
                       for (Node* node : a->nodes) m->removeAllActionsFromTarget(node);
                   }));
    freshDirector();
}

// One node running n actions: removal by pointer, newest first.
void BM_ActionRemoveOneTarget(benchmark::State& state) {
    runInterleaved(state, "ActionManager removeAction, one target",
                   round(
                       [](int n) {
                           freshDirector();
                           auto a = std::make_shared<Actions>();
                           a->scene.reset(Scene::create());
                           Node* node = Node::create();
                           a->scene->addChild(node);
                           // These rotations are finite, yet none can end early, since no frame is
                           // stepped before they are removed.
                           for (int i = 0; i < n; ++i)
                               a->actions.push_back(node->runAction(RotateBy::create(1.0f, 90)));
                           return a;
                       },
                       [](const std::shared_ptr<Actions>& a) {
                           ActionManager* m = Director::getInstance()->getActionManager();
                           for (size_t i = a->actions.size(); i-- > 0;) m->removeAction(a->actions[i]);
                       }));
    freshDirector();
}

// Supplies a member function to schedule. Its body stays empty because these rounds never advance
// the scheduler.
class Ticker : public Node {
public:
    void tick(float) {}
};

struct Timers {
    std::unique_ptr<Scheduler> scheduler = std::make_unique<Scheduler>();
    std::vector<RefPtr<Ticker>> targets;
};

// Registers each target twice: a timer on tick every second, and a per-frame update with priority
// 0, 1 or 2.
std::shared_ptr<Timers> scheduled(int n) {
    auto t = std::make_shared<Timers>();
    for (int i = 0; i < n; ++i) {
        t->targets.emplace_back(createRef<Ticker>());
        t->scheduler->schedule(t->targets.back().get(), schedule_selector(Ticker::tick), 1.0f);
        t->scheduler->scheduleUpdate(t->targets.back().get(), i % 3, false);
    }
    return t;
}

// Takes out only the tick timer, so each target's update registration is still in place when the
// round ends.
void BM_SchedulerUnschedule(benchmark::State& state) {
    runInterleaved(state, "Scheduler unschedule", round(scheduled, [](const std::shared_ptr<Timers>& t) {
                       for (auto& target : t->targets)
                           t->scheduler->unschedule(schedule_selector(Ticker::tick), target.get());
                   }));
}

void BM_SchedulerUnscheduleAllForTarget(benchmark::State& state) {
    runInterleaved(state, "Scheduler unscheduleAllForTarget",
                   round(scheduled, [](const std::shared_ptr<Timers>& t) {
                       // One call has to clear both registrations of the target, the timer and the
                       // update.
                       for (auto& target : t->targets) t->scheduler->unscheduleAllForTarget(target.get());
                   }));
}

}  // namespace

// With manual time the library sees just the 10,000 round, so neither the setup nor the 1,000
// round counts towards the time shown.
BENCHMARK(BM_ReplaceSceneWithActions)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TouchRemoveDelegate)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TouchSetPriority)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActionRemove)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActionRemoveAllFromTarget)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActionRemoveOneTarget)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchedulerUnschedule)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchedulerUnscheduleAllForTarget)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nScaling (mean of every run; 1.0 = linear, 10 = quadratic):\n");
    // Rows come in order of name, as the map is sorted. A benchmark that was filtered out has no
    // entry, so rounds is at least 1 in the divisions.
    for (const auto& [name, s] : summaries()) {
        const double small = s.small / static_cast<double>(s.rounds);
        const double large = s.large / static_cast<double>(s.rounds);
        std::printf("  %-42s 1k %8.3f ms  10k %8.3f ms  per node 10k/1k %6.2f\n", name.c_str(), small * 1e3,
                    large * 1e3, (large / kLarge) / (small / kSmall));
    }
    benchmark::Shutdown();
    return 0;
}
