// The battle screen's draw as the trace sees it, with the game started as the journeys start
// it: the sprites in their slot order, the fallen and the fled left out, a dying foe cut by its
// fade, the party panel stopping at its first gap, the element pips' limits, the command menu,
// and the animations stepped once a frame (more under fast-forward).
#include "tests/battle/battle_fixture.h"

#include <cstdio>
#include <functional>
#include <string>

#include "battle/commands.h"
#include "battle/specials.h"
#include "content/battle_sprites.h"
#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// Sets up a battle, draws one frame of it at a time and judges the picture from the list of draw
// calls the platform kit traced. The fixture below starts the game, and each test then fills
// slots, writes the battle globals straight into the state it wants, and calls Draw. Entries are
// told apart by sheet handle and source cell, so the checks depend on the sheet layout. Traced
// positions are in 640 x 480 screen pixels, twice the battle's own units, hence the factors of 2.
// Slots 0 to 3 are the party and 4 to 12 the enemies.
const int kHero = 32;
const int kPartner = 35;
const int kSlime = 100;

struct Rect {
    int x, y, w, h;
};

// An image entry carries its source cell as "x,y,w,h" in its text. Fields that do not parse stay
// zero, so the call is harmless on a text entry as long as the caller also checks the kind.
Rect SourceOf(const KitTraceEntry& e) {
    Rect r{};
    std::sscanf(e.text.c_str(), "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h);
    return r;
}

class BattleDrawTest : public BattleTest {
protected:
    void SetUp() override {
        // A failed start is fatal here and returns at once, so the battle set-up is not run on a
        // game that did not start.
        ASSERT_TRUE(harness::StartGame());
        BattleTest::SetUp();
    }

    // Every place filled: four members and nine slimes.
    void FullBattle() {
        // Even places get the hero and odd ones the partner. The nine slimes then take slots 4 to
        // 12.
        for (int s = 0; s < kPartySize; ++s) Member(s, s % 2 ? kPartner : kHero);
        Enemies({kSlime, kSlime, kSlime, kSlime, kSlime, kSlime, kSlime, kSlime, kSlime});
        SetUpBattle();
    }

    // Clearing first makes the trace hold exactly one frame. It is left in place afterwards, so
    // harness::TextDrawn can still be asked about the same frame. Each call also counts as a frame
    // for the animations, so an extra Draw changes what timed tests see.
    static std::vector<KitTraceEntry> Draw() {
        KitTraceClear();
        DrawBattle();
        return KitTraceEntries();
    }

    // The slots whose sprites the frame drew, in drawing order (a slot is known by where its
    // sprite stands).
    static std::vector<int> SpritesDrawn(const std::vector<KitTraceEntry>& trace) {
        std::vector<int> slots;
        for (const KitTraceEntry& e : trace) {
            if (e.kind != kTraceImage || e.handle != g_nChr64Sheet) continue;
            for (int s = 0; s < kCombatantCount; ++s) {
                const BattleStatusRecord& b = g_battleStatus[s];
                const UnitRecord& u = g_combatants[s];
                // This repeats the drawing's own placement: the anchor is taken off, the death
                // fade pushes the sprite down, and the result is doubled. It relies on slots
                // standing at different places, since two at one spot would both be listed for a
                // single sprite.
                if (e.x == 2 * (b.nX - u.nAnchorX) && e.y == 2 * (b.nY - u.nAnchorY + b.nDeathFade)) slots.push_back(s);
            }
        }
        return slots;
    }

    // Matches the top edge of the source cell exactly, so it counts the cells of one sheet row,
    // whatever their column.
    static int CellsDrawnFrom(const std::vector<KitTraceEntry>& trace, int sheet, int sourceY) {
        int n = 0;
        for (const KitTraceEntry& e : trace)
            if (e.kind == kTraceImage && e.handle == sheet && SourceOf(e).y == sourceY) ++n;
        return n;
    }
};

TEST_F(BattleDrawTest, SpritesAreDrawnInTheSlotOrderBackRowsFirst) {
    FullBattle();
    // Party and enemy slots are interleaved, because the order follows the rows of the field and
    // not the sides: a later sprite paints over an earlier one where they overlap.
    EXPECT_EQ(SpritesDrawn(Draw()), (std::vector<int>{1, 4, 8, 0, 5, 9, 12, 2, 6, 10, 3, 7, 11}));
}

TEST_F(BattleDrawTest, TheFallenAreNotDrawnAndTheFledPartyVanishes) {
    FullBattle();
    // Two different ways of being out: slot 2 is present but dead, slot 9 is not present at all.
    // Both must drop out without disturbing the order of the rest.
    g_combatants[2].nAilment[kAilmentDeath] = 1;
    g_combatants[9].nPresent = 0;
    EXPECT_EQ(SpritesDrawn(Draw()), (std::vector<int>{1, 4, 8, 0, 5, 12, 6, 10, 3, 7, 11}));
    g_nBattlePhase = kPhaseEscaped;
    // Slots 2 and 9 are still out from above, so the escape takes away the remaining members 0, 1
    // and 3 and leaves the enemies as they were.
    EXPECT_EQ(SpritesDrawn(Draw()), (std::vector<int>{4, 8, 5, 12, 6, 10, 7, 11}));
}

TEST_F(BattleDrawTest, ADyingFoeIsCutFromTheBottomAndLowered) {
    FullBattle();
    g_battleStatus[4].nDeathFade = 20;
    // Stays -1 if no sprite is found at the lowered place, which fails the comparison below.
    int height = -1;
    for (const KitTraceEntry& e : Draw()) {
        if (e.kind != kTraceImage || e.handle != g_nChr64Sheet) continue;
        if (e.x == 2 * (g_battleStatus[4].nX - g_combatants[4].nAnchorX)) {
            if (e.y == 2 * (g_battleStatus[4].nY - g_combatants[4].nAnchorY + 20)) height = SourceOf(e).h;
        }
    }
    // The fade lowers the top by 20 and shortens the cell by 20, so the bottom edge does not move:
    // a 48-high cell would show its upper 28 rows, 20 lower down.
    EXPECT_EQ(height, g_combatants[4].nCellHeight - 20);
}

TEST_F(BattleDrawTest, ThePartyPanelStopsAtTheFirstEmptyPlace) {
    Member(0, kHero);
    // Place 1 is left empty on purpose. The member in place 2 exists and fights, yet the panel has
    // already stopped and its name must not appear.
    Member(2, kPartner);
    Enemies({kSlime});
    SetUpBattle();
    Draw();
    EXPECT_TRUE(harness::TextDrawn(harness::ToUtf8(g_combatants[0].szName)));
    EXPECT_EQ(harness::TextDrawn(harness::ToUtf8(g_combatants[2].szName)), nullptr);
}

TEST_F(BattleDrawTest, ElementPipsStopAtTwentyNineAndThirtyOnePointsAnElement) {
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    g_nActor = 0;
    struct Case {
        int fire, water;
        int pips;
    };
    // 3 + 2 and 20 + 5 stay under the limit and show one pip a point. 31 points of a single
    // element already fill the 29 places, and so do 50 of each.
    const Case cases[] = {{3, 2, 5}, {40, 0, 29}, {31, 0, 29}, {20, 5, 25}, {50, 50, 29}};
    for (const Case& c : cases) {
        // The pool is set up anew before the two values are written, so that the case's own points
        // are what the frame shows.
        InitDarkMatterPool();
        g_nDarkMatter[0] = c.fire;
        g_nDarkMatter[1] = c.water;
        int pips = 0;
        for (const KitTraceEntry& e : Draw()) {
            Rect r = SourceOf(e);
            // A pip is known by its column and width in the window sheet. The source row is not
            // looked at, so pips of both elements are counted together.
            if (e.kind == kTraceImage && e.handle == g_nWindowSheet && r.x == 312 && r.w == 8) ++pips;
        }
        EXPECT_EQ(pips, c.pips) << c.fire << "/" << c.water;
    }
}

TEST_F(BattleDrawTest, SpecialAndStatusIconsShareOneRowCountedFromOne) {
    // Along the bottom row the n-th icon (from 1) stands at 319 - 17n for the party, -14 + 17n
    // for an enemy: the member's specials first, then its statuses.
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    struct Case {
        const char* what;
        int slot;
        std::vector<int> specials;
        std::vector<int> statuses;
        std::vector<int> xs;  // specials then statuses, in drawing order
    };
    const Case cases[] = {
        {"poison alone", 0, {}, {kAilmentPoison}, {302}},
        {"電光石火 and poison", 0, {22}, {kAilmentPoison}, {302, 285}},
        {"two specials and two statuses", 0, {22, 24}, {kAilmentPoison, kAilmentParalysis}, {302, 285, 268, 251}},
        {"an enemy's poison and charm", 4, {}, {kAilmentPoison, kAilmentCharm}, {3, 20}},
    };
    for (const Case& c : cases) {
        // The cases share one battle, so the special flags and the statuses of both slots are
        // wiped first. Otherwise an icon from the case before would take a place in the row and
        // shift the others.
        for (SpecialRecord& r : g_specialTable) {
            for (int& f : r.UFg) f = 0;
            r.AlFg = 0;
        }
        for (int slot : {0, 4})
            for (int& a : g_combatants[slot].nAilment) a = 0;
        // A special's flag is held per slot in its table record, whereas a status is a counter on
        // the unit itself.
        for (int id : c.specials) g_specialTable[id].UFg[c.slot] = 1;
        for (int k : c.statuses) g_combatants[c.slot].nAilment[k] = 3;
        g_nActor = c.slot;
        g_nTarget = -1;
        // The icons drawn on the bottom row, known by their cells.
        std::vector<int> xs;
        for (const KitTraceEntry& e : Draw()) {
            if (e.kind != kTraceImage || e.handle != g_nWindowSheet || e.y != 2 * 223) continue;
            const Rect r = SourceOf(e);
            // Other cells of the window sheet may share this row, so an entry counts when its
            // source corner is that of one of the case's icons. For slot 0 with two specials and
            // one status more than poison, the places run 302, 285, 268, 251, each 17 further
            // left.
            bool icon = false;
            for (int id : c.specials) icon = icon || (r.x == g_specialTable[id].nIconX && r.y == g_specialTable[id].nIconY);
            for (int k : c.statuses) icon = icon || (r.x == g_statusTable[k].nIconX && r.y == g_statusTable[k].nIconY);
            if (icon) xs.push_back(e.x / 2);
        }
        EXPECT_EQ(xs, c.xs) << c.what;
    }
}

TEST_F(BattleDrawTest, EveryMembersSpriteStaysOnTheScreenInEveryPlace) {
    // Every unit of the cast that has a battle sprite, alone in each of the four places.
    KitTestMuteDrawing(1);  // the trace is enough
    for (const BattleSpriteSlot& sprite : kBattleSprites) {
        // Monster ids start at kFirstMonsterId and are not party members.
        if (sprite.nUnitId >= kFirstMonsterId) continue;
        for (int place = 0; place < kPartySize; ++place) {
            // Without this the member of the round before would still stand in its place and be
            // drawn as a second sprite.
            ClearRoster();
            Member(place, sprite.nUnitId);
            Enemies({kSlime});
            SetUpBattle();
            int drawn = 0;
            for (const KitTraceEntry& e : Draw()) {
                if (e.kind != kTraceImage || e.handle != g_nChr64Sheet) continue;
                if (e.x < 2 * 160) continue;  // the enemy on the left half
                ++drawn;
                EXPECT_GE(e.x, 0) << sprite.nUnitId << " in place " << place;
                EXPECT_GE(e.y, 0) << sprite.nUnitId << " in place " << place;
                EXPECT_LE(e.x + e.w, 640) << sprite.nUnitId << " in place " << place;
                EXPECT_LE(e.y + e.h, 480) << sprite.nUnitId << " in place " << place;
                // Feet on the line of the 32 x 48 members, clear of the help line.
                EXPECT_EQ(e.y + e.h, 2 * (g_battleStatus[place].nY + 48)) << sprite.nUnitId << " in place " << place;
            }
            // Guards the checks above, which would pass unnoticed if the loop met no sprite at
            // all.
            EXPECT_EQ(drawn, 1) << sprite.nUnitId << " in place " << place;
        }
    }
    // The checks in the loops are EXPECTs, which do not leave the test on failure, so drawing is
    // switched on again even then.
    KitTestMuteDrawing(0);
}

TEST_F(BattleDrawTest, LastingOverlaysStandAtTheUnitAnchorOfEverySpriteSize) {
    // The charm hearts (32 x 32, raised 14 per 48 pixels of height) and the gravity overlay
    // (32 x 48) over units of three sizes: left = x + CW/2 - AX/2 - 16, top = y + CH/2 - AY/2 -
    // H/2 + ((CH - AY)/48 + (CH - AY)/96) * offsetY.
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    struct Case {
        const char* what;
        int slot, cw, ch, ax, ay;
        int charmX, charmY, gravityX, gravityY;
    };
    // The divisions are whole-number ones. For 144 x 96 at (8, 80), left is 8 + 72 - 16 = 64. The
    // raise counts 96/48 + 96/96 = 3 times, so the hearts' top is 80 + 48 - 16 - 42 = 70. A height
    // of 64 gives 1 + 0, a single raise of 14. Gravity has no raise: 80 + 48 - 24 = 104.
    const Case cases[] = {
        {"32 x 48 at (33, 80)", 4, 32, 48, 0, 0, 33, 80 + 8 - 14, 33, 80},
        {"64 x 64 at (58, 120)", 5, 64, 64, 0, 0, 58 + 16, 120 + 16 - 14, 58 + 16, 120 + 8},
        {"144 x 96 in the large place (8, 80)", 12, 144, 96, 0, 0, 8 + 56, 80 + 32 - 3 * 14, 8 + 56, 80 + 24},
        {"64 x 64 with anchors 24, 16 at (280, 120)", 3, 64, 64, 24, 16, 280 + 4, 120 + 8 - 14, 280 + 4, 120},
    };
    for (const Case& c : cases) {
        // Everyone is taken off the field and then one plain unit is put in the slot, so that an
        // overlay found in the trace can belong to no other unit.
        for (int s = 0; s < kCombatantCount; ++s) g_combatants[s].nPresent = 0;
        for (int& f : g_specialTable[kSpecialGravity].UFg) f = 0;
        UnitRecord& u = PlainFighter(c.slot);
        u.nCellWidth = c.cw;
        u.nCellHeight = c.ch;
        u.nAnchorX = c.ax;
        u.nAnchorY = c.ay;
        // The first pass has charm on and gravity off, the second the reverse. With both on, two
        // overlays would be drawn over the same unit.
        for (int pass = 0; pass < 2; ++pass) {
            const bool charm = pass == 0;
            u.nAilment[kAilmentCharm] = charm ? 3 : 0;
            g_specialTable[kSpecialGravity].UFg[c.slot] = charm ? 0 : 1;
            const AnimationRecord& a = g_effectAnimations[charm ? kFxCharm : kFxGravity];
            // An impossible place, so that an overlay that was not drawn fails both checks.
            int x = -999, y = -999;
            for (const KitTraceEntry& e : Draw()) {
                if (e.kind != kTraceImage || e.handle != g_nAt16Sheet || SourceOf(e).y != a.sheetY) continue;
                x = e.x / 2;
                y = e.y / 2;
            }
            EXPECT_EQ(x, charm ? c.charmX : c.gravityX) << c.what << (charm ? ": charm" : ": gravity");
            EXPECT_EQ(y, charm ? c.charmY : c.gravityY) << c.what << (charm ? ": charm" : ": gravity");
        }
    }
}

TEST_F(BattleDrawTest, TheChanceToHitIsWrittenClearOfTheTargetCursor) {
    harness::Pictures pictures;
    // The target choice writes "命中 %" at the cursor's top-left: no pixel of the widest label
    // (its shadow included) may fall on the brackets, in any of the cursor's four glows.
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    g_nActor = 0;
    g_nTarget = 4;
    g_nBattlePhase = kPhaseTarget;
    g_battleStatus[4].nStunned = 1;  // a sure hit on a stunned foe: "命中100％", the widest label
    const unsigned ground = KitMakeColor(0x12, 0x34, 0x56);
    // Fills the screen with a known ground colour, runs one drawing on it and marks the pixels
    // that no longer have that colour. The top byte is masked off, so the comparison rests on the
    // colour alone. Drawing cursor and label separately this way lets their pixels be compared one
    // by one.
    auto pixels = [ground](const std::function<void()>& draw) {
        KitSetBlendMode(0, 0);
        KitDrawBox(0, 0, 640, 480, ground, 1);
        draw();
        std::vector<uint32_t> px;
        EXPECT_EQ(KitReadPixels(px), 0);
        std::vector<bool> on(px.size());
        for (size_t i = 0; i < px.size(); ++i) on[i] = (px[i] & 0xFFFFFFu) != 0x123456u;
        return on;
    };
    // The cursor glows through its four cells as the frames go by: each one is looked at.
    bool seen[4] = {false, false, false, false};
    // The limit of 400 frames ends the loop even if a glow never comes up. The check after the
    // loop then reports it.
    for (int frame = 0; frame < 400 && !(seen[0] && seen[1] && seen[2] && seen[3]); ++frame) {
        std::vector<KitTraceEntry> cursor, label;
        for (const KitTraceEntry& e : Draw()) {
            if (e.kind == kTraceImage && e.handle == g_nWindowSheet && SourceOf(e).y == kRegionTargetCursor.rect.top)
                cursor.push_back(e);
            if (e.kind == kTraceText && harness::ToUtf8(e.text.c_str()).rfind(u8"命中", 0) == 0) label.push_back(e);
        }
        // Both counts are fatal checks because the entries are indexed just below.
        ASSERT_EQ(cursor.size(), 1u);
        ASSERT_EQ(label.size(), 2u) << "the label and its shadow";
        // The four glows lie side by side, 32 pixels apart, so the distance from the region's left
        // edge gives the cell: 64 pixels in is cell 2. The range check that follows protects the
        // index into seen.
        const int cell = (SourceOf(cursor[0]).x - kRegionTargetCursor.rect.left) / 32;
        ASSERT_TRUE(cell >= 0 && cell < 4);
        if (seen[cell]) continue;
        seen[cell] = true;
        // The black entry is the shadow. Choosing by colour keeps the test free of the order in
        // which the two are drawn.
        const KitTraceEntry& letters = label[0].color == KitMakeColor(0, 0, 0) ? label[1] : label[0];
        EXPECT_EQ(harness::ToUtf8(letters.text.c_str()), u8"命中100％");
        EXPECT_EQ(letters.x, cursor[0].x) << "at the cursor's top-left";
        EXPECT_EQ(letters.y, cursor[0].y) << "at the cursor's top-left";
        const std::vector<bool> brackets = pixels([&] {
            // DrawRegion takes battle units, so the traced place is halved again. The string call
            // below takes the traced screen pixels as they are.
            DrawRegion(cursor[0].x / 2, cursor[0].y / 2, Shifted(kRegionTargetCursor, 32 * cell, 0));
        });
        const std::vector<bool> text = pixels([&] {
            for (const KitTraceEntry& e : label) KitDrawStringWithFont(e.x, e.y, e.text.c_str(), e.color, e.handle, 0, 0);
        });
        int both = 0;
        for (size_t i = 0; i < text.size(); ++i) both += text[i] && brackets[i] ? 1 : 0;
        EXPECT_EQ(both, 0) << "pixels the label shares with the cursor's glow " << cell;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]) << "the cursor glows through four cells";
}

