#include "content/text_fit.h"

#include <cstdio>
#include <cstring>

#include "content/facilities.h"
#include "content/script_check.h"
#include "content/script_words.h"
#include "data/inventory.h"
#include "data/unit.h"
#include "event/event_record.h"
#include "event/story_window.h"
#include "frame/sheet_regions.h"
#include "frame/startup.h"

namespace {

const int kScreenWidth = 320;
const int kStoryFacePixels = 7;  // a byte of the 14-pixel face
const int kMenuFacePixels = 5;   // a byte of the 10-pixel face
const int kRubyPairPixels = 10;  // a two-byte ruby character
const int kFrame = 4;            // the brass frame of a panel
const int kShadow = 1;           // texts are drawn over a black copy one pixel to the right

int Length(const char* text) { return static_cast<int>(std::strlen(text)); }
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// A line at x in a face of `pixels` a byte shows whole when it ends inside `right`.
bool EndsInside(int x, const char* text, int pixels, int right) {
    return x >= 0 && x + Length(text) * pixels + kShadow <= right;
}

bool PageLineFits(const char* text) {
    char source[kMessageLineBytes] = {};
    std::strncpy(source, text, kMessageLineBytes - 1);
    char base[kStoryWorkBytes], ruby[kStoryWorkBytes];
    SplitRubyText(source, base, ruby);
    if (!EndsInside(6, base, kStoryFacePixels, kScreenWidth)) return false;
    // Ruby is drawn two bytes at a time, 8 pixels a byte from x 6.
    for (int i = 0; ruby[i] != '\0'; i += 2) {
        bool blank = ruby[i] == ' ' && (ruby[i + 1] == ' ' || ruby[i + 1] == '\0');
        if (!blank && 6 + 8 * i + kRubyPairPixels + kShadow > kScreenWidth) return false;
        if (ruby[i + 1] == '\0') break;
    }
    return true;
}

}  // namespace

bool TextFits(int place, const char* text) {
    switch (place) {
        case kPlaceWindow: return EndsInside(8, text, kStoryFacePixels, kScreenWidth);
        case kPlaceCaption:
            return EndsInside(FloorDiv(44 - Length(text), 2) * 6, text, kStoryFacePixels, kScreenWidth);
        case kPlacePage: return PageLineFits(text);
        // The panels stand at x 2 (the town select's at x 0); their frame is 4 pixels wide.
        case kPlaceMenuNarrow: return EndsInside(8, text, kMenuFacePixels, 2 + kRegionListPanelFill.Width() - kFrame);
        case kPlaceMenuWide: return EndsInside(8, text, kMenuFacePixels, 2 + kRegionWidePanelFill.Width() - kFrame);
        case kPlaceHubList: return EndsInside(8, text, kMenuFacePixels, 2 + kRegionListPanelFill.Width() - kFrame);
        case kPlaceTownList: return EndsInside(8, text, kMenuFacePixels, kRegionListPanelFill.Width() - kFrame);
        case kPlaceHubDescription: return EndsInside(8, text, kMenuFacePixels, kScreenWidth - kFrame);
        case kPlaceBonus: {
            int x = (64 - Length(text)) / 2 * 5;
            return EndsInside(x < 0 ? 0 : x, text, kMenuFacePixels, kScreenWidth);
        }
        case kPlaceLoadingTip: return EndsInside(16, text, kMenuFacePixels, kScreenWidth);
        default: return false;
    }
}

