#pragma once

#include "games/bacay/BaCayCountDownEffect.h"

// The DauDit table's own whole-second count-down, as Ba Cay's.
using DauDitCountDownEffect = BaCayCountDownEffect;
