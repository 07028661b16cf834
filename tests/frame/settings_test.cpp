/*
 * Checks how four settings globals are loaded from and saved to an INI file. BuildIniPath points
 * g_iniPath into a temporary folder, the test puts a file there, and LoadSettings or SaveSettings
 * then works on that path. The globals are often set to other values before a load, so that what
 * is compared afterwards must come from the load. Missing, damaged or oversized files must give
 * defaults, and saving must keep foreign lines and survive a failed write.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "frame/settings.h"
#include "platform/kit.h"
#include "tests/harness/temp_files.h"

namespace {

// Gives each test a folder of its own with no settings file in it, so a test that writes nothing
// sees the missing-file case.
class Settings : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/hortensio-settings-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        BuildIniPath(dir.c_str());
    }
    void TearDown() override {
        // The file goes first, because a folder can only be removed once it is empty. If the test
        // made no file, this call fails without harm.
        std::remove((dir + "/Vrax.ini").c_str());
        std::remove(dir.c_str());
    }
    void Write(const std::string& text) {
        // Binary mode keeps line ends exactly as given. The stream is a temporary, closed at the
        // end of the statement, so the file is complete before it is loaded.
        std::ofstream(dir + "/Vrax.ini", std::ios::binary) << text;
    }
    std::string Read() {
        std::ifstream in(dir + "/Vrax.ini", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(Settings, MissingFileGivesDefaults) {
    // 7 is none of the defaults, so each default seen below was really written by the load.
    g_nMusicMidVolume = g_nMusicMp3Volume = g_nSoundVolume = g_nAutoMessage = 7;
    LoadSettings();
    EXPECT_EQ(g_nMusicMidVolume, 255);
    EXPECT_EQ(g_nMusicMp3Volume, 100);
    EXPECT_EQ(g_nSoundVolume, 100);
    EXPECT_EQ(g_nAutoMessage, 0);
}

TEST_F(Settings, ValuesReadUnclampedAndGarbageGivesDefault) {
    // Text that is no number falls back to the default of 255, 300 is kept although it is above
    // the default of 100, and the blanks around 42 are dropped.
    Write("[Music]\r\nMusicMidVolume=abc\r\nMusicMp3Volume=300\r\nSoundVolume=  42 \r\n"
          "[Config]\r\nAutoMessage=1\r\n");
    LoadSettings();
    EXPECT_EQ(g_nMusicMidVolume, 255);
    EXPECT_EQ(g_nMusicMp3Volume, 300);
    EXPECT_EQ(g_nSoundVolume, 42);
    EXPECT_EQ(g_nAutoMessage, 1);
}

// Values at the ends of the int range are read; one beyond them is garbage and gives the
// default, never a wrapped number.
TEST_F(Settings, ValuesBeyondTheIntRangeGiveTheDefault) {
    struct Case {
        const char* text;
        int expected;
    };
    // Reduced to 32 bits, 2147483648 would turn into -2147483648, while the expected result is the
    // default of 100. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit
    // an int literal.
    const Case cases[] = {
        {"2147483647", 2147483647},    {"2147483648", 100},          {"-2147483648", -2147483647 - 1},
        {"-2147483649", 100},          {"4294967396", 100},          {"99999999999999999999999", 100},
        {"-99999999999999999999999", 100},
    };
    for (const Case& c : cases) {
        Write(std::string("[Music]\nSoundVolume=") + c.text + "\n");
        g_nSoundVolume = 7;
        LoadSettings();
        EXPECT_EQ(g_nSoundVolume, c.expected) << c.text;
    }
}

TEST_F(Settings, KeyInTheWrongSectionIsNotRead) {
    Write("[Config]\nSoundVolume=5\n");
    LoadSettings();
    EXPECT_EQ(g_nSoundVolume, 100);
}

TEST_F(Settings, GarbledFileGivesDefaults) {
    // A header broken across lines, a key of bytes outside ASCII and a section without its closing
    // bracket: none of them may yield a value.
    Write(std::string("\x01\x02[Mus\nic]==\n\xff\xfe=9\n[Music\nMusicMidVolume\n", 33));
    LoadSettings();
    EXPECT_EQ(g_nMusicMidVolume, 255);
    EXPECT_EQ(g_nMusicMp3Volume, 100);
}

TEST_F(Settings, SaveWritesACompleteFileThatReadsBack) {
    // Four different values, so two keys exchanged in saving or loading would show up.
    g_nMusicMidVolume = 12;
    g_nMusicMp3Volume = 34;
    g_nSoundVolume = 56;
    g_nAutoMessage = 1;
    SaveSettings();
    // Overwritten with -1 so that the values checked below can only have come from the file.
    g_nMusicMidVolume = g_nMusicMp3Volume = g_nSoundVolume = g_nAutoMessage = -1;
    LoadSettings();
    EXPECT_EQ(g_nMusicMidVolume, 12);
    EXPECT_EQ(g_nMusicMp3Volume, 34);
    EXPECT_EQ(g_nSoundVolume, 56);
    EXPECT_EQ(g_nAutoMessage, 1);
}

TEST_F(Settings, SaveKeepsUnknownLinesAndSections) {
    Write("; my notes\n[Window]\nScale=2\n[Music]\nMusicMidVolume=1\nFavourite=yes\n");
    g_nMusicMidVolume = 200;
    g_nMusicMp3Volume = 100;
    g_nSoundVolume = 90;
    g_nAutoMessage = 0;
    SaveSettings();
    std::string text = Read();
    EXPECT_NE(text.find("; my notes"), std::string::npos);
    EXPECT_NE(text.find("[Window]"), std::string::npos);
    EXPECT_NE(text.find("Scale=2"), std::string::npos);
    EXPECT_NE(text.find("Favourite=yes"), std::string::npos);
    EXPECT_NE(text.find("MusicMidVolume=200"), std::string::npos);
    EXPECT_EQ(text.find("MusicMidVolume=1\r"), std::string::npos);
    // The old file had no such section; saving adds it because AutoMessage belongs there.
    EXPECT_NE(text.find("[Config]"), std::string::npos);
    // Finding the text is not enough, so the file is parsed as well: Scale must still be under
    // Window, and the newly added SoundVolume must have landed under Music.
    KitProfile profile;
    ASSERT_EQ(KitReadProfile(g_iniPath, &profile), 1);
    EXPECT_EQ(KitProfileGetInt(profile, "Window", "Scale", 0), 2);
    EXPECT_EQ(KitProfileGetInt(profile, "Music", "SoundVolume", 0), 90);
}

// Hostile settings files: each gives a clean result at once, and only garbage is reported.
TEST(SettingsFile, HostileFilesGiveDefaultsQuickly) {
    harness::TempDir dir;
    // The first 40 bytes hold the section line (9), the whole MusicMidVolume line (19) and 12
    // letters of the next key. That cut case therefore loads 12 and leaves the rest at their
    // defaults.
    const std::string full = "[Music]\r\nMusicMidVolume=12\r\nMusicMp3Volume=34\r\nSoundVolume=56\r\n"
                             "[Config]\r\nAutoMessage=1\r\n";
    // The good keys come first and the padding takes the file over the limit. Getting defaults
    // shows that the file is refused as a whole and not read up to the limit.
    std::string oversized = full + std::string(kKitMaxProfileBytes, ';');
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;  // makes the file at the path
        int mid, mp3, se;
        const char* said;  // part of the line on standard error, "" for none
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, 255, 100, 100, ""},
        {"empty", [](const std::string& p) { std::ofstream(p, std::ios::binary); }, 255, 100, 100, ""},
        {"cut in the middle of a key",
         [&](const std::string& p) { std::ofstream(p, std::ios::binary) << full.substr(0, 40); }, 12, 100, 100, ""},
        {"random bytes",
         [](const std::string& p) {
             auto bytes = harness::RandomBytes(4096, 9);
             std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 4096);
         },
         255, 100, 100, ""},
        {"good keys in a file over the size limit",
         [&](const std::string& p) { std::ofstream(p, std::ios::binary) << oversized; }, 255, 100, 100,
         "larger than a settings file can be"},
        {"a file of 64 MB",
         [](const std::string& p) {
             std::ofstream(p).close();
             // truncate extends the empty file to its full size without the test having to write
             // 64 MB.
             ASSERT_EQ(truncate(p.c_str(), 64 << 20), 0);
         },
         255, 100, 100, "larger than a settings file can be"},
        {"a folder", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }, 255, 100, 100,
         "not a plain file"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own numbered folder, so nothing made for one case is found by the
        // next.
        const std::string sub = dir.Path(std::to_string(n++));
        ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
        BuildIniPath(sub.c_str());
        // The path must be built first, since make creates its file or folder at g_iniPath.
        c.make(g_iniPath);
        testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        LoadSettings();
        LoadSettings();  // start-up reads it twice
        const auto took = std::chrono::steady_clock::now() - start;
        const std::string said = testing::internal::GetCapturedStderr();
        // The limit covers both loads together, also for the 64 MB file.
        EXPECT_LT(took, std::chrono::milliseconds(200));
        EXPECT_EQ(g_nMusicMidVolume, c.mid);
        EXPECT_EQ(g_nMusicMp3Volume, c.mp3);
        EXPECT_EQ(g_nSoundVolume, c.se);
        if (*c.said) {
            EXPECT_NE(said.find(std::string("hortensio: ") + g_iniPath + ": " + c.said), std::string::npos) << said;
            // Two loads but one line: the same complaint about a file is not repeated on the
            // second read.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

TEST(SettingsFile, AGarbageFileIsWrittenAfresh) {
    harness::TempDir dir;
    BuildIniPath(dir.Path().c_str());
    // Ten bytes over the limit, so the content is refused and there is nothing to carry over.
    // Reading the three values back shows that the new file is within the limit again.
    dir.Write("Vrax.ini", std::string(kKitMaxProfileBytes + 10, 'x'));
    g_nMusicMidVolume = 1;
    g_nMusicMp3Volume = 2;
    g_nSoundVolume = 3;
    g_nAutoMessage = 0;
    SaveSettings();
    g_nMusicMidVolume = g_nMusicMp3Volume = g_nSoundVolume = -1;
    LoadSettings();
    EXPECT_EQ(g_nMusicMidVolume, 1);
    EXPECT_EQ(g_nMusicMp3Volume, 2);
    EXPECT_EQ(g_nSoundVolume, 3);
}

TEST(SettingsFile, AFailedWriteKeepsTheOldFileAndSaysSo) {
    harness::TempDir dir;
    BuildIniPath(dir.Path().c_str());
    const std::string old = "[Music]\r\nMusicMidVolume=7\r\n";
    dir.Write("Vrax.ini", old);
    // The temporary file cannot be made: a folder stands in its place.
    ASSERT_EQ(mkdir(dir.Path("Vrax.ini.tmp").c_str(), 0755), 0);
    g_nMusicMidVolume = 200;
    testing::internal::CaptureStderr();
    SaveSettings();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string("hortensio: ") + g_iniPath + ": the settings could not be written"),
              std::string::npos) << said;
    std::ifstream in(g_iniPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The old content is unchanged to the byte, since the failure happens at the temporary file
    // before Vrax.ini is touched.
    EXPECT_EQ(text.str(), old);
}

TEST(SettingsPath, TooLongDirectoryIsRefusedNotCut) {
    // 251 characters, plus 9 for the file name and 1 for the NUL, make 261, against the 255 that
    // fit below. A path cut short would name some other file, so none is kept.
    std::string longDir = "/" + std::string(250, 'd');
    BuildIniPath(longDir.c_str());
    EXPECT_STREQ(g_iniPath, "");
    // The load must replace 33 by the default of 100 even though there is no path to read from.
    g_nSoundVolume = 33;
    LoadSettings();
    EXPECT_EQ(g_nSoundVolume, 100);
    SaveSettings();  // nothing to write to; must not crash
    std::string fits = "/" + std::string(244, 'd');  // 245 + "/Vrax.ini" + NUL = 255
    BuildIniPath(fits.c_str());
    EXPECT_EQ(std::string(g_iniPath), fits + "/Vrax.ini");
}

}  // namespace
