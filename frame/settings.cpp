#include "frame/settings.h"

#include <cstdio>
#include <cstring>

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
    if (dirLen + nameLen + 1 > sizeof(g_iniPath)) return;  // refused, never cut
    std::memcpy(g_iniPath, workingDirectory, dirLen);
    std::memcpy(g_iniPath + dirLen, kIniName, nameLen + 1);
}

void InitSettings() {
    char dir[260];
    if (KitGetCurrentDirectory(static_cast<int>(sizeof(dir)), dir) == 0) dir[0] = '\0';
    BuildIniPath(dir);
    LoadSettings();
}

void LoadSettings() {
    g_nMusicMidVolume = KitGetProfileInt("Music", "MusicMidVolume", 255, g_iniPath);
    g_nMusicMp3Volume = KitGetProfileInt("Music", "MusicMp3Volume", 100, g_iniPath);
    g_nSoundVolume = KitGetProfileInt("Music", "SoundVolume", 100, g_iniPath);
    g_nAutoMessage = KitGetProfileInt("Config", "AutoMessage", 0, g_iniPath);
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
    for (const Entry& e : entries) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", e.value);
        KitWriteProfileString(e.section, e.key, text, g_iniPath);
    }
}
