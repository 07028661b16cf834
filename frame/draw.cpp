#include "frame/draw.h"

#include "platform/kit.h"

void CreateFonts() {}
void ResetFonts() { KitResetFonts(); }
