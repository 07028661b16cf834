/*
 * Lets the player shape a unit template by trading four point pools against its base stats, growth
 * values, element values and skill caps, and draws the pages for doing so. Tables built at
 * start-up supply the rates, limits and starting values that the stepping and drawing functions
 * read. An update function turns a direction into a cursor move or a raise or lower step, and a
 * step that goes through changes a pool and the template together. Pools and cursors are globals
 * shared by updating and drawing. InitCreationRecord sets the template's starting values and
 * RollCreationPools the budgets; neither does the other's work, so a fresh start needs both.
 */
#include "menu/creation_pools.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/battle_records.h"
#include "content/content_text.h"
#include "data/packed_digits.h"
#include "frame/draw.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/status_screen.h"

const int g_nCreationTemplate = kHeroTemplateUnitId;

namespace {

// The texts are taken as array references, so their sizes are known at compile time when they
// reach SetText; a plain pointer would not match this template.
template <size_t A, size_t B>
CreationStatusRow StatusRow(const char (&label)[A], const char (&help)[B], int rate, int max, int min, int base) {
    CreationStatusRow r{};
    SetText(r.szLabel, label);
    SetText(r.szHelp, help);
    r.nRate = rate;
    r.nMax = max;
    r.nMin = min;
    r.nBase = base;
    return r;
}

// The numbers after the texts are rate, maximum, minimum and base. A row's index is also its index
// into nBase and nGrowth, so reordering rows would attach labels and limits to other stats. The
// table is a function-local static, which keeps the returned pointer valid after the call.
const CreationStatusRow* BuildStatusRows() {
    static CreationStatusRow rows[kCreationStatusRows];
    rows[0] = StatusRow("力", "物理攻撃力に影響", 1, 99, 0, 1);
    rows[1] = StatusRow("体力", "物理防御力に影響", 1, 99, 0, 1);
    rows[2] = StatusRow("魔力", "魔法攻撃力に影響", 1, 99, 0, 1);
    rows[3] = StatusRow("魔法耐性", "魔法防御力に影響", 1, 99, 0, 1);
    rows[4] = StatusRow("精神力", "覚醒発動率に影響", 3, 99, 0, 1);
    rows[5] = StatusRow("速さ", "行動速度に影響", 2, 99, 0, 1);
    // Starts at 50 with a rate of 10, so five lower steps bring it to 0 and give five points back.
    rows[6] = StatusRow("命中", "攻撃の命中率に影響", 10, 200, 0, 50);
    rows[7] = StatusRow("回避", "攻撃の回避率に影響", 3, 99, 0, 1);
    rows[8] = StatusRow("知識", "SKILL発動と回復量に影響", 2, 99, 0, 1);
    rows[9] = StatusRow("技", "SKILL発動に影響", 2, 99, 0, 1);
    rows[10] = StatusRow("運", "クリティカル発動に影響", 3, 99, 0, 1);
    // From a base of 1 the rate of 10 gives 1, 11, 21 and so on. At 1 the value is below the rate,
    // so LowerStatusPoint refuses and HP does not reach 0 by stepping.
    rows[11] = StatusRow("HP", "0になると戦闘不能", 10, 999, 1, 1);
    rows[12] = StatusRow("SP", "魔法の詠唱に使用", 3, 99, 0, 0);
    return rows;
}

template <size_t A>
CreationAttributeRow AttributeRow(const char (&help)[A], int rate, int max, int base) {
    CreationAttributeRow r{};
    SetText(r.szHelp, help);
    r.nRate = rate;
    r.nMax = max;
    r.nBase = base;
    return r;
}

// The numbers are rate, maximum and base. There is no minimum column: LowerAttributePoint applies
// kCreationAttributeFloor to every row. The row index is the element's index in nElement.
const CreationAttributeRow* BuildAttributeRows() {
    static CreationAttributeRow rows[kCreationAttributeRows];
    rows[0] = AttributeRow("火属性の攻防に影響", 10, 100, -50);
    rows[1] = AttributeRow("水属性の攻防に影響", 10, 100, -50);
    rows[2] = AttributeRow("風属性の攻防に影響", 10, 100, -50);
    rows[3] = AttributeRow("土属性の攻防に影響", 10, 100, -50);
    rows[4] = AttributeRow("雷属性の攻防に影響", 10, 100, -50);
    rows[5] = AttributeRow("光属性の攻防に影響", 10, 100, -50);
    rows[6] = AttributeRow("闇属性の攻防に影響", 10, 100, -50);
    // Fine steps: 25 raises take this row from 0 to its maximum, while the other rows need 15
    // raises to go from -50 to 100.
    rows[7] = AttributeRow("無属性の攻防に影響", 1, 25, 0);
    return rows;
}

}  // namespace

