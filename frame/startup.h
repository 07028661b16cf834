// Start-up, the staged loading with its loading screen, the frame loop and the shut-down.
#pragma once

// The loading screen shows one of eight tips, messages 1200 to 1207.
const int kFirstLoadingTipMessage = 1200;
const int kLoadingTipCount = 8;

extern int g_nLoadProgress;
extern int g_nLoadingFont;
extern int g_nLoadingTip;
extern int g_nEditionYkt;
extern int g_nEditionZqv;
extern int g_nEditionJrb;
extern int g_nEditionVariantA;
extern int g_nEditionVariantB;
extern int g_nHighResolution;

// The program's entry: returns 0 after a normal end, -1 when the kit cannot be started.
int GameMain();

// The pieces of GameMain, so that tests can run the start-up without the endless loop.
int StartUp();          // start-up steps 1..11, loading included; 0 or -1
void RunFrameLoop();    // until the window is closed
bool RunOneFrame();     // one turn of that loop without its wait; false once the window is closed
void ShutDown();

void InitStartupFlags();
void SelectEdition();
void LoadAllResources();
void DrawLoadingFrame();
void DrawLoadingBar(int font);
void DrawLoadingTip(int font, int tip);
const char* BuildWindowTitle();
int PumpAndClear();
void WaitFrame();
