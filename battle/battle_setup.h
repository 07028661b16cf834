// The set-up of a battle (phase 0): the background band, the combatants, the random
// encounter drawn from the floor's groups, the event line-ups and fixed parties, the starting
// waits and the music. Also the filtered copies of the battle background that specials show.
#pragma once

// The battle background sheet's file (its 320x240 bands, one per dungeon area).
extern const char kBattleBackgroundPath[];

void SetupBattle();
// Roster slots 0..3 that are present, copied whole into g_partyBackup.
void BackupParty();
// Random battle music: a MIDI track 40..56 two times in three, else an MP3 track 82..89.
// Returns the track started.
int PlayRandomBattleMusic();

// The band of the battle background at g_nBattleBgY, hue-rotated by `hue` degrees or tinted
// monochrome with the two chroma values, made as a new image (the previous one is freed
// first by the caller with FreeBattleBackground).
void LoadBattleBackground(int hue);
void LoadTintedBattleBackground(int cb, int cr);
// Draws the filtered band at the quake offset (with the band once beneath while a quake runs).
void DrawBattleBackground();
void FreeBattleBackground();
// The plain band of the battle background sheet at g_nBattleBgY, with the quake's offset.
void DrawBattleField();
