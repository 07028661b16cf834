// The party, item and battle commands of the scripts, run through the interpreter.
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "tests/event/script_fixture.h"

#include "data/inventory.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/touch_script.h"
#include "event/party_commands.h"
#include "event/story_window.h"

namespace {

const int kHerb = 1;
// Takes one inventory entry per piece here, unlike the herb, whose copies share an entry.
const int kArmour = 121;
const int kKey = kItemBronzeKey;

class PartyCommandTest : public ScriptTest {
protected:
    // Leaves a party of one, unit 32 in slot 0, with an empty inventory. The tests that loop over
    // cases call it again by hand so that a case does not inherit items, members or story window
    // state from the one before.
    void SetUp() override {
        ScriptTest::SetUp();
        ResetStoryWindowState();
        ResetInventory();
        ClearRoster();
        AddMember(32);
    }

    // A member made from a definition in the first free slot.
    static UnitRecord& AddMember(int unit) {
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        EXPECT_EQ(AddUnitFromTemplate(unit), 1);
        for (UnitRecord& u : g_roster)
            if (u.nId == unit) return u;
        // Reached only if the unit was not found; it gives the reference something valid to name
        // after the failed expectation.
        return g_roster[0];
    }

    // Writes the entries directly, so whatever was there is replaced: keys added before this call
    // are gone afterwards.
    static void FillInventory() {
        for (int i = 0; i < GetInventoryCapacity(); ++i) g_inventory[i].nItem = kArmour;
    }

    // Goes through the roster in slot order and skips absent members, so comparing the result
    // checks the party's order as well as who is in it.
    std::vector<int> PresentIds() const {
        std::vector<int> ids;
        for (const UnitRecord& u : g_roster)
            if (u.nPresent == 1) ids.push_back(u.nId);
        return ids;
    }
};

// ---- giving items ---------------------------------------------------------------------------

TEST_F(PartyCommandTest, AGiftThatDoesNotFitShowsTheFullInventoryMessageAndEnds) {
    struct Case { const char* name; bool full; int herbStack; };
    for (Case c : {Case{"every entry used", true, 0}, Case{"herbs stacked at 99", false, 99}}) {
        SCOPED_TRACE(c.name);
        // The first case fills the whole inventory, which would leave no room for the herb of the
        // second.
        SetUp();
        if (c.full) FillInventory();
        if (c.herbStack) {
            ASSERT_EQ(AddItem(kHerb), 1);
            g_inventory[FindItem(kHerb)].nCount = c.herbStack;
        }
        // The failure block takes words 2 to 5 and the success message starts at word 6. A gift
        // that fits skips the block; one that does not steps two words into it.
        Load(7, {kGiveItem, kHerb, kMessage, 48, kMessageEnd, kEnd, kMessage, 290, kMessageEnd, kEnd, 0});
        Run(g_nRunModeMap);
        EXPECT_EQ(g_nEventPc, 2) << "onto the failure block";
        // The gift only moved the position; this second call runs the kMessage at word 2 and opens
        // the window.
        Run(g_nRunModeMap);
        EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 1) << "the failure message is shown";
        // The position still stands on kMessage, so the word after it is the message being shown.
        EXPECT_EQ(g_objects[7].nScript[g_nEventPc + 1], 48);
        // The count must be what it was before the gift, 0 or 99: nothing is added, not even in
        // part.
        EXPECT_EQ(CountItem(kHerb), c.herbStack);
        EXPECT_EQ(g_objects[7].nDone, 0);
    }
}

TEST_F(PartyCommandTest, AGiftNamesItsItemForTheNextMessage) {
    Load(7, {kGiveItem, kHerb, kMessage, 48, kMessageEnd, kEnd, kMessage, 290, kMessageEnd, kEnd, 0});
    Run(g_nRunModeScene);
    // The gift fitted, so the four words of the failure block, 2 to 5, are skipped.
    EXPECT_EQ(g_nEventPc, 6);
    EXPECT_EQ(CountItem(kHerb), 1);
    EXPECT_STREQ(g_itemNameText, g_itemTable[kHerb].szName);
}

