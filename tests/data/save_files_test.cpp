// Slot files and the system data file: what a save writes, that a load gives every block back,
// that a failed write leaves the previous save whole, and that damaged or foreign files are
// refused without touching the live game.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/facilities.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "data/save_files.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "menu/camp_menu.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

using harness::FileBytes;
using harness::LiveBlocks;
using harness::WriteBytes;

class SaveFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("saves");
        ASSERT_TRUE(scratch_->ok());
        InitNewGame();
        SetSavePaths();
        ClearSlotHeaders();
        SetSlotCount();
        g_nFromDungeon = g_nFromHub = 0;
    }
    void TearDown() override {
        g_nFromDungeon = g_nFromHub = 0;
        scratch_.reset();
    }

    // A game that has been played a while: companions with gear, items, gold, progress, opened
    // chests and reached floors, and an odd value in every block.
    void PlayAWhile() {
        CopyUnitDefinition(&g_roster[1], 35);
        g_roster[1].nPresent = 1;
        CopyUnitDefinition(&g_roster[2], 11);
        g_roster[2].nPresent = 1;
        g_roster[2].nLevel = 7;
        g_roster[0].nLevel = 12;
        g_roster[0].nExp = 4321;
        g_roster[0].nHp = 77;
        g_roster[0].nSkillLevels[3] = 1002003;
        for (int item : {1, 1, 2, 121, 610}) AddItem(item);
        g_inventory[2].nHolder = 1;
        g_inventory[2].nHolderSlot = 3;
        g_roster[1].nEquip[3] = 2;
        g_generalBlock.nGold = 12345;
        g_generalBlock.nSkillPoints = 67;
        g_generalBlock.nPlayHours = 3;
        g_generalBlock.nPlayMinutes = 25;
        g_generalBlock.nPlaySeconds = 9;
        g_generalBlock.nFacilityFlags[85] = 1;
        g_generalBlock.nScriptWordsA[4] = -17;
        g_generalBlock.nResumeHubList2 = 1;
        g_floorStates[2][0].nDone = 1;
        g_floorStates[2][1].nPresent = 0;
        g_floorStates[7][3].nScript[10] = 4242;
        g_progressTables.tables[2][0][4] = 1;
        g_progressTables.tables[7][3][9] = 12;
        g_progressTables.reserved[11] = 0x5a;
    }

    std::string SlotPath(int k) const { return g_slotPaths[k]; }

    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
};

TEST_F(SaveFilesTest, ASaveIsTheLiveBlocksMaskedAndLoadsBackByteForByte) {
    PlayAWhile();
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[0]), 1);
    // The save stamps the edition's tag into the progress block it writes.
    EXPECT_STREQ(g_generalBlock.szEditionTag, "YKT");
    const std::vector<unsigned char> saved = LiveBlocks();

    const std::vector<unsigned char> file = FileBytes(SlotPath(0));
    ASSERT_EQ(file.size(), 808880u);
    ASSERT_EQ(saved.size(), file.size());
    size_t differing = 0;
    for (size_t i = 0; i < file.size(); ++i)
        if ((file[i] ^ kSaveMask) != saved[i]) ++differing;
    EXPECT_EQ(differing, 0u) << "every stored byte is the live byte under the mask";
    EXPECT_NE(kSaveMask, 0);
    EXPECT_FALSE(fs::exists(SlotPath(0) + ".tmp"));

    InitNewGame();
    ASSERT_NE(LiveBlocks(), saved);
    ASSERT_EQ(LoadGameFromSlot(g_slotPaths[0]), 1);
    const std::vector<unsigned char> loaded = LiveBlocks();
    const size_t starts[] = {0, 41680, 161680, 162868, 708868, 808880};
    const char* names[] = {"roster", "inventory", "progress block", "floor states", "progress tables"};
    for (int b = 0; b < 5; ++b)
        EXPECT_TRUE(std::equal(saved.begin() + starts[b], saved.begin() + starts[b + 1], loaded.begin() + starts[b]))
            << names[b];
}

