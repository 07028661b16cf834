// The battle screen's draw, back to front: the field, the party panel, the combatants with
// their marks, the effects, the cursors, the command menu, the texts, the numbers and the
// banners. Drawing also steps the animations it shows (sprites and effects), which the phases
// wait on: each animation once per drawn frame, a few more while decide is held.
#pragma once

void DrawBattle();

// The steps of DrawBattle, in their drawing order.
void DrawPartyPanel();
void DrawCombatants();
void DrawActionEffect();
void DrawReviveEffect();
void DrawHitChance();
void DrawActorTargetIcons();
void DrawSpecialOverlays();
void DrawCommandMenu();
void DrawTargetName();
void DrawSkillBanner();
void DrawAllFoeEffect();
void DrawWeaponEffect();
void DrawIntuitionEffect();
void DrawBattleMessage();
void DrawDeathFade();
void DrawEvadeChance();
void DrawDamageNumber();
void DrawVictoryBanner();
void DrawBattleChaserGauge();

// The x of a line centred on the screen: (a - b) / c * 8, with a 40 and b the line's bytes.
inline int CalcCenterOffset(int a, int b, int c) { return (a - b) / c * 8; }
// 1 when the slot has at least one turn of the status (0 for no slot).
int HasStatus(int status, int slot);
// The effects of phase 500 drawn over a unit: the ailment ticks and the heals (15..18).
int IsUnitEffectAnimation(int id);
// Where an effect cell goes over a slot (its unit anchor), in logical pixels.
struct DrawPoint {
    int x, y;
};
DrawPoint UnitAnchor(int animation, int slot);

// The battle's one-line messages (phase 100), by message kind.
const int kBattleMessageCount = 1;
const int kBattleMessageSize = 61;
extern const char g_battleMessages[kBattleMessageCount][kBattleMessageSize];

// The skill banner's own words: its frame, speed and distance.
extern int g_nBannerFrame, g_nBannerSpeed, g_nBannerDistance;
// Skills the attacker shows (its attack skills and the counter); the others are the defender's.
inline bool IsAttackerSkill(int skill) { return skill <= 17 || skill == 26; }
// The banner's x for a skill of the current actor and target at a flown-in distance.
int SkillBannerX(int skill, int distance);
// Puts the banner at rest at once, its frame counter at `frame`: no more flying in.
void SettleSkillBanner(int restDistance, int frame);
