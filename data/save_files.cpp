#include "data/save_files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "content/facilities.h"
#include "data/stats.h"
#include "dungeon/dungeon.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "menu/camp_menu.h"
#include "frame/in_range.h"
#include "frame/message_window.h"
#include "platform/kit.h"

const unsigned char kSaveMask = 0xB7;

char g_systemDataPath[kSavePathBytes];
char g_slotPaths[kSlotFileCount][kSavePathBytes];
char g_previousSlotPaths[kSlotFileCount][kSavePathBytes];
SlotHeader g_slotHeaders[kSlotHeaderCount + 1];
int g_nSlotCount = 3;
SaveImage g_saveStaging;
int g_nBookStatus[kSlotHeaderCount];
int g_nPreviousCopyWhole[kSlotHeaderCount];
SlotHeader g_previousCopyHeaders[kSlotHeaderCount];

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

// The file images of the last read or write (one slot file, one system data file), and of the
// book a save replaces (read to keep it as the previous copy) with the image it is checked into.
unsigned char g_slotFileBytes[kSlotFileBytes + 1];
unsigned char g_systemFileBytes[kSystemDataBytes + 1];
unsigned char g_replacedBookBytes[kSlotFileBytes + 1];
SaveImage g_replacedBook;

int g_nLastSaveError = 0;
int g_nLastPreviousCopyError = 0;

bool HasEnd(const char* text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

// CRC-32 (the polynomial of zip and PNG), eight bytes at a time: table k gives the CRC of a byte
// followed by k zero bytes.
struct CrcTables {
    uint32_t t[8][256];
    CrcTables() {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        for (int k = 1; k < 8; ++k)
            for (uint32_t n = 0; n < 256; ++n) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    }
};

// Runs the CRC over stored bytes as their unmasked values (the words are little-endian, as the
// saves are).
uint32_t CrcOfUnmasked(uint32_t crc, const unsigned char* stored, size_t size) {
    static const CrcTables tables;
    // Through plain pointers: every index is a byte, so it never leaves its table.
    const uint32_t *t0 = tables.t[0], *t1 = tables.t[1], *t2 = tables.t[2], *t3 = tables.t[3];
    const uint32_t *t4 = tables.t[4], *t5 = tables.t[5], *t6 = tables.t[6], *t7 = tables.t[7];
    const uint64_t wide = 0x0101010101010101ull * kSaveMask;
    for (; size >= 8; stored += 8, size -= 8) {
        uint64_t w;
        std::memcpy(&w, stored, 8);
        w ^= wide;
        const uint32_t lo = static_cast<uint32_t>(w) ^ crc;
        const uint32_t hi = static_cast<uint32_t>(w >> 32);
        crc = t7[lo & 0xFF] ^ t6[(lo >> 8) & 0xFF] ^ t5[(lo >> 16) & 0xFF] ^ t4[lo >> 24] ^ t3[hi & 0xFF] ^
              t2[(hi >> 8) & 0xFF] ^ t1[(hi >> 16) & 0xFF] ^ t0[hi >> 24];
    }
    for (; size > 0; ++stored, --size) crc = t0[(crc ^ (*stored ^ kSaveMask)) & 0xFF] ^ (crc >> 8);
    return crc;
}

bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }
bool IsSingleByte(unsigned char b) { return (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF); }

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
        size_t width = KitIsLeadByte(static_cast<unsigned char>(source[n])) ? 2 : 1;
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

// The place the slot's summary shows, kept in the book as well.
void StoreBookPlace(const char* place) {
    std::memset(g_generalBlock.szBookPlace, 0, sizeof g_generalBlock.szBookPlace);
    std::memcpy(g_generalBlock.szBookPlace, place, strnlen(place, kSlotPlaceBytes - 1));
}