namespace {

const char* const kPlaceNames[] = {"window text", "caption", "ten-line page", "narrow menu",
                                   "wide menu",   "hub list", "town list",    "hub description",
                                   "bonus line",  "loading tip"};

// How the messages are shown besides their kind: the menus and roulettes that name them, the
// answer lists of the name entry (never shown), and the keys of locked chests.
struct MessageUses {
    int place[kMessageCount];  // -1: by its kind
    bool hidden[kMessageCount];
    int key[kMessageCount];    // the key item whose name fills "＠＠＠", 0 none
};

bool IsMessageId(int id) { return id >= 0 && id < kMessageCount; }

int MenuLineCount(int message) {
    int n = 0;
    while (n < kMessageLines && g_messages[message].szLines[n][0] != '\0') ++n;
    return n;
}

void NoteUse(const int* command, void* context) {
    MessageUses& uses = *static_cast<MessageUses*>(context);
    int message = command[1];
    switch (command[0]) {
        case kDestinationMenu: {
            if (!IsMessageId(message)) return;
            // The menu is wide when a line is longer than 22 bytes or it has ten lines.
            bool wide = MenuLineCount(message) == kMessageLines;
            for (int i = 0; i < kMessageLines; ++i)
                if (Length(g_messages[message].szLines[i]) > 22) wide = true;
            uses.place[message] = wide ? kPlaceMenuWide : kPlaceMenuNarrow;
            return;
        }
        case kRoulette:
            if (IsMessageId(message)) uses.place[message] = kPlaceCaption;
            return;
        case kNameEntry:
            if (IsMessageId(message)) uses.hidden[message] = true;
            return;
        case kLockedChest:
            // The key question: its first line names the key.
            if (IsMessageId(command[6])) uses.key[command[6]] = command[1];
            return;
        default:
            return;
    }
}

void CollectUses(MessageUses& uses) {
    for (int i = 0; i < kMessageCount; ++i) {
        uses.place[i] = -1;
        uses.hidden[i] = false;
        uses.key[i] = 0;
    }
    auto walk = [&uses](const EventRecord& r, int host) {
        int script[kScriptWords];
        std::memcpy(script, r.nScript, sizeof script);
        if (host == kScriptHostMap && r.nKind == 4) script[kScriptPageWords - 1] = 0;  // its item
        VisitScriptCommands(script, host, NoteUse, &uses);
    };
    for (int m = 0; m < kMapCount; ++m) {
        for (const EventRecord& r : g_objectBanks[m]) walk(r, kScriptHostMap);
        for (const EventRecord& r : g_floorStates[m]) walk(r, kScriptHostMap);
    }
    for (int b = 0; b < kSceneBanks; ++b)
        for (const EventRecord& r : g_sceneEvents[b]) walk(r, kScriptHostScene);
}

const char* LongestItemName() {
    const char* longest = "";
    for (const ItemRecord& item : g_itemTable)
        if (item.nKind != kItemKindNone && Length(item.szName) > Length(longest)) longest = item.szName;
    return longest;
}

struct Report {
    char* text;
    int size;
    int used;
    int faults;
    void Add(const char* what, int place, const char* line) {
        ++faults;
        if (!text || used >= size) return;
        int n = std::snprintf(text + used, static_cast<size_t>(size - used), "%s (%d bytes) does not fit the %s\n",
                              what, Length(line), kPlaceNames[place]);
        if (n > 0) used += n;
    }
};

// The line as the window builds it, every token replaced by the name; measured whole, even
// where the window would cut it at 48 bytes.
void Filled(char (&out)[160], const char* line, const char* token, const char* name) {
    std::snprintf(out, sizeof out, "%s", line);
    if (!token || !name) return;
    size_t tokenLength = std::strlen(token), nameLength = std::strlen(name);
    for (char* at = std::strstr(out, token); at; at = std::strstr(at + nameLength, token)) {
        char rest[160];
        std::snprintf(rest, sizeof rest, "%s", at + tokenLength);
        size_t head = static_cast<size_t>(at - out);
        std::snprintf(at, sizeof out - head, "%s%s", name, rest);
        if (head + nameLength >= sizeof out - 1) break;
    }
}

void CheckMessages(Report& report) {
    static MessageUses uses;
    CollectUses(uses);
    const char* partner = g_unitDefinitions[kPartnerUnitId].szName;
    const char* item = LongestItemName();
    for (int id = 0; id < kMessageCount; ++id) {
        const MessageRecord& m = g_messages[id];
        if (uses.hidden[id]) continue;
        int place = uses.place[id];
        if (place < 0) place = m.nKind == 1 ? kPlaceCaption : m.nKind == 2 ? kPlacePage : kPlaceWindow;
        if (id >= kFirstLoadingTipMessage && id < kFirstLoadingTipMessage + kLoadingTipCount) place = kPlaceLoadingTip;
        for (int i = 0; i < kMessageLines; ++i) {
            char line[kMessageLineBytes] = {};
            std::memcpy(line, m.szLines[i], kMessageLineBytes - 1);
            if (line[0] == '\0') continue;
            char shown[160];
            Filled(shown, line, nullptr, nullptr);
            if (m.nKind == 9) Filled(shown, line, "＃＃＃", partner);
            if (m.nKind == 10 && i == 0) std::snprintf(shown, sizeof shown, "%s%s", item, line);
            if (uses.key[id] > 0 && uses.key[id] < kItemCount && i == 0)
                Filled(shown, line, "＠＠＠", g_itemTable[uses.key[id]].szName);
            if (TextFits(place, shown)) continue;
            char what[64];
            std::snprintf(what, sizeof what, "message %d line %d", id, i);
            report.Add(what, place, shown);
        }
    }
}

void CheckFacilities(Report& report) {
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    for (int id = 1; id < kFacilityCount; ++id) {
        const FacilityRecord& f = table[id];
        char what[64];
        std::snprintf(what, sizeof what, "facility %d name", id);
        int list = f.nCategory == kFacilityTown ? kPlaceTownList : kPlaceHubList;
        if (!TextFits(list, f.szName)) report.Add(what, list, f.szName);
        char bonus[128];
        std::snprintf(bonus, sizeof bonus, "特典『%s』が開放されました。", f.szName);
        if (!TextFits(kPlaceBonus, bonus)) report.Add(what, kPlaceBonus, bonus);
        for (int k = 0; k < 3; ++k) {
            if (TextFits(kPlaceHubDescription, f.szDescription[k])) continue;
            std::snprintf(what, sizeof what, "facility %d description %d", id, k);
            report.Add(what, kPlaceHubDescription, f.szDescription[k]);
        }
    }
}

}  // namespace

int CheckTextFit(char* report, int reportSize) {
    if (report && reportSize > 0) report[0] = '\0';
    Report r{report, reportSize, 0, 0};
    CheckMessages(r);
    CheckFacilities(r);
    return r.faults;
}
