#pragma once

#include <string>

#include "support/LogCapture.h"
#include "support/TempDir.h"

std::string scrambled(std::string bytes, const std::string& password);

// Clean engine singletons for each test.
void resetSpriteEngine();