TEST_F(PartyCommandTest, AChestGivesOnceAndNeverAgain) {
    // A floor-state chest stays open in the saved record; a bank object only in the live one.
    struct Case { int slot; int savedDone; };
    for (Case c : {Case{52, 1}, Case{5, 0}}) {
        SCOPED_TRACE(c.slot);
        SetUp();
        Load(c.slot, {kGiveItemOnce, kKey, kMessage, 48, kMessageEnd, kEnd, kMessage, 290, kMessageEnd, kEnd, 0});
        Run(g_nRunModeMap);
        EXPECT_EQ(g_nEventPc, 6);
        EXPECT_EQ(g_objects[c.slot].nDone, 1);
        // Slot 52 is expected to write its mark through to floor state [3][2], while slot 5 must
        // leave that record at 0.
        EXPECT_EQ(g_floorStates[3][2].nDone, c.savedDone);
        // Goes back to the start of the same script, as a second touch of the chest would. The
        // done mark from the first run now has to end the event before another key is given.
        g_nEventPc = 0;
        g_nEventSlot = c.slot;
        Run(g_nRunModeMap);
        ExpectMapEventEnded();
        EXPECT_EQ(CountItem(kKey), 1) << "the opened chest gives nothing more";
    }
}

TEST_F(PartyCommandTest, ChestsWaitInAScene) {
    Load(0, {kGiveItemOnce, kKey, kMessage, 48, kMessageEnd, kEnd, 0});
    // Three calls without movement show that the command waits in a scene and neither gives the
    // key nor steps into its failure block.
    Run(g_nRunModeScene, 3);
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(CountItem(kKey), 0);
}

TEST_F(PartyCommandTest, TakingAnItemLeavesWornAndMissingOnesAlone) {
    ASSERT_EQ(AddItem(kArmour), 1);
    ASSERT_EQ(AddItem(kArmour), 1);
    // A holder of 0 ties the entry to the member in slot 0; -1 means nobody wears it.
    g_inventory[0].nHolder = 0;  // the first one is worn
    Load(0, {kTakeItem, kArmour, kTakeItem, kKey, kEnd, 0});
    Run(g_nRunModeScene, 2);
    // Both commands step their two words even though neither takes anything: the first armour
    // entry is worn, and there is no key. The unworn second armour is not tried instead.
    EXPECT_EQ(g_nEventPc, 4);
    EXPECT_EQ(CountItem(kArmour), 2) << "the first entry holding it is worn";
    // With the first entry free again, the same command removes one of the two pieces.
    g_inventory[0].nHolder = -1;
    g_nEventPc = 0;
    Run(g_nRunModeScene);
    EXPECT_EQ(CountItem(kArmour), 1);
}

// ---- locked chests --------------------------------------------------------------------------

