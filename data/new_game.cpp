#include "data/new_game.h"

#include "data/general_block.h"

void InitNewGame() { ResetGeneralBlock(); }
