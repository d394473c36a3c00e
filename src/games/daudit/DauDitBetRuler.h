#pragma once

#include "games/bacay/BaCayBetRuler.h"

// The DauDit table's bet slider: Ba Cay's, which the table never opens.
using DauDitBetRuler = BaCayBetRuler;
