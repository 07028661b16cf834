/*
 * Runs the skill list as a small state machine on g_nSkillListState and draws it. From browsing, a
 * decide leads either to a refusal message or through the yes/no question to a raised level and
 * its message; both messages return to browsing. The rows of g_skillList are copies of the
 * record's packed levels and caps, so BuildSkillList has to run for the member before the list is
 * used and again after a level changes. Checks and payment read the record itself, while drawing
 * reads the copies.
 */
#include "menu/status_skills.h"

#include <cstdio>
#include <cstring>

#include "data/general_block.h"
#include "data/packed_digits.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/status_screen.h"

SkillListEntry g_skillList[kSkillCount];
int g_nSkillListState = kSkillListOutside;
int g_nSkillListScroll = 0;
int g_nSkillListCursor = 0;
char g_szSkillMessage[kSkillMessageSize];

namespace {

const int kSkillPips = 16;
const int kRowX = 80, kRowY = 26, kRowStep = 11;
const int kPipX = 112, kPipDy = 3;
const int kNextX = 170;
const int kBoxY = 176;
const int kDescriptionX = 4, kDescriptionY = 184, kDescriptionStep = 14;
const int kArrowX = 144, kArrowUpY = 20, kArrowDownY = 164;
const int kPointsX = 4, kPointsLabelY = 100, kPointsY = 116;
const int kBoxAlpha = 128;

bool Pressed(int button) { return g_nButtonPressed[button] != 0; }

bool RowUsed(int row) { return row >= 0 && row < kSkillCount && g_skillList[row].nUsed != 0; }

// Counts up to the first empty row, which works because BuildSkillList fills rows from 0 without
// gaps. A full list ends at kSkillCount, where RowUsed turns false.
int UsedRows() {
    int n = 0;
    while (RowUsed(n)) ++n;
    return n;
}

int Level(const UnitRecord& u, int skill) { return GetPackedValue(u.nSkillLevels, skill); }
int Cap(const UnitRecord& u, int skill) { return GetPackedValue(u.nSkillCaps, skill); }

int BaseCost(int skill) { return skill >= 0 && skill < kSkillCount ? g_skillTable[skill].nLevelUpCost : 0; }

// The Skill Points the next level of the skill costs the member shown.
int NextCost(int skill) {
    const UnitRecord& u = StatusMember();
    return ComputeSkillCost(BaseCost(skill), Level(u, skill), Cap(u, skill));
}

void SetMessage(const char* text) { std::snprintf(g_szSkillMessage, sizeof g_szSkillMessage, "%s", text); }

void Refuse(const char* text) {
    PlaySe(kSeBuzzer);
    SetMessage(text);
    g_nSkillListState = kSkillListMessage;
}

// ---- Update -----------------------------------------------------------------------------------

void CursorDown() {
    if (!RowUsed(g_nSkillListCursor + 1)) return;
    PlaySe(kSeTick);
    ++g_nSkillListCursor;
    // The window follows by one row when the cursor leaves its foot: with scroll 0, going from row
    // 11 to 12 meets 12 >= 0 + 12, so rows 1 to 12 are shown.
    if (g_nSkillListCursor >= g_nSkillListScroll + kSkillListRows) ++g_nSkillListScroll;
}

void CursorUp() {
    if (g_nSkillListCursor <= 0 || !RowUsed(g_nSkillListCursor - 1)) return;
    PlaySe(kSeTick);
    --g_nSkillListCursor;
    if (g_nSkillListScroll > 0 && g_nSkillListCursor < g_nSkillListScroll) --g_nSkillListScroll;
}

void Decide() {
    const int skill = GetSkillListId(g_nSkillListCursor);
    const UnitRecord& u = StatusMember();
    if (Level(u, skill) >= Cap(u, skill)) {
        Refuse("既に技術のＬＶは最大値です");
    } else if (g_generalBlock.nSkillPoints < NextCost(skill)) {
        Refuse("技術習得に必要なSkill Pointが不足しています");
    } else {
        PlaySe(kSeDecide);
        // The success text is written before the question; it stays unseen until Answer switches
        // to kSkillListMessage.
        std::snprintf(g_szSkillMessage, sizeof g_szSkillMessage, "%sのＬＶが 1 上昇しました",
                      g_skillTable[skill].szName);
        // StepStatusAnswer tells the first frame after a yes by this counter, so it has to start
        // from 0.
        g_nStatusCounter = 0;
        AskStatusQuestion(kSkillQuestion);
        g_nSkillListState = kSkillListQuestion;
    }
}

void Browse() {
    if (IsDirDown(g_nDirection)) {
        CursorDown();
    } else if (IsDirUp(g_nDirection)) {
        CursorUp();
    } else if (Pressed(kButtonDecide)) {
        Decide();
    } else if (Pressed(kButtonCancel)) {
        PlaySe(kSeCancel);
        g_nStatusState = kStatusBrowse;
        g_nSkillListState = kSkillListOutside;
        g_nSkillListScroll = 0;
        g_nSkillListCursor = 0;
    }
}

void Answer() {
    // -1 asks for no start sound, as kSeSkillUp is played below. The first frame after a yes gives
    // kAnswerYesBegins and returns here; the level rises on the next one.
    const StatusAnswer answer = StepStatusAnswer(-1);
    if (answer == kAnswerNo) g_nSkillListState = kSkillListBrowse;
    if (answer != kAnswerYes) return;
    const int skill = GetSkillListId(g_nSkillListCursor);
    UnitRecord& u = StatusMember();
    // Taken before the raise: NextCost reads the level from the record, so afterwards the price
    // would already be one base cost higher.
    const int cost = NextCost(skill);
    // Paid only when the level really rises: a field already at its limit keeps the points.
    if (skill >= 0 && g_generalBlock.nSkillPoints >= cost && RaisePackedValue(u.nSkillLevels, skill)) {
        g_generalBlock.nSkillPoints -= cost;
    }
    PlaySe(kSeSkillUp);
    g_nStatusCounter = 0;
    g_nSkillListState = kSkillListMessage;
    // Refreshes the copied levels, or the pips and the NEXT price would still show the old one.
    BuildSkillList(g_nStatusMember);
}

// ---- Draw -------------------------------------------------------------------------------------

void DrawPips(int y, int level, int cap) {
    // Level 3 with cap 5 gives filled pips at x 112, 115 and 118, then empty ones at 121 and 124,
    // and nothing further.
    for (int k = 0; k < kSkillPips; ++k) {
        if (level > k) {
            DrawRegion(kPipX + 3 * k, y + kPipDy, kRegionPipSkill);
        } else if (cap > k) {
            DrawRegion(kPipX + 3 * k, y + kPipDy, kRegionPipEmpty);
        }
    }
}

void DrawDescription(int skill) {
    if (skill < 0 || skill >= kSkillCount) return;
    for (int j = 0; j < kSkillTextLines; ++j)
        DrawShadowedText(g_nFont10b, kDescriptionX, kDescriptionY + kDescriptionStep * j, g_skillTable[skill].szText[j],
                         255, 255, 255);
}

}  // namespace

