/*
 * Gives callers a reset entry point that does nothing, since no state is held here.
 */
#include "event/script_hosts.h"

void ResetScriptHostState() {}
