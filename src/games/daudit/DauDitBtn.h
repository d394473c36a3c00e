#pragma once

#include "games/bacay/BaCayBtn.h"

// The DauDit table's three-look button: Ba Cay's side-bet button, which the table never makes.
using DauDitBtn = BaCayBtn;
