#include "content/script_words.h"

#include <cstring>

#include "event/event_record.h"

bool SetScript(EventRecord& record, std::initializer_list<int> words) {
    std::memset(record.nScript, 0, sizeof record.nScript);
    int i = 0;
    for (int word : words) {
        if (i >= kScriptPageWords) return false;
        record.nScript[i++] = word;
    }
    return true;
}