TEST_F(PartyCommandTest, ALockedChestAsksByKeyOrBySkillOrEnds) {
    struct Case {
        const char* name;
        // The lock in the script needs skill 3, so 2 is just too little and 3 just enough.
        int keys, skill;
        bool full;
        // Written as the chest's start, word 3, plus an offset. The messages begin on the word
        // after the position: 5 is followed by 48, 8 by 292 and 10 by 294.
        int pc, mode;
        bool window;
    };
    // The order of the checks shows in the mixed rows. Enough skill wins over a key in the third
    // row, and a full inventory wins over skill in the last, where mode 0 means that only a
    // message is shown and no question asked.
    const Case cases[] = {
        {"no key, too little skill", 0, 2, false, 0, 0, false},
        {"a key", 2, 2, false, 3 + 5, 1, true},
        {"skill equal to the lock", 1, 3, false, 3 + 7, 2, true},
        {"skill above the lock", 0, 9, false, 3 + 7, 2, true},
        {"full inventory", 1, 9, true, 3 + 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int i = 0; i < c.keys; ++i) ASSERT_EQ(AddItem(kKey), 1);
        // Runs after the keys are added and overwrites them, which is why the last check expects 0
        // keys in a full inventory.
        if (c.full) FillInventory();
        SetPackedValue(g_roster[0].nSkillLevels, kSkillLockpicking, c.skill);
        Load(51, {kMessage, 291, kMessageEnd, kLockedChest, kKey, 3, 48, kMessageEnd, kEnd, 292, 293, 294, 295,
                  kGiveItemOnce, kArmour, kMessage, 48, kMessageEnd, kEnd, kMessage, 290, kMessageEnd, kEnd, 0});
        // Skips the three words of the opening message, so the call starts on kLockedChest.
        g_nEventPc = 3;
        Run(g_nRunModeMap);
        EXPECT_EQ(g_nItemMessageMode, c.mode);
        EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], c.window ? 1 : 0);
        if (c.window) {
            EXPECT_EQ(g_nEventPc, c.pc);
            EXPECT_EQ(g_nDungeonState, 2);
        } else {
            ExpectMapEventEnded();
        }
        if (c.mode == 1) {
            EXPECT_EQ(g_nChestKeyItem, kKey);
            // The question is handed the number of keys held, 2 in this row.
            EXPECT_EQ(g_nChestKeyCount, c.keys);
        }
        EXPECT_EQ(CountItem(kKey), c.full ? 0 : c.keys) << "nothing is taken before the answer";
    }
}

TEST_F(PartyCommandTest, AnOpenedLockedChestSaysNothing) {
    ASSERT_EQ(AddItem(kKey), 1);
    Load(51, {kLockedChest, kKey, 3, 48, kMessageEnd, kEnd, 292, 293, 294, 295, kEnd, 0});
    // The done mark alone has to end the event: the party holds a fitting key, and the chest would
    // otherwise ask about it.
    g_objects[51].nDone = 1;
    Run(g_nRunModeMap);
    ExpectMapEventEnded();
    EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 0);
}

// ---- joining and leaving --------------------------------------------------------------------

