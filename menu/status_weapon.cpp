/*
 * Runs the weapon mode one frame at a time: UpdateWeaponMode dispatches on g_nWeaponState, and
 * DrawWeaponPanel paints from the same globals. While browsing, a decide press checks the
 * conditions, then either refuses with a message or stores the success text in advance and asks a
 * question. Study and Develop take over on the following frames, count a wait in g_nStatusCounter
 * and change the member only at its end. Both finish in the message state, from which decide or
 * cancel leads back to browsing. The carried weapon is looked up through StatusMember at each use,
 * so no pointer to it is kept between frames.
 */
#include "menu/status_weapon.h"

#include <cstdio>
#include <cstring>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/stats.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/status_screen.h"

int g_nWeaponState = kWeaponEnter;
int g_nWeaponOnProficiencyRow = 1;
int g_nWeaponTarget = 0;
// Holds the text of the message state. A success text is written here before its question is
// asked, so anything else stored during the wait would replace it.
char g_szWeaponMessage[kWeaponMessageSize];

namespace {

const char* const g_weaponTypeNames[7] = {"短剣", "剣", "槍", "槌", "弓", "拳", "銃"};
const char* const g_weaponReachNames[7] = {"単体前列", "単体", "縦一列", "横一列", "全体", "前列全体", "後列全体"};
const char* const g_weaponTargetLabels[kWeaponTargets] = {"改良Ａ", "改良Ｂ", "改良Ｃ", "改良Ｄ"};
// The row order is fixed by DrawRows: rows 0 to 4 show bonuses, 5 to 8 words and 9 to 11 plain
// numbers.
const char* const g_weaponRowLabels[12] = {"力", "魔力", "速さ", "命中", "技量", "系統",
                                       "属性", "種類", "範囲", "消費SP", "仰反時間", "気絶蓄積"};
const char kKnowledgeLabel[] = "知識";

const int kBonusRows = 5;           // 力, 魔力, 速さ, 命中, then 技 or 知識
// Indexes into nBaseBonus and nLevelStep. The first is also a row number; the second has no row of
// its own and shares row 4.
const int kBonusTechnique = 4, kBonusKnowledge = 5;
const int kNameX = 10, kNameY = 22, kTargetStep = 30;
const int kPipX = 66, kPipY = 40;
const int kRowLabelX = 132, kRowValueX = 172, kRowY = 4, kRowStep = 15;
const int kCursorProficiencyX = 7, kCursorProficiencyY = 21, kCursorTargetX = 27, kCursorTargetY = 36;
const int kRightX = 240;
const int kDescriptionX = 10, kDescriptionY = 196, kDescriptionStep = 14, kDescriptionLines = 3;
const int kDescriptionLineBytes = 41;
const int kImportantKind = kItemKindImportant;

bool Pressed(int button) { return g_nButtonPressed[button] != 0; }

// Gives null for an id outside the table, which covers the -1 of an empty development slot.
const WeaponRecord* Weapon(int id) { return id >= 0 && id < kWeaponCount ? &g_weaponTable[id] : nullptr; }

const WeaponRecord* CarriedWeapon() { return Weapon(StatusMember().nWeapon); }

// The target weapon of target index k of the carried weapon, -1 none.
int TargetOf(int k) {
    const WeaponRecord* w = CarriedWeapon();
    if (w == nullptr || k < 0 || k >= kWeaponTargets) return -1;
    // A stored id outside the weapon table also counts as none, so callers may index g_weaponTable
    // with any result but -1.
    const int t = w->nDevelopTargets[k];
    return Weapon(t) ? t : -1;
}

// The bonus shown on row 4: 知識 when it grows faster than 技, else 技.
int RowBonus(const WeaponRecord& w, int row) {
    // Rows 0 to 3 are their own bonus index. On row 4 a tie keeps 技: steps 2 and 3 give index 5,
    // steps 2 and 2 give index 4.
    if (row < kBonusTechnique) return row;
    return IsSecondGreater(w.nLevelStep[kBonusTechnique], w.nLevelStep[kBonusKnowledge]) ? kBonusKnowledge
                                                                                           : kBonusTechnique;
}

// The base plus one step per proficiency level: base 10, step 2 and level 3 give 10 + 3 * 2 = 16.
int RowValue(const WeaponRecord& w, int row, int level) {
    const int b = RowBonus(w, row);
    return w.nBaseBonus[b] + level * w.nLevelStep[b];
}

// Text beyond 60 bytes is cut so that the terminator fits.
void SetMessage(const char* text) { std::snprintf(g_szWeaponMessage, sizeof g_szWeaponMessage, "%s", text); }

// Leaves the cursor where it is, so browsing resumes on the same row once the message is
// dismissed.
void Refuse(const char* text) {
    PlaySe(kSeBuzzer);
    SetMessage(text);
    g_nWeaponState = kWeaponMessage;
}

// The first carried entry of an item that nobody wears, -1 none: a worn material cannot be
// handed over, so it does not count as held.
int FindUnwornItem(int item) {
    // An item of -1 ends here, so it is never compared with the inventory entries.
    if (item < 0 || item >= kItemCount) return -1;
    for (int i = 0; i < GetInventoryCapacity(); ++i) {
        if (g_inventory[i].nItem == item && g_inventory[i].nHolder == -1) return i;
    }
    return -1;
}

// ---- Browsing ---------------------------------------------------------------------------------

void DecideProficiency() {
    const UnitRecord& u = StatusMember();
    const WeaponRecord* w = CarriedWeapon();
    const bool book = HasItem(kItemProficiencyBook) != 0;
    // The null test comes first because the maximum is read through w; a member without a weapon
    // therefore takes this branch too.
    if (book && (w == nullptr || u.nWeaponLevel >= w->nMaxLevel)) {
        Refuse("既に武器の熟練度は最大値です");
    } else if (book) {
        PlaySe(kSeDecide);
        // Stored now, but drawn only once Study reaches the message state.
        SetMessage("武器の熟練度が 1 上昇しました");
        g_nStatusCounter = 0;
        AskStatusQuestion(kWeaponStudyQuestion);
        g_nWeaponState = kWeaponStudy;
    } else {
        Refuse("現在装備している武器です");
    }
}

// The checks run from the target's existence to level, gold and material, and the first failure
// picks the message. Nothing is paid here: Develop takes the gold and the material after the wait
// and does not test them again, so a new condition belongs here.
void DecideTarget() {
    const UnitRecord& u = StatusMember();
    const int t = TargetOf(g_nWeaponTarget);
    const WeaponRecord* w = CarriedWeapon();
    if (t == -1) {
        Refuse("改良ツリーが存在しないため改良できません");
        return;
    }
    if (w == nullptr || u.nWeaponLevel < w->nMaxLevel) {
        Refuse("熟練度が最大では無いため改造できません");
        return;
    }
    const WeaponRecord& target = g_weaponTable[t];
    if (g_generalBlock.nGold < target.nDevelopPrice) {
        Refuse("必要Goldが不足しています");
        return;
    }
    const int item = target.nDevelopItem;
    // A material of -1 means that none is needed, so the inventory is not searched.
    if (item != -1 && FindUnwornItem(item) < 0) {
        char text[kWeaponMessageSize];
        std::snprintf(text, sizeof text, "%sを所持していません",
                      item >= 0 && item < kItemCount ? g_itemTable[item].szName : "");
        Refuse(text);
        return;
    }
    std::snprintf(g_szWeaponMessage, sizeof g_szWeaponMessage, "%sの開発に成功しました！！", target.szName);
    // Develop counts its wait in this shared counter and expects it to start from zero.
    g_nStatusCounter = 0;
    AskStatusQuestion(kWeaponDevelopQuestion);
    g_nWeaponState = kWeaponDevelop;
}

// Handles one input per frame, with the directions tested before decide and cancel. The targets
// are walked as a list below the proficiency row.
void Browse() {
    if (IsDirUp(g_nDirection)) {
        if (g_nWeaponTarget > 0) {
            --g_nWeaponTarget;
            PlaySe(kSeTick);
        } else if (!g_nWeaponOnProficiencyRow) {
            g_nWeaponOnProficiencyRow = 1;
            PlaySe(kSeTick);
        }
    } else if (IsDirDown(g_nDirection)) {
        if (g_nWeaponOnProficiencyRow) {
            // Without a first target the cursor stays on the proficiency row. Further down, the
            // next slot must be filled too, so the cursor stops before a gap: with slots 0, 1 and
            // 3 filled it gets no further than 1.
            if (TargetOf(0) != -1) {
                g_nWeaponOnProficiencyRow = 0;
                g_nWeaponTarget = 0;
                PlaySe(kSeTick);
            }
        } else if (g_nWeaponTarget < kWeaponTargets - 1 && TargetOf(g_nWeaponTarget + 1) != -1) {
            ++g_nWeaponTarget;
            PlaySe(kSeTick);
        }
    } else if (Pressed(kButtonDecide)) {
        if (g_nWeaponOnProficiencyRow) {
            DecideProficiency();
        } else {
            DecideTarget();
        }
    } else if (Pressed(kButtonCancel)) {
        PlaySe(kSeCancel);
        g_nStatusState = kStatusWeaponReturn;
        // The next visit then begins with kWeaponEnter, which asks for the fade-in.
        g_nWeaponState = kWeaponEnter;
        // Out and back in again: the destination is this screen, set here, not left over.
        FadeToScreen(kScreenStatus, kScreenStatus);
    }
}

// ---- The two questions and their waits ----------------------------------------------------------

void Study() {
    // Runs every frame while the question or its wait is on. Counting goes on only in frames that
    // report yes; the wait ends when the counter reaches 181, or sooner on a decide press.
    const StatusAnswer answer = StepStatusAnswer(kSeWeaponStudy);
    if (answer == kAnswerNo) g_nWeaponState = kWeaponBrowse;
    if (answer != kAnswerYes) return;
    ++g_nStatusCounter;
    if (g_nStatusCounter <= kWeaponWaitEnd && !Pressed(kButtonDecide)) return;
    // The book is spent after the wait, so answering no costs nothing.
    RemoveItem(FindItem(kItemProficiencyBook));
    LevelUpWeapon(&StatusMember());
    PlaySe(kSeWeaponUp);
    g_nStatusCounter = 0;
    g_nWeaponState = kWeaponMessage;
}

// Unlike in Study, decide cannot shorten this wait; the change falls on the 181st counted frame.
void Develop() {
    const StatusAnswer answer = StepStatusAnswer(kSeDevelopStart);
    if (answer == kAnswerNo) g_nWeaponState = kWeaponBrowse;
    if (answer != kAnswerYes) return;
    ++g_nStatusCounter;
    if (g_nStatusCounter <= kWeaponWaitEnd) return;
    UnitRecord& u = StatusMember();
    // The target must be found before nWeapon changes, because TargetOf reads the list of the
    // carried weapon.
    const int t = TargetOf(g_nWeaponTarget);
    if (t != -1) {
        const WeaponRecord& target = g_weaponTable[t];
        // Order matters here. Both bonus calls receive only the unit, so the old bonus has to come
        // off while the unit still has its old weapon and level, and the new one goes on after
        // both have changed.
        RemoveWeaponBonus(&u);
        u.nWeaponLevel = 0;
        g_generalBlock.nGold -= target.nDevelopPrice;
        const int item = target.nDevelopItem;
        // A material of the important kind is required but not used up; for other kinds the first
        // unworn entry is removed.
        if (item != -1 && GetItemKind(item) != kImportantKind) RemoveItem(FindUnwornItem(item));
        u.nWeapon = t;
        ApplyWeaponBonus(&u);
    }
    PlaySe(kSeDevelopEnd);
    g_nStatusCounter = 0;
    g_nWeaponState = kWeaponMessage;
    // The new weapon has a target list of its own, which may be empty, so the old cursor position
    // means nothing for it.
    g_nWeaponTarget = 0;
    g_nWeaponOnProficiencyRow = 1;
}

// ---- Draw -------------------------------------------------------------------------------------

TextColor StatColor(int row) {
    const int red = GetWeaponStatColor(row);
    return TextColor{red, 255, 255};
}

// This and the next three lookups give an empty text for an id outside their table instead of
// reading past it.
const char* TypeName(int type) { return type >= 0 && type < 7 ? g_weaponTypeNames[type] : ""; }
const char* ReachName(int reach) { return reach >= 0 && reach < 7 ? g_weaponReachNames[reach] : ""; }
const char* MeansName(int means) { return means == 0 || means == 1 ? g_attackMeansNames[means] : ""; }
const char* ElementName(int e) { return e >= 0 && e < kElementCount ? g_elementNames[e] : ""; }

void DrawNames(const WeaponRecord& w) {
    const UnitRecord& u = StatusMember();
    StatusText(kNameX, kNameY, kTextWhite, "%s", w.szName);
    StatusText(kNameX, kNameY + 15, kTextWhite, "　%s", "熟練度");
    for (int k = 0; k < kWeaponPips; ++k) {
        // Pips below the level are filled, the rest up to the maximum are empty, and nothing is
        // drawn beyond: level 3 of 5 gives three filled and two empty.
        if (u.nWeaponLevel > k) {
            DrawRegion(kPipX + 3 * k, kPipY, kRegionPipWeapon);
        } else if (w.nMaxLevel > k) {
            DrawRegion(kPipX + 3 * k, kPipY, kRegionPipEmpty);
        }
    }
    for (int k = 0; k < kWeaponTargets; ++k) {
        const int t = TargetOf(k);
        // Positions come from the slot number, so an empty slot leaves a blank and later forms
        // keep their place.
        if (t == -1) continue;
        StatusText(kNameX, kNameY + kTargetStep * (k + 1), kTextWhite, "%s", g_weaponTargetLabels[k]);
        StatusText(kNameX, kNameY + 15 + kTargetStep * (k + 1), kTextWhite, "　　%s", g_weaponTable[t].szName);
    }
}

void DrawRows(const WeaponRecord& w, const WeaponRecord* target) {
    const int level = StatusMember().nWeaponLevel;
    for (int i = 0; i < 12; ++i) {
        const int y = kRowY + kRowStep * i;
        const char* label = g_weaponRowLabels[i];
        if (i == kBonusTechnique && RowBonus(w, i) == kBonusKnowledge) label = kKnowledgeLabel;
        StatusText(kRowLabelX, y, kTextWhite, "%s", label);
    }
    const char* now[4] = {MeansName(w.nAttackMeans), ElementName(w.nElement), TypeName(w.nWeaponType),
                          ReachName(w.nReach)};
    const int nowNumbers[3] = {w.nSpCost, w.nStagger, w.nStun};
    for (int i = 0; i < kBonusRows; ++i) {
        const int y = kRowY + 1 + kRowStep * i;
        const int v = RowValue(w, i, level);
        if (target) {
            // The change is measured against the target's base alone, since Develop sets the level
            // to 0: a present value of 16 and a base of 20 show a gain of 4, and a lower base
            // shows a negative number. The carried weapon's bonus index is used for both, so the
            // two numbers belong to the same label.
            StatusText(kRowValueX, y, kTextWhite, "%4d +(%3d)", v, target->nBaseBonus[RowBonus(w, i)] - v);
        }
        // With a target shown, this draws over the first number at the same place to give it its
        // growth colour.
        StatusText(kRowValueX, y, StatColor(i), "%4d", v);
    }
    if (target) {
        const char* next[4] = {MeansName(target->nAttackMeans), ElementName(target->nElement),
                               TypeName(target->nWeaponType), ReachName(target->nReach)};
        const int nextNumbers[3] = {target->nSpCost, target->nStagger, target->nStun};
        for (int i = 0; i < 4; ++i)
            StatusText(kRowValueX, kRowY + 1 + kRowStep * (5 + i), kTextWhite, "%8s ⇒ %8s", now[i], next[i]);
        for (int i = 0; i < 3; ++i)
            StatusText(kRowValueX, kRowY + 1 + kRowStep * (9 + i), kTextWhite, "%4d ⇒ %4d", nowNumbers[i],
                       nextNumbers[i]);
    } else {
        for (int i = 0; i < 4; ++i) StatusText(kRowValueX, kRowY + 1 + kRowStep * (5 + i), kTextWhite, "%8s", now[i]);
        for (int i = 0; i < 3; ++i)
            StatusText(kRowValueX, kRowY + 1 + kRowStep * (9 + i), kTextWhite, "%4d", nowNumbers[i]);
    }
}

void DrawRightColumn(const WeaponRecord* target) {
    // Follows the cursor: the cost of development on a target, the number of books on the
    // proficiency row.
    if (target) {
        const int item = target->nDevelopItem;
        StatusText(kRightX, 4, kTextWhite, "%s", "所持 Gold");
        StatusText(kRightX, 14, kTextWhite, "%12d", g_generalBlock.nGold);
        StatusText(kRightX, 24, kTextWhite, "%s", "必要 Gold");
        StatusText(kRightX, 34, kTextWhite, "%12d", target->nDevelopPrice);
        StatusText(kRightX, 44, kTextWhite, "%s", "必要アイテム");
        StatusText(kRightX, 54, kTextWhite, "　%10s", item >= 0 && item < kItemCount ? g_itemTable[item].szName : "なし");
    } else {
        StatusText(kRightX, 4, kTextWhite, "%s", "秘伝の書");
        StatusText(kRightX, 14, kTextWhite, "%12d冊", CountItem(kItemProficiencyBook));
    }
}

void DrawDescription(const WeaponRecord& w) {
    for (int j = 0; j < kDescriptionLines; ++j) {
        char line[kDescriptionLineBytes + 1];
        // The description is read as three fixed pieces starting at bytes 0, 41 and 82, so szDesc
        // must hold at least 123 bytes. The pieces need no terminators of their own; a zero byte
        // inside one ends that line early.
        std::memcpy(line, w.szDesc + kDescriptionLineBytes * j, kDescriptionLineBytes);
        line[kDescriptionLineBytes] = '\0';
        StatusText(kDescriptionX, kDescriptionY + kDescriptionStep * j, kTextWhite, "%s", line);
    }
}

}  // namespace

