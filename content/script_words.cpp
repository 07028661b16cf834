/*
 * Replaces a record's script with a list of words; both SetScript forms hand pointer and count to
 * CopyWords.
 */
#include "content/script_words.h"

#include <cstring>

#include "event/event_record.h"

namespace {

bool CopyWords(EventRecord& record, const int* words, size_t count) {
    std::memset(record.nScript, 0, sizeof record.nScript);
    for (size_t i = 0; i < count; ++i) {
        // With 76 words, the first 75 are already stored when i reaches 75 and this returns false.
        if (i >= static_cast<size_t>(kScriptPageWords)) return false;
        record.nScript[i] = words[i];
    }
    return true;
}

}  // namespace

bool SetScript(EventRecord& record, std::initializer_list<int> words) {
    return CopyWords(record, words.begin(), words.size());
}

bool SetScript(EventRecord& record, const std::vector<int>& words) {
    return CopyWords(record, words.data(), words.size());
}
