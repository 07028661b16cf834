// Dungeon words the map draw reads that the walking and encounter code will own. Kept here until
// that code lands; it then takes them over and this file goes.
#pragma once

extern char g_floorBannerText[51];  // CP932 "地下 n 階" of a generated floor
extern int g_nChaserGaugeBar;       // 0..96

bool CanMeetChaser();
// Fierce monsters left on a generated floor; -1 on floors that have none.
int CountRemainingFierce();