// The pointer is set during static initialisation, whose order between source files is not fixed,
// so another file's static initialiser must not read through it.
const CreationStatusRow* const g_creationStatusRows = BuildStatusRows();
// Indexed like the status rows. Against the limit of 60, a rate of 10 allows six raises from 0, a
// rate of 20 three, a rate of 30 two, and a rate of 100 just one, which lands on 100.
const int g_creationGrowthRates[kCreationGrowthRows] = {10, 10, 10, 10, 30, 20, 100, 30, 20, 20, 30, 100, 30};
const CreationAttributeRow* const g_creationAttributeRows = BuildAttributeRows();
const char* const g_creationDamageLegend[9] = {
    "属性被害ダメージ", "S = 無効化",   "A = 約85％軽減", "B = 約56％軽減", "C = 約27％軽減",
    "D = 通常ダメージ", "E = 約31％増加", "F = 約60％増加", "G = 約89％増加",
};

// ResetCreationPoolState repeats these starting values, so a change here has to be made there too.
int g_nStatusPoint = 20;
int g_nGrowthPoint = 5;
int g_nAttributePoint = 35;
int g_nCreationSkillPoint = 1200;
int g_nCreationStatusRow = 0;
int g_nCreationGrowthRow = 0;
int g_nCreationAttributeRow = 0;
int nSkillListScroll = 0;
int selectSkillCar = 0;

