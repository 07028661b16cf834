/*
 * Checks the rules for equipment, weapon bonuses, condition, healing and weapon intuition against
 * exact expected numbers. The tested functions share global inventory, roster and message state,
 * so the base fixture rebuilds these before each test and drops the skill-name callback
 * afterwards. The equip tests shape an item in a private table, place it in the inventory, wear
 * it, and compare single fields or the bytes of the whole unit record. The intuition tests add
 * their own actor, target and input, and predict the random draw by reseeding rand().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "data/inventory.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"

namespace {

// A private item table, so each test shapes exactly the item it wears.
ItemRecord s_items[kItemCount];

// Gives skill 42 a name of its own, so the exact message texts expected below show which skill the
// message was built from.
const char* TestSkillName(int nSkill) { return nSkill == 42 ? "剛剣" : "見切"; }

class Stats : public ::testing::Test {
protected:
    // The resets come first because the hero is then built into the cleared roster. The weapon
    // bonus goes on last, since it needs the weapon number copied from the definition; roster
    // tests therefore start with that bonus already included.
    void SetUp() override {
        ResetInventory();
        ClearRoster();
        std::memset(s_items, 0, sizeof(s_items));
        for (int i = 0; i < kItemCount; ++i) {
            s_items[i].nId = i;
            s_items[i].nKind = i == 0 ? -1 : kItemKindAccessory;
        }
        g_pfnGetSkillName = TestSkillName;
        std::memset(g_szEquipMessage, 0, sizeof(g_szEquipMessage));
        CopyUnitDefinition(&g_roster[0], kHeroUnitId);
        g_roster[0].nPresent = 1;
        ApplyWeaponBonus(&g_roster[0]);
    }
    void TearDown() override { g_pfnGetSkillName = nullptr; }
    // Puts item nItem into the inventory and returns its entry.
    InventoryEntry* Held(int nItem) {
        // Takes the first entry whose item is -1, so in a freshly reset inventory the first call
        // fills the entry at position 0. Returns null when no entry is free.
        for (int i = 0; i < kInventoryCapacity; ++i) {
            if (g_inventory[i].nItem == -1) {
                g_inventory[i].nItem = nItem;
                return &g_inventory[i];
            }
        }
        return nullptr;
    }
};

TEST_F(Stats, EquipThenUnequipRestoresTheUnitExactly) {
    ItemRecord& it = s_items[7];
    it.nStats[kStatPower] = 4;
    it.nStats[kStatSpeed] = -2;
    it.nStats[kStatHp] = 15;
    it.nElements[0] = 20;
    it.nElements[6] = -10;
    it.nResistances[kAilmentParalysis] = 30;
    // Two skills rise at once: word 3 holding 2 reads back as level 2 of skill 3, and word 5
    // holding 1000 as level 1 of skill 42. The message buffer is expected to end with skill 42's
    // text only.
    it.nSkills[3] = 2;
    it.nSkills[5] = 1000;     // skill 42
    UnitRecord& u = g_roster[0];
    const UnitRecord before = u;
    InventoryEntry* e = Held(7);

    ASSERT_EQ(EquipItem(&u, e, s_items, 0, 4), 1);
    EXPECT_EQ(GetEffectiveStat(&u, kStatPower), GetEffectiveStat(&before, kStatPower) + 4);
    EXPECT_EQ(GetMaxHp(&u), GetMaxHp(&before) + 15);
    EXPECT_EQ(u.nHp, before.nHp);                       // equipping heals nothing
    EXPECT_EQ(GetPackedValue(u.nSkillLevels, 3), 2);
    EXPECT_EQ(GetPackedValue(u.nSkillLevels, 42), 1);
    EXPECT_EQ(u.nResistance[kAilmentParalysis], 30);
    // The unit stores the index of the inventory entry, not the item number, while the entry
    // stores the roster position and the slot. Both sides of this link must be set and cleared
    // together.
    EXPECT_EQ(u.nEquip[4], e->nIndex);
    EXPECT_EQ(e->nHolder, 0);
    EXPECT_EQ(e->nHolderSlot, 4);
    EXPECT_EQ(std::string(g_szEquipMessage), "剛剣のＬＶが上がりました");

    ASSERT_EQ(UnequipItem(&u, e, s_items, 4), 1);
    // Comparing all bytes catches any field that equipping changed and unequipping did not put
    // back, including ones not checked singly above.
    EXPECT_EQ(std::memcmp(&u, &before, sizeof(UnitRecord)), 0);
    EXPECT_EQ(e->nHolder, -1);
    EXPECT_EQ(std::string(g_szEquipMessage), "剛剣のＬＶが下がりました");
}

TEST_F(Stats, UnequipCutsHpAndSpAboveTheLoweredMaximum) {
    s_items[9].nStats[kStatHp] = 20;
    s_items[9].nStats[kStatSp] = 5;
    UnitRecord& u = g_roster[0];
    InventoryEntry* e = Held(9);
    ASSERT_EQ(EquipItem(&u, e, s_items, 0, 3), 1);
    // Filling up while the item is worn puts HP 20 and SP 5 above the maximum that will remain, so
    // taking the item off has something to cut.
    u.nHp = GetMaxHp(&u);
    u.nSp = GetMaxSp(&u);
    ASSERT_EQ(UnequipItem(&u, e, s_items, 3), 1);
    EXPECT_EQ(u.nHp, GetMaxHp(&u));
    EXPECT_EQ(u.nSp, GetMaxSp(&u));
    // Ties the lowered maximum to base plus bonus; the two checks above would also hold if the
    // item's 20 HP had wrongly stayed in the maximum.
    EXPECT_EQ(GetMaxHp(&u), u.nBase[kStatHp] + u.nBonus[kStatHp]);
}

TEST_F(Stats, ResistanceMessagesAndTheNamelessEighthWord) {
    s_items[11].nResistances[kAilmentPoison] = 50;
    s_items[12].nResistances[7] = 40;
    UnitRecord& u = g_roster[0];
    ASSERT_EQ(EquipItem(&u, Held(11), s_items, 0, 3), 1);
    EXPECT_EQ(std::string(g_szEquipMessage), "猛毒耐性が上がりました");
    ASSERT_EQ(EquipItem(&u, Held(12), s_items, 0, 5), 1);
    EXPECT_EQ(u.nResistance[7], 40);
    // The second item raises resistance word 7 but writes no text, so the buffer still shows the
    // message from the first item.
    EXPECT_EQ(std::string(g_szEquipMessage), "猛毒耐性が上がりました");
}

TEST_F(Stats, EquipRefusesBadSlotsAndEntries) {
    s_items[7].nStats[kStatPower] = 4;
    UnitRecord& u = g_roster[0];
    const UnitRecord before = u;
    InventoryEntry* e = Held(7);
    EXPECT_EQ(EquipItem(&u, e, s_items, 0, 7), 0);
    EXPECT_EQ(EquipItem(&u, e, s_items, 0, -1), 0);
    EXPECT_EQ(EquipItem(&u, e, s_items, 20, 0), 0);
    // Works on a copy, so the real inventory entry keeps item 7 and its holder can still be
    // checked at the end.
    InventoryEntry bad = *e;
    bad.nItem = 742;
    EXPECT_EQ(EquipItem(&u, &bad, s_items, 0, 0), 0);
    bad.nItem = -1;
    EXPECT_EQ(EquipItem(&u, &bad, s_items, 0, 0), 0);
    EXPECT_EQ(UnequipItem(&u, e, s_items, 9), 0);
    // A refusal must happen before anything is written: the unit stays identical byte for byte and
    // the entry still has no holder.
    EXPECT_EQ(std::memcmp(&u, &before, sizeof(UnitRecord)), 0);
    EXPECT_EQ(e->nHolder, -1);
}

TEST_F(Stats, HasItemEquippedLooksThroughTheWornEntries) {
    std::vector<int> equip(kEquipSlotCount, -1);
    EXPECT_EQ(HasItemEquipped(equip.data(), kItemConditionCharm), 0);
    // Free inventory entries also carry item -1, so a search for -1 must not match through an
    // empty slot.
    EXPECT_EQ(HasItemEquipped(equip.data(), -1), 0);   // an empty slot holds nothing
    Held(kItemConditionCharm);
    // Slots hold inventory indices, so 0 points at the entry just filled with the charm. The 5000
    // tried next lies outside the inventory and must count as holding nothing.
    equip[5] = 0;
    EXPECT_EQ(HasItemEquipped(equip.data(), kItemConditionCharm), 1);
    equip[5] = 5000;
    EXPECT_EQ(HasItemEquipped(equip.data(), kItemConditionCharm), 0);
}

TEST_F(Stats, WeaponBonusOnAndOffAndLevelUps) {
    // Uses a local unit instead of the roster hero, because that one already carries its weapon
    // bonus and the sums below expect to start from zero.
    UnitRecord u;
    CopyUnitDefinition(&u, kHeroUnitId);
    const UnitRecord bare = u;
    const WeaponRecord& w = g_weaponTable[u.nWeapon];
    u.nWeaponLevel = 2;
    ApplyWeaponBonus(&u);
    EXPECT_EQ(u.nBonus[kStatPower], w.nBaseBonus[0] + 2 * w.nLevelStep[0]);
    EXPECT_EQ(u.nBonus[kStatHit], w.nBaseBonus[3] + 2 * w.nLevelStep[3]);
    // Levelling up must move the bonus along with the level: from base + 2 steps to base + 3
    // steps.
    LevelUpWeapon(&u);
    EXPECT_EQ(u.nWeaponLevel, 3);
    EXPECT_EQ(u.nBonus[kStatPower], w.nBaseBonus[0] + 3 * w.nLevelStep[0]);
    // The bonus is removed while the level is still 3, because the amount depends on the level.
    // Setting the level to 0 first would take off too little and leave 3 steps behind.
    RemoveWeaponBonus(&u);
    u.nWeaponLevel = 0;
    EXPECT_EQ(std::memcmp(&u, &bare, sizeof(UnitRecord)), 0);

    u.nWeaponLevel = w.nMaxLevel;
    ApplyWeaponBonus(&u);
    const UnitRecord atMax = u;
    LevelUpWeapon(&u);
    EXPECT_EQ(std::memcmp(&u, &atMax, sizeof(UnitRecord)), 0);

    // Weapon numbers outside the table must turn all three calls into no-ops, leaving the record
    // untouched.
    for (int weapon : {-1, 250, -7}) {
        UnitRecord v = bare;
        v.nWeapon = weapon;
        const UnitRecord ref = v;
        ApplyWeaponBonus(&v);
        LevelUpWeapon(&v);
        RemoveWeaponBonus(&v);
        EXPECT_EQ(std::memcmp(&v, &ref, sizeof(UnitRecord)), 0) << weapon;
    }
}

TEST_F(Stats, ConditionTiersAtTheirBorders) {
    // Pairs list the last value of one tier and the first of the next, for example 102 in tier 4
    // and 103 in tier 5. The outer values -20 and 500 show that the tiers are clamped to 0 and 8.
    const int borders[][2] = {{-20, 0}, {50, 0}, {51, 1}, {62, 1}, {63, 2}, {75, 2}, {76, 3},
                              {87, 3}, {88, 4}, {100, 4}, {102, 4}, {103, 5}, {112, 5},
                              {113, 6}, {125, 6}, {126, 7}, {136, 7}, {137, 8}, {500, 8}};
    for (const auto& b : borders) EXPECT_EQ(GetConditionTier(b[0]), b[1]) << b[0];
}

TEST_F(Stats, ConditionOperations) {
    UnitRecord& u = g_roster[0];
    u.nCondition = 149;
    // Starting below 150, the step is added whole and may pass it: 149 + 6 = 155. From 155 the
    // next call gives 150, not 155 - 40 = 115.
    AddCondition(&u, 6);
    EXPECT_EQ(u.nCondition, 155);
    AddCondition(&u, -40);
    EXPECT_EQ(u.nCondition, 150);
    SetConditionLow(&u);
    EXPECT_EQ(u.nCondition, 70);
    RaiseCondition(&u);
    EXPECT_EQ(u.nCondition, 71);
    RaiseConditionOnDamage(&u);
    // Damage raises the condition only with the discipline skill, so the value stays at 71 here
    // and reaches 72 once the skill is set.
    EXPECT_EQ(u.nCondition, 71);
    SetPackedValue(u.nSkillLevels, kSkillDiscipline, 1);
    RaiseConditionOnDamage(&u);
    EXPECT_EQ(u.nCondition, 72);

    SetPackedValue(g_roster[5].nSkillLevels, kSkillFreeSpirit, 2);   // absent slots count too
    ResetPartyCondition();
    EXPECT_EQ(g_roster[0].nCondition, 100);
    // The reset value is 100, and free spirit at level 2 lifts it by 6.
    EXPECT_EQ(g_roster[5].nCondition, 106);
}

TEST_F(Stats, BattleEndBonusFromGentleMembersAndTheCharm) {
    // Fills all combatant slots with definition 0 first, so nothing left from elsewhere can add a
    // bonus; only the four set up next are present.
    for (int s = 0; s < kCombatantCount; ++s) CopyUnitDefinition(&g_combatants[s], 0);
    const int ids[4] = {kHeroUnitId, kPartnerUnitId, 11, 5};
    for (int s = 0; s < 4; ++s) {
        CopyUnitDefinition(&g_combatants[s], ids[s]);
        g_combatants[s].nPresent = 1;
    }
    SetPackedValue(g_combatants[0].nSkillLevels, kSkillGentle, 1);
    g_combatants[3].nAilment[kAilmentDeath] = 1;            // knocked out: no bonus
    InventoryEntry* e = Held(kItemConditionCharm);
    g_combatants[1].nEquip[3] = e->nIndex;                   // the partner wears the charm
    ApplyBattleEndConditionBonus();
    // The gentle member gives 1 to the others but not to itself. The partner gets that 1 plus 1
    // for the charm, giving 102, and the third member gets 101.
    EXPECT_EQ(g_combatants[0].nCondition, 100);
    EXPECT_EQ(g_combatants[1].nCondition, 102);
    EXPECT_EQ(g_combatants[2].nCondition, 101);
    EXPECT_EQ(g_combatants[3].nCondition, 100);
    EXPECT_EQ(IsConditionItemClass(32), 0);
    for (int id : {1, 5, 11, 31, 35}) EXPECT_EQ(IsConditionItemClass(id), 1);
}

TEST_F(Stats, HealPartyRestoresPresentMembersOnly) {
    CopyUnitDefinition(&g_roster[1], kPartnerUnitId);   // present 0
    g_roster[1].nHp = 1;
    UnitRecord& u = g_roster[0];
    u.nHp = 0;
    u.nSp = 0;
    u.nAilment[kAilmentDeath] = 1;
    u.nAilment[kAilmentPoison] = 3;
    u.nCondition = 70;
    HealParty();
    // A knocked-out member is healed too: the death ailment is cleared like the rest, and HP rises
    // from 0 to the maximum.
    EXPECT_EQ(u.nHp, GetMaxHp(&u));
    EXPECT_EQ(u.nSp, GetMaxSp(&u));
    for (int a : u.nAilment) EXPECT_EQ(a, 0);
    EXPECT_EQ(u.nCondition, 100);
    EXPECT_EQ(g_roster[1].nHp, 1);
}

// The actor comes straight from the unit definition, so unlike the roster hero it has no weapon
// bonus applied.
class Intuition : public Stats {
protected:
    UnitRecord actor, target;
    IntuitionRollInput in;
    void SetUp() override {
        Stats::SetUp();
        CopyUnitDefinition(&actor, kHeroUnitId);
        CopyUnitDefinition(&target, 100);
        in = IntuitionRollInput{0, 1, 0, 0, 0, 0};
    }
};

// The roll wins when the draw (rand() % 100) is at most the rate; each case sets the terms that
// make its rate, and every seed's draw is compared with it. A base HP of -1 keeps the hero's.
TEST_F(Intuition, WinsWhenTheDrawIsAtMostTheRate) {
    struct Case {
        const char* name;
        int actorLevel, targetLevel, eventBattle, fallen, baseHp, hp, special;
        int rate;
    };
    // In the event battles A = 9 - 3 + spirit 6 / 4 = 7 adds nothing in tens; without base HP
    // the actor counts as unhurt (no division).
    const Case cases[] = {
        {"level far above the target: the least rate", 50, 1, 0, 0, -1, 0, 0, 1},
        {"a special's power on 3 * 40 - 1 = 119", 1, 40, 0, 0, -1, 0, 90, 101},
        {"event battle, ten fallen", 3, 3, 1, 10, 0, 30, 0, 100},
        {"event battle without base HP", 3, 3, 1, 0, 0, 30, 0, 1},
        {"event battle, badly hurt: (100 - 0) / 5", 3, 3, 1, 0, 100, 0, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, so it is called again here to keep levels and HP
        // of one case out of the next.
        SetUp();
        actor.nLevel = c.actorLevel;
        target.nLevel = c.targetLevel;
        in.nEventBattle = c.eventBattle;
        in.nDeadPartySlots = c.fallen;
        in.nSpecialPower = c.special;
        if (c.baseHp >= 0) {
            actor.nBase[kStatHp] = c.baseHp;
            actor.nHp = c.hp;
        }
        for (unsigned seed = 1; seed < 300; ++seed) {
            std::srand(seed);
            const int nDraw = std::rand() % 100;
            // Seeding again rewinds the generator, so the roll sees the same first number that was
            // just read. This holds only while the function takes its draw from its first rand()
            // call.
            std::srand(seed);
            ASSERT_EQ(RollWeaponIntuition(&actor, &target, &in), nDraw <= c.rate ? 1 : 0) << "seed " << seed;
        }
    }
}

TEST_F(Intuition, NoRollAtTheMaximumLevelOrTheLimit) {
    in.nSpecialPower = 200;
    actor.nWeaponLevel = g_weaponTable[actor.nWeapon].nMaxLevel;
    EXPECT_EQ(RollWeaponIntuition(&actor, &target, &in), 0);
    // Each blocking condition is undone before the next is set, so every 0 has a single cause:
    // maximum weapon level, count reached, then a weapon number outside the table.
    actor.nWeaponLevel = 0;
    in.nIntuitionCount = 1;
    EXPECT_EQ(RollWeaponIntuition(&actor, &target, &in), 0);
    in.nIntuitionCount = 0;
    actor.nWeapon = -1;
    EXPECT_EQ(RollWeaponIntuition(&actor, &target, &in), 0);
    actor.nWeapon = 999;
    EXPECT_EQ(RollWeaponIntuition(&actor, &target, &in), 0);
}

}  // namespace
