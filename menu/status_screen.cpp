/*
 * Drives the whole status screen: it steps the state in g_nStatusState, moves through members and
 * tabs, and draws the panel of the current tab. UpdateStatusScreen handles entry, browsing and the
 * level-up display itself and hands the equipment, weapon, skill and special states to their own
 * update functions, while DrawStatusScreen chooses by tab and state. The helpers for text,
 * messages and yes/no questions can be called from those tabs too, and g_nStatusMember tells them
 * whom to show. States that bring the screen into view set g_nFadeInRequest, and the other states
 * wait until it is cleared.
 */
#include "menu/status_screen.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/stats.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/camp_menu.h"
#include "menu/status_equip.h"
#include "menu/status_skills.h"
#include "menu/status_specials.h"
#include "menu/status_weapon.h"

// With kStatusEnter the first update runs Enter, which sets up the member, the tab and the skill
// list.
int g_nStatusState = kStatusEnter;
short g_nStatusTab = kStatusTabAbility;
short g_nStatusMember = 0;
int g_nStatusMemberTop = 0;
// Two users share this: ShowLevelUp counts updates in it, and StepStatusAnswer reads 0 as a yes
// that has not begun yet.
int g_nStatusCounter = 0;
int g_nSpecialActor = 0;


// The order is that of the stat indices in nBase and nBonus. HP and SP come last so that the
// ability panel can loop over the first 11 alone.
const char* const g_statLabels[kStatCount] = {"力", "体力", "魔力", "魔法耐性", "精神力", "速さ", "命中",
                                          "回避", "知識", "技", "運", "HP", "SP"};
const char* const g_raceNames[kRaceCount] = {"人間", "妖魔", "魔族", "機械", "不死", "不明"};

// An unknown race number gives an empty name, so the result can be printed without a test.
const char* RaceName(int race) { return race >= 0 && race < kRaceCount ? g_raceNames[race] : ""; }
// Ordered from worst to best by condition tier; kConditionTierColors is read with the same index
// and must keep the same order.
const char* const g_conditionTierNames[9] = {"即倒寸前", "風邪", "不調", "やや不調", "普通",
                                         "良好", "好調", "絶好調", "トランス"};
const char* const g_attackMeansNames[2] = {"物理", "魔法"};
const char* const g_elementNames[kElementCount] = {"火", "水", "風", "土", "雷", "光", "闇", "無"};

