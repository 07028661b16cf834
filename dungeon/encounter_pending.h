// The encounters' former header name, for sources written before they were built.
#pragma once

#include "dungeon/encounters.h"