// The live blocks, masked, into the slot file image, with the book's check value: computed over
// the image with the check word at 0, then written into the live block and the image alike, so
// that the file stays the live blocks under the mask.
void BuildSlotFileBytes() {
    static SaveImage image;
    g_generalBlock.nBookCheck = 0;
    std::memcpy(image.roster, g_roster, sizeof image.roster);
    std::memcpy(image.inventory, g_inventory, sizeof image.inventory);
    std::memcpy(&image.general, &g_generalBlock, sizeof image.general);
    std::memcpy(image.floorStates, g_floorStates, sizeof image.floorStates);
    std::memcpy(&image.progress, &g_progressTables, sizeof image.progress);
    std::memcpy(g_slotFileBytes, &image, kSlotFileBytes);
    ApplySaveMask(g_slotFileBytes, kSlotFileBytes);
    SealSlotFile(g_slotFileBytes, kSlotFileBytes);
    g_generalBlock.nBookCheck = BookCheckOf(g_slotFileBytes, kSlotFileBytes);
}

std::string FolderOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? std::string(path, static_cast<size_t>(slash - path)) : std::string(".");
}

// A failed save: why, kept for the screen and named with its folder on standard error.
void ReportSaveFailure(const char* path, const char* step) {
    g_nLastSaveError = KitGetFileError() != 0 ? KitGetFileError() : EIO;
    std::fprintf(stderr, "hortensio: the game could not be saved in %s: %s (%s %s)\n", FolderOf(path).c_str(),
                 std::strerror(g_nLastSaveError), step, path);
}

bool WriteSlotTemp(const char* path) {
    BuildSlotFileBytes();
    if (KitWriteTempFile(path, g_slotFileBytes, kSlotFileBytes) == 1) return true;
    ReportSaveFailure(path, "writing");
    return false;
}

// The five headers into a temporary system data file; a failure shows its message.
bool WriteSystemTemp() {
    std::memcpy(g_systemFileBytes, g_slotHeaders, kSystemDataBytes);
    int r = KitWriteTempFile(g_systemDataPath, g_systemFileBytes, kSystemDataBytes);
    if (r == 1) return true;
    ReportSaveFailure(g_systemDataPath, "writing");
    if (r == 0) {
        ShowMessageWindow("システムデータのファイル新規作成に失敗。配置先のディレクトリが削除された可能性があります。",
                          "CreateFileエラー");
    } else {
        ShowMessageWindow("システムデータの保存に失敗", "WriteFileエラー");
    }
    return false;
}

bool CommitSystemData() {
    if (KitCommitTempFile(g_systemDataPath) == 1) return true;
    ReportSaveFailure(g_systemDataPath, "replacing");
    ShowMessageWindow("システムデータの保存に失敗", "WriteFileエラー");
    return false;
}

// The path of a book's previous copy, or nullptr for a path that is no book.
const char* PreviousCopyOf(const char* path) {
    for (int k = 0; k < kSlotFileCount; ++k)
        if (std::strcmp(path, g_slotPaths[k]) == 0) return g_previousSlotPaths[k];
    return nullptr;
}

// Before a book is replaced: the book there now becomes its previous copy, written the same
// safe way. A damaged book is not copied (the previous copy there is the better one); a copy
// that cannot be written is named on standard error, kept for the screen (LastPreviousCopyError)
// and the save goes on.
void KeepPreviousCopy(const char* path) {
    g_nLastPreviousCopyError = 0;
    const char* previous = PreviousCopyOf(path);
    if (previous == nullptr) return;
    long n = ReadWholeFile(path, g_replacedBookBytes, kSlotFileBytes);
    if (n == -1) return;  // the first save into this book
    int status = n < 0 ? kBookUnreadable
                       : ExamineSlotFile(g_replacedBookBytes, static_cast<size_t>(n), 5, &g_replacedBook);
    if (status != kBookWhole) {
        std::fprintf(stderr, "hortensio: %s is damaged (%s); it is replaced and %s stays as it was\n", path,
                     BookStatusText(status), previous);
        return;
    }
    if (KitWriteTempFile(previous, g_replacedBookBytes, static_cast<size_t>(n)) == 1 &&
        KitCommitTempFile(previous) == 1)
        return;
    g_nLastPreviousCopyError = KitGetFileError() != 0 ? KitGetFileError() : EIO;
    std::fprintf(stderr, "hortensio: the previous copy %s could not be kept: %s\n", previous,
                 std::strerror(g_nLastPreviousCopyError));
}

