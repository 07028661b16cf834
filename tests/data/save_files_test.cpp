// Slot files and the system data file: what a save writes, that a load gives every block back,
// that a failed write leaves the previous save whole and says why, that the replaced book is
// kept as the previous copy, that damaged or foreign files are refused without touching the live
// game, and that the summaries are checked and rebuilt from the books.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
#include "frame/message_window.h"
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

TEST_F(SaveFilesTest, SystemDataOfTheWrongLengthIsRefusedInTheGamesOwnMessageWindow) {
    std::vector<unsigned char> bytes(3920, 0);
    bytes[684] = 9;  // header 0, first level
    for (size_t size : {size_t{0}, size_t{784}, size_t{3919}, size_t{3921}}) {
        std::vector<unsigned char> b = bytes;
        b.resize(size, 0);
        WriteBytes(g_systemDataPath, b);
        ClearSlotHeaders();
        ResetMessageWindowState();
        g_slotHeaders[0].nLevels[0] = 77;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ReadSystemData(g_systemDataPath), 0) << size;
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_slotHeaders[0].nLevels[0], 77) << "headers unchanged, size " << size;
        EXPECT_EQ(harness::ToUtf8(MessageWindowText()), u8"システムデータロードに失敗") << size;
        EXPECT_EQ(harness::ToUtf8(MessageWindowCaption()), u8"ReadFileエラー") << size;
        EXPECT_NE(err.find(g_systemDataPath), std::string::npos) << err;
    }
    ResetMessageWindowState();
    WriteBytes(g_systemDataPath, bytes);
    ASSERT_EQ(ReadSystemData(g_systemDataPath), 1);
    EXPECT_EQ(g_slotHeaders[0].nLevels[0], 9);
    EXPECT_EQ(IsMessageWindowOpen(), 0);
}

// A summary of the right length holding garbage: each damaged header reads as blank (its book
// then gives it back), the sound ones as they are.
TEST_F(SaveFilesTest, DamagedHeadersOfTheSummaryReadAsBlank) {
    SlotHeader sound;
    std::memset(&sound, 0, sizeof sound);
    std::strcpy(sound.szPlace, "第一章");
    std::strcpy(sound.szNames[0], "ホルテンシオ");
    sound.nLevels[0] = 12;
    sound.nPlayTime[3] = 3;
    sound.nPlayTime[2] = 25;
    struct Damage {
        const char* what;
        std::function<void(SlotHeader&)> apply;
    };
    const Damage damages[] = {
        {"a place without an end", [](SlotHeader& h) { std::memset(h.szPlace, 'A', sizeof h.szPlace); }},
        {"a name without an end", [](SlotHeader& h) { std::memset(h.szNames[7], 'B', kSlotNameBytes); }},
        {"a control byte in a name", [](SlotHeader& h) { h.szNames[0][2] = 0x07; }},
        {"a lead byte with no second byte", [](SlotHeader& h) { std::strcpy(h.szNames[1], "ab\x82"); }},
        {"a second byte out of Shift-JIS", [](SlotHeader& h) { std::strcpy(h.szPlace, "\x82\x20x"); }},
        {"a byte Shift-JIS never uses", [](SlotHeader& h) { h.szPlace[0] = static_cast<char>(0xFD); }},
        {"a negative level", [](SlotHeader& h) { h.nLevels[3] = -1611586685; }},
        {"a level past the cap", [](SlotHeader& h) { h.nLevels[0] = 181; }},
        {"frames past 59", [](SlotHeader& h) { h.nPlayTime[0] = 60; }},
        {"negative seconds", [](SlotHeader& h) { h.nPlayTime[1] = -318598486; }},
        {"minutes past 59", [](SlotHeader& h) { h.nPlayTime[2] = 431662337; }},
        {"negative hours", [](SlotHeader& h) { h.nPlayTime[3] = -1; }},
    };
    for (const Damage& d : damages) {
        SlotHeader headers[5];
        std::memset(headers, 0, sizeof headers);
        headers[0] = sound;
        headers[1] = sound;
        d.apply(headers[1]);
        std::vector<unsigned char> file(3920);
        std::memcpy(file.data(), headers, 3920);
        WriteBytes(g_systemDataPath, file);
        ClearSlotHeaders();
        ASSERT_EQ(ReadSystemData(g_systemDataPath), 1) << d.what;
        EXPECT_EQ(g_slotHeaders[1].nLevels[0], 0) << d.what;
        EXPECT_EQ(g_slotHeaders[1].szPlace[0], '\0') << d.what;
        EXPECT_EQ(g_slotHeaders[1].nPlayTime[2], 0) << d.what;
        EXPECT_EQ(std::memcmp(&g_slotHeaders[0], &sound, sizeof sound), 0) << d.what << ": the sound header stays";
    }
    // The longest texts that fit, and a half-width katakana, are sound.
    SlotHeader full = sound;
    std::memset(full.szPlace, 0, sizeof full.szPlace);
    for (int i = 0; i < 30; ++i) std::memcpy(full.szPlace + 2 * i, "\x8b\x4c", 2);  // 記 x 30
    std::strcpy(full.szNames[1], "\xb1\xb2 ok");
    SlotHeader headers[5];
    std::memset(headers, 0, sizeof headers);
    headers[2] = full;
    std::vector<unsigned char> file(3920);
    std::memcpy(file.data(), headers, 3920);
    WriteBytes(g_systemDataPath, file);
    ASSERT_EQ(ReadSystemData(g_systemDataPath), 1);
    EXPECT_EQ(std::memcmp(&g_slotHeaders[2], &full, sizeof full), 0);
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

    void ExpectOldSaveWhole(bool withSummary = true) {
        EXPECT_EQ(FileBytes(SlotPath(0)), oldSlot_);
        if (withSummary) {
            EXPECT_EQ(FileBytes(g_systemDataPath), oldSystem_);
        }
        EXPECT_FALSE(fs::exists(SlotPath(0) + ".tmp"));
        EXPECT_FALSE(fs::exists(std::string(g_systemDataPath) + ".tmp"));
        InitNewGame();
        ASSERT_EQ(LoadGameFromSlot(g_slotPaths[0]), 1);
        EXPECT_EQ(LiveBlocks(), oldBlocks_);
    }

    std::vector<unsigned char> oldSlot_, oldSystem_, oldBlocks_;
};