void ResetWeaponModeState() {
    g_nWeaponState = kWeaponEnter;
    g_nWeaponOnProficiencyRow = 1;
    g_nWeaponTarget = 0;
    std::memset(g_szWeaponMessage, 0, sizeof g_szWeaponMessage);
}

int IsSecondGreater(int a, int b) { return b > a ? 1 : 0; }

int GetWeaponStatColor(int row) {
    const WeaponRecord* w = CarriedWeapon();
    if (w == nullptr || row < 0 || row >= kBonusRows) return 255;
    // At level 0 a row stays white even if its step is positive, as nothing has been gained from
    // it yet.
    if (StatusMember().nWeaponLevel >= 1 && w->nLevelStep[RowBonus(*w, row)] > 0) return 0;
    return 255;
}

void UpdateWeaponMode() {
    switch (g_nWeaponState) {
        // Entry takes a call of its own; input is first read on the next one.
        case kWeaponEnter:
            g_nWeaponOnProficiencyRow = 1;
            g_nWeaponState = kWeaponBrowse;
            g_nFadeInRequest = 1;
            break;
        case kWeaponBrowse: Browse(); break;
        case kWeaponMessage:
            if (Pressed(kButtonDecide) || Pressed(kButtonCancel)) {
                PlaySe(kSeCancel);
                g_nWeaponState = kWeaponBrowse;
            }
            break;
        case kWeaponStudy: Study(); break;
        case kWeaponDevelop: Develop(); break;
        default: break;
    }
}

