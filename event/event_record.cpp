/*
 * Holds the event tables that map objects, floor states, scenes and story messages live in, and
 * blanks them together; a zeroed object has script word 0, which the touch runner skips.
 */
#include "event/event_record.h"

#include <cstring>

EventRecord g_objects[kObjectSlots];
EventRecord g_objectBanks[kMapCount][kBankObjects];
EventRecord g_floorStates[kMapCount][kFloorStateCount];
EventRecord g_sceneEvents[kSceneBanks][kSceneIndices];
MessageRecord g_messages[kMessageCount];

void ClearEventTables() {
    std::memset(g_objects, 0, sizeof g_objects);
    std::memset(g_objectBanks, 0, sizeof g_objectBanks);
    std::memset(g_floorStates, 0, sizeof g_floorStates);
    std::memset(g_sceneEvents, 0, sizeof g_sceneEvents);
    std::memset(g_messages, 0, sizeof g_messages);
}
