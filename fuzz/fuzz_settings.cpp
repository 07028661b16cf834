// Feeds arbitrary bytes to the settings reader as the text of "Vrax.ini": the four settings
// are read, changed and written back the way the game does it, and the written text read
// again must give back exactly the values written, whatever else the file held.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(kKitMaxProfileBytes)) return 0;
    KitProfile profile;
    KitParseProfile(reinterpret_cast<const char*>(data), size, &profile);
    struct Key {
        const char* section;
        const char* key;
        int defaultValue;
    };
    static const Key kKeys[] = {
        {"Music", "MusicMidVolume", 255}, {"Music", "MusicMp3Volume", 100},
        {"Music", "SoundVolume", 100}, {"Config", "AutoMessage", 0},
    };
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const Key& k = kKeys[i];
        // Each new value differs from what was read, so a write that went nowhere shows.
        values[i] = KitProfileGetInt(profile, k.section, k.key, k.defaultValue) ^ (0x5A5A + i);
        char text[16];
        std::snprintf(text, sizeof text, "%d", values[i]);
        KitProfileSetString(&profile, k.section, k.key, text);
    }
    const std::string written = KitProfileText(profile);
    KitProfile again;
    KitParseProfile(written.data(), written.size(), &again);
    for (int i = 0; i < 4; ++i) {
        if (KitProfileGetInt(again, kKeys[i].section, kKeys[i].key, -1) != values[i]) std::abort();
    }
    return 0;
}
