// The content check of event scripts: every script ends, every label a command jumps to is
// there, every id a command names is inside its table, and every command fits in page 0.
#pragma once

#include "event/script_commands.h"  // ScriptHost, and the table each command is checked by

// True when the script (page 0) is sound; otherwise the first problem is written to error.
bool CheckScript(const int* script, int host, char* error, int errorSize);
// Checks every object-bank, floor-state and scene-event script. Returns the number of faulty
// scripts; one line per fault goes into report (cut at reportSize).
int CheckEventTables(char* report, int reportSize);