namespace {

// Turns a unit number into its definition, or null when out of range. Callers test for null and
// return before they touch a pool or the screen.
UnitRecord* Template(int unit) {
    if (unit < 0 || unit >= kUnitDefinitionCount) return nullptr;
    return &g_unitDefinitions[unit];
}

bool ValidRow(int row, int count) { return row >= 0 && row < count; }

// ---- Drawing ------------------------------------------------------------------------------

const int kWhite[3] = {255, 255, 255};
const int kCyan[3] = {0, 255, 255};

void Text(int font, int x, int y, const char* text, const int (&color)[3] = kWhite) {
    DrawShadowedText(font, x, y, text, color[0], color[1], color[2]);
}

// Returns a reference to one of the constant arrays above, not to a local, so the result can be
// passed straight on as a colour argument.
const int (&Selected(int row, int cursor))[3] { return row == cursor ? kCyan : kWhite; }

void Magenta(int x, int y, const char* text) { DrawShadowedText(g_nFont10, x, y, text, 255, 0, 255); }

// A fixed text field, shown only up to its size.
void Field(int font, int x, int y, const char* field, size_t size, const int (&color)[3] = kWhite) {
    char text[128];
    // The field may fill its whole size without a terminator, so the length search is bounded by
    // that size, and by 127 so that the terminator still fits into the buffer. Longer text is cut
    // there.
    const size_t n = strnlen(field, size < sizeof text - 1 ? size : sizeof text - 1);
    std::memcpy(text, field, n);
    text[n] = '\0';
    Text(font, x, y, text, color);
}

void DrawFace(const UnitRecord& u, int x, int y) {
    // The source rectangle is given by its corners, not by a width and height, hence the 64 added
    // to both portrait coordinates.
    g_spriteDrawer.DrawRect(x, y, g_nFaceSheet, {u.nPortraitX, u.nPortraitY, u.nPortraitX + 64, u.nPortraitY + 64});
}

// The bottom of the Status, Growth and Attribute pages: the pool and the cursor row's help.
void DrawPagePool(const char* label, int pool, int poolY, const char* help, const char* prompt) {
    char line[32];
    Text(g_nFont10, 3, 226, label);
    std::snprintf(line, sizeof line, "%18d", pool);
    Text(g_nFont10, 25, poolY, line);
    Text(g_nFont10, 4, 180, help);
    Text(g_nFont10, 130, 4, prompt);
}

// The right part shared by the Growth and Attribute pages: each stat's label and the grade of
// its growth value.
void DrawGrowthGrades(const UnitRecord& u, int cursor) {
    // Growth values have no labels of their own; index r names the same stat in nGrowth and in the
    // status rows.
    for (int r = 0; r < kCreationGrowthRows; ++r) {
        Text(g_nFont10, 128, 26 + 16 * r, g_creationStatusRows[r].szLabel, Selected(r, cursor));
        DrawRateGrade(u.nGrowth[r], 203, 27 + 16 * r);
    }
}

// The page cursor's row moves; then left lowers and right raises, either of which ends the
// frame's work.
template <typename Lower, typename Raise>
bool PageInput(int& row, int last, Lower lower, Raise raise) {
    // The row is written back before the step runs, so a step in the same frame acts on the row
    // the cursor has just reached. Left or right answers true even when the step itself was
    // refused.
    row = MoveCursorVertical(row, 0, last, kSeCursor);
    if (IsDirLeft(g_nDirection)) {
        lower();
        return true;
    }
    if (IsDirRight(g_nDirection)) {
        raise();
        return true;
    }
    return false;
}

}  // namespace

void ResetCreationPoolState() {
    // Only pools and cursors change here; values already raised on a template stay until
    // InitCreationRecord runs.
    g_nStatusPoint = 20;
    g_nGrowthPoint = 5;
    g_nAttributePoint = 35;
    g_nCreationSkillPoint = 1200;
    g_nCreationStatusRow = g_nCreationGrowthRow = g_nCreationAttributeRow = 0;
    nSkillListScroll = selectSkillCar = 0;
}

void RollCreationPools() {
    // The remainder gives the spread and the addend the lowest result: a random 13 gives 13 % 9 +
    // 16 = 20. Every line consumes one random number, so reordering them changes the pools a given
    // seed produces.
    g_nStatusPoint = std::rand() % 9 + 16;
    g_nGrowthPoint = std::rand() % 3 + 4;
    g_nAttributePoint = std::rand() % 15 + 28;
    g_nCreationSkillPoint = std::rand() % 481 + 960;
}

void InitCreationRecord(int unit) {
    UnitRecord* u = Template(unit);
    if (!u) return;
    // Points spent earlier are not paid back to the pools. Only the skill caps are cleared;
    // nSkillLevels keeps its contents, and the skill page draws those levels as well.
    for (int r = 0; r < kCreationStatusRows; ++r) u->nBase[r] = g_creationStatusRows[r].nBase;
    for (int r = 0; r < kCreationGrowthRows; ++r) u->nGrowth[r] = 0;
    for (int r = 0; r < kCreationAttributeRows; ++r) u->nElement[r] = g_creationAttributeRows[r].nBase;
    for (int& caps : u->nSkillCaps) caps = 0;
}

