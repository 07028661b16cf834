// The battle screen's draw. Drawing also steps the animations it shows (sprites and effects),
// which the phases wait on.
#pragma once

void DrawBattle();