void ResetSkillListState() {
    ClearSkillList();
    g_nSkillListState = kSkillListOutside;
    g_nSkillListScroll = 0;
    g_nSkillListCursor = 0;
    std::memset(g_szSkillMessage, 0, sizeof g_szSkillMessage);
}

void ClearSkillList() {
    for (SkillListEntry& e : g_skillList) e = SkillListEntry{-1, -1, -1, 0};
}

void BuildSkillList(int member) {
    ClearSkillList();
    if (member < 0 || member >= kRosterCount) return;
    const UnitRecord& u = g_roster[member];
    int n = 0;
    for (int s = 0; s < kSkillCount; ++s) {
        const int cap = Cap(u, s);
        const int level = Level(u, s);
        // A skill with a level but no cap is listed too. Each id adds at most one row, so n stays
        // within g_skillList.
        if (cap >= 1 || level >= 1) g_skillList[n++] = SkillListEntry{s, cap, level, 1};
    }
}

int GetSkillListId(int row) { return RowUsed(row) ? g_skillList[row].nSkill : -1; }

// With a base cost of 100, level 3 and cap 10 give (3 + 16 - 10) * 100 = 900, and the level after
// that costs 1000. With cap 16 the same step costs 300, and the first level is free.
int ComputeSkillCost(int baseCost, int level, int cap) { return (level + 16 - cap) * baseCost; }

void UpdateSkillList() {
    switch (g_nSkillListState) {
        case kSkillListOutside:
            g_nSkillListState = kSkillListBrowse;
            g_nSkillListScroll = 0;
            g_nSkillListCursor = 0;
            break;
        case kSkillListBrowse: Browse(); break;
        case kSkillListMessage:
            if (Pressed(kButtonDecide) || Pressed(kButtonCancel)) {
                PlaySe(kSeDecide);
                g_nSkillListState = kSkillListBrowse;
            }
            break;
        case kSkillListQuestion: Answer(); break;
        default: break;
    }
}

void DrawSkillPanel() {
    DrawMemberName();
    DrawMemberFace();
    DrawMemberList(MenuCell(2));
    // Under a message or the question there is no highlighted row, panel or description, which
    // leaves the foot of the screen free for the message.
    const bool browsing = g_nSkillListState == kSkillListBrowse;
    if (browsing) {
        DrawRegionBlend(0, kBoxY, kRegionMessagePanelFill, 1, kBoxAlpha);
        DrawRegion(0, kBoxY, kRegionMessagePanelFrame);
    }
    for (int r = g_nSkillListScroll; r < g_nSkillListScroll + kSkillListRows && RowUsed(r); ++r) {
        const SkillListEntry& e = g_skillList[r];
        const int y = kRowY + kRowStep * (r - g_nSkillListScroll);
        const bool onCursor = browsing && r == g_nSkillListCursor;
        const char* name = e.nSkill >= 0 && e.nSkill < kSkillCount ? g_skillTable[e.nSkill].szName : "";
        StatusText(kRowX, y, onCursor ? kTextCyan : kTextWhite, "%s", name);
        if (e.nLevel < e.nCap)
            StatusText(kNextX, y, kTextWhite, "NEXT%6d", ComputeSkillCost(BaseCost(e.nSkill), e.nLevel, e.nCap));
        DrawPips(y, e.nLevel, e.nCap);
        if (onCursor) DrawDescription(e.nSkill);
    }
    if (g_nSkillListScroll > 0) StatusText(kArrowX, kArrowUpY, kTextWhite, "%s", "↑");
    const int rows = UsedRows();
    // Goes by the cursor, not the scroll: with 14 rows the arrow stays until the cursor stands on
    // row 13.
    if (rows > kSkillListRows && g_nSkillListCursor < rows - 1) StatusText(kArrowX, kArrowDownY, kTextWhite, "%s", "↓");
    StatusText(kPointsX, kPointsLabelY, kTextWhite, "%s", "Skill Point");
    StatusText(kPointsX, kPointsY, kTextWhite, "%10d", g_generalBlock.nSkillPoints);
    // The refusal or the new level: in the panel below the list (where the description stood),
    // so no row of the list is hidden or cut.
    if (g_nSkillListState == kSkillListMessage) DrawStatusMessageInPanel(g_szSkillMessage);
}