void RaiseStatusPoint(int row, int unit) {
    UnitRecord* u = Template(unit);
    if (!u || !ValidRow(row, kCreationStatusRows)) return;
    const CreationStatusRow& r = g_creationStatusRows[row];
    // The limit is tested before the step and the result is not clamped. With a rate of 3 from a
    // base of 1, a value of 97 still passes the test against 99 and becomes 100.
    if (g_nStatusPoint > 0 && u->nBase[row] < r.nMax) {
        PlaySe(kSePointUp);
        g_nStatusPoint -= 1;
        u->nBase[row] += r.nRate;
    }
}

void LowerStatusPoint(int unit) {
    UnitRecord* u = Template(unit);
    const int row = g_nCreationStatusRow;
    if (!u || !ValidRow(row, kCreationStatusRows)) return;
    const CreationStatusRow& r = g_creationStatusRows[row];
    // The first test keeps the subtraction from going below zero, the second stops at the row's
    // minimum. With a rate of 3, a value of 4 drops to 1 and is then refused, since 1 is less than
    // 3.
    if (u->nBase[row] >= r.nRate && u->nBase[row] > r.nMin) {
        PlaySe(kSePointDown);
        g_nStatusPoint += 1;
        u->nBase[row] -= r.nRate;
    }
}

void RaiseGrowthPoint(int unit) {
    UnitRecord* u = Template(unit);
    const int row = g_nCreationGrowthRow;
    if (!u || !ValidRow(row, kCreationGrowthRows)) return;
    // One pool point buys one whole rate, whatever its size, so the same point is worth 10 on one
    // row and 100 on another.
    if (g_nGrowthPoint > 0 && u->nGrowth[row] < kCreationGrowthLimit) {
        PlaySe(kSePointUp);
        g_nGrowthPoint -= 1;
        u->nGrowth[row] += g_creationGrowthRates[row];
    }
}

void LowerGrowthPoint(int unit) {
    UnitRecord* u = Template(unit);
    const int row = g_nCreationGrowthRow;
    if (!u || !ValidRow(row, kCreationGrowthRows)) return;
    // Values start at 0 and move by whole rates, so asking for at least one rate is enough to stop
    // at 0 without a separate minimum.
    if (u->nGrowth[row] >= g_creationGrowthRates[row]) {
        PlaySe(kSePointDown);
        g_nGrowthPoint += 1;
        u->nGrowth[row] -= g_creationGrowthRates[row];
    }
}

void RaiseAttributePoint(int row, int unit) {
    UnitRecord* u = Template(unit);
    if (!u || !ValidRow(row, kCreationAttributeRows)) return;
    const CreationAttributeRow& r = g_creationAttributeRows[row];
    if (g_nAttributePoint > 0 && u->nElement[row] < r.nMax) {
        PlaySe(kSePointUp);
        g_nAttributePoint -= 1;
        u->nElement[row] += r.nRate;
    }
}

void LowerAttributePoint(int row, int unit) {
    UnitRecord* u = Template(unit);
    if (!u || !ValidRow(row, kCreationAttributeRows)) return;
    const CreationAttributeRow& r = g_creationAttributeRows[row];
    // Compares the distance to the floor with the rate, because element values may be negative.
    // From -50 the distance is 50, so five steps of 10 reach -100, where the distance is 0 and the
    // next step is refused.
    if (u->nElement[row] - kCreationAttributeFloor >= r.nRate) {
        PlaySe(kSePointDown);
        g_nAttributePoint += 1;
        u->nElement[row] -= r.nRate;
    }
}

// Skills are listed in id order, so the row is the id itself and the unit plays no part. The -1
// outside 0..36 is what stops the page's cursor at both ends of the list.
int SkillRowOfId(int id, int) { return id >= 0 && id < kCreationSkillRows ? id : -1; }

bool UpdateStatusPointPage(int unit) {
    // The lambdas capture only the unit and read the cursor global when they are called, after
    // PageInput has moved it. Capturing the row here instead would step the row of the previous
    // position.
    return PageInput(
        g_nCreationStatusRow, kCreationStatusRows - 1, [unit] { LowerStatusPoint(unit); },
        [unit] { RaiseStatusPoint(g_nCreationStatusRow, unit); });
}

