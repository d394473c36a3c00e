#pragma once

#include <cstdint>

#include "games/tlmn/TLMNCommandIds.h"

// Command ids of a Sam table. The commands Sam shares with Tien Len keep their Tien Len names;
// these are the Sam declaration's, both directions.
namespace SAMCommandIds {

constexpr int16_t kSamDeclared = 3032;  // a chair declared; sent: the declare button
constexpr int16_t kSamSucceeded = 3033;
constexpr int16_t kSamFailed = 3034;
constexpr int16_t kSamPrompt = 3035;
constexpr int16_t kSamCanceled = 3036;  // a chair declined; sent: the decline button

}  // namespace SAMCommandIds