TEST_F(SaveFilesTest, SaveFolderIsCreatedAndEachSlotHasItsOwnFile) {
    ASSERT_FALSE(fs::exists("material/Data"));
    PlayAWhile();
    ASSERT_EQ(SaveSlotAndSystemData(2), 1);
    EXPECT_TRUE(fs::is_directory("material/Data"));
    EXPECT_EQ(SlotPath(2), "material/Data/YKT_MorvenhalSaveData3");
    EXPECT_TRUE(fs::exists(SlotPath(2)));
    EXPECT_FALSE(fs::exists(SlotPath(0)));
    EXPECT_EQ(fs::file_size(g_systemDataPath), 3920u);
    EXPECT_EQ(std::string(g_systemDataPath), "material/Data/YKT_MorvenhalSystemData");
}

TEST_F(SaveFilesTest, SystemDataKeepsAllFiveHeadersAndAMissingFileMeansEmptySlots) {
    EXPECT_EQ(ReadSystemData(g_systemDataPath), 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(g_slotHeaders[k].nLevels[0], 0) << k;

    // Headers 4 and 5 are never offered, but a save writes them back as they were read.
    std::strcpy(g_slotHeaders[3].szPlace, "four");
    g_slotHeaders[3].nLevels[0] = 40;
    g_slotHeaders[4].nLevels[19] = 5;
    BuildSlotHeader(1);
    ASSERT_EQ(WriteSystemData(), 1);
    const std::vector<unsigned char> first = FileBytes(g_systemDataPath);
    ASSERT_EQ(first.size(), 3920u);

    ClearSlotHeaders();
    ASSERT_EQ(ReadSystemData(g_systemDataPath), 1);
    EXPECT_STREQ(g_slotHeaders[3].szPlace, "four");
    EXPECT_EQ(g_slotHeaders[3].nLevels[0], 40);
    EXPECT_EQ(g_slotHeaders[4].nLevels[19], 5);
    EXPECT_EQ(g_slotHeaders[1].nLevels[0], g_roster[0].nLevel);
    ASSERT_EQ(WriteSystemData(), 1);
    EXPECT_EQ(FileBytes(g_systemDataPath), first);
}

TEST_F(SaveFilesTest, SystemDataOfTheWrongLengthIsRefusedAndTextsAreKeptInsideTheirFields) {
    std::vector<unsigned char> bytes(3920, 0);
    bytes[684] = 9;  // header 0, first level
    for (size_t k = 0; k < 61; ++k) bytes[k] = 'A';  // a place without an end
    for (size_t size : {size_t{0}, size_t{784}, size_t{3919}, size_t{3921}}) {
        std::vector<unsigned char> b = bytes;
        b.resize(size, 0);
        WriteBytes(g_systemDataPath, b);
        ClearSlotHeaders();
        g_slotHeaders[0].nLevels[0] = 77;
        EXPECT_EQ(ReadSystemData(g_systemDataPath), 0) << size;
        EXPECT_EQ(g_slotHeaders[0].nLevels[0], 77) << "headers unchanged, size " << size;
    }
    WriteBytes(g_systemDataPath, bytes);
    ASSERT_EQ(ReadSystemData(g_systemDataPath), 1);
    EXPECT_EQ(g_slotHeaders[0].nLevels[0], 9);
    EXPECT_EQ(std::strlen(g_slotHeaders[0].szPlace), 60u);
}

TEST_F(SaveFilesTest, SlotHeaderSumsUpTheParty) {
    PlayAWhile();
    g_nFromDungeon = 0;
    std::memset(g_generalBlock.nFacilityFlags, 0, sizeof g_generalBlock.nFacilityFlags);
    // The place from the hub: the first open main-story chapter (a town place does not count).
    int chapter = -1, town = -1;
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    for (int i = 0; i < kFacilityCount; ++i) {
        if (table[i].nCategory == kFacilityMainStory && chapter < 0) chapter = i;
        if (table[i].nCategory == kFacilityTown && town < 0) town = i;
    }
    ASSERT_GE(chapter, 0);
    ASSERT_GE(town, 0);
    g_generalBlock.nFacilityFlags[town] = 1;
    std::strcpy(g_slotHeaders[0].szPlace, "before");
    BuildSlotHeader(0);
    EXPECT_STREQ(g_slotHeaders[0].szPlace, "before") << "with no open chapter the place is kept";
    g_generalBlock.nFacilityFlags[chapter] = 1;
    BuildSlotHeader(0);
    EXPECT_STREQ(g_slotHeaders[0].szPlace, table[chapter].szName);

    const SlotHeader& h = g_slotHeaders[0];
    EXPECT_EQ(h.nLevels[0], 12);
    EXPECT_STREQ(h.szNames[0], g_roster[0].szName);
    EXPECT_EQ(h.nLevels[2], 7);
    EXPECT_EQ(h.nLevels[3], 0);
    EXPECT_EQ(h.szNames[3][0], '\0');
    EXPECT_EQ(h.nPlayTime[3], 3);
    EXPECT_EQ(h.nPlayTime[2], 25);
    EXPECT_EQ(h.nPlayTime[1], 9);
}

TEST_F(SaveFilesTest, PlaceFromTheDungeonIsTheObjectsNameCutOnAWholeCharacter) {
    g_nFromDungeon = 1;
    g_nEventSlot = 5;
    // 31 two-byte characters and a one-byte one: 63 bytes, too long for the place.
    std::string name;
    for (int i = 0; i < 31; ++i) name += "\x8b\x4c";  // 記
    name += "X";
    std::memset(g_objects[5].szName, 0, sizeof g_objects[5].szName);
    std::memcpy(g_objects[5].szName, name.data(), name.size());
    BuildSlotHeader(1);
    EXPECT_EQ(std::strlen(g_slotHeaders[1].szPlace), 60u);
    EXPECT_EQ(std::memcmp(g_slotHeaders[1].szPlace, name.data(), 60), 0);
    // An odd split: one byte first, so the last character would straddle byte 60.
    name = "Y" + name;
    std::memcpy(g_objects[5].szName, name.data(), 63);
    BuildSlotHeader(1);
    EXPECT_EQ(std::strlen(g_slotHeaders[1].szPlace), 59u);
    g_nEventSlot = 70;  // outside the live table: the place stays
    BuildSlotHeader(1);
    EXPECT_EQ(std::strlen(g_slotHeaders[1].szPlace), 59u);
}

TEST_F(SaveFilesTest, DungeonPositionIsTheNegatedCell) {
    g_nMapId = 2;
    g_nPartyBaseX = -9;
    g_nPartyBaseY = -13;
    g_nScrollX = -32;  // two cells walked right
    g_nScrollY = 16;   // one cell walked up
    StoreDungeonPosition();
    EXPECT_EQ(g_generalBlock.nSavedInDungeon, 1);
    EXPECT_EQ(g_generalBlock.nSavedMap, 2);
    EXPECT_EQ(g_generalBlock.nSavedX, -11);
    EXPECT_EQ(g_generalBlock.nSavedY, -12);
}

// A save that cannot complete leaves the previous save and headers as they were.
class InterruptedSaveTest : public SaveFilesTest {
protected:
    void SetUp() override {
        SaveFilesTest::SetUp();
        PlayAWhile();
        BuildSlotHeader(0);
        ASSERT_EQ(SaveSlotAndSystemData(0), 1);
        oldSlot_ = FileBytes(SlotPath(0));
        oldSystem_ = FileBytes(g_systemDataPath);
        oldBlocks_ = LiveBlocks();
        g_generalBlock.nGold = 99999;
        g_roster[0].nLevel = 30;
        BuildSlotHeader(0);
    }

    void ExpectOldSaveWhole() {
        EXPECT_EQ(FileBytes(SlotPath(0)), oldSlot_);
        EXPECT_EQ(FileBytes(g_systemDataPath), oldSystem_);
        EXPECT_FALSE(fs::exists(SlotPath(0) + ".tmp"));
        EXPECT_FALSE(fs::exists(std::string(g_systemDataPath) + ".tmp"));
        InitNewGame();
        ASSERT_EQ(LoadGameFromSlot(g_slotPaths[0]), 1);
        EXPECT_EQ(LiveBlocks(), oldBlocks_);
    }

    std::vector<unsigned char> oldSlot_, oldSystem_, oldBlocks_;
};

TEST_F(InterruptedSaveTest, AWriteFailingHalfWay) {
    // The disk fills up (a file size limit) in the middle of the slot file.
    struct rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 300000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = SaveSlotAndSystemData(0);
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, 0);
    ExpectOldSaveWhole();
}