TEST_F(BattleDrawTest, EachEffectStepsOnceAFrameAndFiveTimesUnderFastForward) {
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    g_combatants[0].nAilment[kAilmentCharm] = 3;  // its overlay is drawn too, from another record
    g_nBattlePhase = kPhaseEffect;
    g_nEffectAnimation = kFxHealSkill;
    g_nEffectSlot = 0;
    AnimationRecord& heal = g_effectAnimations[kFxHealSkill];
    // The record is emptied before the strip is applied, and playing is set last, since the reset
    // would clear it. The tick is then counted from a known start.
    heal = AnimationRecord{};
    ApplyEffectStrip(&heal, *FindEffectStrip(kFxHealSkill));
    heal.playing = 1;
    const int before = heal.tick;
    Draw();
    EXPECT_EQ(heal.tick, before + 1);
    g_nZHeld = 1;
    Draw();
    // One step from the first frame and five from the second. The charm overlay drawn in the same
    // frames must not add to this record's tick.
    EXPECT_EQ(heal.tick, before + 6);
    // The flag is a global, so it is put back for whatever runs next.
    g_nZHeld = 0;
}

TEST_F(BattleDrawTest, NoAnimationIdsAreSkipped) {
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    g_nActor = 0;
    g_nTarget = 4;
    // -1 stands for no animation, in the effect as well as in the weapon effects, and must not be
    // used as an index into the records.
    g_nEffectAnimation = -1;
    g_nEffectSlot = -1;
    for (int& e : g_weaponEffects) e = -1;
    g_nBattlePhase = kPhaseStrike;
    EXPECT_EQ(CellsDrawnFrom(Draw(), g_nAt16Sheet, 0), 0);
    g_nBattlePhase = kPhaseEffect;
    // The count itself is the first id past the last one. There is nothing to compare after this
    // draw: the test is that it comes back.
    g_nEffectAnimation = kEffectAnimationCount;
    Draw();
}

