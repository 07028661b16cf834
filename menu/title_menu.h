// The title menu: a key prompt, then five entries drawn as pictures (new game, load, options,
// save conversion, score records). A new game runs the set-up and starts the opening scene.
#pragma once

// ---- Title menu state -------------------------------------------------------------------------
extern int g_nTitleMenuState;  // 0 entering, 1 waiting for a key, 2 menu
extern int g_nTitleCursor;     // entry under the cursor, 0..4

// State 0, cursor 0.
void ResetTitleMenuState();

void UpdateTitleMenu();
void DrawTitleMenu();
// This edition's menu has five entries (not three).
bool HasFiveTitleEntries();
// Where a new game begins: the opening scene, then the scenario hub's main-story list.
void RouteNewGame();
