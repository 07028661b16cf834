// Dispatch points for the command families that other parts of the game build: the staging
// commands (waits, music, fades, menus) and the time records. Until those land, each family
// behaves like a word the interpreter does not know: the dispatch returns 0 and the
// interpreter treats the word as a non-command word.
#pragma once

// Staging commands (-31 -32 -33 -34 -29 -15 -115 -50 -150 -151 -160 -170 -180 -190 -200 -130
// -230 -600 -20000 -30000). Returns 1 when the command ran or waits, 0 for a non-command word.
int RunStagingCommand(int opcode, int mode);
// -800 n: stamps time record n when it is empty. Same result.
int RunTimeRecordCommand(int record);
