/*
 * Checks when counted objects are freed (at the pool's drain, on a failed init or at the last
 * release), using a static count of destructor calls that is reset before use.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {
struct Probe : eng::Ref {
    static int freed;
    bool init(bool ok) { return ok; }
    ~Probe() override { ++freed; }
};
int Probe::freed = 0;
}  // namespace

TEST(Ref, AutoreleaseFreesAtDrainUnlessRetained) {
    Probe::freed = 0;
    Probe* a = eng::createRef<Probe>(true);
    Probe* b = eng::createRef<Probe>(true);
    b->retain();
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(Probe::freed, 1);
    EXPECT_EQ(b->getReferenceCount(), 1);
    (void)a;
    b->release();
    EXPECT_EQ(Probe::freed, 2);
}

TEST(Ref, FailedInitReturnsNullAndFrees) {
    Probe::freed = 0;
    EXPECT_EQ(eng::createRef<Probe>(false), nullptr);
    EXPECT_EQ(Probe::freed, 1);
    EXPECT_EQ(eng::AutoreleasePool::current().size(), 0u);
}

TEST(Ref, WeakRefReadsNullAfterFree) {
    auto* p = new Probe();
    eng::WeakRef<Probe> w(p);
    eng::RefPtr<Probe> strong(p);
    // The RefPtr holds its own reference, so the object outlives this release.
    p->release();
    EXPECT_EQ(w.get(), p);
    strong.reset();
    EXPECT_EQ(w.get(), nullptr);
}
