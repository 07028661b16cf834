// Dispatch point for a command family that another part of the game builds: the time records.
// Until it lands, the word behaves like a word the interpreter does not know: the dispatch
// returns 0 and the interpreter treats the word as a non-command word.
#pragma once

const int kTimeRecordCount = 50;  // time records 0..49

// -800 n: stamps time record n when it is empty. Returns 1 when the command ran.
int RunTimeRecordCommand(int record);