// Whole-file read of a slot file into the staging area: the size must be exactly
// `expectedSize` (or either layout when it is 0); then the first `blocks` blocks are checked.
int StageFile(const char* path, size_t expectedSize, int blocks) {
    long n = ReadWholeFile(path, g_slotFileBytes, kSlotFileBytes);
    if (n == -1) return kBookMissing;
    if (n < 0) return kBookUnreadable;
    size_t size = static_cast<size_t>(n);
    if (expectedSize != 0 && size != expectedSize) return kBookWrongSize;
    return ExamineSlotFile(g_slotFileBytes, size, blocks, &g_saveStaging);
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
    if (!f) return errno == ENOENT || errno == ENOTDIR ? -1 : -2;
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
    for (int k = 0; k < kSlotFileCount; ++k) {
        std::snprintf(g_slotPaths[k], sizeof g_slotPaths[k], "material/Data/%s_MorvenhalSaveData%d", kEditionTag,
                      k + 1);
        std::snprintf(g_previousSlotPaths[k], sizeof g_previousSlotPaths[k], "material/Data/%s_MorvenhalSaveData%d.bak",
                      kEditionTag, k + 1);
    }
}

namespace {

// No book has been looked at: every header shows as it is.
void ForgetBookViews() {
    for (int k = 0; k < kSlotHeaderCount; ++k) {
        g_nBookStatus[k] = kBookWhole;
        g_nPreviousCopyWhole[k] = 0;
        std::memset(&g_previousCopyHeaders[k], 0, sizeof g_previousCopyHeaders[k]);
    }
}

}  // namespace

void ClearSlotHeaders() {
    std::memset(&g_slotHeaders[kBlankSlotHeader], 0, sizeof(SlotHeader));
    for (int k = 0; k < kSlotHeaderCount; ++k) g_slotHeaders[k] = g_slotHeaders[kBlankSlotHeader];
    ForgetBookViews();
}

void SetSlotCount() { g_nSlotCount = 3; }

int IsValidSlot(int slot) { return slot >= 0 && slot < g_nSlotCount ? 1 : 0; }

bool IsDamagedBook(int status) { return status != kBookWhole && status != kBookMissing; }

const char* BookStatusText(int status) {
    switch (status) {
        case kBookWhole: return "whole";
        case kBookMissing: return "no such file";
        case kBookUnreadable: return "it cannot be read";
        case kBookWrongSize: return "it is empty, cut short or too long";
        case kBookCheckFailed: return "its bytes do not match its check value";
        case kBookOutOfRange: return "it holds values no save of this game holds";
        default: return "unknown";
    }
}

bool IsFieldText(const char* text, size_t size) {
    if (text == nullptr) return false;
    size_t i = 0;
    while (i < size) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b == 0) return true;
        if (IsSingleByte(b)) {
            i += 1;
        } else if (KitIsLeadByte(b) && i + 1 < size && IsTrailByte(static_cast<unsigned char>(text[i + 1]))) {
            i += 2;
        } else {
            return false;
        }
    }
    return false;  // no end inside the field
}

bool CheckSlotHeader(const SlotHeader& h) {
    if (!IsFieldText(h.szPlace, sizeof h.szPlace)) return false;
    for (const char* name : h.szNames)
        if (!IsFieldText(name, kSlotNameBytes)) return false;
    if (!WordsWithin(h.nLevels, 0, kLevelCap)) return false;
    return InRange(h.nPlayTime[0], 0, 59) && InRange(h.nPlayTime[1], 0, 59) && InRange(h.nPlayTime[2], 0, 59) &&
           h.nPlayTime[3] >= 0;
}

bool ParseSystemData(const unsigned char* data, size_t size, SlotHeader* headers, int* damaged) {
    if (damaged) *damaged = 0;
    if (data == nullptr || headers == nullptr || size != kSystemDataBytes) return false;
    std::memcpy(headers, data, kSystemDataBytes);
    for (int k = 0; k < kSlotHeaderCount; ++k) {
        if (CheckSlotHeader(headers[k])) continue;
        std::memset(&headers[k], 0, sizeof(SlotHeader));
        if (damaged) *damaged |= 1 << k;
    }
    return true;
}

