/*
 * Checks which delegates hear a back key press and in what order, also when the set changes in the
 * middle of a dispatch. Each listener logs its name, so the log is the order of calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyDispatcher.h"

namespace eng {
namespace {

using Log = std::vector<std::string>;

class Listener : public KeyDelegate {
public:
    Listener(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void keyBackClicked() override {
        m_log->push_back(m_name);
        if (onBack) onBack();
    }
    std::function<void()> onBack;

private:
    Log* m_log;
    std::string m_name;
};

TEST(BackKeyTest, RegistrationOrderWithDeferredChanges) {
    Log log;
    // Declared before the listeners so that it outlives them, because a delegate unregisters
    // itself when destroyed.
    KeyDispatcher keys;
    Listener a(&log, "a"), b(&log, "b"), c(&log, "c"), popup(&log, "popup");
    keys.addDelegate(&a);
    keys.addDelegate(&b);
    keys.addDelegate(&c);
    keys.addDelegate(&b);  // already there
    // a opens a popup (hears the next press only) and drops b (hears nothing more).
    a.onBack = [&] {
        keys.addDelegate(&popup);
        keys.removeDelegate(&b);
    };
    keys.dispatchBackClicked();
    EXPECT_EQ(log, (Log{"a", "c"}));
    // Without this the second press would run the changes again.
    a.onBack = nullptr;
    log.clear();
    keys.dispatchBackClicked();
    EXPECT_EQ(log, (Log{"a", "c", "popup"}));
    // These are a, c and popup. Adding b twice had registered it once, so a single removal was
    // enough.
    EXPECT_EQ(keys.delegateCount(), 3u);
}

TEST(BackKeyTest, DestroyedDelegateUnregistersItself) {
    Log log;
    KeyDispatcher keys;
    {
        Listener gone(&log, "gone");
        keys.addDelegate(&gone);
    }
    // The listener is gone by now, so a registration left behind would make this call reach a dead
    // object.
    keys.dispatchBackClicked();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(keys.delegateCount(), 0u);
}

}  // namespace
}  // namespace eng
