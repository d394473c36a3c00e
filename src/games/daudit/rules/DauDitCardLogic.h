#pragma once

#include "games/bacay/rules/BaCayCardLogic.h"

// A card's number, suit and colour in the old card-value form, as Ba Cay reads them.
using DauDitCardLogic = BaCayCardLogic;