TEST_F(PartyCommandTest, AMemberWhoLeavesAndReturnsKeepsTheirProgress) {
    // Each kJoin takes six words and one call, so two calls bring in both members.
    Load(0, {kJoin, kPartnerUnitId, 0, 0, 0, 0, kJoin, 11, 0, 0, 0, 0, kEnd, 0});
    Run(g_nRunModeScene, 2);
    ASSERT_EQ(PresentIds(), (std::vector<int>{32, kPartnerUnitId, 11}));
    // Values set by hand, so that a record made afresh from the unit's definition could be told
    // from the one she left with.
    g_roster[1].nLevel = 7;
    g_roster[1].nExp = 1234;
    g_roster[1].nBase[kStatMagic] = 40;

    Load(0, {kMembersLeave, kPartnerUnitId, kEnd, 0});
    Run(g_nRunModeScene);
    EXPECT_EQ(PresentIds(), (std::vector<int>{32, 11}));
    // Leaving only clears her present mark. The record is kept and moved behind the two present
    // members, to slot 2, and that is what allows her to return unchanged.
    EXPECT_EQ(g_roster[2].nId, kPartnerUnitId) << "she waits behind the party";
    EXPECT_EQ(IsUnitInRoster(kPartnerUnitId), 1);

    struct Case { const char* name; std::vector<int> words; };
    // Three different commands can bring back a member who left, and each must find the old record
    // instead of adding a new one.
    const Case cases[] = {
        {"join", {kJoin, kPartnerUnitId, 0, 0, 0, 0, kEnd, 0}},
        {"return or join", {kReturnOrJoin, kPartnerUnitId, kEnd, 0}},
        {"members return", {kMembersReturn, kPartnerUnitId, kEnd, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sends her away again before each command. In the first round she is already absent, so
        // this changes nothing.
        for (UnitRecord& u : g_roster)
            if (u.nId == kPartnerUnitId) u.nPresent = 0;
        CompactRoster(kRosterCount);
        // The scripts differ in length, eight words and then four, so without clearing the page
        // the tail of the longer one would stay behind the shorter.
        std::memset(g_objects[0].nScript, 0, sizeof g_objects[0].nScript);
        for (size_t i = 0; i < c.words.size(); ++i) g_objects[0].nScript[i] = c.words[i];
        g_nEventSlot = 0;
        g_nEventPc = 0;
        Run(g_nRunModeScene);
        // She comes back behind unit 11 although she joined before it, because compacting moved
        // her record to slot 2.
        EXPECT_EQ(PresentIds(), (std::vector<int>{32, 11, kPartnerUnitId}));
        int copies = 0;
        // Counts absent records too, since a duplicate could otherwise hide behind the party.
        for (const UnitRecord& u : g_roster) copies += u.nId == kPartnerUnitId;
        EXPECT_EQ(copies, 1) << "no second リゼル";
        EXPECT_EQ(g_roster[2].nLevel, 7);
        EXPECT_EQ(g_roster[2].nExp, 1234);
        EXPECT_EQ(g_roster[2].nBase[kStatMagic], 40);
    }
}

TEST_F(PartyCommandTest, EveryoneLeavesAndEveryoneReturnsInTheirOldOrder) {
    AddMember(kPartnerUnitId);
    AddMember(11);
    AddMember(5);
    g_roster[1].nPresent = 0;  // リゼル is away
    CompactRoster(kRosterCount);
    ASSERT_EQ(PresentIds(), (std::vector<int>{32, 11, 5}));
    // -9999 in place of a unit means everyone. The first call empties the party and the second
    // fills it again, including the partner who was already away before the script ran, hence four
    // members.
    Load(0, {kMembersLeave, -9999, kMembersReturn, -9999, kEnd, 0});
    Run(g_nRunModeScene);
    EXPECT_TRUE(PresentIds().empty());
    Run(g_nRunModeScene);
    std::vector<int> ids = PresentIds();
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], 32) << "the hero still leads";
    // Free slots must not be marked present along with the real members.
    for (int i = 4; i < kRosterCount; ++i) EXPECT_EQ(g_roster[i].nPresent, 0) << "no empty member";
}

TEST_F(PartyCommandTest, AFullRosterTurnsNewMembersAwaySilently) {
    // Slot 0 already holds unit 32, so starting at 1 fills exactly the slots that are left.
    for (int unit = 1; unit < kRosterCount; ++unit) AddMember(unit + 100);
    Load(0, {kJoin, kPartnerUnitId, 0, 0, 0, 0, kEnd, 0});
    Run(g_nRunModeScene);
    // The join still steps its six words, so a full roster does not hold the scene.
    EXPECT_EQ(g_nEventPc, 6) << "the script goes on";
    EXPECT_EQ(IsUnitInRoster(kPartnerUnitId), 0);
}