// The disk fills up (a file size limit, ulimit -f) in the middle of the slot file. Without
// SIGXFSZ ignored the write would end the program; it fails like any other write instead, and
// standard error names the folder and the reason. The limit is set in a child process.
TEST_F(InterruptedSaveTest, AWriteOverTheFileSizeLimitFailsLikeAnyOtherWrite) {
    const std::string errPath = scratch_->path() + "/child-stderr";
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (!std::freopen(errPath.c_str(), "w", stderr)) _exit(3);
        struct rlimit limit;
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
        limit.rlim_cur = 300000;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(5);
        const int result = SaveSlotAndSystemData(0);
        std::fflush(stderr);
        _exit(result == 0 && LastSaveError() == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the save ended the program with signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must fail with EFBIG";
    const std::vector<unsigned char> err = FileBytes(errPath);
    const std::string text(err.begin(), err.end());
    EXPECT_NE(text.find("material/Data"), std::string::npos) << text;
    EXPECT_NE(text.find(std::strerror(EFBIG)), std::string::npos) << text;
    ExpectOldSaveWhole();
}

// Something stands at the book's own name, so the finished new book cannot be put in its
// place: the save fails and no temporary file is left. The summary went in first; the list,
// which takes what it shows from the book, does not show the new game.
TEST_F(InterruptedSaveTest, AFolderStandsAtTheBooksName) {
    fs::remove(SlotPath(0));
    fs::create_directories(SlotPath(0) + "/inside");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SaveSlotAndSystemData(0), 0);
    EXPECT_NE(LastSaveError(), 0);
    EXPECT_EQ(SaveGameToSlot(g_slotPaths[0]), 0);
    ClearSlotHeaders();
    ReadSystemData(g_systemDataPath);
    ExamineBooks();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_nBookStatus[0], kBookUnreadable) << "the list shows what stands there";
    EXPECT_FALSE(fs::exists(SlotPath(0) + ".tmp"));
    EXPECT_FALSE(fs::exists(std::string(g_systemDataPath) + ".tmp"));
    EXPECT_TRUE(fs::is_directory(SlotPath(0)));
    EXPECT_NE(err.find("could not be saved in material/Data"), std::string::npos) << err;
}