TEST_F(BattleDrawTest, TheCommandMenuShowsEnabledIconsTheCursorAndTheHelpLine) {
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    g_nActor = g_nWaitOwner = 0;
    // The menu is reset before the phase and state are set, so the cursor starts from its initial
    // command, whose help line is checked at the end.
    ResetCommandMenu();
    g_nBattlePhase = kPhaseCommand;
    g_nCommandMenuState = 2;
    const std::vector<KitTraceEntry> trace = Draw();
    int icons = 0;
    std::vector<std::pair<int, int>> greyed;  // the greyed cells drawn, by their place
    for (const KitTraceEntry& e : trace) {
        Rect r = SourceOf(e);
        // The command icons are 16-wide cells in the sheet rows from 3008 up to 3056. Columns
        // below 48 hold the enabled pictures and those from 48 to 95 the greyed ones.
        if (e.kind != kTraceImage || e.handle != g_nWindowSheet || r.w != 16 || r.y < 3008 || r.y >= 3056) continue;
        if (r.x < 48) ++icons;
        if (r.x >= 48 && r.x < 96) greyed.push_back({e.x / 2, e.y / 2});
    }
    EXPECT_EQ(icons, 8) << "攻撃 twice (0 and 5), and every command but 回復 and 退却";
    // 回復 (not learned) and 退却 (a story battle) stay in their cells, greyed: no gap shows
    // the field behind the grid.
    const BattleStatusRecord& a = g_battleStatus[0];
    EXPECT_EQ(greyed, (std::vector<std::pair<int, int>>{{a.nX + 16, a.nY + 16 + 16}, {a.nX + 16, a.nY - 16 + 16}}))
        << "退却 lower right, 回復 upper right";
    EXPECT_GE(CellsDrawnFrom(trace, g_nWindowSheet, 3056), 1) << "the cursor";
    const KitTraceEntry* help = harness::TextDrawn(u8"攻撃：通常攻撃を行います", 0xFFFFFF);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->y, 2 * 223);
}