namespace {

const TextColor kConditionTierColors[9] = {
    {255, 0, 0}, {255, 50, 50}, {255, 100, 100}, {255, 150, 150}, {255, 255, 255},
    {100, 255, 200}, {50, 255, 200}, {0, 255, 255}, {255, 255, 0},
};
// The level-up display blinks its gains through three colours (menu animation 6).
const TextColor kLevelUpColors[3] = {{255, 255, 255}, {255, 0, 255}, {255, 255, 0}};

// A label of two full-width characters and the full-width space after it take six columns; at 5
// pixels each that makes 30, the cursor's kTabStep.
const char kTabRowFormat[] = "%s　%s　%s　%s　%s　%s";
const char* const kTabLabels[6] = {"能力", "技術", "特異", "装備", "＊＊", "＊＊"};

// Where things stand on the screen (the coloured text; the shadow is one pixel right and below).
const int kTabRowX = 130, kTabRowY = 4;
const int kTabCursorX = 125, kTabCursorY = 1, kTabStep = 30;
const int kNameX = 4, kNameY = 2;
const int kFaceX = 4, kFaceY = 26, kFaceSize = 64;
const int kListX = 230, kListY = 26, kListStep = 16;
const int kListCursorX = 227, kListCursorY = 25;
const int kStatLabelX = 128, kStatValueX = 168, kStatY = 26, kStatStep = 16;
const int kAttributeX = 88, kAttributeGradeX = 101, kAttributeY = 35, kAttributeStep = 10;
const int kMessageY = 110;
const int kMessageColumns = 64, kMessageCharWidth = 5;
// The message panel at the foot of the screen (the story window's panel), its text on the
// panel's middle line.
const int kMessagePanelY = 176, kMessagePanelTextY = 202, kMessagePanelAlpha = 128;
const int kShownStats = 11;  // 力 .. 運; HP and SP have lines of their own

const TextColor kMessageColor{255, 100, 100};
const TextColor kMessageShadow{100, 0, 0};

bool Pressed(int button) { return g_nButtonPressed[button] != 0; }

// Roster rows are taken as filled from the front: an nId of 0 ends both the cursor's travel and
// the drawn list.
bool HoldsUnit(int row) { return row >= 0 && row < kRosterCount && g_roster[row].nId != 0; }

const WeaponRecord* WeaponOf(const UnitRecord& u) {
    if (u.nWeapon < 0 || u.nWeapon >= kWeaponCount) return nullptr;
    return &g_weaponTable[u.nWeapon];
}

TextColor LevelUpColor() {
    const int cell = MenuCell(6);
    // A cell outside the three colours falls back to the first, white.
    return kLevelUpColors[cell >= 0 && cell < 3 ? cell : 0];
}

bool ShowingLevelUp() { return g_nStatusState == kStatusLevelUpShow; }

// Member index of the battle result's gains: the party slot, or none.
const int* LevelUpGains() {
    const int m = g_nStatusMember;
    // Only party slots have gains; a roster row beyond them gets nullptr, which Gain turns into 0.
    return m >= 0 && m < kPartySize ? g_levelUpGains[m] : nullptr;
}

int Gain(int stat) {
    const int* gains = LevelUpGains();
    return gains ? gains[stat] : 0;
}

// ---- Update -----------------------------------------------------------------------------------

void Enter() {
    g_nStatusMember = 0;
    g_nStatusMemberTop = 0;
    g_nFadeInRequest = 1;
    // The equipment tab is the one tab a fresh entry keeps; from the others the screen starts on
    // 能力.
    if (g_nStatusTab != kStatusTabEquipment) g_nStatusTab = kStatusTabAbility;
    g_nStatusState = kStatusBrowse;
    BuildSkillList(0);
}

// The skill list follows the member while the 技術 tab shows.
void MemberChanged() {
    // On other tabs nothing is built here; Browse builds the list when the tab cursor comes to 技術.
    if (g_nStatusTab == kStatusTabSkills) BuildSkillList(g_nStatusMember);
}

void MemberDown() {
    // Looking one row ahead covers both an empty row and the end of the roster.
    if (!HoldsUnit(g_nStatusMember + 1)) return;
    PlaySe(kSeTick);
    ++g_nStatusMember;
    // The member moves by one, so scrolling by one is enough: with the top at 0, a step to row
    // kStatusListRows makes the top 1.
    if (g_nStatusMember >= g_nStatusMemberTop + kStatusListRows) ++g_nStatusMemberTop;
    MemberChanged();
}

void MemberUp() {
    if (g_nStatusMember < 1 || !HoldsUnit(g_nStatusMember - 1)) return;
    PlaySe(kSeTick);
    --g_nStatusMember;
    if (g_nStatusMemberTop > 0 && g_nStatusMember < g_nStatusMemberTop) --g_nStatusMemberTop;
    MemberChanged();
}

void OpenTab() {
    switch (g_nStatusTab) {
        case kStatusTabSkills:
            PlaySe(kSeDecide);
            g_nStatusState = kStatusSkills;
            break;
        case kStatusTabSpecials:
            PlaySe(kSeDecide);
            g_nStatusState = kStatusSpecialList;
            break;
        case kStatusTabEquipment:
            PlaySe(kSeDecide);
            g_nStatusState = kStatusEquipSlot;
            // Forced, because the slot's kind may be the same as at the last visit while items or
            // wearers have changed since. A forced build also keeps the page.
            BuildEquipList(1);
            break;
        default:
            break;
    }
}

void Browse() {
    // One input acts per update: up or down goes before decide, decide before cancel, and the tab
    // cursor moves only when none of these is given.
    if (IsDirDown(g_nDirection)) {
        MemberDown();
    } else if (IsDirUp(g_nDirection)) {
        MemberUp();
    } else if (Pressed(kButtonDecide)) {
        OpenTab();
    } else if (Pressed(kButtonCancel)) {
        PlaySe(kSeCancel);
        // Set on the way out so that the next visit begins with Enter.
        g_nStatusState = kStatusEnter;
        FadeToScreen(kScreenStatus, kScreenCampMenu);
        g_nStatusTab = kStatusTabAbility;
    } else {
        g_nStatusTab = static_cast<short>(MoveCursorHorizontal(g_nStatusTab, 0, kStatusTabLast, kSeCursor));
        // The direction test keeps the skill list from being rebuilt on every idle update while
        // the 技術 tab shows.
        if ((IsDirLeft(g_nDirection) || IsDirRight(g_nDirection)) && g_nStatusTab == kStatusTabSkills)
            BuildSkillList(g_nStatusMember);
    }
}

void ShowLevelUp() {
    ++g_nStatusCounter;
    // Decide is ignored until kLevelUpDecideFrom, so an early press does not skip the gains;
    // without a press the display closes at kLevelUpDisplayEnd.
    if (g_nStatusCounter >= kLevelUpDisplayEnd || (Pressed(kButtonDecide) && g_nStatusCounter >= kLevelUpDecideFrom)) {
        SwitchToScreen(kScreenStatus, kScreenBattleResult);
        // State and counter go back to their starting values for the next visit, and
        // g_nResultState tells the battle result where to go on.
        g_nStatusState = kStatusEnter;
        g_nStatusCounter = 0;
        g_nResultState = kResultLevelUps;
    }
}

// ---- Draw -------------------------------------------------------------------------------------

void DrawTabRow() {
    char row[64];
    std::snprintf(row, sizeof row, kTabRowFormat, kTabLabels[0], kTabLabels[1], kTabLabels[2], kTabLabels[3],
                  kTabLabels[4], kTabLabels[5]);
    StatusText(kTabRowX, kTabRowY, kTextWhite, "%s", row);
}

void DrawTabCursor() {
    // Tab 3 puts the cursor at 125 + 30 * 3 = 215. Its animation cells lie side by side in the
    // sheet, one cursor width apart.
    DrawRegion(kTabCursorX + kTabStep * g_nStatusTab, kTabCursorY,
               Shifted(kRegionTabCursor, kRegionTabCursor.Width() * MenuCell(2), 0));
}

bool DrawsTabRow() {
    switch (g_nStatusState) {
        // These states draw without the tab row; DrawsTabCursor asks this function, so the cursor
        // goes with it.
        case kStatusWeapon: case kStatusSpecialList: case kStatusSpecialChoice: return false;
        default: return true;
    }
}

bool DrawsTabCursor() {
    switch (g_nStatusState) {
        // The row stays visible here but the cursor does not, since the tab cannot be changed in
        // these states.
        case kStatusEquipSlot: case kStatusEquipList: case kStatusEquipMessage:
        case kStatusLevelUp: case kStatusLevelUpShow:
            return false;
        default:
            return DrawsTabRow();
    }
}

}  // namespace