// Something stands at the summary's own name: the save fails, and the book is not replaced
// either (it would load the new game while the screen says the save failed).
TEST_F(InterruptedSaveTest, AFolderStandsAtTheSummarysName) {
    fs::remove(g_systemDataPath);
    fs::create_directories(std::string(g_systemDataPath) + "/inside");
    ResetMessageWindowState();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SaveSlotAndSystemData(0), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(LastSaveError(), EISDIR);
    EXPECT_EQ(harness::ToUtf8(MessageWindowCaption()), u8"WriteFileエラー");
    ResetMessageWindowState();
    EXPECT_NE(err.find("could not be saved in material/Data"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(g_systemDataPath));
    fs::remove_all(g_systemDataPath);
    ExpectOldSaveWhole(false);
}

TEST_F(InterruptedSaveTest, NoNewFileCanBeMadeForTheSlot) {
    // Something already holds the temporary name and cannot be written over.
    fs::create_directory(SlotPath(0) + ".tmp");
    EXPECT_EQ(SaveSlotAndSystemData(0), 0);
    fs::remove(SlotPath(0) + ".tmp");
    ExpectOldSaveWhole();
}

TEST_F(InterruptedSaveTest, TheSystemDataCannotBeWritten) {
    // The slot file could be written, the headers not: the slot keeps its previous save too,
    // and the game's own message window says what failed.
    fs::create_directory(std::string(g_systemDataPath) + ".tmp");
    ResetMessageWindowState();
    EXPECT_EQ(SaveSlotAndSystemData(0), 0);
    EXPECT_EQ(harness::ToUtf8(MessageWindowCaption()), u8"CreateFileエラー");
    EXPECT_EQ(harness::ToUtf8(MessageWindowText()),
              u8"システムデータのファイル新規作成に失敗。配置先のディレクトリが削除された可能性があります。");
    ResetMessageWindowState();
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

// Why a save failed, in the save screen's words, by the C library's error: a folder without write
// permission (which the suite, running as root, cannot make) names the permission, not the
// generic reason. Each reason fits the line under the message (60 bytes).
TEST(SaveErrorText, EachFailureHasItsOwnReasonThatFitsTheLine) {
    struct Case {
        int error;
        const char* text;
    };
    const Case cases[] = {
        {EACCES, u8"保存先のフォルダに書き込む権限がありません"},
        {EPERM, u8"保存先のフォルダに書き込む権限がありません"},
        {EROFS, u8"保存先が読み取り専用です"},
        {ENOSPC, u8"ディスクの空きが足りません"},
        {EDQUOT, u8"ディスクの空きが足りません"},
        {EFBIG, u8"ファイルの大きさの上限を超えました"},
        {ENOENT, u8"保存先のフォルダがありません"},
        {ENOTDIR, u8"保存先のフォルダがありません"},
        {EISDIR, u8"同じ名前のフォルダがあって書き込めません"},
        {EIO, u8"ディスクの読み書きに失敗しました"},
        {EBUSY, u8"ファイルを書き込めませんでした"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(harness::ToUtf8(SaveErrorText(c.error)), c.text) << std::strerror(c.error);
        EXPECT_LE(std::strlen(SaveErrorText(c.error)), 60u) << std::strerror(c.error);
    }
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
        // Sealed with a matching check value, so that the range checks behind it are what refuse.
        SealSlotFile(bad.data(), bad.size());
        WriteBytes(SlotPath(1), bad);
        EXPECT_EQ(LoadGameFromSlot(g_slotPaths[1]), 0) << d.what;
        EXPECT_EQ(StageSlotFile(g_slotPaths[1]), 0) << d.what;
        EXPECT_EQ(ExamineSlotPath(g_slotPaths[1], 5), bad.size() == good.size() ? kBookOutOfRange : kBookWrongSize)
            << d.what;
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

// ---- the stored format's own checks ----------------------------------------------------------

// The unmasked word of a stored slot file at a file offset.
unsigned StoredWord(const std::vector<unsigned char>& file, size_t offset) {
    unsigned w = 0;
    for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<unsigned>(file[offset + i] ^ kSaveMask);
    return w;
}

TEST_F(SaveFilesTest, ALongerFileLeftAtTheTemporaryNamesDoesNotLengthenTheSave) {
    PlayAWhile();
    BuildSlotHeader(0);
    // What a crash in the middle of an earlier, longer write could have left.
    WriteBytes(SlotPath(0) + ".tmp", std::vector<unsigned char>(900000, 0x5a));
    WriteBytes(std::string(g_systemDataPath) + ".tmp", std::vector<unsigned char>(5000, 0x5a));
    ASSERT_EQ(SaveSlotAndSystemData(0), 1);
    EXPECT_EQ(fs::file_size(SlotPath(0)), 808880u);
    EXPECT_EQ(fs::file_size(g_systemDataPath), 3920u);
    const std::vector<unsigned char> saved = LiveBlocks();
    InitNewGame();
    ASSERT_EQ(LoadGameFromSlot(g_slotPaths[0]), 1);
    EXPECT_TRUE(LiveBlocks() == saved);
    ClearSlotHeaders();
    EXPECT_EQ(ReadSystemData(g_systemDataPath), 1);
    EXPECT_EQ(g_slotHeaders[0].nLevels[0], 12);
}

// The parser keeps to the buffer it is given, whatever the caller checked before: each buffer
// below is allocated exactly one byte short, so a read past it is caught by the sanitizers.
TEST_F(SaveFilesTest, ABufferOneByteShortIsRefusedByTheParserItself) {
    PlayAWhile();
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[0]), 1);
    const std::vector<unsigned char> file = FileBytes(SlotPath(0));
    ASSERT_EQ(file.size(), 808880u);
    struct Case {
        size_t size;
        int blocks;
    };
    std::unique_ptr<SaveImage> image(new SaveImage);
    for (const Case& c : {Case{808879, 5}, Case{808879, 3}, Case{708867, 3}}) {
        const std::vector<unsigned char> shortBuffer(file.begin(), file.begin() + static_cast<long>(c.size));
        EXPECT_FALSE(ParseSlotFile(shortBuffer.data(), shortBuffer.size(), c.blocks, image.get())) << c.size;
        EXPECT_EQ(ExamineSlotFile(shortBuffer.data(), shortBuffer.size(), c.blocks, image.get()), kBookWrongSize)
            << c.size;
    }
}

// Each book carries a check value over all its bytes in a word older saves leave at 0: one
// flipped bit anywhere is refused as damaged, and nothing of the game in memory changes.
TEST_F(SaveFilesTest, AFlippedBitAnywhereInTheBookIsCaughtByItsCheckValue) {
    PlayAWhile();
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[0]), 1);
    const std::vector<unsigned char> good = FileBytes(SlotPath(0));
    ASSERT_EQ(good.size(), 808880u);
    const unsigned check = StoredWord(good, kGeneral + 964);
    EXPECT_NE(check, 0u);
    EXPECT_EQ(g_generalBlock.nBookCheck, check) << "the file is still the live blocks under the mask";
    struct Flip {
        const char* what;
        size_t offset;
        unsigned char bit;
    };
    const Flip flips[] = {
        {"the first byte", 0, 0x01},
        {"a letter of a member's name", kRoster + 2084 + 5, 0x02},
        {"an item's count", kInventory + 24 * 2 + 12, 0x04},
        {"the gold, still in its range", kGeneral + 1, 0x08},
        {"the edition tag", kGeneral + 1176, 0x10},
        {"the check word itself", kGeneral + 964, 0x20},
        {"the place the book keeps", kGeneral + 968 + 3, 0x40},
        {"a floor state's script word", kStates + 728 * 100 + 128 + 40, 0x80},
        {"the progress tables", 708868 + 5000, 0x01},
        {"the last byte", 808879, 0x80},
    };
    InitNewGame();
    g_generalBlock.nGold = 31337;
    const std::vector<unsigned char> live = LiveBlocks();
    for (const Flip& f : flips) {
        std::vector<unsigned char> bad = good;
        bad[f.offset] ^= f.bit;
        WriteBytes(SlotPath(1), bad);
        EXPECT_EQ(ExamineSlotPath(g_slotPaths[1], 5), kBookCheckFailed) << f.what;
        EXPECT_EQ(ExamineSlotPath(g_slotPaths[1], 3), kBookCheckFailed) << f.what << ": the load screen's check read";
        EXPECT_EQ(LoadGameFromSlot(g_slotPaths[1]), 0) << f.what;
        EXPECT_TRUE(LiveBlocks() == live) << "live game changed by: " << f.what;
    }
    // A book of an older build holds 0 in that word: it has no check value and still loads.
    std::vector<unsigned char> old = good;
    for (size_t i = 0; i < 4 + 64; ++i) old[kGeneral + 964 + i] = kSaveMask;
    WriteBytes(SlotPath(1), old);
    EXPECT_EQ(ExamineSlotPath(g_slotPaths[1], 5), kBookWhole);
    EXPECT_EQ(LoadGameFromSlot(g_slotPaths[1]), 1);
    EXPECT_EQ(g_generalBlock.nGold, 12345);
}

