/*
 * Fixed answers for the map draw: no gauge, no count.
 */
#include "dungeon/dungeon_draw_pending.h"

char g_floorBannerText[51] = {};
int g_nChaserGaugeBar = 0;

bool CanMeetChaser() { return false; }
int CountRemainingFierce() { return -1; }
