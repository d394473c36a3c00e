#pragma once

#include <string>
#include <vector>

#include "com/security/network/CPacket.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/table/frame/TableFrameSupport.h"

namespace table_test {

// The game's view on the running scene, if one is there.
template <class View>
View* runningView() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<View*>(running->getChildByTag(View::kViewTag)) : nullptr;
}

// A table view `Self` that writes down the controller's calls it overrides, in order, before it
// does them; the scene factory a listener can be given to build it.
template <class View, class Self, int ViewZ = 0>
class CallRecorder : public View {
public:
    static inline std::vector<std::string>* calls = nullptr;
    static inline int scenesMade = 0;

    static eng::Scene* scene() {
        ++scenesMade;
        eng::Scene* s = eng::Scene::create();
        s->addChild(eng::createRef<Self>(), ViewZ, View::kViewTag);
        return s;
    }

protected:
    static void add(const std::string& call) {
        if (calls) calls->push_back(call);
    }
};

// A table test whose frames go to the game's listener as the socket delivers them.
template <class Listener>
class ListenerTableTest : public TableTest {
protected:
    void deliver(const std::vector<char>& body) {
        CPacket p(body.data(), static_cast<int>(body.size()));
        p.parseHeader();
        listener.onReceived(&p);
        frame();
    }

    Listener listener;
};

// The same with a `Recording` view (a CallRecorder) whose calls land in `calls` once the test
// uses it.
template <class Listener, class Recording>
class RecordedTableTest : public ListenerTableTest<Listener> {
protected:
    void SetUp() override {
        ListenerTableTest<Listener>::SetUp();
        Recording::calls = &calls;
        Recording::scenesMade = 0;
    }
    void TearDown() override {
        Recording::calls = nullptr;
        ListenerTableTest<Listener>::TearDown();
    }

    void useRecordingView() { Listener::sceneFactory = &Recording::scene; }

    std::vector<std::string> calls;
};

}  // namespace table_test
