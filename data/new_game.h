// New game set-up.
#pragma once

void InitNewGame();
