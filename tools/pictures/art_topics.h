// Art drawn per topic: each topic (title, story, dungeon, hub, camp) has a file of its own that adds
// its regions to the shared sheets. A function draws only inside the regions its screens use.
#pragma once

#include "frame/sheet_regions.h"
#include "tools/pictures/art.h"

void DrawTitleMoji(art::Canvas& c);
void DrawTitleBackground(art::Canvas& c);
void DrawStoryMoji(art::Canvas& c);
void DrawStoryBackground(art::Canvas& c);
void DrawStoryWindow(art::Canvas& c);
void DrawStoryKao(art::Canvas& c);
void DrawStoryChr64(art::Canvas& c);
// The guild's timber walls down to row `height` of the band at `top`, planked, lit around
// (lightX, lightY); the seed varies the grain.
void GuildTimber(art::Canvas& c, int top, int height, double lightX, double lightY, int seed);
void DrawDungeonMinichr(art::Canvas& c);
void DrawDungeonTiles(art::Canvas& c);
void DrawDungeonLooks(art::Canvas& c);  // the looks of the authored maps
void DrawDungeonBackground(art::Canvas& c);
void DrawDungeonEffect(art::Canvas& c);
void DrawDungeonWindow(art::Canvas& c);
void DrawHubFlmap(art::Canvas& c);
void DrawHubBackground(art::Canvas& c);
void DrawHubWindow(art::Canvas& c);
void DrawHubMoji(art::Canvas& c);
void DrawMazeTiles(art::Canvas& c);
void DrawMazeBackground(art::Canvas& c);
void DrawMazeMoji(art::Canvas& c);
void DrawMazeWindow(art::Canvas& c);
void DrawMazeMinichr(art::Canvas& c);
void DrawTrapAnimations(art::Canvas& c);
// Battle material: sprites on the unit sheet, field bands, interface parts, digits and banners,
// effect cells.
void DrawBattleCast(art::Canvas& c);
void DrawBattleMonsters(art::Canvas& c);
void DrawBattleBosses(art::Canvas& c);
void DrawBattleFields(art::Canvas& c);
void DrawBattleWindow(art::Canvas& c);
void DrawBattleMoji(art::Canvas& c);
void DrawBattleEffects(art::Canvas& c);
// The front desk: rudu's archive, the help list's cursor, the other looks of the adventurer
// made at the guild.
void DrawFrontBackground(art::Canvas& c);
void DrawFrontWindow(art::Canvas& c);
void DrawFrontChr64(art::Canvas& c);
// The creation's point pages: the road at dusk darkened under their rows. Needs the staff roll's
// road painted first.
// Camp material: the camp menu, the items screen and the shops.
void DrawCampBackground(art::Canvas& c);
// A counter across the bottom of a band (a shop's, the guild's desk): its top from row y0,
// `depth` rows deep (a deep top lies in shadow at the back and ends in a lit edge of six rows),
// then its front in upright panels down to the band's bottom, in a ramp of wood.
void DrawCounter(art::Canvas& c, int top, int y0, const std::vector<art::Color>& ramp, int seed, int depth = 6);
void DrawCampWindow(art::Canvas& c);
// Specials: their icons, the tree's nodes, spark and highlight on the window sheet.
void DrawSpecialsWindow(art::Canvas& c);
// The special tree painted into the status screen's 特異 picture (after that picture).
void DrawSpecialsBackground(art::Canvas& c);
// Records and options: their panels on the window sheet.
void DrawRecordsWindow(art::Canvas& c);
// The staff roll: the pictures of the journey on the background sheet.
void DrawStaffRollBackground(art::Canvas& c);
// Status screen: the four tab pictures and the weapon mode's picture.
void DrawStatusBackground(art::Canvas& c);
