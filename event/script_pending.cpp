// Dispatch points waiting for their families; see script_pending.h.
#include "event/script_pending.h"

int RunTimeRecordCommand(int) { return 0; }