TEST_F(InterruptedSaveTest, NoNewFileCanBeMadeForTheSlot) {
    // Something already holds the temporary name and cannot be written over.
    fs::create_directory(SlotPath(0) + ".tmp");
    EXPECT_EQ(SaveSlotAndSystemData(0), 0);
    fs::remove(SlotPath(0) + ".tmp");
    ExpectOldSaveWhole();
}

TEST_F(InterruptedSaveTest, TheSystemDataCannotBeWritten) {
    // The slot file could be written, the headers not: the slot keeps its previous save too.
    fs::create_directory(std::string(g_systemDataPath) + ".tmp");
    EXPECT_EQ(SaveSlotAndSystemData(0), 0);
    fs::remove(std::string(g_systemDataPath) + ".tmp");
    ExpectOldSaveWhole();
}

TEST_F(InterruptedSaveTest, TheFolderIsGone) {
    // The save folder was replaced by a file: nothing can be created there.
    fs::rename("material/Data", "material/DataAway");
    { std::ofstream("material/Data") << "x"; }
    EXPECT_EQ(SaveSlotAndSystemData(0), 0);
    EXPECT_EQ(WriteSystemData(), 0);
    EXPECT_EQ(SaveGameToSlot(g_slotPaths[0]), 0);
    fs::remove("material/Data");
    fs::rename("material/DataAway", "material/Data");
    ExpectOldSaveWhole();
}

