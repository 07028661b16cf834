// Dispatch points for the command families that other parts of the game build: the party,
// item and battle commands and the time records. Until those land, each family behaves like a word the interpreter does not know:
// the dispatch returns 0 and the interpreter treats the word as a non-command word.
#pragma once

// Party, item and battle commands (-3 -4 -1003 -104 -7 -10007 -10077 -10777 -10700 -70 -21 -5
// -10004 -10005). Same result.
int RunPartyCommand(int opcode, int mode);
// -800 n: stamps time record n when it is empty. Same result.
int RunTimeRecordCommand(int record);
