// The battle-effect animations: records drawn from the at16 sheet by the battle and by the
// scripts' effect-animation command.
#pragma once

#include "frame/draw.h"

const int kEffectAnimationCount = 210;
extern AnimationRecord g_effectAnimations[kEffectAnimationCount];