TEST_F(PartyCommandTest, CompactRosterPutsPresentMembersFirstAndMovesTheirEquipment) {
    // 'P' present, 'a' absent, '.' free; present members are numbered by their place.
    for (const char* pattern : {"aPaPP", "PPPPP", "aaaaP", "Pa.aP", "PaPaPaPaPa", ".P.P", "aaaaaaaaaaaaaaaaaaaP"}) {
        SCOPED_TRACE(pattern);
        // No SetUp runs between the patterns, so both the roster and the inventory have to be
        // emptied here; otherwise a longer pattern would leave members behind for a shorter one.
        ClearRoster();
        ResetInventory();
        std::vector<int> present, absent;
        int n = static_cast<int>(std::strlen(pattern));
        for (int s = 0; s < n; ++s) {
            if (pattern[s] == '.') continue;
            UnitRecord& u = g_roster[s];
            // The id records the starting slot: in "aPaPP" the present ids are 41, 43 and 44,
            // which must end up in slots 0, 1 and 2 in that order.
            u.nId = 40 + s;
            u.nPresent = pattern[s] == 'P';
            // Each member wears one entry that names its slot.
            g_inventory[s].nItem = kArmour;
            // Wearing is recorded on both sides: the entry names its holder's slot and the member
            // names the entry. Moving a member changes the slot, so the entry has to be updated
            // with it.
            g_inventory[s].nHolder = s;
            u.nEquip[1] = s;
            (u.nPresent ? present : absent).push_back(u.nId);
        }
        CompactRoster(kRosterCount);
        std::vector<int> front;
        for (size_t i = 0; i < present.size(); ++i) front.push_back(g_roster[i].nId);
        EXPECT_EQ(front, present);
        for (size_t i = present.size(); i < kRosterCount; ++i) EXPECT_EQ(g_roster[i].nPresent, 0);
        // Follows each member's equipment to its entry and back. If unit 41 moves from slot 1 to
        // slot 0 and still wears entry 1, that entry must now name holder 0. Absent members are
        // checked as well; free slots, with id 0, are skipped.
        for (int s = 0; s < kRosterCount; ++s) {
            int e = g_roster[s].nEquip[1];
            if (g_roster[s].nId != 0 && e >= 0) {
                EXPECT_EQ(g_inventory[e].nHolder, s) << "slot " << s;
            }
        }
    }
}

// ---- stats, healing, traps ------------------------------------------------------------------

TEST_F(PartyCommandTest, RaisesGoToTheNamedMemberOrTheLeader) {
    AddMember(kPartnerUnitId);
    // The starting values come from the unit definitions, so they are read first and the raises
    // are checked as differences.
    const int hp0 = g_roster[0].nBase[kStatHp], hp1 = g_roster[1].nBase[kStatHp];
    const int sp1 = g_roster[1].nBase[kStatSp], aw1 = g_roster[1].nBase[4];
    // Six commands of five words each, ending at word 30. Stat 11 raises HP and 12 SP, 4 is used
    // directly as an index into nBase, and 1001 goes to the Skill Points shared by the party. Unit
    // 77 is not in the roster, so its 9 HP go to slot 0.
    Load(0, {kRaiseStat, kPartnerUnitId, 11, 5, 0, kRaiseStat, kPartnerUnitId, 12, 3, 0,
             kRaiseStat, kPartnerUnitId, 4, 2, 0, kRaiseStat, 77, 11, 9, 0,
             kRaiseStat, 32, 1001, 40, 0, kRaiseStat, 32, 7, 99, 0, kEnd, 0});
    Run(g_nRunModeScene, 6);
    EXPECT_EQ(g_nEventPc, 30);
    EXPECT_EQ(g_roster[1].nBase[kStatHp], hp1 + 5);
    EXPECT_EQ(g_roster[1].nBase[kStatSp], sp1 + 3);
    EXPECT_EQ(g_roster[1].nBase[4], aw1 + 2);
    EXPECT_EQ(g_roster[0].nBase[kStatHp], hp0 + 9) << "someone not in the roster: the leader";
    EXPECT_EQ(g_generalBlock.nSkillPoints, 40);
}

