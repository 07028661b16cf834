// What the battle picture shows of the specials: the overlays of lasting effects on units, the
// special's animation while it is used, the learned-special burst and message, the element
// pool's pips and the icons of the specials on a unit. DrawBattle calls these at their places
// in its order.
#pragma once

// The lasting overlays on every unit, then the animation of the special in use (phase 30000,
// while it plays); steps what it draws.
void DrawActiveSpecials();
// The current special's animation as a band across the field.
void DrawSpecialEffect();
// The current special's animation over a slot.
void DrawSpecialEffectOnUnit(int slot);
// The learned-special burst over the actor while it plays, and in phase 30001 the message.
void DrawSpecialLearned();
// The icons of the field specials that are on and of the specials on the slot (party side),
// leftward along the bottom row: the n-th icon of the row at x 319 - 17n. `n` is the place of
// the first of them; returns the place after the last, where the status icons go on.
int DrawSpecialIcons(int slot, int n);
// The battle background: its tinted copy while a special calls for it, else the plain band.
void DrawSpecialBattleField();
