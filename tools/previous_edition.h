// A save folder of the previous edition (tag "ZQV"), made from party descriptions, so that the
// save conversion can be tried: tools/convert_source writes one into material/Convert, and the
// tests write their own. Each slot file has the previous layout (roster, inventory, progress
// block and floor states; no progress tables), masked like every slot file; the system data
// file holds the five summaries the conversion screen lists.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/save_files.h"
#include "data/stats.h"
#include "data/unit.h"

namespace previous_edition {

struct Member {
    int unitId;
    int level;
    bool present;
};

struct Save {
    const char* place;                        // CP932, at most 60 bytes
    std::vector<Member> members;              // roster slots from 0
    std::vector<std::pair<int, int>> items;   // item id and count (consumables), in entry order
    int gold = 0;
    int skillPoints = 0;
    int hours = 0, minutes = 0;
    const char* tag = "ZQV";
    size_t fileBytes = kPreviousSlotFileBytes;  // another size makes a damaged file
};

// The blocks of a slot as the previous edition kept them.
inline std::unique_ptr<SaveImage> BuildImage(const Save& save) {
    auto image = std::make_unique<SaveImage>();
    std::memset(image.get(), 0, sizeof(SaveImage));
    for (int k = 0; k < kRosterCount; ++k) {
        UnitRecord& u = image->roster[k];
        CopyUnitDefinition(&u, 0);
        u.nPresent = 0;
        if (k >= static_cast<int>(save.members.size())) continue;
        const Member& m = save.members[static_cast<size_t>(k)];
        CopyUnitDefinition(&u, m.unitId);
        u.nLevel = m.level;
        u.nPresent = m.present ? 1 : 0;
        ApplyWeaponBonus(&u);
    }
    for (int i = 0; i < kInventoryCapacity; ++i) {
        InventoryEntry& e = image->inventory[i];
        e = InventoryEntry{-1, -1, -1, 0, -1, i};
        if (i >= static_cast<int>(save.items.size())) continue;
        const int item = save.items[static_cast<size_t>(i)].first;
        const int kind = GetItemKind(item);
        if (kind == kItemKindNone) continue;
        e.nItem = item;
        e.nCount = kind == kItemKindConsumable ? save.items[static_cast<size_t>(i)].second : 0;
    }
    GeneralBlock& g = image->general;
    std::memcpy(&g, &g_generalBlockTemplate, sizeof g);
    g.nGold = save.gold;
    g.nSkillPoints = save.skillPoints;
    g.nPlayHours = save.hours;
    g.nPlayMinutes = save.minutes;
    std::memset(g.szEditionTag, 0, sizeof g.szEditionTag);
    std::snprintf(g.szEditionTag, sizeof g.szEditionTag, "%s", save.tag);
    return image;
}

// The slot file: the image's first bytes, masked.
inline std::vector<unsigned char> SlotFileBytes(const Save& save) {
    std::unique_ptr<SaveImage> image = BuildImage(save);
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(image.get());
    std::vector<unsigned char> bytes(save.fileBytes, 0);
    std::memcpy(bytes.data(), raw, save.fileBytes < sizeof(SaveImage) ? save.fileBytes : sizeof(SaveImage));
    ApplySaveMask(bytes.data(), bytes.size());
    return bytes;
}

inline SlotHeader Header(const Save& save) {
    SlotHeader h;
    std::memset(&h, 0, sizeof h);
    std::snprintf(h.szPlace, sizeof h.szPlace, "%s", save.place);
    int shown = 0;
    for (const Member& m : save.members) {
        if (!m.present) continue;
        std::snprintf(h.szNames[shown], sizeof h.szNames[shown], "%s", g_unitDefinitions[m.unitId].szName);
        h.nLevels[shown++] = m.level;
    }
    h.nPlayTime[2] = save.minutes;
    h.nPlayTime[3] = save.hours;
    return h;
}

inline bool WriteFile(const std::string& path, const void* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Writes "<folder>/ZQV_MorvenhalSystemData" and one "<folder>/ZQV_MorvenhalSaveData<k>" for each
// save given (slot k = index + 1); an empty slot is left without a file. The folder must exist.
inline bool WriteFolder(const std::string& folder, const std::vector<Save>& saves) {
    SlotHeader headers[kSlotHeaderCount];
    std::memset(headers, 0, sizeof headers);
    bool ok = true;
    for (size_t k = 0; k < saves.size() && k < static_cast<size_t>(kSlotHeaderCount); ++k) {
        if (saves[k].members.empty()) continue;
        headers[k] = Header(saves[k]);
        std::vector<unsigned char> bytes = SlotFileBytes(saves[k]);
        ok &= WriteFile(folder + "/ZQV_MorvenhalSaveData" + std::to_string(k + 1), bytes.data(), bytes.size());
    }
    ok &= WriteFile(folder + "/ZQV_MorvenhalSystemData", headers, sizeof headers);
    return ok;
}

}  // namespace previous_edition