bool UpdateGrowthPointPage(int unit) {
    return PageInput(
        g_nCreationGrowthRow, kCreationGrowthRows - 1, [unit] { LowerGrowthPoint(unit); },
        [unit] { RaiseGrowthPoint(unit); });
}

bool UpdateAttributePointPage(int unit) {
    return PageInput(
        g_nCreationAttributeRow, kCreationAttributeRows - 1,
        [unit] { LowerAttributePoint(g_nCreationAttributeRow, unit); },
        [unit] { RaiseAttributePoint(g_nCreationAttributeRow, unit); });
}

void DrawCreationPools() {
    char line[40];
    // The four labels are padded to 15 characters before an eight-wide number, which keeps the
    // formats of equal length.
    std::snprintf(line, sizeof line, "Status Point   %8d", g_nStatusPoint);
    Text(g_nFontFace14, 24, 64, line);
    std::snprintf(line, sizeof line, "Growth Point   %8d", g_nGrowthPoint);
    Text(g_nFontFace14, 24, 84, line);
    std::snprintf(line, sizeof line, "Attribute Point%8d", g_nAttributePoint);
    Text(g_nFontFace14, 24, 104, line);
    std::snprintf(line, sizeof line, "%s    %8d", "Skill Point", g_nCreationSkillPoint);
    Text(g_nFontFace14, 24, 124, line);
}

void DrawCreationStatusWindow(int unit) {
    const UnitRecord* u = Template(unit);
    if (!u) return;
    char line[64];
    Field(g_nFont10b, 4, 2, u->szName, sizeof u->szName);
    DrawFace(*u, 4, 26);
    std::snprintf(line, sizeof line, "%s    %3d", "LV", u->nLevel);
    Text(g_nFont10, 6, 94, line);
    const char* race = RaceName(u->nRace);
    std::snprintf(line, sizeof line, "%s   %s", "種別", race);
    Text(g_nFont10, 6, 104, line);
    // The job field need not end in a terminator, so it is copied into a buffer one byte larger
    // and closed before it is printed with %s.
    char job[sizeof u->szJob + 1];
    std::memcpy(job, u->szJob, sizeof u->szJob);
    job[sizeof u->szJob] = '\0';
    std::snprintf(line, sizeof line, "%s   %s", "職業", job);
    Text(g_nFont10, 4, 134, line);
    Text(g_nFont10, 87, 22, "属性");
    for (int a = 0; a < kElementCount; ++a) {
        DrawAttributeGrade(u->nElement[a], 101, 35 + 10 * a);
        // The pips lie below one another in the image, so the region moves down by its own height
        // for each element.
        DrawRegion(88, 36 + 10 * a, Shifted(kRegionElementPip, 0, kRegionElementPip.Height() * a));
    }
}

void DrawStatusPointPage(int unit) {
    const UnitRecord* u = Template(unit);
    if (!u) return;
    DrawRegion(0, 0, kRegionCreationStatusPage);
    DrawCreationStatusWindow(unit);
    const int cursor = g_nCreationStatusRow;
    // An out-of-range cursor gets an empty help text here instead of a read outside the table.
    DrawPagePool("Status Point", g_nStatusPoint, 224,
                 ValidRow(cursor, kCreationStatusRows) ? g_creationStatusRows[cursor].szHelp : "",
                 "ステータスを割り振ってください");
    char line[32];
    for (int r = 0; r < kCreationStatusRows; ++r) {
        const CreationStatusRow& row = g_creationStatusRows[r];
        Text(g_nFont10, 128, 26 + 16 * r, row.szLabel, Selected(r, cursor));
        std::snprintf(line, sizeof line, "%8d", u->nBase[r]);
        Text(g_nFont10, 168, 27 + 16 * r, line, Selected(r, cursor));
        std::snprintf(line, sizeof line, "Point Rate%4d", row.nRate);
        Text(g_nFont10, 232, 27 + 16 * r, line, Selected(r, cursor));
    }
    // Drawn after the rows so that the arrows lie over the cursor row; both use the same 16-pixel
    // row step, which must be changed together.
    Magenta(168, 27 + 16 * cursor, " ←      →");
}

