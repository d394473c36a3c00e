/*
 * Holds eng::Random48 to the C library's lrand48 sequence and checks that reseeding restarts it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Random.h"

namespace {

TEST(Random48, MatchesLrand48AfterSrand48) {
    // The last seed needs more than 32 bits; srand48 uses just the low 32, so Random48 must cut it
    // the same way.
    const int64_t seeds[] = {0, 1, 42, 1700000000, 0x7fffffff, -1, 0x123456789LL};
    for (int64_t seed : seeds) {
        srand48(static_cast<long>(seed));  // the C library's generator is the reference
        eng::Random48 ours(seed);
        for (int i = 0; i < 1000; ++i) {
            const long expected = lrand48();
            const int32_t got = ours.next();
            ASSERT_EQ(got, expected) << "seed " << seed << " draw " << i;
            ASSERT_GE(got, 0);
        }
    }
}

TEST(Random48, ReseedingRestartsTheSequence) {
    eng::Random48& r = eng::random();
    r.seed(99);
    const int32_t a = r.next(), b = r.next();
    r.seed(99);
    EXPECT_EQ(r.next(), a);
    EXPECT_EQ(r.next(), b);
}

}  // namespace