int ReadSystemData(const char* path) {
    ForgetBookViews();
    if (path == nullptr) return 0;
    long n = ReadWholeFile(path, g_systemFileBytes, kSystemDataBytes);
    if (n == -1) return 0;  // no file yet: every slot stays empty
    static SlotHeader read[kSlotHeaderCount];
    int damaged = 0;
    if (n < 0 || !ParseSystemData(g_systemFileBytes, static_cast<size_t>(n), read, &damaged)) {
        std::fprintf(stderr, "hortensio: %s %s; the books' summaries are taken from the books\n", path,
                     n < 0 ? "cannot be read" : "is not 3920 bytes long");
        ShowMessageWindow("システムデータロードに失敗", "ReadFileエラー");
        return 0;
    }
    if (damaged != 0) {
        std::fprintf(stderr, "hortensio: %s: damaged summaries (of book", path);
        for (int k = 0; k < kSlotHeaderCount; ++k)
            if (damaged & (1 << k)) std::fprintf(stderr, " %d", k + 1);
        std::fprintf(stderr, ") are read as blank and taken from the books\n");
    }
    std::memcpy(g_slotHeaders, read, sizeof read);
    return 1;
}

int WriteSystemData() {
    if (!WriteSystemTemp()) return 0;
    return CommitSystemData() ? 1 : 0;
}

namespace {

// The party's names and levels and the play time of a roster and a progress block.
void FillPartyAndTime(SlotHeader& h, const UnitRecord (&roster)[kRosterCount], const GeneralBlock& general) {
    for (int k = 0; k < kRosterCount; ++k) {
        std::memset(h.szNames[k], 0, kSlotNameBytes);
        if (roster[k].nPresent == 1) {
            h.nLevels[k] = roster[k].nLevel;
            std::memcpy(h.szNames[k], roster[k].szName, sizeof roster[k].szName);
            h.szNames[k][sizeof roster[k].szName - 1] = '\0';
        } else {
            h.nLevels[k] = 0;
        }
    }
    h.nPlayTime[0] = general.nPlayFrames;
    h.nPlayTime[1] = general.nPlaySeconds;
    h.nPlayTime[2] = general.nPlayMinutes;
    h.nPlayTime[3] = general.nPlayHours;
    h.nPlayTime[4] = general.nFifthTimeWord;
}

// The name of the first open main-story facility, or nullptr.
const char* FirstOpenChapter(const GeneralBlock& general) {
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    for (int i = 0; i < kFacilityCount; ++i)
        if (general.nFacilityFlags[i] == 1 && table[i].nCategory == kFacilityMainStory) return table[i].szName;
    return nullptr;
}

}  // namespace

void BuildSlotHeader(int slot) {
    if (slot < 0 || slot >= kSlotHeaderCount) return;
    SlotHeader& h = g_slotHeaders[slot];
    if (g_nFromDungeon) {
        if (g_nEventSlot >= 0 && g_nEventSlot < kObjectSlots)
            CopyPlace(h.szPlace, g_objects[g_nEventSlot].szName, sizeof g_objects[0].szName);
    } else if (const char* chapter = FirstOpenChapter(g_generalBlock)) {
        CopyPlace(h.szPlace, chapter, sizeof FacilityTable()[0].szName);
    }
    FillPartyAndTime(h, g_roster, g_generalBlock);
}

void DeriveSlotHeader(const SaveImage& image, SlotHeader* header) {
    SlotHeader& h = *header;
    std::memset(&h, 0, sizeof h);
    const GeneralBlock& g = image.general;
    if (g.nBookCheck != 0 && IsFieldText(g.szBookPlace, sizeof g.szBookPlace)) {
        CopyPlace(h.szPlace, g.szBookPlace, sizeof g.szBookPlace);
    } else if (g.nSavedInDungeon != 1) {
        if (const char* chapter = FirstOpenChapter(g)) CopyPlace(h.szPlace, chapter, sizeof FacilityTable()[0].szName);
    }
    FillPartyAndTime(h, image.roster, g);
}

