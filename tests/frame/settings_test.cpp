#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/settings.h"
#include "platform/kit.h"

namespace {

class Settings : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        char tmpl[] = "/tmp/hortensio-settings-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        BuildIniPath(dir.c_str());
    }
    void TearDown() override {
        std::remove((dir + "/Vrax.ini").c_str());
        std::remove(dir.c_str());
    }
    void Write(const std::string& text) {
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
    g_nMusicMidVolume = g_nMusicMp3Volume = g_nSoundVolume = g_nAutoMessage = 7;
    LoadSettings();
    EXPECT_EQ(g_nMusicMidVolume, 255);
    EXPECT_EQ(g_nMusicMp3Volume, 100);
    EXPECT_EQ(g_nSoundVolume, 100);
    EXPECT_EQ(g_nAutoMessage, 0);
}

TEST_F(Settings, ValuesReadUnclampedAndGarbageGivesDefault) {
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
    Write(std::string("\x01\x02[Mus\nic]==\n\xff\xfe=9\n[Music\nMusicMidVolume\n", 33));
    LoadSettings();
    EXPECT_EQ(g_nMusicMidVolume, 255);
    EXPECT_EQ(g_nMusicMp3Volume, 100);
}

TEST_F(Settings, SaveWritesACompleteFileThatReadsBack) {
    g_nMusicMidVolume = 12;
    g_nMusicMp3Volume = 34;
    g_nSoundVolume = 56;
    g_nAutoMessage = 1;
    SaveSettings();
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
    EXPECT_NE(text.find("[Config]"), std::string::npos);
    EXPECT_EQ(KitGetProfileInt("Window", "Scale", 0, g_iniPath), 2);
    EXPECT_EQ(KitGetProfileInt("Music", "SoundVolume", 0, g_iniPath), 90);
}

TEST(SettingsPath, TooLongDirectoryIsRefusedNotCut) {
    std::string longDir = "/" + std::string(250, 'd');
    BuildIniPath(longDir.c_str());
    EXPECT_STREQ(g_iniPath, "");
    g_nSoundVolume = 33;
    LoadSettings();
    EXPECT_EQ(g_nSoundVolume, 100);
    SaveSettings();  // nothing to write to; must not crash
    std::string fits = "/" + std::string(244, 'd');  // 245 + "/Vrax.ini" + NUL = 255
    BuildIniPath(fits.c_str());
    EXPECT_EQ(std::string(g_iniPath), fits + "/Vrax.ini");
}

}  // namespace
