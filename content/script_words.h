// Writing event scripts in content: the command words are the table's (event/script_commands.h),
// SetScript puts a list of them into a record.
#pragma once

#include <initializer_list>
#include <vector>

#include "event/script_commands.h"

struct EventRecord;

// Writes the words into page 0 of the record's script; the rest of the script becomes 0.
// Returns false (and writes only the first 75 words) when the words do not fit the page.
bool SetScript(EventRecord& record, std::initializer_list<int> words);
// The same from words put together piece by piece.
bool SetScript(EventRecord& record, const std::vector<int>& words);