bool SameSlotHeader(const SlotHeader& a, const SlotHeader& b, bool withPlace) {
    if (withPlace && std::strncmp(a.szPlace, b.szPlace, kSlotPlaceBytes) != 0) return false;
    for (int k = 0; k < kRosterCount; ++k) {
        if (a.nLevels[k] != b.nLevels[k]) return false;
        if (std::strncmp(a.szNames[k], b.szNames[k], kSlotNameBytes) != 0) return false;
    }
    return std::memcmp(a.nPlayTime, b.nPlayTime, sizeof a.nPlayTime) == 0;
}

void ExamineBook(int slot) {
    if (slot < 0 || slot >= kSlotHeaderCount || slot >= kSlotFileCount) return;
    SlotHeader& h = g_slotHeaders[slot];
    const char* path = g_slotPaths[slot];
    const int status = ExamineSlotPath(path, 5);
    g_nBookStatus[slot] = status;
    g_nPreviousCopyWhole[slot] = 0;
    std::memset(&g_previousCopyHeaders[slot], 0, sizeof g_previousCopyHeaders[slot]);
    if (status == kBookMissing) {
        if (h.nLevels[0] != 0)
            std::fprintf(stderr, "hortensio: %s is gone; its book is shown empty\n", path);
        h = g_slotHeaders[kBlankSlotHeader];
        return;
    }
    if (status == kBookWhole) {
        static SlotHeader derived;
        DeriveSlotHeader(g_saveStaging, &derived);
        if (!SameSlotHeader(h, derived, g_saveStaging.general.nBookCheck != 0)) {
            std::fprintf(stderr, "hortensio: the summary of %s did not match the book; it is taken from the book\n",
                         path);
            h = derived;
        }
        return;
    }
    ExaminePreviousCopy(slot);
    std::fprintf(stderr, "hortensio: %s is damaged: %s; %s\n", path, BookStatusText(status),
                 g_nPreviousCopyWhole[slot] ? "its previous copy is offered" : "there is no whole previous copy");
}

int ExaminePreviousCopy(int slot) {
    if (slot < 0 || slot >= kSlotHeaderCount || slot >= kSlotFileCount) return 0;
    const bool whole = ExamineSlotPath(g_previousSlotPaths[slot], 5) == kBookWhole &&
                       HasEditionTag(g_saveStaging.general, kEditionTag);
    g_nPreviousCopyWhole[slot] = whole ? 1 : 0;
    if (whole) {
        DeriveSlotHeader(g_saveStaging, &g_previousCopyHeaders[slot]);
    } else {
        std::memset(&g_previousCopyHeaders[slot], 0, sizeof g_previousCopyHeaders[slot]);
    }
    return g_nPreviousCopyWhole[slot];
}

void ExamineBooks() {
    for (int k = 0; k < g_nSlotCount && k < kSlotHeaderCount; ++k) ExamineBook(k);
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
    KeepPreviousCopy(path);
    if (KitCommitTempFile(path) == 1) return 1;
    ReportSaveFailure(path, "replacing");
    return 0;
}

int SaveGameToSlot(const char* path) {
    WriteEditionTag();
    return WriteSlotFile(path);
}

int SaveSlotAndSystemData(int slot) {
    if (slot < 0 || slot >= kSlotFileCount) return 0;
    g_nLastSaveError = 0;
    g_nLastPreviousCopyError = 0;
    const char* path = g_slotPaths[slot];
    WriteEditionTag();
    StoreBookPlace(g_slotHeaders[slot].szPlace);
    if (!WriteSlotTemp(path)) return 0;
    if (!WriteSystemTemp()) {
        KitDiscardTempFile(path);
        return 0;
    }
    // The summary first: when it cannot be put in place, the book is not replaced either, so a
    // failed save leaves the previous one whole. The other way round a failure would be reported
    // while the new book stood on the disk. A book that cannot be put in place after its summary
    // leaves a summary ahead of its book, which the look at the books rebuilds from the book.
    if (!CommitSystemData()) {
        KitDiscardTempFile(path);
        return 0;
    }
    KeepPreviousCopy(path);
    if (KitCommitTempFile(path) != 1) {
        ReportSaveFailure(path, "replacing");
        return 0;
    }
    return 1;
}