TEST_F(SaveFilesTest, TheBookASaveReplacesIsKeptAsItsPreviousCopy) {
    PlayAWhile();
    BuildSlotHeader(0);
    ASSERT_EQ(SaveSlotAndSystemData(0), 1);
    EXPECT_EQ(std::string(g_previousSlotPaths[0]), "material/Data/YKT_MorvenhalSaveData1.bak");
    EXPECT_FALSE(fs::exists(g_previousSlotPaths[0])) << "the first save replaces nothing";
    const std::vector<unsigned char> first = FileBytes(SlotPath(0));

    g_generalBlock.nGold = 22222;
    BuildSlotHeader(0);
    ASSERT_EQ(SaveSlotAndSystemData(0), 1);
    EXPECT_EQ(FileBytes(g_previousSlotPaths[0]), first);
    EXPECT_FALSE(fs::exists(std::string(g_previousSlotPaths[0]) + ".tmp"));
    EXPECT_FALSE(fs::exists(g_previousSlotPaths[1])) << "each book has its own";

    // A damaged book is not kept over a whole previous copy.
    std::vector<unsigned char> damaged = FileBytes(SlotPath(0));
    damaged[kGeneral] ^= 0x01;
    WriteBytes(SlotPath(0), damaged);
    g_generalBlock.nGold = 33333;
    BuildSlotHeader(0);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(SaveSlotAndSystemData(0), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileBytes(g_previousSlotPaths[0]), first);
    EXPECT_NE(err.find(SlotPath(0) + " is damaged"), std::string::npos) << err;

    InitNewGame();
    ASSERT_EQ(LoadGameFromSlot(g_previousSlotPaths[0]), 1);
    EXPECT_EQ(g_generalBlock.nGold, 12345);
    ASSERT_EQ(LoadGameFromSlot(g_slotPaths[0]), 1);
    EXPECT_EQ(g_generalBlock.nGold, 33333);
}

