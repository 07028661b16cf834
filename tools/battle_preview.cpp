// Battle preview: composes mock battle frames from the generated sheets, through the game's
// own drawing services (the same sprite draws, blends and fonts the battle screen uses), and
// writes them as one PNG of four scenes (the command menu, a blow landing, a boss, a victory)
// and a second of the other bosses and the chasers on their grounds (<output>_bosses.png).
// It places everything the way the battle screen does (the slot templates' home positions,
// the unit anchor of the effects, the damage number's x), so the art can be judged in place.
//
//   battle_preview <output.png>     (run from the folder that holds material/)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/battle_sprites.h"
#include "data/unit.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"
#include "frame/images.h"
#include "frame/sheet_regions.h"
#include "platform/kit.h"

namespace {

struct Slot {
    int x, y;
};
// The slots' home positions (the battle templates), party 0..3 then enemies 4..12.
const Slot kHome[13] = {{225, 120}, {250, 80}, {250, 160}, {280, 120}, {33, 80}, {58, 120}, {8, 120},
                        {33, 160}, {82, 80}, {155, 120}, {105, 120}, {82, 160}, {8, 80}};
const int kDrawOrder[13] = {1, 4, 8, 0, 5, 9, 12, 2, 6, 10, 3, 7, 11};

struct Scene {
    int band;
    int units[13];  // unit id per slot, 0 empty
    int cells[13];  // shown cell per slot
    int sx[13];     // offset from home (an attacker stands at its target)
};

SpriteDrawer* D() { return GetSpriteDrawer(); }

// The first w pixels of a region (a gauge bar drawn to its length).
SheetRegion Cut(SheetRegion r, int w) {
    r.rect.right = r.rect.left + w;
    return r;
}

void Shadowed(int font, int x, int y, const char* text, int r, int g, int b) {
    DrawText(font, x + 1, y + 1, text, 0, 0, 0);
    DrawText(font, x, y, text, r, g, b);
}

const UnitRecord& Def(int id) { return g_unitDefinitions[id]; }

void DrawUnit(const Scene& s, int slot) {
    int id = s.units[slot];
    if (id <= 0) return;
    const UnitRecord& u = Def(id);
    int cell = s.cells[slot];
    int x = kHome[slot].x + s.sx[slot] - u.nAnchorX, y = kHome[slot].y - u.nAnchorY;
    int left = (u.nSpriteColumn + cell) * u.nCellWidth, top = u.nSpriteRow * u.nCellHeight;
    D()->DrawRect(x, y, g_nChr64Sheet, {left, top, left + u.nCellWidth, top + u.nCellHeight});
}

// A set-B record's cell at the unit anchor of a slot, additive.
void DrawEffectOn(const Scene& s, int slot, const AnimationRecord& a, int cell, int extraY = 0) {
    const UnitRecord& u = Def(s.units[slot]);
    int x = kHome[slot].x + s.sx[slot], y = kHome[slot].y;
    int left = x + u.nCellWidth / 2 - u.nAnchorX / 2 - a.cellWidth / 2 + a.offsetX;
    int k = (u.nCellHeight - u.nAnchorY) / 48 + (u.nCellHeight - u.nAnchorY) / 96;
    int top = y + u.nCellHeight / 2 - u.nAnchorY / 2 - a.cellHeight / 2 + k * a.offsetY + extraY;
    int c = a.cells[cell];
    D()->DrawRectBlend(left, top, g_nAt16Sheet, {c * a.cellWidth, a.sheetY, c * a.cellWidth + a.cellWidth, a.sheetY + a.cellHeight}, 2,
                       255);
}

// The HP change digits over a target, as the battle places them.
void DrawDamage(const Scene& s, int slot, int value, int style, int bounce) {
    const UnitRecord& u = Def(s.units[slot]);
    SplitDigits(value);
    int n = 0;
    for (int i = 0; i < 10; ++i) n += g_nDigitShown[i];
    int numberX = (u.nNumberMargin - u.nCellWidth + 80) / 2 + (10 - n) / 2 * 8;
    int x = kHome[slot].x + s.sx[slot], y = kHome[slot].y;
    for (int i = 0; i < 10; ++i) {
        if (!g_nDigitShown[i]) continue;
        int d = g_nDigits[i];
        DrawRegion(x + 8 * i - numberX, y - 8 + u.nCellHeight - u.nAnchorY + bounce,
                   Cut(Shifted(kRegionDigitsDamage, 8 * d, style), 8));
    }
}

void DrawPanel(const Scene& s, int actor) {
    DrawRegionBlend(0, 0, kRegionLowerPanelFill, 1, 128);
    DrawRegion(0, 0, kRegionLowerPanelFrame);
    const int waits[4] = {24, 15, 9, 20};
    for (int slot = 0; slot < 4 && s.units[slot] > 0; ++slot) {
        const UnitRecord& u = Def(s.units[slot]);
        int y = 12 * slot;
        Shadowed(g_nFont10, 4, y + 2, u.szName, slot == actor ? 0 : 255, 255, 255);
        int hp = u.nBase[kStatHp] * (slot == 3 ? 5 : 9) / 10, sp = u.nBase[kStatSp] * 3 / 4;
        char line[96];
        std::snprintf(line, sizeof line, "%s %2d　%s %4d%s%4d　%s %3d%s%3d", "Lv", 6 + slot, "HP", hp, "/", u.nBase[kStatHp], "SP",
                      sp, "/", u.nBase[kStatSp]);
        Shadowed(g_nFont10, 84, y + 3, line, 255, 255, 255);
        DrawRegion(84, y + 12, kRegionWaitGaugeFrame);
        DrawRegion(84, y + 13, Cut(kRegionWaitGaugeFill, waits[slot]));
        DrawRegion(119, y + 12, kRegionHpGaugeFrame);
        DrawRegion(120, y + 13, kRegionHpGaugeEmpty);
        DrawRegion(120, y + 13, Cut(kRegionHpGaugeFill, ScaleGauge(u.nBase[kStatHp], hp, 60) - 1));
        DrawRegion(188, y + 12, kRegionSpGaugeFrame);
        DrawRegion(189, y + 13, Cut(kRegionSpGaugeFill, ScaleGauge(u.nBase[kStatSp], sp, 52) - 1));
        if (slot == 3) {  // poisoned and sealed
            DrawRegion(240, y + 5, Shifted(kRegionAilmentPip, 8 * kAilmentPoison, 0));
            DrawRegion(248, y + 5, Shifted(kRegionAilmentPip, 8 * kAilmentSeal, 0));
        }
    }
}

void DrawField(const Scene& s) { DrawRegion(0, 0, Band(kSheetBattleBackground, s.band)); }

void DrawAll(const Scene& s) {
    for (int slot : kDrawOrder) DrawUnit(s, slot);
}

// ---- The scenes ---------------------------------------------------------------------------

// A scene on a band with these units in slots 0..12 (0 empty), all showing one cell.
Scene Make(int band, std::initializer_list<int> ids, int cell) {
    Scene s{};
    s.band = band;
    int k = 0;
    for (int id : ids) s.units[k++] = id;
    for (int& c : s.cells) c = cell;
    return s;
}

void CommandScene() {
    Scene s = Make(0, {32, 35, 11, 31, 100, 108, 106, 104, 111, 0, 101, 0, 0}, kMonsterIdle1);
    s.cells[0] = kPartyIdle0;
    s.cells[1] = kPartyIdle1;
    DrawField(s);
    DrawPanel(s, 0);
    DrawAll(s);
    // The actor's pointer and the command grid around the acting member.
    const int ax = kHome[0].x, ay = kHome[0].y;
    DrawRegion(ax, ay + 48, Shifted(kRegionActorPointer, 27 * 2, 0));
    const int dx[10] = {0, -16, 0, 16, -16, 0, 16, -16, 0, 16}, dy[10] = {0, 16, 16, 16, 0, 0, 0, -16, -16, -16};
    for (int k = 1; k <= 9; ++k) {
        DrawRegion(ax + dx[k], ay + dy[k] + 16, Shifted(kRegionCommandCentre, dx[k], dy[k]));
    }
    DrawRegion(ax - 16 + 16, ay + 16, Shifted(kRegionCommandCursor, 32, 0));  // the cursor on 攻撃
    // The guard stance's mark over a member who took it.
    DrawRegionBlend(kHome[2].x + 16, kHome[2].y + 24, kRegionGuardMark, 2, 255);
    const char* help = "攻撃：通常攻撃を行います";
    int len = static_cast<int>(std::strlen(help));
    Shadowed(g_nFontFace14, (40 - len) / 2 * 8, 223, help, 255, 255, 255);
}

void BlowScene() {
    Scene s = Make(1, {32, 35, 1, 31, 119, 114, 122, 120, 0, 0, 123, 0, 0}, kMonsterIdle0);
    s.cells[0] = kPartyStrike;
    s.sx[0] = (kHome[5].x + 32) - kHome[0].x;  // the hero stands at the wolf
    s.cells[1] = kPartyWindup;
    s.cells[2] = kPartyIdle1;
    s.cells[3] = kPartyIdle0;
    s.cells[7] = kMonsterIdle2;
    DrawField(s);
    DrawPanel(s, 0);
    DrawAll(s);
    DrawEffectOn(s, 1, g_effectAnimations[kFxCastAura], 3);  // リゼル gathers her fire
    DrawEffectOn(s, 5, g_effectAnimations[kFxSlash], 2);
    DrawDamage(s, 5, 38, 0, -7);
    // A staggered fae and a stunned mushroom.
    DrawEffectOn(s, 7, g_effectAnimations[kFxStun], 1, -8);
    DrawEffectOn(s, 10, g_effectAnimations[kFxStagger], 2);
    // The target cursor and the hit chance over the last foe, the skill banner.
    DrawRegion(kHome[4].x, kHome[4].y + 8, Shifted(kRegionTargetCursor, 32 * 2, 0));
    Shadowed(g_nFont10, kHome[4].x, kHome[4].y + 8, "命中 87％", 255, 255, 255);
    DrawText(g_nFontFace16, 348 - 100 + 1, 216 + 1, "強打", 0, 0, 255);
    DrawText(g_nFontFace16, 348 - 100, 216, "強打", 0, 255, 255);
    // Status icons of the target, bottom row.
    DrawRegion(-14 + 17, 223, Shifted(kRegionAilmentIcon, 16 * kAilmentCharm, 0));
    Shadowed(g_nFont10, -14 + 17, 213, " 12　", 255, 255, 255);
}

void BossScene() {
    Scene s = Make(8, {32, 35, 11, 1, 0, 0, 0, 0, 0, 0, 0, 0, 112}, kPartyIdle0);
    s.cells[12] = kMonsterStrike;
    s.cells[2] = kPartyIdle1;
    s.cells[3] = kPartyKneel;
    DrawField(s);
    DrawPanel(s, -1);
    DrawAll(s);
    DrawEffectOn(s, 2, g_effectAnimations[kFxMaul], 3);
    DrawDamage(s, 2, 116, 216, -4);
    DrawEffectOn(s, 3, g_effectAnimations[kFxPoisonTick], 3);
    DrawEffectOn(s, 1, g_effectAnimations[kFxHealSkill], 5);
    // The chaser gauge on the right edge.
    DrawRegion(305, 4, kRegionChaserGaugeFrame);
    DrawRegionBlend(308, 7, kRegionChaserGaugeBack, 1, 100);
    SheetRegion bar = kRegionChaserGaugeBar;
    bar.rect.top = bar.rect.bottom - 58;
    DrawRegion(308, 103 - 58, bar);
    DrawText(g_nFontFace14, 4 + 1, 54 + 1, Def(112).szName, 0, 0, 0);
    DrawText(g_nFontFace14, 4, 54, Def(112).szName, 255, 255, 255);
}

void VictoryScene() {
    Scene s = Make(3, {32, 35, 2, 5}, kPartyIdle0);
    s.cells[1] = kPartyRise;
    DrawField(s);
    DrawAll(s);
    DrawRegion(130, 32, kRegionVictoryBanner);
    DrawRegion(130, 64, kRegionVictorySpoils);
    DrawRegion(64, 80, kRegionLabelGold);
    DrawRegion(64, 96, kRegionLabelExp);
    DrawRegion(64, 112, kRegionLabelSkillPoints);
    const int values[3] = {1260, 4873, 27};
    for (int r = 0; r < 3; ++r) {
        SplitDigits(values[r]);
        DrawNumber(16, 0, 80, 80 + 16 * r, 0, kRegionDigitsLarge.rect.top);
    }
    // A fading foe's death mark and the escape banner's words, to see them too.
    DrawRegion(40, 200, Shifted(kRegionDeathMark, 32, 0));
    DrawRegion(114, 150, kRegionEscapeWord);
    DrawRegion(176, 150, kRegionEscapeSucceeded);
    DrawRegion(176, 168, kRegionEscapeFailed);
}

// A boss or chaser on its own ground, the party facing it: to see the large sprites in place.
void BossOn(int band, int slot, int id, int cell) {
    Scene s = Make(band, {32, 35, 11, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kPartyIdle0);
    s.units[slot] = id;
    s.cells[slot] = cell;
    if (slot == 5) {  // a boss in slot 5 brings its guards
        s.units[4] = 133;
        s.units[7] = 132;
    }
    DrawField(s);
    DrawPanel(s, -1);
    DrawAll(s);
    Shadowed(g_nFontFace14, 4, 54, Def(id).szName, 255, 255, 255);
}

void TreantScene() { BossOn(1, 12, 141, kMonsterIdle0); }
void ColossusScene() { BossOn(2, 12, 142, kMonsterWindup); }
void DragonScene() { BossOn(3, 12, 143, kMonsterStrike); }
void KingScene() { BossOn(9, 12, 138, kMonsterWindup); }
void ChaserScene() { BossOn(7, 12, 139, kMonsterIdle0); }
void GeneralScene() { BossOn(5, 5, 137, kMonsterIdle0); }

// Draws the scenes and writes them as one picture, columns across.
int Compose(void (*const scenes[])(), int count, int columns, const char* path) {
    int rows = (count + columns - 1) / columns;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 640 * columns, 480 * rows, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return 1;
    for (int k = 0; k < count; ++k) {
        KitSetBlendMode(0, 0);
        KitClearScreen(nullptr);
        scenes[k]();
        std::vector<uint32_t> px;
        KitReadPixels(px);
        for (int y = 0; y < 480; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + (y + 480 * (k / columns)) * out->pitch);
            for (int x = 0; x < 640; ++x) row[x + 640 * (k % columns)] = 0xFF000000u | px[static_cast<size_t>(y) * 640 + x];
        }
    }
    int rc = IMG_SavePNG(out, path) == 0 ? 0 : 1;
    SDL_FreeSurface(out);
    if (rc == 0) std::printf("battle_preview: %s\n", path);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: battle_preview <output.png>\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    KitSetScreenMode(640, 480, 16, 60);
    if (KitChangeWindowMode(1) != 0 || KitInit() == -1 || KitSetDrawTarget(-2) != 0) {
        std::fprintf(stderr, "battle_preview: no drawing surface\n");
        return 1;
    }
    LoadImageSheets();
    CreateFonts();
    if (g_nChr64Sheet < 0 || g_nBattleBgSheet < 0 || g_nAt16Sheet < 0) {
        std::fprintf(stderr, "battle_preview: the sheets are missing (run from the folder that holds material/)\n");
        return 1;
    }
    void (*const scenes[4])() = {CommandScene, BlowScene, BossScene, VictoryScene};
    int rc = Compose(scenes, 4, 2, argv[1]);
    // The other bosses, next to the main picture.
    std::string bosses = argv[1];
    size_t dot = bosses.rfind(".png");
    bosses = (dot == std::string::npos ? bosses : bosses.substr(0, dot)) + "_bosses.png";
    void (*const large[6])() = {TreantScene, ColossusScene, DragonScene, KingScene, ChaserScene, GeneralScene};
    rc |= Compose(large, 6, 3, bosses.c_str());
    KitShutdown();
    return rc;
}