void DrawGrowthPointPage(int unit) {
    const UnitRecord* u = Template(unit);
    if (!u) return;
    DrawRegion(0, 0, kRegionCreationStatusPage);
    DrawCreationStatusWindow(unit);
    const int cursor = g_nCreationGrowthRow;
    DrawPagePool("Growth Point", g_nGrowthPoint, 226,
                 ValidRow(cursor, kCreationGrowthRows) ? g_creationStatusRows[cursor].szHelp : "",
                 "成長性を割り振ってください");
    DrawGrowthGrades(*u, cursor);
    char line[32];
    for (int r = 0; r < kCreationGrowthRows; ++r) {
        std::snprintf(line, sizeof line, "Point Rate%4d", g_creationGrowthRates[r]);
        Text(g_nFont10, 232, 27 + 16 * r, line, Selected(r, cursor));
    }
    Magenta(168, 27 + 16 * cursor, " ←      →");
}

void DrawAttributePointPage(int unit) {
    const UnitRecord* u = Template(unit);
    if (!u) return;
    DrawRegion(0, 0, kRegionCreationStatusPage);
    DrawCreationStatusWindow(unit);
    const int cursor = g_nCreationAttributeRow;
    DrawPagePool("Attribute Point", g_nAttributePoint, 226,
                 ValidRow(cursor, kCreationAttributeRows) ? g_creationAttributeRows[cursor].szHelp : "",
                 "属性を割り振ってください");
    DrawGrowthGrades(*u, g_nCreationStatusRow);
    // The arrows belong to the element grades that DrawCreationStatusWindow has drawn at the same
    // 35 + 10 * row; cursor row 3 puts both at y 65. Moving one without the other would point at
    // the wrong element.
    Magenta(71, 35 + 10 * cursor, " ←     →");
    for (int i = 0; i < 9; ++i) Text(g_nFont10, 232, 28 + 12 * i, g_creationDamageLegend[i]);
}

// ---- The Skill page ------------------------------------------------------------------------------

int CreationSkillCost(int skill) {
    // The cost does not depend on the level reached, so lowering a skill refunds exactly what
    // raising it took. An id outside the list costs 0.
    return skill >= 0 && skill < kCreationSkillRows ? g_skillTable[skill].nLevelUpCost : 0;
}

void RaiseCreationSkill(int skill, int unit) {
    UnitRecord* u = Template(unit);
    if (!u || SkillRowOfId(skill, unit) < 0) return;
    const int cost = CreationSkillCost(skill);
    const int level = GetPackedValue(u->nSkillCaps, skill);
    // A pool equal to the cost is enough and drops to 0. The step raises the cap in nSkillCaps,
    // not the skill's current level.
    if (g_nCreationSkillPoint >= cost && level < kCreationSkillLevelMax) {
        PlaySe(kSePointUp);
        g_nCreationSkillPoint -= cost;
        SetPackedValue(u->nSkillCaps, skill, level + 1);
    }
}

void LowerCreationSkill(int skill, int unit) {
    UnitRecord* u = Template(unit);
    if (!u || SkillRowOfId(skill, unit) < 0) return;
    const int level = GetPackedValue(u->nSkillCaps, skill);
    if (level >= 1) {
        PlaySe(kSePointDown);
        g_nCreationSkillPoint += CreationSkillCost(skill);
        SetPackedValue(u->nSkillCaps, skill, level - 1);
    }
}

