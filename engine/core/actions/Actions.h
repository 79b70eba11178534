// Actions.h -- every action in one include, for code that builds animations. It declares nothing of
// its own.
#pragma once

#include "engine/core/actions/Action.h"
#include "engine/core/actions/ActionInterval.h"
#include "engine/core/actions/Animate.h"
#include "engine/core/actions/ColorActions.h"
#include "engine/core/actions/EaseActions.h"
#include "engine/core/actions/InstantActions.h"
#include "engine/core/actions/ProgressActions.h"
#include "engine/core/actions/TransformActions.h"