TEST_F(PartyCommandTest, RaisesStopAtTheEndsOfTheIntRange) {
    // Only 5 below the largest int, so adding 99999 has to stop at the limit; a plain addition
    // would overflow, which is undefined for signed values in C++.
    g_roster[0].nBase[kStatHp] = 2147483647 - 5;
    g_roster[0].nBase[kStatSp] = -2147483647;
    g_generalBlock.nSkillPoints = 2147483640;
    Load(0, {kRaiseStat, 32, 11, 99999, 0, kRaiseStat, 32, 12, -99999, 0,
             kRaiseStat, 32, 1001, 99999, 0, kEnd, 0});
    Run(g_nRunModeScene, 3);
    EXPECT_EQ(g_nEventPc, 15);
    EXPECT_EQ(g_roster[0].nBase[kStatHp], 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int, so the smallest value
    // cannot be spelled as one int literal.
    EXPECT_EQ(g_roster[0].nBase[kStatSp], -2147483647 - 1);
    EXPECT_EQ(g_generalBlock.nSkillPoints, 2147483647);
}

TEST_F(PartyCommandTest, TrapsHurtButNeverKillAndKeepSpInRange) {
    AddMember(kPartnerUnitId);
    AddMember(11);
    // This member counts as dead and must not be healed or hurt by a trap on the party.
    g_roster[2].nAilment[kAilmentDeath] = 1;
    struct Case { int kind, amount, hp, sp; int expectHp, expectSp; };
    UnitRecord& u = g_roster[1];
    // The limits are asked for and not written as numbers, since they come from the unit's own
    // values.
    const int maxHp = GetMaxHp(&u), maxSp = GetMaxSp(&u);
    // Kind 18 changes HP and 19 changes SP. HP stops at 1 from below, so 20 - 19 and 20 - 500 both
    // give 1, while SP may fall to 0. Both stop at their maximum from above.
    const Case cases[] = {
        {18, -10, 20, 5, 10, 5},
        {18, -19, 20, 5, 1, 5},
        {18, -20, 20, 5, 1, 5},                // damage equal to the HP left
        {18, -500, 20, 5, 1, 5},
        {18, -500, 20, maxSp + 30, 1, maxSp},  // SP out of range is clamped as well
        {18, 500, 20, 5, maxHp, 5},
        {19, -50, 20, 5, 20, 0},
        {19, 500, 20, 5, 20, maxSp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The values are set again for each case, since the trap has changed them.
        u.nHp = c.hp;
        u.nSp = c.sp;
        g_roster[2].nHp = 0;
        Load(0, {kTrapPopup, 2, 1, c.kind, c.amount, 0, 0, 0, 0, 0, 0});
        // Called directly, so the effect is tested without first opening the popup.
        ApplyTrapHpSp(0);
        EXPECT_EQ(u.nHp, c.expectHp);
        EXPECT_EQ(u.nSp, c.expectSp);
        EXPECT_EQ(g_roster[2].nHp, 0) << "the dead stay as they are";
    }
}

TEST_F(PartyCommandTest, ATrapPopupRemembersItsSlotAndHidesTheObject) {
    Load(53, {kTrapPopup, 1, 4, 0, 0, 0, 0, 0, 0, 0, 1, kEnd, 0});
    // Marked present first, so that the 0 checked below can only come from the command.
    g_objects[53].nPresent = 1;
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nEventPopupActive, 1);
    EXPECT_EQ(g_nEventPopupId, 4);
    EXPECT_EQ(g_nEventPopupSlot, 53);
    EXPECT_EQ(g_objects[53].nPresent, 0);
    EXPECT_EQ(g_nEventPc, 0) << "the popup moves the position";
    // The popup's marks are global and would outlast this test.
    g_nEventPopupActive = 0;
    g_nEventPopupLock = 0;
}

// ---- battles ---------------------------------------------------------------------------------

TEST_F(PartyCommandTest, AnEventBattleRecordsItsRequest) {
    struct Case { int mode; int background; int pc; int map; };
    // The whole command is 11 words. A scene steps over it to 11, while the dungeon stops on its
    // last word, 10. That word, 7, becomes the map only in a scene without a background override;
    // with 480 set, or in the dungeon, the map stays 3.
    for (Case c : {Case{g_nRunModeMap, -1, 10, 3}, Case{g_nRunModeScene, -1, 11, 7},
                   Case{g_nRunModeScene, 480, 11, 3}}) {
        SCOPED_TRACE(c.mode * 1000 + c.background);
        SetUp();
        g_nBattleBgYOverride = c.background;
        g_nScreenActive[kScreenDungeon] = c.mode == g_nRunModeMap;
        g_nScreenActive[kScreenEventScene] = c.mode == g_nRunModeScene;
        Load(0, {kBattle, -1, 104, -1, -1, -1, -1, -1, -1, 100, 7, kEnd, 0});
        Run(c.mode);
        EXPECT_EQ(g_nEventPc, c.pc);
        // Words 1 to 9 are the nine enemy places, kept in order, with -1 for an empty one.
        EXPECT_EQ(std::vector<int>(g_eventEnemyIds, g_eventEnemyIds + 9),
                  (std::vector<int>{-1, 104, -1, -1, -1, -1, -1, -1, 100}));
        EXPECT_EQ(g_nBattleKind, 1);
        EXPECT_EQ(g_nEncounterTransition, 1);
        EXPECT_EQ(g_nNextScreen, kScreenBattle);
        EXPECT_EQ(g_nMapId, c.map);
        if (c.mode == g_nRunModeMap) {
            EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
            EXPECT_EQ(g_nDungeonState, 1);
        } else {
            EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
            // The scene is closed but marked to resume, so it can go on from word 11 after the
            // battle.
            EXPECT_EQ(g_nSceneResume, 1);
            EXPECT_EQ(g_nSceneState, 0);
        }
    }
}

TEST_F(PartyCommandTest, AFloorBattleUsesTheQuotaAndEndsWhenItIsSpent) {
    g_nScreenActive[kScreenDungeon] = 1;
    // Any value other than 0 would do; it makes the reset below visible.
    g_nStepsSinceBattle = 9;
    g_nFloorBattleQuota = 1;
    Load(6, {kFloorBattle, kEnd, 0});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nFloorBattleQuota, 0);
    EXPECT_EQ(g_nEventPc, 0);
    // The cursor moves from slot 6 back to slot 0, so the event is over once the battle starts.
    EXPECT_EQ(g_nEventSlot, 0);
    EXPECT_EQ(g_nStepsSinceBattle, 0);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nEncounterTransition, 1);
    EXPECT_EQ(g_nDungeonState, 1);
    EXPECT_EQ(g_nNextScreen, kScreenBattle);
    EXPECT_EQ(g_nTalkPending, 0);
    EXPECT_EQ(g_nBattleKind, 0) << "an ordinary battle of the floor";

    // Clears the marks the first battle left, and sets the talk pending again, so the checks below
    // see only the second run. The quota is left at 0, and that alone must end the event without a
    // battle.
    g_nEncounterTransition = 0;
    g_nNextScreen = -1;
    g_nTalkPending = 1;
    Load(6, {kFloorBattle, kEnd, 0});
    Run(g_nRunModeMap);
    ExpectMapEventEnded();
    EXPECT_EQ(g_nEncounterTransition, 0);
    EXPECT_EQ(g_nNextScreen, -1);
}