// A book that fails is damaged (never "empty"): the screens' look at it says so, standard error
// names the file, and its previous copy is looked at.
TEST_F(SaveFilesTest, ADamagedBookIsNamedAndItsPreviousCopyLookedAt) {
    PlayAWhile();
    BuildSlotHeader(0);
    ASSERT_EQ(SaveSlotAndSystemData(0), 1);
    g_generalBlock.nGold = 22222;
    BuildSlotHeader(0);
    ASSERT_EQ(SaveSlotAndSystemData(0), 1);  // the first one is now the previous copy
    const std::vector<unsigned char> good = FileBytes(SlotPath(0));
    struct Case {
        const char* what;
        std::function<void()> damage;
        int status;
    };
    const Case cases[] = {
        {"cut short", [&] { WriteBytes(SlotPath(0), std::vector<unsigned char>(good.begin(), good.begin() + 500000)); },
         kBookWrongSize},
        {"empty", [&] { WriteBytes(SlotPath(0), {}); }, kBookWrongSize},
        {"a flipped bit", [&] {
             std::vector<unsigned char> bad = good;
             bad[kInventory + 100] ^= 0x10;
             WriteBytes(SlotPath(0), bad);
         },
         kBookCheckFailed},
        {"a folder in its place", [&] {
             fs::remove(SlotPath(0));
             fs::create_directory(SlotPath(0));
         },
         kBookUnreadable},
    };
    for (const Case& c : cases) {
        c.damage();
        ClearSlotHeaders();
        ASSERT_EQ(ReadSystemData(g_systemDataPath), 1);
        ::testing::internal::CaptureStderr();
        ExamineBooks();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_nBookStatus[0], c.status) << c.what;
        EXPECT_TRUE(IsDamagedBook(g_nBookStatus[0])) << c.what;
        EXPECT_EQ(g_nPreviousCopyWhole[0], 1) << c.what;
        EXPECT_EQ(g_nBookStatus[1], kBookMissing) << c.what;
        EXPECT_FALSE(IsDamagedBook(g_nBookStatus[1])) << c.what;
        EXPECT_NE(err.find(SlotPath(0) + " is damaged"), std::string::npos) << c.what << ": " << err;
        fs::remove_all(SlotPath(0));
        WriteBytes(SlotPath(0), good);
    }
    // Without a whole previous copy nothing is offered.
    fs::remove(g_previousSlotPaths[0]);
    WriteBytes(SlotPath(0), {});
    ExamineBooks();
    EXPECT_EQ(g_nBookStatus[0], kBookWrongSize);
    EXPECT_EQ(g_nPreviousCopyWhole[0], 0);
}

