// Battle sprites of the cast on the unit sheet (chr64.enc): each member's strip of fourteen
// cells (content/battle_sprites.h) drawn facing left, towards the foes. The figures are posed
// facing right and mirrored, lit so that after the mirror the light falls from the upper left
// like on every other sprite. The guardian machine ゴルド is a 64 x 64 figure of its own.
#include <cmath>

#include "content/battle_sprites.h"
#include "tools/pictures/art_topics.h"
#include "tools/pictures/humanoid.h"

using namespace art;
using namespace fig;

namespace {

constexpr Color kInk = 0x100c14;

const Mat kTanSkin = MatOf4(0x80482c, 0xc08058, 0xe0a880, 0xf0c8a0);

Look Base() { return CastLook(); }

// The cast member's strip: every party cell, mirrored to face left.
void Strip(Canvas& sheet, int nUnitId, const Look& k) {
    PaintStrip(sheet, nUnitId, true, [&](Canvas& one, int cell) { DrawPartyCell(one, k, cell); });
}

// ---- ゴルド: a stout brass guardian with iron fists ----------------------------------------

struct MachinePose {
    double bodyX = 30, bodyY = 34;  // the barrel's centre
    double lean = 0.0;
    double fistF[2] = {42, 44};     // the front fist
    double fistB[2] = {20, 42};
    double footF = 38, footB = 24;  // feet x
    double lift = 0;                // the feet raised (a leap)
    bool steam = false;
    double eye = 1.0;
};

void DrawMachine(Canvas& c, const MachinePose& p) {
    const Mat iron = MatOf4(0x1c1c24, 0x4a4a56, 0x7a7a88, 0xb0b0c0);
    const Mat brass = MatOf4(0x5a3210, 0xb08a3a, 0xe8c870, 0xfff4c0);
    const Mat dark = MatOf4(0x101014, 0x2a2a30, 0x44444c, 0x60606a);
    const double g = 61 - p.lift;  // the ground line under the feet
    // The back arm and leg.
    SetRim(true);
    Limb(c, p.bodyX - 8, p.bodyY - 8, p.fistB[0], p.fistB[1], 4.0, 3.2, dark);
    Ball(c, p.fistB[0], p.fistB[1], 5.2, 5.0, MatOf4(0x2a1808, 0x7a5a22, 0xa08040, 0xc0a060));
    Limb(c, p.bodyX - 5, p.bodyY + 10, p.footB, g - 3, 4.2, 3.6, dark);
    Ball(c, p.footB + 1, g - 2.5, 6, 3.2, iron);
    // The barrel body with brass bands and rivets.
    Ball(c, p.bodyX + p.lean * 4, p.bodyY, 15, 14, brass);
    Limb(c, p.bodyX - 13 + p.lean * 4, p.bodyY + 3, p.bodyX + 13 + p.lean * 4, p.bodyY + 3, 2.2, 2.2, iron);
    SetRim(false);
    for (int r = -2; r <= 2; ++r) c.Set(static_cast<int>(p.bodyX + r * 5 + p.lean * 4), static_cast<int>(p.bodyY - 7), brass.c[3]);
    // A furnace grate on the chest, glowing.
    for (int i = 0; i < 3; ++i) {
        c.Fill(static_cast<int>(p.bodyX + 2 + p.lean * 4), static_cast<int>(p.bodyY - 2 + i * 2), 7, 1, i == 1 ? 0xffb040 : 0xc04010);
    }
    // Head: a dome with a visor and one cyan eye.
    SetRim(true);
    const double hx = p.bodyX + 3 + p.lean * 9, hy = p.bodyY - 17;
    Ball(c, hx, hy, 8, 7, iron);
    SetRim(false);
    c.Fill(static_cast<int>(hx - 1), static_cast<int>(hy - 1), 9, 4, 0x141418);
    Ball(c, hx + 5, hy + 0.5, 1.8 * p.eye, 1.5, MatOf4(0x106070, 0x40e0ff, 0xa0ffff, 0xffffff));
    Limb(c, hx - 3, hy - 7, hx - 4, hy - 11, 0.8, 0.6, brass);  // an aerial
    Ball(c, hx - 4, hy - 11.5, 1.3, 1.3, MatOf4(0x803010, 0xff6040, 0xffb080, 0xffffff));
    // The front leg and arm.
    SetRim(true);
    Limb(c, p.bodyX + 5, p.bodyY + 10, p.footF, g - 3, 4.4, 3.8, iron);
    Ball(c, p.footF + 1.5, g - 2.5, 6.5, 3.4, iron);
    Ball(c, p.bodyX + 9 + p.lean * 5, p.bodyY - 8, 5.5, 5, brass);  // shoulder
    Limb(c, p.bodyX + 9 + p.lean * 5, p.bodyY - 6, p.fistF[0], p.fistF[1], 4.2, 3.4, iron);
    Ball(c, p.fistF[0], p.fistF[1], 6.0, 5.6, brass);
    SetRim(false);
    for (int k = 0; k < 3; ++k) c.Set(static_cast<int>(p.fistF[0] + 2), static_cast<int>(p.fistF[1] - 3 + k * 2), brass.c[0]);
    if (p.steam) {
        for (int k = 0; k < 5; ++k) Ball(c, hx - 8 - k * 2.5, hy - 6 - k * 2.2, 1.6 + k * 0.5, 1.4 + k * 0.4, MatOf4(0x8890a0, 0xc8d0dc, 0xe8eef4, 0xffffff));
    }
    Finish(c, kInk);
}

MachinePose MachinePoseOf(int cell) {
    MachinePose p;
    switch (cell) {
        case kPartyIdle1: p.bodyY = 35; p.fistF[1] = 45; p.fistB[1] = 43; p.steam = true; break;
        case kPartyRun0: p.lean = 0.5; p.footF = 44; p.footB = 18; p.fistF[0] = 34; p.fistB[0] = 28; break;
        case kPartyRun1: p.lean = 0.5; p.footF = 32; p.footB = 28; p.fistF[0] = 46; p.fistB[0] = 16; p.bodyY = 33; break;
        case kPartyWindup: p.lean = -0.4; p.fistF[0] = 16; p.fistF[1] = 28; p.bodyX = 28; break;
        case kPartyStrike: p.lean = 0.8; p.bodyX = 33; p.fistF[0] = 56; p.fistF[1] = 30; p.footF = 44; break;
        case kPartyFollow: p.lean = 0.5; p.bodyX = 32; p.fistF[0] = 52; p.fistF[1] = 38; break;
        case kPartyChargeWindup: p.bodyY = 33; p.fistF[0] = 34; p.fistF[1] = 8; p.fistB[0] = 26; p.fistB[1] = 10; p.eye = 1.4; break;
        case kPartyChargeStrike: p.lean = 0.9; p.bodyX = 34; p.bodyY = 37; p.fistF[0] = 54; p.fistF[1] = 52; p.fistB[0] = 46; p.fistB[1] = 52; break;
        case kPartyCrouch: p.bodyY = 38; p.lean = 0.3; p.fistF[1] = 48; p.fistB[1] = 46; break;
        case kPartyLeap: p.bodyY = 28; p.lift = 6; p.fistF[0] = 38; p.fistF[1] = 30; p.fistB[0] = 18; p.fistB[1] = 30; break;
        case kPartyLand: p.bodyY = 40; p.lean = 0.3; p.fistF[0] = 46; p.fistF[1] = 52; p.fistB[0] = 16; p.fistB[1] = 52; p.steam = true; break;
        case kPartyRise: p.bodyY = 36; break;
        case kPartyKneel: p.bodyY = 42; p.lean = 0.4; p.fistF[0] = 44; p.fistF[1] = 56; p.eye = 0.5; break;
        default: break;
    }
    return p;
}

void MachineStrip(Canvas& sheet) {
    PaintStrip(sheet, 2, true, [](Canvas& one, int cell) {
        DrawMachine(one, MachinePoseOf(cell));
        GroundShadow(one, 31, 61.5, cell == kPartyLeap ? 12 : 18, 2.2);
    });
}

}  // namespace