TEST_F(PartyCommandTest, NextBattleOptionsAreRecorded) {
    // Six commands of seven words each, ending at word 42. The first operand chooses what the rest
    // mean; 9 matches none of the recorded options, yet is stepped over like the others.
    Load(0, {kBattleOptions, 1, 11, 0, 0, 0, 0, kBattleOptions, 2, 0, 0, 0, 0, 0,
             kBattleOptions, 3, 32, -1, 11, 35, 0, kBattleOptions, 4, 1, 12, 0, 0, 0,
             kBattleOptions, 5, 720, 0, 0, 0, 0, kBattleOptions, 9, 1, 1, 1, 1, 0, kEnd, 0});
    Run(g_nRunModeScene, 6);
    EXPECT_EQ(g_nEventPc, 42);
    EXPECT_EQ(g_nReviveOption, 1);
    EXPECT_EQ(g_nReviveUnitId, 11);
    EXPECT_EQ(g_nAutoBattle, 1);
    EXPECT_EQ(g_nForcedParty, 1);
    // The -1 is kept in its place, so the forced party has a gap and is not closed up.
    EXPECT_EQ(std::vector<int>(g_forcedPartyIds, g_forcedPartyIds + 4), (std::vector<int>{32, -1, 11, 35}));
    EXPECT_EQ(g_nForcedMusic, 1);
    EXPECT_EQ(g_nForcedMusicKind, 1);
    EXPECT_EQ(g_nForcedMusicId, 12);
    EXPECT_EQ(g_nBattleBgYOverride, 720);
    ClearBattleEventSettings();
    EXPECT_EQ(g_nForcedParty, 0);
    // The override goes back to -1 and not to 0, the same value the event battle cases use for no
    // override.
    EXPECT_EQ(g_nBattleBgYOverride, -1);
}

