// The score-records screen, opened from the title menu: the dates of the first start and of the
// endings reached, and the deepest floor of the rainbow labyrinth. Any key returns to the title.
#pragma once

// ---- Records screen state ---------------------------------------------------------------------
extern int g_nRecordsScreenState;  // 0 start, 1 fade-in, 2 showing

void ResetRecordsScreenState();

void UpdateRecordsScreen();
void DrawRecordsScreen();