void DrawBattleCast(Canvas& c) {
    {  // ホルテンシオ: auburn hair, a teal cloak over a blue tunic, an iron sword.
        Look k = Base();
        k.hair = MatOf4(0x4a2410, 0x8a4c1c, 0xc8843a, 0xe8b070);
        k.top = MatOf(0x2a5a88);
        k.cloak = MatOf(0x1e6a68);
        k.legs = MatOf(0x4a3a34);
        k.cape = true;
        k.hair_style = Hair::kShort;
        k.outfit = Outfit::kTunic;
        k.weapon = Weapon::kSword;
        Strip(c, 32, k);
    }
    {  // リゼル: silver-violet hair under a wide plum hat, a long robe, a staff with a red stone.
        Look k = Base();
        k.hair = MatOf4(0x4a3a6a, 0x9080c0, 0xc8c0e8, 0xf0ecff);
        k.top = MatOf(0x6a205e);
        k.cloak = MatOf(0x4a1448);
        k.legs = MatOf(0x3a1038);
        k.trim = MatOf4(0x704810, 0xe0c050, 0xfff090, 0xffffff);
        k.eye = 0x8a1a3a;
        k.hat = true;
        k.hair_style = Hair::kLong;
        k.outfit = Outfit::kRobe;
        k.weapon = Weapon::kStaff;
        k.glow = 0xff5020;
        Strip(c, 35, k);
    }
    {  // ガルヴァン: grey hair, plate over mail, a red cape and the guild's great sword.
        Look k = Base();
        k.skin = kTanSkin;
        k.hair = MatOf4(0x2a2a30, 0x5a5a66, 0x9a9aa8, 0xc8c8d0);
        k.top = MatOf(0x5a6478);
        k.cloak = MatOf(0x7a2020);
        k.legs = MatOf(0x3a4050);
        k.eye = 0x3a2a1a;
        k.cape = true;
        k.hair_style = Hair::kCropped;
        k.outfit = Outfit::kArmor;
        k.weapon = Weapon::kGreatsword;
        Strip(c, 11, k);
        // Risen again: a helm, brighter steel, a white cape edged in gold.
        k.hair = MatOf4(0x3a4050, 0x8a96b0, 0xc8d0e0, 0xf8fcff);
        k.metal = MatOf4(0x4a5070, 0xa8b4cc, 0xe0e8f4, 0xffffff);
        k.cloak = MatOf(0xd8d0b0);
        k.trim = MatOf4(0x806010, 0xf0c850, 0xfff0a0, 0xffffff);
        k.hair_style = Hair::kHelmet;
        Strip(c, 12, k);
    }
    {  // セシリア: a white veil, the chapel's blue habit, a blessed mace.
        Look k = Base();
        k.hair = MatOf4(0xa8a098, 0xe0dcd0, 0xf8f6f0, 0xffffff);
        k.top = MatOf(0x2a4a8a);
        k.legs = MatOf(0x1a2a50);
        k.trim = MatOf4(0x806010, 0xf0d070, 0xfff4b0, 0xffffff);
        k.eye = 0x2a6a4a;
        k.hair_style = Hair::kVeil;
        k.outfit = Outfit::kHabit;
        k.weapon = Weapon::kMace;
        Strip(c, 1, k);
    }
    {  // ピコ: a green hood, a brown vest and a quick dagger.
        Look k = Base();
        k.hair = MatOf4(0x1a3a10, 0x3a6a20, 0x6aa040, 0x9ad070);
        k.top = MatOf(0x7a4c22);
        k.legs = MatOf(0x3a3028);
        k.trim = MatOf4(0x404040, 0x909090, 0xc0c0c0, 0xffffff);
        k.eye = 0x6a3a10;
        k.hair_style = Hair::kHood;
        k.outfit = Outfit::kVest;
        k.weapon = Weapon::kDagger;
        Strip(c, 5, k);
    }
    {  // エルネ: pale green hair in a ponytail, pointed ears, forest green, a short bow.
        Look k = Base();
        k.skin = MatOf4(0xa08868, 0xe8d8b8, 0xfff4e0, 0xffffff);
        k.hair = MatOf4(0x2a6a3a, 0x5aa86a, 0xa8e0a0, 0xe0ffe0);
        k.top = MatOf(0x3a6a2a);
        k.legs = MatOf(0x4a5430);
        k.trim = MatOf4(0x606020, 0xc0c070, 0xf0f0b0, 0xffffff);
        k.eye = 0xc08020;
        k.ears = true;
        k.hair_style = Hair::kPonytail;
        k.outfit = Outfit::kRanger;
        k.weapon = Weapon::kBow;
        Strip(c, 31, k);
    }
    {  // The adventurer made at the guild: plain brown hair, leather, an iron sword.
        Look k = Base();
        k.skin = kTanSkin;
        k.hair = MatOf4(0x2a1a0a, 0x5a3a1a, 0x8a6a3a, 0xb09060);
        k.top = MatOf(0x8a6030);
        k.legs = MatOf(0x3a3430);
        k.eye = 0x2a2a2a;
        k.hair_style = Hair::kPlain;
        k.outfit = Outfit::kLeather;
        k.weapon = Weapon::kSword;
        Strip(c, 80, k);
    }
    MachineStrip(c);
}
