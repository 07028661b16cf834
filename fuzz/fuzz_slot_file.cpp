// Damaged slot files: the input patches words of a sound save (and may cut or lengthen it, and
// may seal the patched book with a fresh check value, so that the range checks behind the check
// value see it); the reader must refuse it or accept it, and whatever it accepts must be safe for the code that
// uses a loaded game (the fix-up, the slot header, the inventory's order and links, the
// weapon bonuses and the way back into the dungeon). The sanitizers catch any access outside
// the tables and any overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "content/content_set.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/save_files.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "menu/camp_menu.h"

namespace {

// Words near the checked limits turn up more often than plain random values.
int Interesting(uint32_t raw) {
    static const int kWords[] = {
        -2, -1, 0, 1, 2, 5, 6, 7, 13, 14, 19, 20, 49, 50, 59, 60, 79, 80, 99, 100, 180, 181,
        249, 250, 308, 309, 741, 742, 4999, 5000, 10000000, 10000001, 999999999, 1000000000,
        -79, -80, -59, -60, 0x7fffffff, -0x7fffffff - 1,
    };
    const int count = static_cast<int>(sizeof kWords / sizeof kWords[0]);
    if ((raw & 3) != 0) return kWords[(raw >> 2) % count];
    return static_cast<int>(raw);
}

// A sound save: a new game's roster with companions and gear, a few items, progress.
std::vector<unsigned char> SoundSave() {
    ClearEventTables();
    std::memcpy(g_floorStates, GetContentSet().floorStates, sizeof g_floorStates);
    ResetGeneralBlock();
    std::memset(&g_progressTables, 0, sizeof g_progressTables);
    ClearRoster();
    for (int k = 0; k < 3; ++k) {
        CopyUnitDefinition(&g_roster[k], k == 0 ? 32 : (k == 1 ? 35 : 11));
        g_roster[k].nPresent = 1;
    }
    ResetInventory();
    for (int item : {1, 2, 121, 610}) AddItem(item);
    g_inventory[2].nHolder = 1;
    g_inventory[2].nHolderSlot = 3;
    g_roster[1].nEquip[3] = 2;
    std::vector<unsigned char> bytes(kSlotFileBytes);
    const unsigned char* parts[] = {reinterpret_cast<const unsigned char*>(g_roster),
                                    reinterpret_cast<const unsigned char*>(g_inventory),
                                    reinterpret_cast<const unsigned char*>(&g_generalBlock),
                                    reinterpret_cast<const unsigned char*>(g_floorStates),
                                    reinterpret_cast<const unsigned char*>(&g_progressTables)};
    const size_t sizes[] = {sizeof g_roster, sizeof g_inventory, sizeof g_generalBlock, sizeof g_floorStates,
                            sizeof g_progressTables};
    size_t at = 0;
    for (int b = 0; b < 5; ++b) {
        std::memcpy(bytes.data() + at, parts[b], sizes[b]);
        at += sizes[b];
    }
    ApplySaveMask(bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<unsigned char> sound = SoundSave();
    static std::vector<unsigned char> file;
    g_nScriptFaultReport = 0;
    file = sound;
    bool seal = false;
    if (size > 0) {
        // First byte: the length (as saved, one short, the previous layout, one too many), and
        // whether the patched book gets its check value (one input in eight: the check value
        // costs a pass over the whole book each time it is made or tested).
        seal = (data[0] & 0x38) == 0x38;
        switch (data[0] & 7) {
            case 1: file.pop_back(); break;
            case 2: file.resize(kPreviousSlotFileBytes); break;
            case 3: file.push_back(0); break;
            default: break;
        }
        ++data;
        --size;
    }
    // Then patches of 7 bytes: a word offset (3 bytes, anywhere in the file) and a value.
    while (size >= 7 && !file.empty()) {
        uint32_t offset = (static_cast<uint32_t>(data[0]) | (static_cast<uint32_t>(data[1]) << 8) |
                           (static_cast<uint32_t>(data[2]) << 16)) % static_cast<uint32_t>(file.size());
        uint32_t raw;
        std::memcpy(&raw, data + 3, 4);
        int v = Interesting(raw);
        unsigned char b[4];
        std::memcpy(b, &v, 4);
        for (uint32_t i = 0; i < 4 && offset + i < file.size(); ++i) file[offset + i] = b[i] ^ kSaveMask;
        data += 7;
        size -= 7;
    }

    if (seal) SealSlotFile(file.data(), file.size());

    static SaveImage image;
    if (ParseSlotFile(file.data(), file.size(), 3, &image) && !CheckSaveImage(image, 3)) std::abort();
    if (!ParseSlotFile(file.data(), file.size(), 5, &g_saveStaging)) return 0;

    // Accepted: use it the way a loaded game is used.
    CommitStagedSlot();
    FixUpLoadedGame();
    g_nFromDungeon = 0;
    BuildSlotHeader(0);
    for (UnitRecord& u : g_roster) {
        GetExpGauge(&u, 100);
        ApplyWeaponBonus(&u);
        GetMaxHp(&u);
        RemoveWeaponBonus(&u);
    }
    CompactInventory(kInventoryCapacity);
    SortInventory(kInventoryCapacity);
    CountItem(1);
    g_nScrollX = g_nScrollY = 0;
    g_nGeneratedDungeon = -1;
    g_nFloor = 0;
    ResumeAfterScreen();
    if (g_nMapId >= 0 && g_nMapId < kMapSlots) {
        EnterFloor();
        g_nFromDungeon = 1;
        g_nEventSlot = kFloorStateSlot;
        BuildSlotHeader(1);
        StoreDungeonPosition();
    }
    return 0;
}