// ---- Shared pieces ----------------------------------------------------------------------------

UnitRecord& StatusMember() {
    // A bad index falls back to row 0, so the reference points into g_roster, which DrawMemberFace
    // relies on. Writes through it change the roster itself.
    int m = g_nStatusMember;
    if (m < 0 || m >= kRosterCount) m = 0;
    return g_roster[m];
}

void StatusText(int x, int y, TextColor color, const char* format, ...) {
    // Longer text is cut to 127 bytes and the terminator. Names must be passed as arguments of
    // "%s", since a % in a format string is read as a conversion.
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DrawShadowedText(g_nFont10, x, y, text, color.r, color.g, color.b);
}

void DrawMemberName() {
    DrawShadowedText(g_nFont10b, kNameX, kNameY, StatusMember().szName, 255, 255, 255);
}

void DrawStatusMessage(const char* text, int x) {
    DrawRegion(0, kMessageY, kRegionMessageStrip);
    if (x < 0) {
        // A negative x asks for centring: a text of 40 bytes leaves 24 columns, half of that is
        // 12, and 12 * 5 gives x 60. strlen counts bytes, which match columns only where a
        // full-width character takes two.
        x = (kMessageColumns - static_cast<int>(std::strlen(text))) / 2 * kMessageCharWidth;
        // Text wider than 64 columns starts at the left edge.
        if (x < 0) x = 0;
    }
    // The shadow goes first so that the text covers it.
    DrawText(g_nFont10, x + 1, kMessageY + 1, text, kMessageShadow.r, kMessageShadow.g, kMessageShadow.b);
    DrawText(g_nFont10, x, kMessageY, text, kMessageColor.r, kMessageColor.g, kMessageColor.b);
}

