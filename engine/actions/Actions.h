#pragma once

// Every action and easing, for code that runs them.
#include "engine/actions/Action.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/ActionProgress.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/OrbitCamera.h"