bool UpdateCreationSkillPage(int unit) {
    if (IsDirDown(g_nDirection)) {
        if (SkillRowOfId(selectSkillCar + 1, unit) != -1) {
            PlaySe(kSeTick);
            ++selectSkillCar;
            // The window follows by one row once the cursor leaves its bottom: with 12 rows shown
            // from row 0, moving to row 12 makes row 1 the first visible one.
            if (selectSkillCar >= nSkillListScroll + kCreationSkillRowsShown) ++nSkillListScroll;
        }
        return true;
    }
    if (IsDirUp(g_nDirection)) {
        if (selectSkillCar >= 0 && SkillRowOfId(selectSkillCar - 1, unit) != -1) {
            PlaySe(kSeTick);
            --selectSkillCar;
            // Scrolling back starts only when the cursor rises above the first visible row, so
            // moves inside the window leave the list still.
            if (nSkillListScroll > 0 && selectSkillCar < nSkillListScroll) --nSkillListScroll;
        }
        return true;
    }
    if (IsDirLeft(g_nDirection)) {
        LowerCreationSkill(selectSkillCar, unit);
        return true;
    }
    if (IsDirRight(g_nDirection)) {
        RaiseCreationSkill(selectSkillCar, unit);
        return true;
    }
    return false;
}

void DrawCreationSkillPage(int unit) {
    const UnitRecord* u = Template(unit);
    if (!u) return;
    DrawRegion(0, 0, kRegionCreationSkillPage);
    Field(g_nFont10b, 4, 2, u->szName, sizeof u->szName);
    DrawFace(*u, 4, 26);
    DrawRegionBlend(0, 176, kRegionMessagePanelFill, 1, 128);
    DrawRegion(0, 176, kRegionMessagePanelFrame);
    char line[32];
    Text(g_nFont10, 4, 100, "Skill Point");
    std::snprintf(line, sizeof line, "%10d", g_nCreationSkillPoint);
    Text(g_nFont10, 4, 116, line);
    Text(g_nFont10, 130, 4, "スキルを割り振ってください");
    const int cursor = selectSkillCar;
    const int scroll = nSkillListScroll;
    // Bounded by the window and by the table, so a scroll position near the end cannot read past
    // the last skill.
    for (int i = scroll; i < scroll + kCreationSkillRowsShown && i < kCreationSkillRows; ++i) {
        if (i < 0) continue;
        const int y = 26 + 11 * (i - scroll);
        const SkillRecord& skill = g_skillTable[i];
        Field(g_nFont10, 80, y, skill.szName, sizeof skill.szName, Selected(i, cursor));
        std::snprintf(line, sizeof line, "Skill Rate%4d", skill.nLevelUpCost);
        Text(g_nFont10, 234, y, line);
        const int level = GetPackedValue(u->nSkillLevels, i);
        const int cap = GetPackedValue(u->nSkillCaps, i);
        // Filled pips for the level come first, then empty ones up to the cap: level 2 with cap 5
        // shows two filled and three empty. Points spent on this page therefore show as empty pips
        // wherever the cap exceeds the level.
        for (int k = 0; k < 16; ++k) {
            if (level > k)
                DrawRegion(112 + 3 * k, y + 3, kRegionPipSkill);
            else if (cap > k)
                DrawRegion(112 + 3 * k, y + 3, kRegionPipEmpty);
        }
        if (i == cursor)
            for (int k = 0; k < kSkillTextLines; ++k)
                Field(g_nFont10b, 4, 184 + 14 * k, skill.szText[k], sizeof skill.szText[k]);
    }
    if (scroll > 0 || cursor < scroll) Text(g_nFont10, 144, 18, "↑");
    // The last full window starts at row 37 - 12 = 25, so the down arrow disappears once the
    // scroll reaches it.
    if (scroll < kCreationSkillRows - kCreationSkillRowsShown) Text(g_nFont10, 144, 164, "↓");
    Magenta(101, 26 + 11 * (cursor - scroll), "←      →");
}