void DrawStatusMessageInPanel(const char* text) {
    // Fill, frame and text are drawn in this order because each lies over the one before.
    DrawRegionBlend(0, kMessagePanelY, kRegionMessagePanelFill, 1, kMessagePanelAlpha);
    DrawRegion(0, kMessagePanelY, kRegionMessagePanelFrame);
    int x = (kMessageColumns - static_cast<int>(std::strlen(text))) / 2 * kMessageCharWidth;
    if (x < 0) x = 0;
    DrawText(g_nFont10, x + 1, kMessagePanelTextY + 1, text, kMessageShadow.r, kMessageShadow.g, kMessageShadow.b);
    DrawText(g_nFont10, x, kMessagePanelTextY, text, kMessageColor.r, kMessageColor.g, kMessageColor.b);
}

void AskStatusQuestion(int message) {
    // The question runs in the story window; StatusQuestionOpen watches the active flag set here
    // to learn when that window has closed.
    g_nDirectMessage = 1;
    g_nDirectMessageId = message;
    g_nScreenActive[kScreenStoryWindow] = 1;
}

bool StatusQuestionOpen() { return g_nScreenActive[kScreenStoryWindow] != 0; }

StatusAnswer StepStatusAnswer(int startSe) {
    // Meant to be called on each update after AskStatusQuestion: it gives kAnswerWaiting while the
    // window is open, then either kAnswerNo, or kAnswerYesBegins once and kAnswerYes after that.
    if (StatusQuestionOpen()) return kAnswerWaiting;
    if (g_nYesNoCursor != 0) {
        PlaySe(kSeCancel);
        g_nStatusCounter = 0;
        return kAnswerNo;
    }
    // The counter must be 0 when the question closes, or kAnswerYesBegins is skipped. A yes leaves
    // it at 1, so the caller has to put it back to 0 when the action is over.
    if (g_nStatusCounter == 0) {
        // A negative startSe means no sound.
        if (startSe >= 0) PlaySe(startSe);
        g_nStatusCounter = 1;
        return kAnswerYesBegins;
    }
    return kAnswerYes;
}

int MenuCell(int n) {
    if (n < 0 || n >= kMenuAnimationCount) return 0;
    const int cell = g_menuAnimations[n].cell;
    // A negative cell would shift the source region the wrong way, so it counts as cell 0, as an
    // unknown animation number does.
    return cell < 0 ? 0 : cell;
}

int ComputeAttackPower(int strength, int strengthBonus, int magic, int magicBonus, int means) {
    // Means 0 adds the strength pair, for example 30 + 5 = 35, and means 1 the magic pair. Other
    // values, such as the -1 passed for a member without a weapon, give 0.
    if (means == 0) return strength + strengthBonus;
    if (means == 1) return magic + magicBonus;
    return 0;
}

void DrawMemberList(int cell) {
    for (int r = g_nStatusMemberTop; r < g_nStatusMemberTop + kStatusListRows; ++r) {
        // The first empty row ends the list, even when the window has lines left.
        if (!HoldsUnit(r)) break;
        const UnitRecord& u = g_roster[r];
        StatusText(kListX, kListY + kListStep * (r - g_nStatusMemberTop), u.nPresent == 1 ? kTextWhite : kTextGrey,
                   "%s", u.szName);
    }
    DrawRegion(kListCursorX, kListCursorY + kListStep * (g_nStatusMember - g_nStatusMemberTop),
               Shifted(kRegionMemberCursor, 96 * cell, 0));
}

void DrawMemberFace() {
    // The roster row is worked out below from this reference's address, so it carries
    // StatusMember's fallback to row 0, which g_nStatusMember itself does not.
    const UnitRecord& u = StatusMember();
    // The made hero's own portrait picture wins over the face cell, as on every screen that shows
    // a member's face (the camp menu, the battle result).
    const int portrait = GetPortraitIndex(static_cast<int>(&u - g_roster));
    if (portrait >= 0) {
        DrawPortrait(portrait, kFaceX, kFaceY);
        return;
    }
    DrawRegion(kFaceX, kFaceY,
               SheetRegion{kSheetFace, {u.nPortraitX, u.nPortraitY, u.nPortraitX + kFaceSize, u.nPortraitY + kFaceSize}});
}