// Damaged files: each is refused and the live game stays exactly as it was.
struct Damage {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> apply;
};

// Writes an int into the stored (masked) bytes at a file offset.
void Poke(std::vector<unsigned char>& file, size_t offset, int value) {
    unsigned char b[4];
    std::memcpy(b, &value, 4);
    for (int i = 0; i < 4; ++i) file[offset + i] = b[i] ^ kSaveMask;
}

const size_t kRoster = 0, kInventory = 41680, kGeneral = 161680, kStates = 162868;

TEST_F(SaveFilesTest, DamagedFilesAreRefusedAndTheLiveGameStays) {
    PlayAWhile();
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[0]), 1);
    const std::vector<unsigned char> good = FileBytes(SlotPath(0));
    const size_t unit1 = kRoster + 2084;
    const Damage damages[] = {
        {"empty", [](auto& f) { f.clear(); }},
        {"truncated by one byte", [](auto& f) { f.pop_back(); }},
        {"previous edition's length", [](auto& f) { f.resize(708868); }},
        {"one byte too long", [](auto& f) { f.push_back(0); }},
        {"unit id past the definitions", [&](auto& f) { Poke(f, unit1 + 0, 309); }},
        {"level past the cap", [&](auto& f) { Poke(f, unit1 + 252, 181); }},
        {"present member at level 0", [&](auto& f) { Poke(f, unit1 + 252, 0); }},
        {"present flag not 0 or 1", [&](auto& f) { Poke(f, unit1 + 2076, 2); }},
        {"race past the table", [&](auto& f) { Poke(f, unit1 + 260, 6); }},
        {"weapon past the table", [&](auto& f) { Poke(f, unit1 + 928, 250); }},
        {"weapon level past the top", [&](auto& f) { Poke(f, unit1 + 932, 14); }},
        {"equipment index past the inventory", [&](auto& f) { Poke(f, unit1 + 936 + 12, 5000); }},
        {"negative packed skill word", [&](auto& f) { Poke(f, unit1 + 548, -1); }},
        {"name without an end", [&](auto& f) {
             for (size_t i = 0; i < 21; ++i) f[unit1 + 4 + i] = 'A' ^ kSaveMask;
         }},
        {"stat no sum can hold", [&](auto& f) { Poke(f, unit1 + 380, 0x7fffffff); }},
        {"negative EXP", [&](auto& f) { Poke(f, unit1 + 916, -1); }},
        {"item past the table", [&](auto& f) { Poke(f, kInventory + 24 * 3, 742); }},
        {"item 0", [&](auto& f) { Poke(f, kInventory + 24 * 3, 0); }},
        {"holder past the roster", [&](auto& f) { Poke(f, kInventory + 24 * 2 + 4, 20); }},
        {"holder slot past the gear", [&](auto& f) { Poke(f, kInventory + 24 * 2 + 8, 7); }},
        {"stack over 99", [&](auto& f) { Poke(f, kInventory + 12, 100); }},
        {"own index past the inventory", [&](auto& f) { Poke(f, kInventory + 24 * 4999 + 20, 5000); }},
        {"negative gold", [&](auto& f) { Poke(f, kGeneral + 0, -1); }},
        {"play minutes past 59", [&](auto& f) { Poke(f, kGeneral + 128, 60); }},
        {"saved in the dungeon on map 50", [&](auto& f) {
             Poke(f, kGeneral + 1168, 1);
             Poke(f, kGeneral + 144, 50);
         }},
        {"saved in the dungeon off the grid", [&](auto& f) {
             Poke(f, kGeneral + 1168, 1);
             Poke(f, kGeneral + 144, 2);
             Poke(f, kGeneral + 148, -80);
         }},
        {"floor state far off the map", [&](auto& f) { Poke(f, kStates + 728 * 31 + 68, 0x7fffff00); }},
        {"floor state name without an end", [&](auto& f) {
             for (size_t i = 0; i < 64; ++i) f[kStates + 728 * 5 + 4 + i] = 'B' ^ kSaveMask;
         }},
    };
    InitNewGame();
    g_generalBlock.nGold = 31337;  // the game being played when the load is tried
    const std::vector<unsigned char> live = LiveBlocks();
    for (const Damage& d : damages) {
        std::vector<unsigned char> bad = good;
        d.apply(bad);
        WriteBytes(SlotPath(1), bad);
        EXPECT_EQ(LoadGameFromSlot(g_slotPaths[1]), 0) << d.what;
        EXPECT_EQ(StageSlotFile(g_slotPaths[1]), 0) << d.what;
        EXPECT_TRUE(LiveBlocks() == live) << "live game changed by: " << d.what;
    }
    EXPECT_EQ(LoadGameFromSlot(g_slotPaths[4]), 0) << "missing file";
    EXPECT_TRUE(LiveBlocks() == live);
    // The untouched file still loads.
    WriteBytes(SlotPath(1), good);
    EXPECT_EQ(LoadGameFromSlot(g_slotPaths[1]), 1);
}

