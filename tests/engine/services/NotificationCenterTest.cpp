/*
 * Checks who receives a posted notification when observers are added, removed or destroyed,
 * including while the post is running. Listener writes its name into the global g_calls and can
 * then run a hook that alters the registrations. The fixture clears that list and renews the
 * singleton for each test, so a test registers, posts and compares the names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/NotificationCenter.h"

namespace {

std::vector<std::string> g_calls;

struct Listener : eng::Ref {
    std::string name;
    // Receives the listener itself, so a hook can unregister its owner without capturing it.
    std::function<void(Listener*)> onCall;
    explicit Listener(std::string n) : name(std::move(n)) {}
    void onEvent(eng::Ref*) {
        g_calls.push_back(name);
        if (onCall) onCall(this);
    }
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        eng::NotificationCenter::destroyInstance();
        nc = eng::NotificationCenter::getInstance();
    }
    void TearDown() override { eng::NotificationCenter::destroyInstance(); }
    void listen(Listener* l, const std::string& name, eng::Ref* obj = nullptr) {
        nc->addObserver(l, callfuncO_selector(Listener::onEvent), name, obj);
    }
    eng::NotificationCenter* nc = nullptr;
};

constexpr const char* kForeground = "event_come_to_foreground";

TEST_F(NotificationCenterTest, ObserverAddedDuringPostMissesIt) {
    eng::RefPtr<Listener> a(new Listener("a"));
    eng::RefPtr<Listener> late(new Listener("late"));
    a->release();
    late->release();
    a->onCall = [&](Listener*) { listen(late.get(), kForeground); };
    listen(a.get(), kForeground);

    // The hook registers late while this post is being delivered, so late has to wait for the next
    // one.
    nc->postNotification(kForeground);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
    a->onCall = nullptr;
    nc->postNotification(kForeground);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a", "late"}));
}

TEST_F(NotificationCenterTest, RemovalDuringPostIsSafeAndTakesEffectAtOnce) {
    eng::RefPtr<Listener> a(new Listener("a")), b(new Listener("b")), c(new Listener("c"));
    a->release();
    b->release();
    c->release();
    // a removes b and itself; b must not be called afterwards, c still is.
    a->onCall = [&](Listener* self) {
        nc->removeObserver(b.get(), kForeground);
        nc->removeAllObservers(self);
    };
    listen(a.get(), kForeground);
    listen(b.get(), kForeground);
    listen(c.get(), kForeground);
    listen(c.get(), kForeground);  // duplicate is ignored
    // A second registration under another name shows that removing b from kForeground leaves this
    // one intact.
    listen(b.get(), "other");

    nc->postNotification(kForeground);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "c"}));
    nc->postNotification(kForeground);
    nc->postNotification("other");
    // The list keeps growing: a and c come from the first post, c alone from the second, and b
    // from the other event.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "c", "c", "b"}));
}

TEST_F(NotificationCenterTest, ObjectFilterAndFreedObserverIsSkipped) {
    eng::RefPtr<Listener> sender(new Listener("sender"));
    sender->release();
    eng::RefPtr<Listener> filtered(new Listener("filtered"));
    filtered->release();
    // Registering takes no reference, so the release below destroys this listener at once and the
    // center must skip it when posting.
    auto* gone = new Listener("gone");
    listen(filtered.get(), "evt", sender.get());
    listen(gone, "evt");
    gone->release();  // freed without removing itself

    // Posted without a sender, so it does not match the filter on filtered. The second post names
    // the right sender and gives the single entry.
    nc->postNotification("evt");
    nc->postNotification("evt", sender.get());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"filtered"}));
    EXPECT_FALSE(nc->hasObserver(gone, "evt"));
}

}  // namespace
