/*
 * Keeps four integer settings in globals and moves them between memory and an ini file.
 * InitSettings builds the path from the current directory and then loads; SaveSettings writes the
 * globals back to the same path. The path is shared state: while it is empty, loading gives the
 * defaults and saving does nothing, so it must be built first.
 */
#include "frame/settings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kit.h"

char g_iniPath[255];
int g_nMusicMidVolume = 255;
int g_nMusicMp3Volume = 100;
int g_nSoundVolume = 100;
int g_nAutoMessage = 0;

namespace {
const char kIniName[] = "/Vrax.ini";
}

void BuildIniPath(const char* workingDirectory) {
    std::memset(g_iniPath, 0, sizeof(g_iniPath));
    if (!workingDirectory || !*workingDirectory) return;
    size_t dirLen = std::strlen(workingDirectory);
    size_t nameLen = std::strlen(kIniName);
    // The name takes 9 characters and the terminator 1, so a directory of 245 characters just fits
    // the 255 bytes and one of 246 is refused.
    if (dirLen + nameLen + 1 > sizeof(g_iniPath)) return;  // refused, never cut
    std::memcpy(g_iniPath, workingDirectory, dirLen);
    std::memcpy(g_iniPath + dirLen, kIniName, nameLen + 1);
}

void InitSettings() {
    char dir[260];
    // A failed query becomes an empty string, which BuildIniPath turns into an empty path.
    if (KitGetCurrentDirectory(static_cast<int>(sizeof(dir)), dir) == 0) dir[0] = '\0';
    BuildIniPath(dir);
    LoadSettings();
}

void LoadSettings() {
    KitProfile profile;
    std::string why;
    if (g_iniPath[0] && KitReadProfile(g_iniPath, &profile, &why) < 0) {
        // Loading reads the file twice; one line is enough.
        static std::string s_said;
        // Path and reason are compared together, so the same failure stays silent on a repeat
        // while a different one is still reported.
        if (s_said != std::string(g_iniPath) + why) {
            s_said = std::string(g_iniPath) + why;
            std::fprintf(stderr, "hortensio: %s: %s; the default settings are used\n", g_iniPath, why.c_str());
        }
    }
    g_nMusicMidVolume = KitProfileGetInt(profile, "Music", "MusicMidVolume", 255);
    g_nMusicMp3Volume = KitProfileGetInt(profile, "Music", "MusicMp3Volume", 100);
    g_nSoundVolume = KitProfileGetInt(profile, "Music", "SoundVolume", 100);
    g_nAutoMessage = KitProfileGetInt(profile, "Config", "AutoMessage", 0);
}

void SaveSettings() {
    if (!g_iniPath[0]) return;
    struct Entry {
        const char* section;
        const char* key;
        int value;
    };
    const Entry entries[] = {
        {"Music", "MusicMidVolume", g_nMusicMidVolume},
        {"Music", "MusicMp3Volume", g_nMusicMp3Volume},
        {"Music", "SoundVolume", g_nSoundVolume},
        {"Config", "AutoMessage", g_nAutoMessage},
    };
    // The other lines of the file are kept; a file that is garbage is written afresh.
    KitProfile profile;
    KitReadProfile(g_iniPath, &profile);
    for (const Entry& e : entries) {
        // The longest int, -2147483648, needs 11 characters and a terminator.
        char text[16];
        std::snprintf(text, sizeof(text), "%d", e.value);
        KitProfileSetString(&profile, e.section, e.key, text);
    }
    std::string why;
    if (!KitWriteProfile(g_iniPath, profile, &why))
        std::fprintf(stderr, "hortensio: %s: the settings could not be written (%s); the old file is kept\n", g_iniPath,
                     why.c_str());
}
