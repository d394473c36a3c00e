// Runs the engine headless for a few hundred virtual frames and reports what it did.
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"

namespace {

using namespace eng;

// Counts seconds with a 1 s timer.
class Clock : public Node {
public:
    static Clock* create() { return createRef<Clock>(); }
    const char* typeName() const override { return "Clock"; }
    void onEnter() override {
        Node::onEnter();
        schedule(schedule_selector(Clock::tick), 1.0f);
    }
    void tick(float dt) {
        ++seconds;
        std::printf("demo: timer fired after %.3f s (second %d)\n", static_cast<double>(dt), seconds);
    }
    int seconds = 0;
};

}  // namespace

int main() {
    Director* director = Director::getInstance();
    director->setFrameSize(1920, 1080);
    director->setDesignResolutionSize(1280, 720);

    Scene* scene = Scene::create();
    LayerColor* backdrop = LayerColor::create(Color4B(0, 40, 0, 255));
    scene->addChild(backdrop, -1);
    Clock* clock = Clock::create();
    clock->setTag(1);
    scene->addChild(clock);
    LayerColor* card = LayerColor::create(Color4B(200, 200, 200, 255), 80, 120);
    card->setTag(2);
    card->setPosition(100, 300);
    scene->addChild(card);
    bool arrived = false;
    card->runAction(Sequence::create(MoveTo::create(2.0f, Vec2(600, 300)),
                                     CallFunc::create([&arrived] { arrived = true; }), nullptr));

    director->runWithScene(scene);
    director->stepFrame(0);  // the scene enters in this frame's scene-change step
    director->advance(5.0f);

    const NullRenderer* r = director->getNullRenderer();
    std::printf("demo: %llu frames, %.2f virtual s, scale %.2f\n",
                static_cast<unsigned long long>(director->getTotalFrames()), director->getTotalTime(),
                static_cast<double>(director->getScale()));
    std::printf("demo: card at (%.1f, %.1f), move %s; timer fired %d times; %d quads drawn\n",
                static_cast<double>(card->getPositionX()), static_cast<double>(card->getPositionY()),
                arrived ? "finished" : "running", clock->seconds, r->totals().quads);
    std::printf("%s", dumpTree(scene).c_str());

    const int seconds = clock->seconds;  // end() releases the scene and everything in it
    director->end();
    director->stepFrame(1.0f / 60);
    std::printf("demo: ended=%d\n", director->isEnded() ? 1 : 0);
    const bool ok = arrived && seconds == 5 && director->isEnded();
    return ok ? 0 : 1;
}