TEST_F(SaveFilesTest, CheckReadFillsOnlyTheStagingAreaAndReadsEitherLayout) {
    PlayAWhile();
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[0]), 1);
    std::vector<unsigned char> file = FileBytes(SlotPath(0));
    InitNewGame();
    const std::vector<unsigned char> live = LiveBlocks();

    ASSERT_EQ(ReadSlotFileForCheck(g_slotPaths[0], 0), 1);
    EXPECT_TRUE(HasEditionTag(g_saveStaging.general, "YKT"));
    EXPECT_EQ(g_saveStaging.general.nGold, 12345);
    EXPECT_TRUE(LiveBlocks() == live);

    // A previous edition's file: four blocks, its own tag.
    file.resize(708868);
    const char zqv[10] = "ZQV";
    for (size_t i = 0; i < 10; ++i) file[kGeneral + 1176 + i] = static_cast<unsigned char>(zqv[i]) ^ kSaveMask;
    WriteBytes(SlotPath(1), file);
    ASSERT_EQ(ReadSlotFileForCheck(g_slotPaths[1], 1), 1);
    EXPECT_FALSE(HasEditionTag(g_saveStaging.general, "YKT"));
    EXPECT_TRUE(HasEditionTag(g_saveStaging.general, "ZQV"));
    EXPECT_EQ(ReadSlotFileForCheck(g_slotPaths[1], 0), 1) << "read, so that the tag test can refuse it";
    EXPECT_EQ(ReadSlotFile(g_slotPaths[1]), 0) << "but never loaded as this edition's save";
    EXPECT_TRUE(LiveBlocks() == live);

    ASSERT_EQ(ReadPreviousSlotFile(g_slotPaths[1]), 1);
    EXPECT_EQ(g_generalBlock.nGold, 12345);
    EXPECT_EQ(std::memcmp(g_floorStates, live.data() + kStates, sizeof g_floorStates), 0)
        << "the previous edition's floor states are not taken over";
    EXPECT_EQ(ReadPreviousSlotFile(g_slotPaths[0]), 0) << "this edition's layout is not a previous one";
}

