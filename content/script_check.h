// The content check of event scripts: every script ends, every label a command jumps to is
// there, every id a command names is inside its table, and every command fits in page 0.
#pragma once

#include "event/script_commands.h"  // ScriptHost, and the table each command is checked by

// True when the script (page 0) is sound; otherwise the first problem is written to error.
bool CheckScript(const int* script, int host, char* error, int errorSize);
// Calls visit with each command of page 0 (its opcode first), in order, up to the first fault.
using ScriptCommandVisitor = void (*)(const int* command, void* context);
void VisitScriptCommands(const int* script, int host, ScriptCommandVisitor visit, void* context);
// Checks every object-bank, floor-state and scene-event script. Returns the number of faulty
// scripts; one line per fault goes into report (cut at reportSize).
int CheckEventTables(char* report, int reportSize);