void DrawLevelLine() {
    const UnitRecord& u = StatusMember();
    if (ShowingLevelUp()) {
        // "UP" and two spaces take the same four columns as the blanks in the plain format, so the
        // number does not move.
        StatusText(6, 94, LevelUpColor(), "%sUP  %3d", "LV", u.nLevel);
    } else {
        StatusText(6, 94, kTextWhite, "%s    %3d", "LV", u.nLevel);
    }
}

void DrawRaceLine() {
    const UnitRecord& u = StatusMember();
    const char* race = RaceName(u.nRace);
    StatusText(6, 104, kTextWhite, "%s %s", "種別", race);
}

void DrawJobLine() { StatusText(4, 134, kTextWhite, "%s %s", "職業", StatusMember().szJob); }

void DrawConditionLine() {
    // The tier indexes two tables of nine without a test here, so it has to lie in 0..8.
    const int tier = GetConditionTier(StatusMember().nCondition);
    StatusText(6, 118, kTextWhite, "%s", "体調");
    // A StatusText call has one colour, so the tier name is drawn by a second one; its five blanks
    // step over the four columns of 体調 and a space.
    StatusText(6, 118, kConditionTierColors[tier], "     %s", g_conditionTierNames[tier]);
}

void DrawAttributeLabel() { StatusText(87, 22, kTextWhite, "%s", "属性"); }

void DrawAttributeGauges() {
    const UnitRecord& u = StatusMember();
    for (int e = 0; e < kElementCount; ++e) {
        DrawAttributeGrade(u.nElement[e], kAttributeGradeX, kAttributeY + kAttributeStep * e);
        // The pips are 8 pixels apart in the sheet but 10 on the screen: element 2 is taken from
        // 16 pixels further down and drawn at y 35 + 1 + 20 = 56.
        DrawRegion(kAttributeX, kAttributeY + 1 + kAttributeStep * e, Shifted(kRegionElementPip, 0, 8 * e));
    }
}

void DrawAbilityPanel() {
    const UnitRecord& u = StatusMember();
    const bool levelUp = ShowingLevelUp();
    const TextColor gainColor = levelUp ? LevelUpColor() : kTextWhite;
    DrawMemberName();
    DrawLevelLine();
    DrawRaceLine();
    DrawConditionLine();
    DrawJobLine();
    if (levelUp) {
        StatusText(4, 148, gainColor, "%s %5d/%5d (%2dUP)", "HP", u.nHp, GetMaxHp(&u), Gain(kStatHp));
        StatusText(4, 162, gainColor, "%s %5d/%5d (%2dUP)", "SP", u.nSp, GetMaxSp(&u), Gain(kStatSp));
    } else {
        StatusText(4, 148, kTextWhite, "%s %5d/%5d", "HP", u.nHp, GetMaxHp(&u));
        StatusText(4, 162, kTextWhite, "%s %5d/%5d", "SP", u.nSp, GetMaxSp(&u));
    }
    const WeaponRecord* w = WeaponOf(u);
    // The -1 for no weapon carries through: attack power becomes 0 and the means stays blank, as
    // the element does below.
    const int means = w ? w->nAttackMeans : -1;
    StatusText(4, 180, kTextWhite, "%s %5d", "攻撃力　",
               ComputeAttackPower(u.nBase[kStatPower], u.nBonus[kStatPower], u.nBase[kStatMagic], u.nBonus[kStatMagic],
                                  means));
    StatusText(4, 194, kTextWhite, "%s %s", "攻撃手段", means == 0 || means == 1 ? g_attackMeansNames[means] : "");
    const int element = w ? w->nElement : -1;
    StatusText(4, 208, kTextWhite, "%s %s", "攻撃属性",
               element >= 0 && element < kElementCount ? g_elementNames[element] : "");
    StatusText(3, 226, kTextWhite, "%s", "EXP");
    StatusText(25, 224, kTextWhite, "%8d / %8d", u.nExp, u.nNextExp);
    DrawMemberFace();
    for (int i = 0; i < kShownStats; ++i) {
        StatusText(kStatLabelX, kStatY + kStatStep * i, kTextWhite, "%s", g_statLabels[i]);
        if (levelUp) {
            // The level-up form shows the sum, to leave room for the gain: base 20 and bonus 3
            // appear as 23 here and as 20 + 3 otherwise.
            StatusText(kStatValueX, kStatY + 1 + kStatStep * i, gainColor, "%4d (%2dUP)", u.nBase[i] + u.nBonus[i],
                       Gain(i));
        } else {
            StatusText(kStatValueX, kStatY + 1 + kStatStep * i, kTextWhite, "%4d + %3d", u.nBase[i], u.nBonus[i]);
        }
    }
    DrawAttributeLabel();
    DrawAttributeGauges();
    DrawMemberList(MenuCell(2));
}

