// The battle screen's draw as the trace sees it, with the game started as the journeys start
// it: the sprites in their slot order, the fallen and the fled left out, a dying foe cut by its
// fade, the party panel stopping at its first gap, the element pips' limits, the command menu,
// and the animations stepped once a frame (more under fast-forward).
#include "tests/battle/battle_fixture.h"

#include <cstdio>
#include <string>

#include "battle/commands.h"
#include "battle/specials.h"
#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

const int kHero = 32;
const int kPartner = 35;
const int kSlime = 100;

struct Rect {
    int x, y, w, h;
};

Rect SourceOf(const KitTraceEntry& e) {
    Rect r{};
    std::sscanf(e.text.c_str(), "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h);
    return r;
}

class BattleDrawTest : public BattleTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        BattleTest::SetUp();
    }

    // Every place filled: four members and nine slimes.
    void FullBattle() {
        for (int s = 0; s < kPartySize; ++s) Member(s, s % 2 ? kPartner : kHero);
        Enemies({kSlime, kSlime, kSlime, kSlime, kSlime, kSlime, kSlime, kSlime, kSlime});
        SetUpBattle();
    }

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
                if (e.x == 2 * (b.nX - u.nAnchorX) && e.y == 2 * (b.nY - u.nAnchorY + b.nDeathFade)) slots.push_back(s);
            }
        }
        return slots;
    }

    static int CellsDrawnFrom(const std::vector<KitTraceEntry>& trace, int sheet, int sourceY) {
        int n = 0;
        for (const KitTraceEntry& e : trace)
            if (e.kind == kTraceImage && e.handle == sheet && SourceOf(e).y == sourceY) ++n;
        return n;
    }
};

TEST_F(BattleDrawTest, SpritesAreDrawnInTheSlotOrderBackRowsFirst) {
    FullBattle();
    EXPECT_EQ(SpritesDrawn(Draw()), (std::vector<int>{1, 4, 8, 0, 5, 9, 12, 2, 6, 10, 3, 7, 11}));
}

TEST_F(BattleDrawTest, TheFallenAreNotDrawnAndTheFledPartyVanishes) {
    FullBattle();
    g_combatants[2].nAilment[kAilmentDeath] = 1;
    g_combatants[9].nPresent = 0;
    EXPECT_EQ(SpritesDrawn(Draw()), (std::vector<int>{1, 4, 8, 0, 5, 12, 6, 10, 3, 7, 11}));
    g_nBattlePhase = kPhaseEscaped;
    EXPECT_EQ(SpritesDrawn(Draw()), (std::vector<int>{4, 8, 5, 12, 6, 10, 7, 11}));
}

TEST_F(BattleDrawTest, ADyingFoeIsCutFromTheBottomAndLowered) {
    FullBattle();
    g_battleStatus[4].nDeathFade = 20;
    int height = -1;
    for (const KitTraceEntry& e : Draw()) {
        if (e.kind != kTraceImage || e.handle != g_nChr64Sheet) continue;
        if (e.x == 2 * (g_battleStatus[4].nX - g_combatants[4].nAnchorX)) {
            if (e.y == 2 * (g_battleStatus[4].nY - g_combatants[4].nAnchorY + 20)) height = SourceOf(e).h;
        }
    }
    EXPECT_EQ(height, g_combatants[4].nCellHeight - 20);
}

TEST_F(BattleDrawTest, ThePartyPanelStopsAtTheFirstEmptyPlace) {
    Member(0, kHero);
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
    const Case cases[] = {{3, 2, 5}, {40, 0, 29}, {31, 0, 29}, {20, 5, 25}, {50, 50, 29}};
    for (const Case& c : cases) {
        InitDarkMatterPool();
        g_nDarkMatter[0] = c.fire;
        g_nDarkMatter[1] = c.water;
        int pips = 0;
        for (const KitTraceEntry& e : Draw()) {
            Rect r = SourceOf(e);
            if (e.kind == kTraceImage && e.handle == g_nWindowSheet && r.x == 312 && r.w == 8) ++pips;
        }
        EXPECT_EQ(pips, c.pips) << c.fire << "/" << c.water;
    }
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
    heal = AnimationRecord{};
    ApplyEffectStrip(&heal, *FindEffectStrip(kFxHealSkill));
    heal.playing = 1;
    const int before = heal.tick;
    Draw();
    EXPECT_EQ(heal.tick, before + 1);
    g_nZHeld = 1;
    Draw();
    EXPECT_EQ(heal.tick, before + 6);
    g_nZHeld = 0;
}

TEST_F(BattleDrawTest, NoAnimationIdsAreSkipped) {
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    g_nActor = 0;
    g_nTarget = 4;
    g_nEffectAnimation = -1;
    g_nEffectSlot = -1;
    for (int& e : g_weaponEffects) e = -1;
    g_nBattlePhase = kPhaseStrike;
    EXPECT_EQ(CellsDrawnFrom(Draw(), g_nAt16Sheet, 0), 0);
    g_nBattlePhase = kPhaseEffect;
    g_nEffectAnimation = kEffectAnimationCount;
    Draw();
}

TEST_F(BattleDrawTest, TheCommandMenuShowsEnabledIconsTheCursorAndTheHelpLine) {
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    g_nActor = g_nWaitOwner = 0;
    ResetCommandMenu();
    g_nBattlePhase = kPhaseCommand;
    g_nCommandMenuState = 2;
    const std::vector<KitTraceEntry> trace = Draw();
    int icons = 0;
    for (const KitTraceEntry& e : trace) {
        Rect r = SourceOf(e);
        if (e.kind == kTraceImage && e.handle == g_nWindowSheet && r.w == 16 && r.y >= 3008 && r.y < 3056 && r.x < 48) ++icons;
    }
    EXPECT_EQ(icons, 8) << "回復 is not learned";
    EXPECT_GE(CellsDrawnFrom(trace, g_nWindowSheet, 3056), 1) << "the cursor";
    const KitTraceEntry* help = harness::TextDrawn(u8"攻撃：通常攻撃を行います", 0xFFFFFF);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->y, 2 * 223);
}

TEST_F(BattleDrawTest, TheSkillBannerFliesInOvershootsAndSettles) {
    Member(0, kHero);
    Enemies({kSlime});
    SetUpBattle();
    struct Case {
        const char* what;
        int actor, skill;
        unsigned colour;
        int xAt16, xAt24;
    };
    const Case cases[] = {
        {"a member's attack skill on the right", 0, 3, 0x00FFFF, 348 - 136, 348 - 100},
        {"an enemy's defence skill on the right", 4, 20, 0xFFFF00, 348 - 136, 348 - 100},
        {"a member's defence skill on the left", 0, 20, 0xFFFF00, 136 - 43, 100 - 43},
    };
    for (const Case& c : cases) {
        g_nBattlePhase = kPhaseSkillBanner;
        g_nActor = c.actor;
        g_nBannerSkill = c.skill;
        g_skillTriggered[c.skill] = 1;
        const std::string name = harness::ToUtf8(g_skillTable[c.skill].szName);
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
    EXPECT_EQ(t->x, 2 * ((40 - 34) / 2 * 8));
    EXPECT_EQ(t->y, 2 * 112);
}

}  // namespace
