/*
 * Gives the action tests a running scene and test doubles that record what actions do to them. A
 * test adds a node to the scene, runs an action on it and steps the director by chosen times, so
 * no real clock is involved. The doubles keep their records in public fields, which the test reads
 * between steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/FlipTarget.h"
#include "engine/actions/FrameDisplayTarget.h"
#include "engine/actions/ProgressTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng::test {

// Records the progress it is given.
class Probe : public ActionInterval {
public:
    static Probe* create(float duration) { return createRef<Probe>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override {
        last = t;
        ++updates;
    }
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }
    // Starts below the usual 0 to 1 progress range, so a probe that was never updated differs from
    // one updated with 0.
    float last = -1;
    int updates = 0;
    int stops = 0;
};

// A node with a percentage, frames and flips, as progress timers and sprites have.
class Gauge : public Node, public ProgressTarget, public FrameDisplayTarget, public FlipTarget {
public:
    static Gauge* create() { return createRef<Gauge>(); }
    void setPercentage(float p) override { percentage = p; }
    float getPercentage() const override { return percentage; }
    void setDisplayFrameRef(Ref* f) override {
        // The node's current frame and the history are set together, so the last entry of shown
        // matches frame after a call.
        frame.reset(f);
        shown.push_back(f);
    }
    Ref* currentDisplayFrameRef() override { return frame.get(); }
    void setFlipX(bool f) override { flipX = f; }
    void setFlipY(bool f) override { flipY = f; }

    float percentage = 0;
    RefPtr<Ref> frame;
    std::vector<Ref*> shown;
    bool flipX = false, flipY = false;
};

// A plain Ref with a counter, as callback target.
class Counter : public Ref {
public:
    static Counter* create() { return createRef<Counter>(); }
    bool init() { return true; }
    void hit() { ++hits; }
    void hitNode(Node* node) {
        ++hits;
        lastNode = node;
    }
    void hitNodeData(Node* node, void* data) {
        ++hits;
        lastNode = node;
        lastData = data;
    }
    // Raised by all three callback forms; lastNode and lastData change only in the forms that
    // receive them.
    int hits = 0;
    Node* lastNode = nullptr;
    void* lastData = nullptr;
};

// A running scene to put nodes on; frames are stepped through the director.
class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops director state left by an earlier test before the new scene is made.
        director()->purge();
        m_scene = Scene::create();
        director()->runWithScene(m_scene);
        // A frame of zero length passes before the test body, so no action time is spent yet.
        director()->stepFrame(0);
    }
    void TearDown() override { director()->purge(); }

    static Director* director() { return Director::getInstance(); }
    ActionManager* manager() const { return director()->getActionManager(); }
    Scene* scene() const { return m_scene; }

    // T needs a create() without arguments. The node is already a child of the scene when
    // returned, so it can run actions at once.
    template <class T = Node>
    T* addNode() {
        T* node = T::create();
        m_scene->addChild(node);
        return node;
    }
    void step(float dt) { director()->stepFrame(dt); }

private:
    Scene* m_scene = nullptr;
};

}  // namespace eng::test
