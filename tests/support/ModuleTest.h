#pragma once

#include <gtest/gtest.h>

#include "com/security/model/ModuleState.h"
#include "engine/scene/Director.h"

namespace testsupport {

// Base of the module's test fixtures: every test starts and ends with the module's class-wide
// state as a fresh process has it (after start-up registrations) and with a purged director.
// A fixture installs the screen port it needs after calling SetUp.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->purge();
        ModuleState::resetForTests();
    }
    void TearDown() override {
        // The connection first, so no listener of it outlives the engine state it reaches.
        ModuleState::resetForTests();
        eng::Director::getInstance()->purge();
    }
};

}  // namespace testsupport
