#include "data/save_files.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "content/facilities.h"
#include "data/stats.h"
#include "dungeon/dungeon.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "menu/camp_menu.h"
#include "frame/in_range.h"
#include "platform/kit.h"

const unsigned char kSaveMask = 0xB7;

char g_systemDataPath[kSavePathBytes];
char g_slotPaths[kSlotFileCount][kSavePathBytes];
SlotHeader g_slotHeaders[kSlotHeaderCount + 1];
int g_nSlotCount = 3;
SaveImage g_saveStaging;

namespace {

const char kEditionTag[] = "YKT";
const int kWeaponLevelCap = 13;
const int kStackCap = 99;
// Object positions and sprite cells stay this close to the map, so that the sums drawn and
// walked with them keep far inside an int.
const int kPositionLimit = 16 * 1024;
const int kSpriteCellLimit = 1024;
// Stats, element and resistance values, ailment turns and condition: far above anything the
// game gives, far below what the sums made with them can hold.
const int kStatLimit = 10000000;
const int kMoneyLimit = 999999999;

// The file images of the last read or write (one slot file, one system data file).
unsigned char g_slotFileBytes[kSlotFileBytes + 1];
unsigned char g_systemFileBytes[kSystemDataBytes + 1];

bool HasEnd(const char* text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

template <size_t N>
bool WordsWithin(const int (&words)[N], int lo, int hi) {
    for (int w : words)
        if (!InRange(w, lo, hi)) return false;
    return true;
}

bool CheckUnit(const UnitRecord& u) {
    if (!InRange(u.nId, 0, kUnitDefinitionCount - 1)) return false;
    if (!InRange(u.nPresent, 0, 1)) return false;
    if (!InRange(u.nLevel, 0, kLevelCap)) return false;
    if (u.nPresent == 1 && (u.nId == 0 || u.nLevel < 1)) return false;
    if (!InRange(u.nRace, 0, kRaceCount - 1)) return false;
    if (!InRange(u.nWeapon, -1, kWeaponCount - 1)) return false;
    if (!InRange(u.nWeaponLevel, 0, kWeaponLevelCap)) return false;
    for (int e : u.nEquip)
        if (!InRange(e, -1, kInventoryCapacity - 1)) return false;
    if (!WordsWithin(u.nSkillLevels, 0, 0x7fffffff) || !WordsWithin(u.nSkillCaps, 0, 0x7fffffff)) return false;
    const int s = kStatLimit;
    if (!WordsWithin(u.nBase, -s, s) || !WordsWithin(u.nGain, -s, s) || !WordsWithin(u.nBonus, -s, s) ||
        !WordsWithin(u.nGrowth, -s, s) || !WordsWithin(u.nElement, -s, s) || !WordsWithin(u.nResistance, -s, s) ||
        !WordsWithin(u.nAilment, -s, s) || !InRange(u.nHp, -s, s) || !InRange(u.nSp, -s, s) ||
        !InRange(u.nCondition, -s, s))
        return false;
    if (u.nExp < 0 || u.nNextExp < 0 || u.nLevelExp < 0) return false;
    return HasEnd(u.szName, sizeof u.szName) && HasEnd(u.szJob, sizeof u.szJob);
}

bool CheckEntry(const InventoryEntry& e) {
    if (e.nItem != -1 && !InRange(e.nItem, 1, kItemCount - 1)) return false;
    return InRange(e.nHolder, -1, kRosterCount - 1) && InRange(e.nHolderSlot, -1, kEquipSlotCount - 1) &&
           InRange(e.nCount, 0, kStackCap) && InRange(e.nIndex, 0, kInventoryCapacity - 1);
}

bool CheckGeneral(const GeneralBlock& g) {
    if (!InRange(g.nGold, 0, kMoneyLimit) || !InRange(g.nSkillPoints, 0, kMoneyLimit)) return false;
    if (!InRange(g.nPlayFrames, 0, 59) || !InRange(g.nPlaySeconds, 0, 59) || !InRange(g.nPlayMinutes, 0, 59) ||
        g.nPlayHours < 0)
        return false;
    if (!InRange(g.nSavedInDungeon, 0, 1)) return false;
    if (g.nSavedInDungeon == 1) {
        // The cell is stored negated, as the party's base words hold it.
        if (!InRange(g.nSavedMap, 0, kMapSlots - 1)) return false;
        if (!InRange(g.nSavedX, -(kMapCols - 1), 0) || !InRange(g.nSavedY, -(kMapRows - 1), 0)) return false;
    }
    return true;
}

bool CheckEvent(const EventRecord& r) {
    return HasEnd(r.szName, sizeof r.szName) && InRange(r.nX, -kPositionLimit, kPositionLimit) &&
           InRange(r.nY, -kPositionLimit, kPositionLimit) && InRange(r.nSpriteColumn, 0, kSpriteCellLimit) &&
           InRange(r.nSpriteRow, 0, kSpriteCellLimit);
}

// The place text: at most the field's bytes less one, never cutting a two-byte character.
void CopyPlace(char* dest, const char* source, size_t sourceSize) {
    size_t n = 0;
    while (n < sourceSize && source[n] != '\0') {
        unsigned char b = static_cast<unsigned char>(source[n]);
        size_t width = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
        if (n + width > kSlotPlaceBytes - 1 || n + width > sourceSize) break;
        n += width;
    }
    std::memset(dest, 0, kSlotPlaceBytes);
    std::memcpy(dest, source, n);
}

void WriteEditionTag() {
    std::memset(g_generalBlock.szEditionTag, 0, sizeof g_generalBlock.szEditionTag);
    std::memcpy(g_generalBlock.szEditionTag, kEditionTag, sizeof kEditionTag);
}

// The live blocks, masked, into the slot file image.
void BuildSlotFileBytes() {
    static SaveImage image;
    std::memcpy(image.roster, g_roster, sizeof image.roster);
    std::memcpy(image.inventory, g_inventory, sizeof image.inventory);
    std::memcpy(&image.general, &g_generalBlock, sizeof image.general);
    std::memcpy(image.floorStates, g_floorStates, sizeof image.floorStates);
    std::memcpy(&image.progress, &g_progressTables, sizeof image.progress);
    std::memcpy(g_slotFileBytes, &image, kSlotFileBytes);
    ApplySaveMask(g_slotFileBytes, kSlotFileBytes);
}

bool WriteSlotTemp(const char* path) {
    BuildSlotFileBytes();
    return KitWriteTempFile(path, g_slotFileBytes, kSlotFileBytes) == 1;
}

// The five headers into a temporary system data file; a failure shows its message box.
bool WriteSystemTemp() {
    std::memcpy(g_systemFileBytes, g_slotHeaders, kSystemDataBytes);
    int r = KitWriteTempFile(g_systemDataPath, g_systemFileBytes, kSystemDataBytes);
    if (r == 0) {
        KitMessageBox("システムデータのファイル新規作成に失敗。配置先のディレクトリが削除された可能性があります。",
                      "CreateFileエラー");
        return false;
    }
    if (r != 1) {
        KitMessageBox("システムデータの保存に失敗", "WriteFileエラー");
        return false;
    }
    return true;
}

bool CommitSystemData() {
    if (KitCommitTempFile(g_systemDataPath) == 1) return true;
    KitMessageBox("システムデータの保存に失敗", "WriteFileエラー");
    return false;
}

// Whole-file read of a slot file into the staging area: the size must be exactly
// `expectedSize` (or either layout when it is 0); then the first `blocks` blocks are checked.
bool StageFile(const char* path, size_t expectedSize, int blocks) {
    long n = ReadWholeFile(path, g_slotFileBytes, kSlotFileBytes);
    if (n < 0) return false;
    size_t size = static_cast<size_t>(n);
    if (expectedSize != 0 && size != expectedSize) return false;
    return ParseSlotFile(g_slotFileBytes, size, blocks, &g_saveStaging);
}

void CommitBlocks(int blocks) {
    std::memcpy(g_roster, g_saveStaging.roster, sizeof g_roster);
    std::memcpy(g_inventory, g_saveStaging.inventory, sizeof g_inventory);
    std::memcpy(&g_generalBlock, &g_saveStaging.general, sizeof g_generalBlock);
    if (blocks < 5) return;
    std::memcpy(g_floorStates, g_saveStaging.floorStates, sizeof g_floorStates);
    std::memcpy(&g_progressTables, &g_saveStaging.progress, sizeof g_progressTables);
}

}  // namespace

long ReadWholeFile(const char* path, unsigned char* buffer, size_t capacity) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return -1;
    size_t n = std::fread(buffer, 1, capacity + 1, f);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return -2;
    return static_cast<long>(n);
}

