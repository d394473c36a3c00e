#pragma once

#include "engine/scene/Director.h"

namespace testsupport {

// A director with no scene left from an earlier test, on a 1280x720 screen at the same design size.
inline void resetDirector() {
    eng::Director* director = eng::Director::getInstance();
    director->purge();
    director->setFrameSize(1280, 720);
    director->setDesignResolutionSize(1280, 720);
}

}  // namespace testsupport