TEST_F(PartyCommandTest, OperandsOutsideTheirTablesChangeNothing) {
    struct Case { const char* name; std::vector<int> words; };
    // Each row has one operand out of range. The raise rows differ from the clamping test above:
    // there 99999 is accepted and the total stops at the limit, while the extreme int values are
    // refused outright.
    const Case cases[] = {
        {"item past the table", {kGiveItem, 9999, kMessage, 48, kMessageEnd, kEnd, 0}},
        {"negative item", {kTakeItem, -5, kEnd, 0}},
        {"unit past the table", {kJoin, 400, 0, 0, 0, 0, kEnd, 0}},
        {"the empty unit", {kReturnOrJoin, 0, kEnd, 0}},
        {"free slots made present", {kMembersReturn, 0, kEnd, 0}},
        {"enemy past the table", {kBattle, 5000, -1, -1, -1, -1, -1, -1, -1, -1, kEnd, 0}},
        {"music past the table", {kBattleOptions, 4, 0, 500, 0, 0, 0, kEnd, 0}},
        {"forced member past the table", {kBattleOptions, 3, 32, 999, -1, -1, 0, kEnd, 0}},
        {"popup past the table", {kTrapPopup, 0, 77, 0, 0, 0, 0, 0, 0, 0, 0, kEnd, 0}},
        {"raise by the largest word", {kRaiseStat, 32, 11, 2147483647, 0, kEnd, 0}},
        {"Skill Points by the smallest word", {kRaiseStat, 32, 1001, -2147483647 - 1, 0, kEnd, 0}},
        {"trap by the smallest word", {kTrapPopup, 2, 1, 18, -2147483647 - 1, 0, 0, 0, 0, 0, 0, kEnd, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with one member and a fresh fault count, so exactly 1 fault belongs to
        // the row being run.
        SetUp();
        std::memset(g_objects[6].nScript, 0, sizeof g_objects[6].nScript);
        for (size_t i = 0; i < c.words.size(); ++i) g_objects[6].nScript[i] = c.words[i];
        g_nEventSlot = 6;
        g_nEventPc = 0;
        Run(g_nRunModeMap);
        ExpectMapEventEnded();
        EXPECT_EQ(g_nScriptFaultCount, 1);
        // Unit 32 alone shows that no member was added, lost or made out of a free slot.
        EXPECT_EQ(PresentIds(), std::vector<int>{32});
        EXPECT_EQ(g_nNextScreen, -1);
        EXPECT_EQ(g_nEventPopupActive, 0);
        EXPECT_EQ(g_nForcedParty + g_nForcedMusic, 0);
    }
}

TEST_F(PartyCommandTest, BestSkillLooksOnlyAtPresentMembers) {
    // Unit 32 is present without the skill, so the best level is 0.
    EXPECT_EQ(GetBestPartySkill(kSkillLockpicking), 0);
    AddMember(5);
    SetPackedValue(g_roster[1].nSkillLevels, kSkillLockpicking, 6);
    EXPECT_EQ(GetBestPartySkill(kSkillLockpicking), 6);
    g_roster[1].nPresent = 0;
    EXPECT_EQ(GetBestPartySkill(kSkillLockpicking), 0);
    g_roster[0].nPresent = 0;
    // With nobody present the answer is -1, which keeps an empty party apart from one that merely
    // lacks the skill.
    EXPECT_EQ(GetBestPartySkill(kSkillLockpicking), -1);
}

}  // namespace