// The game was ended between putting the new book in place and putting its summary there: the
// summary is one save behind its book. The look at the books gives the list the book's own.
TEST_F(SaveFilesTest, ASummaryOneSaveBehindItsBookIsRebuiltFromTheBook) {
    PlayAWhile();
    std::memset(g_generalBlock.nFacilityFlags, 0, sizeof g_generalBlock.nFacilityFlags);
    g_generalBlock.nFacilityFlags[100] = 1;  // the first chapter names the place
    BuildSlotHeader(0);
    const std::string chapter = g_slotHeaders[0].szPlace;
    ASSERT_FALSE(chapter.empty());
    ASSERT_EQ(SaveSlotAndSystemData(0), 1);
    const std::vector<unsigned char> summaryBefore = FileBytes(g_systemDataPath);

    // The next save is made at a stone in the labyrinth, an hour later, with one more member.
    g_nFromDungeon = 1;
    g_nEventSlot = 5;
    std::memset(g_objects[5].szName, 0, sizeof g_objects[5].szName);
    std::strcpy(g_objects[5].szName, "記憶の石碑");
    g_generalBlock.nPlayHours = 4;
    CopyUnitDefinition(&g_roster[3], 35);
    g_roster[3].nPresent = 1;
    BuildSlotHeader(0);
    ASSERT_EQ(SaveSlotAndSystemData(0), 1);
    WriteBytes(g_systemDataPath, summaryBefore);  // as if the summary's rename never happened

    ClearSlotHeaders();
    ASSERT_EQ(ReadSystemData(g_systemDataPath), 1);
    ASSERT_EQ(std::string(g_slotHeaders[0].szPlace), chapter) << "the stale summary as read";
    ExamineBooks();
    EXPECT_STREQ(g_slotHeaders[0].szPlace, "記憶の石碑");
    EXPECT_EQ(g_slotHeaders[0].nPlayTime[3], 4);
    EXPECT_EQ(g_slotHeaders[0].nLevels[3], g_roster[3].nLevel);
    EXPECT_STREQ(g_slotHeaders[0].szNames[3], g_roster[3].szName);
    EXPECT_EQ(g_nBookStatus[0], kBookWhole);

    // A summary that names a book no longer there shows it empty; one that matches stays.
    const SlotHeader rebuilt = g_slotHeaders[0];
    g_slotHeaders[2] = rebuilt;
    ExamineBooks();
    EXPECT_EQ(g_slotHeaders[2].nLevels[0], 0);
    EXPECT_EQ(std::memcmp(&g_slotHeaders[0], &rebuilt, sizeof rebuilt), 0);
}

// A blank summary beside books of an older build (no check value, no place kept): the party
// and time come from the book, the place from its first open chapter.
TEST_F(SaveFilesTest, ABookOfAnOlderBuildGivesItsSummaryToo) {
    PlayAWhile();
    std::memset(g_generalBlock.nFacilityFlags, 0, sizeof g_generalBlock.nFacilityFlags);
    g_generalBlock.nFacilityFlags[100] = 1;
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[1]), 1);
    std::vector<unsigned char> old = FileBytes(SlotPath(1));
    for (size_t i = 0; i < 4 + 64; ++i) old[kGeneral + 964 + i] = kSaveMask;
    WriteBytes(SlotPath(1), old);
    ClearSlotHeaders();
    ExamineBooks();
    EXPECT_STREQ(g_slotHeaders[1].szPlace, FacilityTable()[100].szName);
    EXPECT_EQ(g_slotHeaders[1].nLevels[0], 12);
    EXPECT_EQ(g_slotHeaders[1].nPlayTime[2], 25);
    EXPECT_EQ(g_slotHeaders[0].nLevels[0], 0);
}

}  // namespace
