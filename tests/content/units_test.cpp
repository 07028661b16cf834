// The unit definitions: ids equal indices, texts end inside their fields, animation lists end
// and rise, and every weapon and curve a unit names exists. The battle sprites: every strip
// lies on the unit sheet without touching another, the definitions carry the layout's fields,
// and the motions play as the battle expects (the dash reaches any foe before the blow, every
// attack strikes and ends).
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "content/battle_sprites.h"
#include "battle/skill_ids.h"
#include "content/floors.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"
#include "frame/draw.h"
#include "tests/content/content_checks.h"

namespace {

bool ListEnds(const int (&list)[kSequenceLength]) {
    for (int c : list) {
        if (c == -1) return true;
    }
    return false;
}

TEST(Units, Definitions) {
    for (int id = 0; id < kUnitDefinitionCount; ++id) {
        SCOPED_TRACE(id);
        const UnitRecord& u = g_unitDefinitions[id];
        EXPECT_EQ(u.nId, id);
        EXPECT_TRUE(Terminated(u.szName));
        EXPECT_TRUE(Terminated(u.szJob));
        EXPECT_TRUE(Terminated(u.szNote));
        EXPECT_GT(std::strlen(u.szName), 0u);
        EXPECT_EQ(u.nSide, id >= kFirstMonsterId ? 1 : 0);
        EXPECT_GE(u.nRace, 0);
        EXPECT_LT(u.nRace, kRaceCount);
        EXPECT_GE(u.nLevel, 1);
        EXPECT_LE(u.nLevel, kLevelCap);
        EXPECT_GE(u.nWeapon, 0);
        EXPECT_LT(u.nWeapon, kWeaponCount);
        if (u.nWeapon >= 0 && u.nWeapon < kWeaponCount) {
            EXPECT_FALSE(IsNoData(g_weaponTable[u.nWeapon].szName));
            EXPECT_LE(u.nWeaponLevel, g_weaponTable[u.nWeapon].nMaxLevel);
        }
        EXPECT_EQ(u.nCondition, 100);
        EXPECT_EQ(u.nPresent, 0);
        EXPECT_EQ(u.nSpare2080, 1);
        for (int e : u.nEquip) EXPECT_EQ(e, -1);
        for (int s : u.nSpareSlots) EXPECT_EQ(s, -1);
        EXPECT_TRUE(u.nCellWidth == 32 || u.nCellWidth == 64 || u.nCellWidth == 96 || u.nCellWidth == 144);
        EXPECT_TRUE(u.nCellHeight == 48 || u.nCellHeight == 64 || u.nCellHeight == 96);
        for (int s = 0; s < kSequenceCount; ++s) {
            EXPECT_TRUE(ListEnds(u.nCells[s])) << "sequence " << s;
            EXPECT_EQ(u.nTicks[s][0], u.nCells[s][0] == -1 ? u.nTicks[s][0] : 0);
            for (int k = 1; k < kSequenceLength && u.nCells[s][k - 1] != -1; ++k) {
                EXPECT_GT(u.nTicks[s][k], u.nTicks[s][k - 1]) << s << "/" << k;
            }
        }
        if (u.nSide == 1) {
            EXPECT_EQ(u.nCurveValue, 0);
            for (int p : u.nPoseCells) EXPECT_EQ(p, -1);
        } else if (id < kExpCurveRowCount && id > 0) {
            EXPECT_EQ(u.nCurveValue, g_expCurves[id][1]);
            EXPECT_GE(u.nCurveValue, 100);
            EXPECT_LE(u.nCurveValue, 110);
        }
        if (id < kFirstMonsterId && !IsNoData(u.szName)) {
            EXPECT_EQ(u.nHp, u.nBase[kStatHp]);
            EXPECT_GT(u.nBase[kStatHp], 0);
            // A companion who joins on the way comes at its level, with that level's EXP.
            EXPECT_EQ(u.nExp, u.nLevel == 1 ? 0 : g_expCurves[id][u.nLevel]);
            EXPECT_EQ(u.nNextExp, g_expCurves[id][u.nLevel + 1]);
        }
        if (id >= kFirstMonsterId && !IsNoData(u.szName)) {
            EXPECT_GT(u.nBase[kStatHp], 0);
            EXPECT_GT(u.nExp, 0);
        }
    }
    EXPECT_STREQ(g_unitDefinitions[0].szName, "NODATA");
    EXPECT_STREQ(g_unitDefinitions[0].szJob, "NODATA");
    EXPECT_EQ(g_unitDefinitions[0].nWeapon, kWeaponNatural);
    const int cast[] = {1, 2, 5, 11, 12, 31, kHeroUnitId, kPartnerUnitId, kHeroTemplateUnitId, 100, 112};
    for (int id : cast) {
        EXPECT_FALSE(IsNoData(g_unitDefinitions[id].szName)) << id;
    }
    EXPECT_STREQ(g_unitDefinitions[kHeroUnitId].szName, "ホルテンシオ");
}

struct Box {
    int x0, y0, x1, y1;
};

Box StripBox(const BattleSpriteSlot& s) {
    return {s.nColumn * s.nCellWidth, s.nRow * s.nCellHeight, (s.nColumn + s.nCellCount) * s.nCellWidth,
            (s.nRow + 1) * s.nCellHeight};
}

bool Named(const UnitRecord& u) { return std::strcmp(u.szName, "NODATA") != 0; }

TEST(BattleSprites, EveryStripLiesOnTheSheetAlone) {
    // Every unit's strip, and the other looks of the adventurer made at the guild (the first look
    // is unit 80's own strip).
    std::vector<BattleSpriteSlot> strips(kBattleSprites, kBattleSprites + kBattleSpriteCount);
    ASSERT_NE(FindBattleSprite(80), nullptr);
    EXPECT_EQ(kHeroAppearanceSprites[0].nColumn, FindBattleSprite(80)->nColumn);
    EXPECT_EQ(kHeroAppearanceSprites[0].nRow, FindBattleSprite(80)->nRow);
    for (size_t look = 1; look < std::size(kHeroAppearanceSprites); ++look) strips.push_back(kHeroAppearanceSprites[look]);
    for (size_t a = 0; a < strips.size(); ++a) {
        const BattleSpriteSlot& s = strips[a];
        SCOPED_TRACE(s.nUnitId);
        Box b = StripBox(s);
        EXPECT_GE(b.x0, 0);
        EXPECT_GE(b.y0, 0);
        EXPECT_LE(b.x1, kChr64Width);
        EXPECT_LE(b.y1, kChr64Height);
        for (size_t c = a + 1; c < strips.size(); ++c) {
            Box o = StripBox(strips[c]);
            bool apart = b.x1 <= o.x0 || o.x1 <= b.x0 || b.y1 <= o.y0 || o.y1 <= b.y0;
            EXPECT_TRUE(apart) << "overlaps the strip of unit " << strips[c].nUnitId;
        }
    }
}

TEST(BattleSprites, EveryNamedUnitHasItsStrip) {
    for (int id = 1; id < kUnitDefinitionCount; ++id) {
        const UnitRecord& u = g_unitDefinitions[id];
        if (!Named(u)) continue;
        SCOPED_TRACE(id);
        const BattleSpriteSlot* s = FindBattleSprite(id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(u.nCellWidth, s->nCellWidth);
        EXPECT_EQ(u.nCellHeight, s->nCellHeight);
        EXPECT_EQ(u.nSpriteColumn, s->nColumn);
        EXPECT_EQ(u.nSpriteRow, s->nRow);
        // Every cell a sequence, a strike or a pose names is a cell of the strip.
        for (int q = 0; q < kSequenceCount; ++q) {
            for (int k = 0; k < kSequenceLength && u.nCells[q][k] != -1; ++k) {
                EXPECT_GE(u.nCells[q][k], 0);
                EXPECT_LT(u.nCells[q][k], s->nCellCount) << "sequence " << q;
            }
        }
        for (int p : u.nPoseCells) EXPECT_LT(p, s->nCellCount);
        // Monsters of random battles are 32 x 48: only slot 12 (and slot 5 for a 64 x 64 boss)
        // has room for more.
        if (id >= kFirstMonsterId && u.nCellWidth > 32) {
            EXPECT_GE(u.nBase[kStatHp], 300) << "a large unit is a boss";
        }
    }
}

// Plays sequence q of a copy of the unit the way the battle draw does, one step a frame.
struct Played {
    int framesToStrike = -1;  // frame on which the strike cell first shows
    int stepXToStrike = 0;    // sum of the x steps read until then
    int framesToEnd = -1;     // frame on which the sequence's playing flag drops
};

Played Play(const UnitRecord& def, int q) {
    // As in a battle: the copy stands idle for a frame, then its sequence is switched.
    UnitRecord u = def;
    u.nSequence = 0;
    u.nPlaying[0] = 1;
    AdvanceUnitAnimation(&u);
    u.nSequence = q;
    u.nPlaying[q] = 1;
    Played r;
    for (int f = 1; f <= 600 && r.framesToEnd < 0; ++f) {
        AdvanceUnitAnimation(&u);
        if (r.framesToStrike < 0) {
            if (q > 0 && q < 3 && u.nCell == u.nStrikeCells[q - 1]) r.framesToStrike = f;
            else r.stepXToStrike += u.nStepX[q][u.nPosition];
        }
        if (u.nPlaying[q] == 0) r.framesToEnd = f;
    }
    return r;
}

TEST(BattleSprites, IdleAnimates) {
    for (int id = 1; id < kUnitDefinitionCount; ++id) {
        const UnitRecord& def = g_unitDefinitions[id];
        if (!Named(def)) continue;
        UnitRecord u = def;
        u.nPlaying[0] = 1;
        int changes = 0, last = u.nCell;
        for (int f = 0; f < 200; ++f) {
            AdvanceUnitAnimation(&u);
            changes += u.nCell != last;
            last = u.nCell;
        }
        EXPECT_GE(changes, 2) << id << ": a fresh copy of the definition breathes from its first frame";
    }
}

TEST(BattleSprites, AttacksStrikeAndEnd) {
    for (int id = 1; id < kUnitDefinitionCount; ++id) {
        const UnitRecord& u = g_unitDefinitions[id];
        if (!Named(u)) continue;
        SCOPED_TRACE(id);
        Played attack = Play(u, 1);
        EXPECT_GT(attack.framesToStrike, 0) << "the attack shows its strike cell";
        EXPECT_GT(attack.framesToEnd, attack.framesToStrike) << "the attack ends after the blow";
        EXPECT_GT(Play(u, 3).framesToEnd, 0) << "the revival ends";
        if (u.nSide == 0) {
            // From the party's farthest home (slot 3, x 280) to the right edge of the farthest
            // foe (slot 6 at x 8, 32 wide) is 240 pixels: the dash covers it before the blow.
            EXPECT_LE(attack.stepXToStrike, -240);
            Played charged = Play(u, 2);
            EXPECT_GT(charged.framesToStrike, 0);
            EXPECT_GT(charged.framesToEnd, charged.framesToStrike);
        }
    }
}

// Each family's ranks, weakest first: a later rank is met deeper and must be worth more.
TEST(Units, RanksOfAFamilyRise) {
    const int families[][3] = {{100, 101, 102}, {103, 104, 105}, {106, 107, 113}, {108, 109, 114},
                               {110, 115, 116}, {111, 117, 118}, {119, 120, 121}, {122, 123, 124},
                               {125, 126, 127}, {128, 129, 130}, {131, 132, 133}, {134, 135, 136}};
    for (const auto& f : families) {
        for (int r = 1; r < 3; ++r) {
            const UnitRecord& a = g_unitDefinitions[f[r - 1]];
            const UnitRecord& b = g_unitDefinitions[f[r]];
            SCOPED_TRACE(f[r]);
            EXPECT_EQ(a.nRace, b.nRace);
            EXPECT_GT(b.nLevel, a.nLevel);
            EXPECT_GT(b.nBase[kStatHp], a.nBase[kStatHp]);
            EXPECT_GT(b.nExp, a.nExp);
            EXPECT_GE(b.nGoldReward, a.nGoldReward);
            EXPECT_STRNE(a.szName, b.szName);
        }
    }
}

// Random battles fill slots 4..11, packed close together: only 32 x 48 monsters fit there.
TEST(Units, RandomGroupsHoldOnlySmallMonsters) {
    auto check = [](const FloorRecord& f) {
        for (const auto& g : f.groups)
            for (int id : g.nUnits) {
                if (id == -1) continue;
                ASSERT_GE(id, kFirstMonsterId);
                ASSERT_LT(id, kUnitDefinitionCount);
                EXPECT_EQ(g_unitDefinitions[id].nCellWidth, 32) << "floor " << f.nId << " unit " << id;
                EXPECT_EQ(g_unitDefinitions[id].nCellHeight, 48) << "floor " << f.nId << " unit " << id;
            }
    };
    for (const FloorRecord& f : FixedFloorRecords()) check(f);
    for (const auto& dungeon : GeneratedFloorBank())
        for (const FloorRecord& f : dungeon) check(f);
}

// The hit chance is 命中 less 回避, in percent: the cast as it joins must land most blows on the
// first floor's monsters, and those must land some on the cast that can meet them there (the
// companions who join deeper down come quicker than any slime).
TEST(Units, FirstFloorHitChancesAreFair) {
    const int cast[] = {1, 2, 5, 11, 31, kHeroUnitId, kPartnerUnitId, kHeroTemplateUnitId};
    const int firstFloor[] = {100, 103, 106};
    for (int c : cast) {
        const UnitRecord& m = g_unitDefinitions[c];
        const bool upstairs = m.nLevel <= 5;
        int hit = m.nBase[kStatHit] + g_weaponTable[m.nWeapon].nBaseBonus[3];  // bonus order 力 魔力 速さ 命中 ..
        for (int f : firstFloor) {
            const UnitRecord& foe = g_unitDefinitions[f];
            SCOPED_TRACE(std::to_string(c) + " against " + std::to_string(f));
            EXPECT_GE(hit - foe.nBase[kStatEvasion], 70);
            if (upstairs) {
                EXPECT_GE(foe.nBase[kStatHit] - m.nBase[kStatEvasion], 50);
            }
            EXPECT_LE(foe.nBase[kStatHit] - m.nBase[kStatEvasion], 95);
        }
    }
}

// Every skill rule of the battle has someone to show it: companions bring the support skills,
// and monsters the skills that trigger against the party.
TEST(Units, EverySkillOfTheBattleHasSomeoneWhoUsesIt) {
    auto carried = [](int skill, int first, int last) {
        for (int id = first; id <= last; ++id)
            if (GetPackedValue(g_unitDefinitions[id].nSkillLevels, skill) >= 1) return true;
        return false;
    };
    for (int skill : {kSkillHeal, kSkillQigong, kSkillAptitude, kSkillFortune, kSkillHarmony, kSkillReason,
                      kSkillCounter, kSkillRegenerate})
        EXPECT_TRUE(carried(skill, 1, kFirstMonsterId - 1)) << "no companion has skill " << skill;
    for (int skill = kSkillFirstStatus; skill <= kSkillNullMagic; ++skill)
        EXPECT_TRUE(carried(skill, kFirstMonsterId, kUnitDefinitionCount - 1)) << "no monster has skill " << skill;
    for (int skill : {kSkillTwinFang, kSkillCounter, kSkillRegenerate, kSkillRevive})
        EXPECT_TRUE(carried(skill, kFirstMonsterId, kUnitDefinitionCount - 1)) << "no monster has skill " << skill;
}

}  // namespace
