#include "battle/battle_records.h"

namespace {

// One template: the slot's home position, where the party (right) and the enemies (left)
// stand, with the values every battle starts from.
constexpr BattleStatusRecord Template(int slot, int homeX, int homeY) {
    BattleStatusRecord r{};
    r.nSlot = slot;
    r.nX = r.nHomeX = homeX;
    r.nY = r.nHomeY = homeY;
    r.nSpriteOffsetX = 0;
    r.nSpriteOffsetY = 8;
    r.nSide = slot < kFirstEnemySlot ? 0 : 1;
    r.nStunMax = 100;
    r.HM = 1;
    r.Mx = 1;
    r.nRegenInterval = 1000;
    r.dLeapSpeed = 0.0;
    return r;
}

// Slot 12 is the place of a large enemy: its sprite is offset further and it is harder to stun.
constexpr BattleStatusRecord LargeTemplate() {
    BattleStatusRecord r = Template(12, 8, 80);
    r.nSpriteOffsetX = 32;
    r.nSpriteOffsetY = 48;
    r.nStunMax = 400;
    return r;
}

}  // namespace

// Constant data: ready before any start-up code reads it.
constexpr BattleStatusRecord g_battleStatusTemplates[kCombatantCount] = {
    Template(0, 225, 120), Template(1, 250, 80),  Template(2, 250, 160), Template(3, 280, 120),
    Template(4, 33, 80),   Template(5, 58, 120),  Template(6, 8, 120),   Template(7, 33, 160),
    Template(8, 82, 80),   Template(9, 155, 120), Template(10, 105, 120), Template(11, 82, 160),
    LargeTemplate(),
};
