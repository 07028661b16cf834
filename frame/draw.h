// Drawing services: the game fonts, text, numbers and sprites.
#pragma once

void CreateFonts();
void ResetFonts();