void ApplySaveMask(unsigned char* bytes, size_t size) {
    // Eight bytes at a time, then the tail.
    const uint64_t wide = 0x0101010101010101ull * kSaveMask;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes + i, 8);
        w ^= wide;
        std::memcpy(bytes + i, &w, 8);
    }
    for (; i < size; ++i) bytes[i] ^= kSaveMask;
}

// ---- paths and headers ----------------------------------------------------------------------

void SetSavePaths() {
    std::snprintf(g_systemDataPath, sizeof g_systemDataPath, "material/Data/%s_MorvenhalSystemData", kEditionTag);
    for (int k = 0; k < kSlotFileCount; ++k)
        std::snprintf(g_slotPaths[k], sizeof g_slotPaths[k], "material/Data/%s_MorvenhalSaveData%d", kEditionTag,
                      k + 1);
}

void ClearSlotHeaders() {
    std::memset(&g_slotHeaders[kBlankSlotHeader], 0, sizeof(SlotHeader));
    for (int k = 0; k < kSlotHeaderCount; ++k) g_slotHeaders[k] = g_slotHeaders[kBlankSlotHeader];
}

void SetSlotCount() { g_nSlotCount = 3; }

int IsValidSlot(int slot) { return slot >= 0 && slot < g_nSlotCount ? 1 : 0; }