void DrawWeaponPanel() {
    DrawRegion(0, 0, kRegionWeaponPanel);
    DrawMemberName();
    const WeaponRecord* w = CarriedWeapon();
    if (w == nullptr) return;
    // Stays null on the proficiency row, which tells the helpers below to show the carried weapon
    // alone.
    const WeaponRecord* target = nullptr;
    if (!g_nWeaponOnProficiencyRow) {
        const int t = TargetOf(g_nWeaponTarget);
        if (t != -1) target = &g_weaponTable[t];
    }
    DrawNames(*w);
    DrawRows(*w, target);
    const int cell = MenuCell(2);
    if (g_nWeaponOnProficiencyRow) {
        DrawRegion(kCursorProficiencyX, kCursorProficiencyY, Shifted(kRegionRowCursor, 96 * cell, 0));
    } else {
        // The first target gives y = 36 + 30 * 1 = 66, one pixel above its name at 67.
        DrawRegion(kCursorTargetX, kCursorTargetY + kTargetStep * (g_nWeaponTarget + 1),
                   Shifted(kRegionRowCursor, 96 * cell, 0));
    }
    DrawRightColumn(target);
    DrawDescription(target ? *target : *w);
    if (g_nWeaponState == kWeaponMessage) DrawStatusMessage(g_szWeaponMessage);
}
