#pragma once

#include "games/bacay/BaCayEffect.h"

// The pop of a seat's outcome picture is the Ba Cay table's.
using DauDitEffect = BaCayEffect;