TEST_F(SaveFilesTest, EditionTagIsComparedInsideItsField) {
    GeneralBlock b;
    std::memset(&b, 0, sizeof b);
    std::memcpy(b.szEditionTag, "YKT", 4);
    EXPECT_TRUE(HasEditionTag(b, "YKT"));
    std::memcpy(b.szEditionTag, "YKTX", 5);
    EXPECT_FALSE(HasEditionTag(b, "YKT"));
    std::memset(b.szEditionTag, 'Y', sizeof b.szEditionTag);  // no end at all
    EXPECT_FALSE(HasEditionTag(b, "YKT"));
    std::memcpy(b.szEditionTag, "0.70.", 6);
    EXPECT_FALSE(HasEditionTag(b, "YKT"));
}

TEST_F(SaveFilesTest, FixUpRecomputesTheFixClassesOnceFromTheirCurves) {
    EXPECT_EQ(IsExpCurveFixClass(1) + IsExpCurveFixClass(2) + IsExpCurveFixClass(4) + IsExpCurveFixClass(5) +
                  IsExpCurveFixClass(11) + IsExpCurveFixClass(80),
              6);
    EXPECT_EQ(IsExpCurveFixClass(32), 0);
    EXPECT_EQ(IsExpCurveFixClass(0), 0);

    CopyUnitDefinition(&g_roster[1], 11);
    g_roster[1].nPresent = 1;
    g_roster[1].nLevel = 5;
    g_roster[1].nExp = g_expCurves[11][6] + 100;  // more than the level's threshold
    CopyUnitDefinition(&g_roster[2], 1);
    g_roster[2].nPresent = 0;  // set aside: fixed all the same
    g_roster[2].nLevel = 1;
    g_roster[2].nExp = 50;
    g_roster[0].nExp = 999;  // the hero is not a fix class
    g_generalBlock.nFixUpDone = 0;

    FixUpLoadedGame();
    EXPECT_EQ(g_roster[1].nExp, g_expCurves[11][5]);
    EXPECT_EQ(g_roster[1].nLevelExp, g_expCurves[11][5]);
    EXPECT_EQ(g_roster[1].nNextExp, g_expCurves[11][6]);
    EXPECT_EQ(g_roster[2].nExp, 0);
    EXPECT_EQ(g_roster[2].nLevelExp, 0);
    EXPECT_EQ(g_roster[2].nNextExp, g_expCurves[1][2]);
    EXPECT_EQ(g_roster[0].nExp, 999);
    EXPECT_EQ(g_generalBlock.nFixUpDone, 1);

    // A save fixed once is never fixed again.
    g_roster[1].nExp = g_expCurves[11][5] + 7;
    FixUpLoadedGame();
    EXPECT_EQ(g_roster[1].nExp, g_expCurves[11][5] + 7);
}

}  // namespace
