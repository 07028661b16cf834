// The staging commands of the event scripts: waits, music and sounds, background changes and
// brightness fades, the cross-fade, quakes, effect animations, flashes, timed sounds, the
// destination menu, name entry and the roulette; and the event overlay that draws for them.
// Each multi-frame command keeps its progress in words of its own and leaves the script
// position where it is until it has finished, so the interpreter calls it again next frame.
#pragma once

// The staging commands (rows of event/script_commands.cpp): each runs the command at the script
// position in a ScriptPlace and answers a ScriptResult (1 ran or waits, 0 not a command: an
// operand outside its table, a malformed word).
int RunWait(int place);
int RunMusic(int place);            // kPlayMidi, kStopMusic, kPlayMp3
int RunStopSound(int place);
int RunBackground(int place);       // kBackground, kBackgroundHigh
int RunBrightness(int place);       // kDarken, kBrighten
int RunCrossFade(int place);
int RunQuake(int place);
int RunEffectAnimation(int place);
int RunOverlayPicture(int place);
int RunFlashes(int place);
int RunTimedSounds(int place);      // kTimedSounds, kHits
int RunDestinationMenu(int place);
int RunNameEntry(int place);
int RunEvaluation(int place);
int RunRoulette(int place);

// The overlay's draw while g_nEventOverlay is 1.
void DrawEventOverlay();
// False when the band asked for at pc+1 is already shown and the mode word (pc+2) is 2.
bool IsBackgroundChangeNeeded();
// True when the name last typed equals one of the ten lines of the message.
bool MatchesMessageLine(int message);
// The lines of a message up to its first empty one: the rows of a destination menu.
int CountMessageLines(int message);

// ---- Staging state: the progress words of the multi-frame commands -------------------------
extern int g_nBackgroundStage;   // -15, -115 and -50: 0 idle
extern int g_nWaitCounter;       // -31
extern int g_nTimedStage;        // -130, -200, -230
extern int g_nTimedIndex;
extern int g_nTimedCounter;
extern int g_nCrossFadeStage;    // -160
extern int g_nOverlayStage;      // -190
extern int g_nNameStage;         // -600: 0 create, 1 typing, 2 compare
extern int g_nNameInput;         // text input handle, -1 none
extern char g_szTypedName[64];   // CP932
extern int g_nRouletteStage;     // -30000: 0 count, 1 spin, 2 wait, 3 load
extern int g_nRoulettePairs;
extern int g_nRoulettePick;
extern int g_nMenuLines;         // -50
extern int g_nMenuWide;
extern int g_nMenuCursor;
extern int g_nMenuMessage;       // the message of the last menu, -1 none
extern int g_nStageBrightness;   // -150 / -151 level, 0..255
extern int g_nScriptEffectAnimation;   // -180: record playing, -1 none
extern int g_nEffectAnimationX;
extern int g_nEffectAnimationY;

// Clears every progress word and closes the name entry's text input (a new game, a test).
void ResetStagingState();