bool ParseSystemData(const unsigned char* data, size_t size, SlotHeader* headers) {
    if (data == nullptr || headers == nullptr || size != kSystemDataBytes) return false;
    std::memcpy(headers, data, kSystemDataBytes);
    for (int k = 0; k < kSlotHeaderCount; ++k) {
        SlotHeader& h = headers[k];
        h.szPlace[kSlotPlaceBytes - 1] = '\0';
        for (char* name : h.szNames) name[kSlotNameBytes - 1] = '\0';
    }
    return true;
}

int ReadSystemData(const char* path) {
    if (path == nullptr) return 0;
    long n = ReadWholeFile(path, g_systemFileBytes, kSystemDataBytes);
    if (n == -1) return 0;  // no file yet: every slot stays empty
    static SlotHeader read[kSlotHeaderCount];
    if (n < 0 || !ParseSystemData(g_systemFileBytes, static_cast<size_t>(n), read)) {
        KitMessageBox("システムデータロードに失敗", "ReadFileエラー");
        return 0;
    }
    std::memcpy(g_slotHeaders, read, sizeof read);
    return 1;
}

int WriteSystemData() {
    if (!WriteSystemTemp()) return 0;
    return CommitSystemData() ? 1 : 0;
}

void BuildSlotHeader(int slot) {
    if (slot < 0 || slot >= kSlotHeaderCount) return;
    SlotHeader& h = g_slotHeaders[slot];
    if (g_nFromDungeon) {
        if (g_nEventSlot >= 0 && g_nEventSlot < kObjectSlots)
            CopyPlace(h.szPlace, g_objects[g_nEventSlot].szName, sizeof g_objects[0].szName);
    } else {
        const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
        for (int i = 0; i < kFacilityCount; ++i) {
            if (g_generalBlock.nFacilityFlags[i] == 1 && table[i].nCategory == kFacilityMainStory) {
                CopyPlace(h.szPlace, table[i].szName, sizeof table[i].szName);
                break;
            }
        }
    }
    for (int k = 0; k < kRosterCount; ++k) {
        std::memset(h.szNames[k], 0, kSlotNameBytes);
        if (g_roster[k].nPresent == 1) {
            h.nLevels[k] = g_roster[k].nLevel;
            std::memcpy(h.szNames[k], g_roster[k].szName, sizeof g_roster[k].szName);
            h.szNames[k][sizeof g_roster[k].szName - 1] = '\0';
        } else {
            h.nLevels[k] = 0;
        }
    }
    h.nPlayTime[0] = g_generalBlock.nPlayFrames;
    h.nPlayTime[1] = g_generalBlock.nPlaySeconds;
    h.nPlayTime[2] = g_generalBlock.nPlayMinutes;
    h.nPlayTime[3] = g_generalBlock.nPlayHours;
    h.nPlayTime[4] = g_generalBlock.nFifthTimeWord;
}

void StoreDungeonPosition() {
    g_generalBlock.nSavedInDungeon = 1;
    g_generalBlock.nSavedMap = g_nMapId;
    g_generalBlock.nSavedX = g_nScrollX / 16 + g_nPartyBaseX;
    g_generalBlock.nSavedY = g_nScrollY / 16 + g_nPartyBaseY;
}

// ---- slot files -------------------------------------------------------------------------------

int WriteSlotFile(const char* path) {
    if (path == nullptr || !WriteSlotTemp(path)) return 0;
    return KitCommitTempFile(path);
}

int SaveGameToSlot(const char* path) {
    WriteEditionTag();
    return WriteSlotFile(path);
}