int LastSaveError() { return g_nLastSaveError; }

int LastPreviousCopyError() { return g_nLastPreviousCopyError; }

const char* SaveErrorText(int error) {
    switch (error) {
        case EACCES: case EPERM: return "保存先のフォルダに書き込む権限がありません";
        case EROFS: return "保存先が読み取り専用です";
        case ENOSPC: case EDQUOT: return "ディスクの空きが足りません";
        case EFBIG: return "ファイルの大きさの上限を超えました";
        case ENOENT: case ENOTDIR: return "保存先のフォルダがありません";
        case EISDIR: return "同じ名前のフォルダがあって書き込めません";
        case EIO: return "ディスクの読み書きに失敗しました";
        default: return "ファイルを書き込めませんでした";
    }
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

namespace {

uint32_t StoredCheckWord(const unsigned char* stored) {
    uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<uint32_t>(stored[kBookCheckOffset + i] ^ kSaveMask);
    return w;
}

}  // namespace

unsigned BookCheckOf(const unsigned char* stored, size_t size) {
    if (stored == nullptr || size != kSlotFileBytes) return 0;
    static const unsigned char kZeroWord[4] = {kSaveMask, kSaveMask, kSaveMask, kSaveMask};  // 0 once unmasked
    uint32_t crc = 0xFFFFFFFFu;
    crc = CrcOfUnmasked(crc, stored, kBookCheckOffset);
    crc = CrcOfUnmasked(crc, kZeroWord, 4);
    crc = CrcOfUnmasked(crc, stored + kBookCheckOffset + 4, size - kBookCheckOffset - 4);
    crc ^= 0xFFFFFFFFu;
    return crc != 0 ? crc : 0xFFFFFFFFu;
}

void SealSlotFile(unsigned char* stored, size_t size) {
    if (stored == nullptr || size != kSlotFileBytes) return;
    const uint32_t check = BookCheckOf(stored, size);
    for (int i = 0; i < 4; ++i) stored[kBookCheckOffset + i] = static_cast<unsigned char>(check >> (8 * i)) ^ kSaveMask;
}

int ExamineSlotFile(const unsigned char* data, size_t size, int blocks, SaveImage* image) {
    if (data == nullptr || image == nullptr) return kBookUnreadable;
    size_t used;
    if (blocks == 5) {
        if (size != kSlotFileBytes) return kBookWrongSize;
        used = kSlotFileBytes;
    } else {
        if (size != kSlotFileBytes && size != kPreviousSlotFileBytes) return kBookWrongSize;
        used = offsetof(SaveImage, floorStates);
    }
    // Books of this edition's length carry a check value; 0 is a book of an older build.
    if (size == kSlotFileBytes) {
        const uint32_t stored = StoredCheckWord(data);
        if (stored != 0 && stored != BookCheckOf(data, size)) return kBookCheckFailed;
    }
    unsigned char* dest = reinterpret_cast<unsigned char*>(image);
    std::memcpy(dest, data, used);
    ApplySaveMask(dest, used);
    return CheckSaveImage(*image, blocks) ? kBookWhole : kBookOutOfRange;
}

bool ParseSlotFile(const unsigned char* data, size_t size, int blocks, SaveImage* image) {
    return ExamineSlotFile(data, size, blocks, image) == kBookWhole;
}

int ExamineSlotPath(const char* path, int blocks) {
    if (path == nullptr) return kBookMissing;
    return StageFile(path, blocks == 5 ? kSlotFileBytes : 0, blocks);
}

int StageSlotFile(const char* path) {
    return path != nullptr && StageFile(path, kSlotFileBytes, 5) == kBookWhole ? 1 : 0;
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
    return path != nullptr && StageFile(path, 0, 3) == kBookWhole ? 1 : 0;
}

int StagePreviousSlotFile(const char* path) {
    return path != nullptr && StageFile(path, kPreviousSlotFileBytes, 3) == kBookWhole ? 1 : 0;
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
