#pragma once

#include "com/security/model/UserVO.h"
#include "support/ScreenShots.h"

namespace table_test {

// A table fixture drawn off-screen, with Lan in the player's seat for the pictures.
template <class Fixture>
class SeatedScreensTest : public testsupport::OffscreenTest<Fixture> {
protected:
    void SetUp() override {
        testsupport::OffscreenTest<Fixture>::SetUp();
        if (!this->renderer) return;
        UserVO::name = "Lan";
        UserVO::userId = 11;
    }
};

}  // namespace table_test