TEST_F(BattleDrawTest, TheSkillBannerFliesInOvershootsAndSettles) {
    Member(0, kHero);
    Member(1, kPartner);
    Enemies({kSlime});
    SetUpBattle();
    struct Case {
        const char* what;
        int actor, target, skill;
        unsigned colour;
        int xAt16, xAt24;
    };
    // The right side measures back from 348, the left side from 43. At frame 16 the banner is at
    // 212 or 93, 36 units too far in, and by frame 24 it has gone back to 248 or 57.
    const int kRight16 = 348 - 136, kRight24 = 348 - 100, kLeft16 = 136 - 43, kLeft24 = 100 - 43;
    // The colour goes with the side. Cyan banners, attacks and counters, stand on the actor's
    // side. Yellow ones, defence and rising again, stand on the target's side, which is why an
    // actor of -1 still gives a definite place.
    const Case cases[] = {
        {"a member's attack skill on the right", 0, 4, 3, 0x00FFFF, kRight16, kRight24},
        {"an enemy's attack skill on the left", 4, 0, 3, 0x00FFFF, kLeft16, kLeft24},
        {"an enemy's counter on the left", 4, 0, 26, 0x00FFFF, kLeft16, kLeft24},
        {"a member's defence skill against an enemy on the right", 4, 0, 20, 0xFFFF00, kRight16, kRight24},
        {"an enemy's defence skill against a member on the left", 0, 4, 20, 0xFFFF00, kLeft16, kLeft24},
        // Rising again: the fallen unit's own side, whoever (if anyone) felled it.
        {"a member rising after its poison felled it", -1, 0, 27, 0xFFFF00, kRight16, kRight24},
        {"an enemy rising after its poison felled it", -1, 4, 28, 0xFFFF00, kLeft16, kLeft24},
        {"a charmed member rising after it struck itself", 0, 0, 27, 0xFFFF00, kRight16, kRight24},
        {"a charmed enemy rising after it struck itself", 4, 4, 27, 0xFFFF00, kLeft16, kLeft24},
        {"a member rising after a field special of its own side", 1, 0, 28, 0xFFFF00, kRight16, kRight24},
    };
    for (const Case& c : cases) {
        g_nBattlePhase = kPhaseSkillBanner;
        g_nActor = c.actor;
        g_nTarget = c.target;
        g_nBannerSkill = c.skill;
        g_skillTriggered[c.skill] = 1;
        const std::string name = harness::ToUtf8(g_skillTable[c.skill].szName);
        // Each Draw moves the banner by one frame, so f is the number of frames it has been shown.
        for (int f = 1; f <= 24; ++f) {
            Draw();
            const KitTraceEntry* t = harness::TextDrawn(name, c.colour);
            ASSERT_NE(t, nullptr) << c.what << " frame " << f;
            EXPECT_EQ(t->y, 2 * 216) << c.what;
            if (f == 16) {
                EXPECT_EQ(t->x, 2 * c.xAt16) << c.what;
            }
            if (f == 24) {
                EXPECT_EQ(t->x, 2 * c.xAt24) << c.what;
            }
        }
        g_skillTriggered[c.skill] = 0;
        // With the trigger cleared the banner must be gone in the next frame. This draw also
        // separates the cases: the next one again expects its positions at frames 16 and 24 of its
        // own count.
        Draw();
        EXPECT_EQ(harness::TextDrawn(name, c.colour), nullptr) << c.what;
    }
}

TEST_F(BattleDrawTest, TheBattleMessageIsCentredInRed) {
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    g_nBattlePhase = kPhaseMessage;
    g_nMessageKind = 0;
    Draw();
    const KitTraceEntry* t = harness::TextDrawn(u8"回復スキルを使用するSPが足りません", 0xFF6464);
    ASSERT_NE(t, nullptr);
    // The line is 34 half-width columns long, 16 full-width characters and "SP", on a screen of 40
    // columns of 8 units. That leaves 3 columns on each side, so x is 24 units or 48 pixels.
    EXPECT_EQ(t->x, 2 * ((40 - 34) / 2 * 8));
    EXPECT_EQ(t->y, 2 * 112);
}

}  // namespace