// ---- The screen -------------------------------------------------------------------------------

void ResetStatusScreenState() {
    g_nStatusState = kStatusEnter;
    g_nStatusTab = kStatusTabAbility;
    g_nStatusMember = 0;
    g_nStatusMemberTop = 0;
    g_nStatusCounter = 0;
    g_nSpecialActor = 0;
    // Each tab resets its own globals, so a new piece of tab state belongs in that tab's function
    // and not here.
    ResetEquipTabState();
    ResetWeaponModeState();
    ResetSkillListState();
    ResetSpecialListState();
}

void OpenLevelUpDisplay(int member) {
    // The gains are kept by party slot, so an index outside the party becomes slot 0.
    g_nStatusMember = static_cast<short>(member >= 0 && member < kPartySize ? member : 0);
    SwitchToScreen(kScreenBattleResult, kScreenStatus);
    // This state keeps UpdateStatusScreen from running Enter, which would put the member back to
    // 0.
    g_nStatusState = kStatusLevelUp;
}

void UpdateStatusScreen() {
    // Enter comes before the fade test because it is the step that makes the request.
    if (g_nStatusState == kStatusEnter) {
        Enter();
        return;
    }
    // Input and counters stand still until the fade-in request is cleared, so the level-up display
    // does not use up its time before then.
    if (g_nFadeInRequest) return;
    switch (g_nStatusState) {
        case kStatusBrowse: Browse(); break;
        case kStatusEquipSlot:
        case kStatusEquipList:
        case kStatusEquipMessage: UpdateEquipTab(); break;
        case kStatusWeapon: UpdateWeaponMode(); break;
        case kStatusSkills: UpdateSkillList(); break;
        case kStatusWeaponReturn:
            // Coming back from the weapon mode needs a fade-in of its own before browsing goes on.
            g_nFadeInRequest = 1;
            g_nStatusState = kStatusBrowse;
            break;
        case kStatusLevelUp:
            g_nFadeInRequest = 1;
            // Enter did not run on this path, so the tab is set here; the gains are drawn on the
            // ability panel only.
            g_nStatusTab = kStatusTabAbility;
            g_nStatusState = kStatusLevelUpShow;
            break;
        case kStatusLevelUpShow: ShowLevelUp(); break;
        case kStatusSpecialList: UpdateSpecialList(); break;
        case kStatusSpecialChoice: UpdateSpecialChoice(); break;
        default: break;
    }
}

void DrawStatusScreen() {
    // The animations move on once per draw, before the panels read their cells through MenuCell.
    // Number 6, the level-up blink, runs only while that display shows.
    if (g_nStatusState == kStatusLevelUpShow) AdvanceAnimation(&g_menuAnimations[6]);
    AdvanceAnimation(&g_menuAnimations[2]);
    // A tab out of range is drawn as tab 0, and g_nStatusTab itself is left as it is.
    const int tab = g_nStatusTab >= 0 && g_nStatusTab <= kStatusTabLast ? g_nStatusTab : 0;
    // The tab backgrounds lie one below another in the sheet, so the tab number times the height
    // picks the right one.
    DrawRegion(0, 0, Shifted(kRegionStatusAbility, 0, kRegionStatusAbility.Height() * tab));
    if (DrawsTabRow()) DrawTabRow();
    if (DrawsTabCursor()) DrawTabCursor();
    switch (tab) {
        case kStatusTabAbility: DrawAbilityPanel(); break;
        case kStatusTabSkills: DrawSkillPanel(); break;
        case kStatusTabSpecials: DrawSpecialPanel(); break;
        case kStatusTabEquipment:
            // The weapon mode has no tab of its own; it runs on the equipment tab, and the state
            // decides which of the two panels is drawn.
            if (g_nStatusState == kStatusWeapon) {
                DrawWeaponPanel();
            } else {
                DrawEquipPanel();
            }
            break;
        default: break;
    }
}
