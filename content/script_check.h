// The content check of event scripts: every script ends, every label a command jumps to is
// there, every id a command names is inside its table, and every command fits in page 0.
#pragma once

enum ScriptHost {
    kScriptHostMap,    // map objects and floor states: a trailing 0 ends the talk
    kScriptHostScene,  // scene events: the script must end with a command that leaves
};

// True when the script (page 0) is sound; otherwise the first problem is written to error.
bool CheckScript(const int* script, int host, char* error, int errorSize);
// Checks every object-bank, floor-state and scene-event script. Returns the number of faulty
// scripts; one line per fault goes into report (cut at reportSize).
int CheckEventTables(char* report, int reportSize);