int SaveSlotAndSystemData(int slot) {
    if (slot < 0 || slot >= kSlotFileCount) return 0;
    const char* path = g_slotPaths[slot];
    WriteEditionTag();
    if (!WriteSlotTemp(path)) return 0;
    if (!WriteSystemTemp()) {
        KitDiscardTempFile(path);
        return 0;
    }
    if (KitCommitTempFile(path) != 1) {
        KitDiscardTempFile(g_systemDataPath);
        return 0;
    }
    return CommitSystemData() ? 1 : 0;
}

bool CheckSaveImage(const SaveImage& image, int blocks) {
    for (const UnitRecord& u : image.roster)
        if (!CheckUnit(u)) return false;
    for (const InventoryEntry& e : image.inventory)
        if (!CheckEntry(e)) return false;
    if (!CheckGeneral(image.general)) return false;
    if (blocks < 5) return true;
    for (const auto& map : image.floorStates)
        for (const EventRecord& r : map)
            if (!CheckEvent(r)) return false;
    return true;
}

bool ParseSlotFile(const unsigned char* data, size_t size, int blocks, SaveImage* image) {
    if (data == nullptr || image == nullptr) return false;
    size_t used;
    if (blocks == 5) {
        if (size != kSlotFileBytes) return false;
        used = kSlotFileBytes;
    } else {
        if (size != kSlotFileBytes && size != kPreviousSlotFileBytes) return false;
        used = offsetof(SaveImage, floorStates);
    }
    unsigned char* dest = reinterpret_cast<unsigned char*>(image);
    std::memcpy(dest, data, used);
    ApplySaveMask(dest, used);
    return CheckSaveImage(*image, blocks);
}

int StageSlotFile(const char* path) {
    return path != nullptr && StageFile(path, kSlotFileBytes, 5) ? 1 : 0;
}

void CommitStagedSlot() { CommitBlocks(5); }

int ReadSlotFile(const char* path) {
    if (!StageSlotFile(path)) return 0;
    CommitBlocks(5);
    return 1;
}

int LoadGameFromSlot(const char* path) { return ReadSlotFile(path); }

int ReadSlotFileForCheck(const char* path, int previous) {
    // Both layouts hold GetInventoryCountFor(previous) = 5000 entries; either is accepted, so
    // that another edition's file reaches the tag test.
    (void)previous;
    return path != nullptr && StageFile(path, 0, 3) ? 1 : 0;
}

int StagePreviousSlotFile(const char* path) {
    return path != nullptr && StageFile(path, kPreviousSlotFileBytes, 3) ? 1 : 0;
}

void CommitStagedPreviousSlot() { CommitBlocks(3); }

int ReadPreviousSlotFile(const char* path) {
    if (!StagePreviousSlotFile(path)) return 0;
    CommitStagedPreviousSlot();
    return 1;
}

bool HasEditionTag(const GeneralBlock& block, const char* tag) {
    size_t n = std::strlen(tag);
    return n < sizeof block.szEditionTag && std::memcmp(block.szEditionTag, tag, n + 1) == 0;
}

int GetSlotInventoryCount() { return kInventoryCapacity; }
int GetPreviousInventoryCount() { return kInventoryCapacity; }
int GetInventoryCountFor(int previous) { return previous ? GetPreviousInventoryCount() : GetSlotInventoryCount(); }

// ---- after a load -----------------------------------------------------------------------------

int IsExpCurveFixClass(int unitId) {
    switch (unitId) {
        case 1: case 2: case 4: case 5: case 11: case 80: return 1;
        default: return 0;
    }
}

bool KeepSavedCellWithinReach() {
    GeneralBlock& g = g_generalBlock;
    if (g.nSavedInDungeon != 1) return true;
    // The cell is stored negated, as the party's base words hold it.
    if (PartyCanStandAt(g.nSavedMap, -g.nSavedX, -g.nSavedY)) return true;
    std::fprintf(stderr, "hortensio: the saved cell (%d, %d) of map %d is out of the party's reach; resuming outside\n",
                 -g.nSavedX, -g.nSavedY, g.nSavedMap);
    g.nSavedInDungeon = 0;
    return false;
}

void FixUpLoadedGame() {
    if (g_generalBlock.nFixUpDone != 0) return;
    for (UnitRecord& u : g_roster) {
        if (!IsExpCurveFixClass(u.nId) || !InRange(u.nLevel, 1, kLevelCap)) continue;
        const ExpCurve& row = g_expCurves[u.nId];
        if (u.nLevel == 1) {
            u.nExp = 0;
            u.nNextExp = row[2];
            u.nLevelExp = 0;
        } else {
            u.nExp = row[u.nLevel];
            u.nNextExp = row[u.nLevel + 1];
            u.nLevelExp = row[u.nLevel];
        }
    }
    g_generalBlock.nFixUpDone = 1;
}
