// What the skills show on the battle screen: the banner of a triggered skill, the stun and
// stagger marks over a sprite, and the weapon-sense burst. The battle screen's draw calls these
// at their places in its drawing order.
#pragma once

// The distance the banner has travelled after `frame` frames of one skill name: it shoots out
// to 136 in 16 frames and settles back at 100 by frame 24.
int BannerDistance(int frame);
// The x of the banner for a skill: the attacker's side for attack skills and 反撃, the
// defender's side for the others.
int BannerX(int skill, int frame);
// The skill banner (phase 5, while the announced skill has triggered).
void DrawSkillBanner();
// Steps the stun and stagger marks once per frame (before the sprites are drawn).
void StepStunMarks();
// The stun stars and the stagger daze over a slot's sprite.
void DrawStunMark(int slot);
// The weapon-sense burst over the actor while it plays (stepped here).
void DrawIntuitionEffect();
// A set-B effect animation drawn additively at a slot's unit anchor, dy pixels lower.
void DrawEffectAtUnit(int animation, int slot, int dy);
