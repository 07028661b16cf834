// The script commands that change the party: items given and taken, locked chests, members
// who join and leave, stat raises, healing, traps, and the battles a script starts. The roster
// operations are shared with the save conversion and character creation.
#pragma once

// The party, item and battle commands (rows of event/script_commands.cpp): each runs the
// command at g_nEventPc of g_nEventSlot in a ScriptPlace and answers a ScriptResult (1 ran or
// waits, 0 a non-command word: a bad operand counts as one and is reported).
int RunGiveItem(int place);
int RunGiveItemOnce(int place);
int RunTakeItem(int place);
int RunLockedChest(int place);
int RunJoin(int place);
int RunMembersLeave(int place);
int RunMembersReturn(int place);
int RunReturnOrJoin(int place);
int RunRaiseStat(int place);
// The stat word of kRaiseStat that raises the party's Skill Points instead of a member's stat.
const int kSkillPointsStat = 1001;
int RunHealParty(int place);       // the touch runner goes on with the next word at once
int RunTrapPopup(int place);
int RunBattle(int place);
int RunFloorBattle(int place);
int RunBattleOptions(int place);

// -3 (setDone 0) and -4 (setDone 1): gives the item; a refusal moves onto the failure block.
void GiveEventItem(int setDone);
// -5 and -10004 at g_nEventPc of the slot: 1 when a battle was requested, else 0.
int RunBattleCommand(int slot, int mode);
// The HP or SP change of a trap (words 3 and 4 after g_nEventPc of the slot) on the living
// members of the first four roster slots. A trap never kills.
void ApplyTrapHpSp(int slot);
// The highest level of the skill among present roster members; -1 with nobody present.
int GetBestPartySkill(int skill);
// Moves the present members among the first count slots in front of the absent ones, keeping
// their order, and points their worn inventory entries at their new slots.
void CompactRoster(int count);
// The member made from definition tmpl comes back: 1 when such a member is in the roster.
int ReactivateRosterUnit(int tmpl);
int IsUnitInRoster(int unitId);  // RosterHasUnit
// A new member, a copy of definition tmpl, in the first free slot: 0 when none is free.
int AddUnitFromTemplate(int tmpl);

