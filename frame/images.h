// The image sheets every screen draws from, loaded once at start-up.
#pragma once

constexpr int kMapTileCount = 7500;
constexpr int kFacePictureSlots = 20;

extern int g_nChr64Sheet;
extern int g_nMiniChrSheet;
extern int g_nBattleBgSheet;
extern int g_nMojiSheet;
extern int g_nAt16Sheet;
extern int g_nBackgroundSheet;
extern int g_nFloorMapSheet;
extern int g_mapTiles[kMapTileCount];
extern int g_nWindowSheet;
extern int g_nTrapAnimSheet;
extern int g_nFaceSheet;
extern int g_nEffectSheet;
extern int g_nOverlayPicture;
extern int g_facePictures[kFacePictureSlots];
extern int g_nFacePictureCount;  // 20

// The handle of a loaded sheet by its SheetId (frame/sheet_regions.h); -1 for the map tiles,
// which are cut into g_mapTiles, and for an id outside the sheets.
int SheetHandle(int sheet);

// Loads the thirteen sheets, each under its own transparent colour.
void LoadImageSheets();
// The editable hero portrait in slot 0; the other slots stay -1.
void LoadFacePictures();
// Start-up loading stage 98.
void LoadAllImages();
// Called each frame while the screen goes to a battle (the encounter's flash and fade-out): the
// sheets a battle draws from are unpacked a few hundred thousand pixels a frame, so that the
// battle's first frame unpacks nothing, and start-up stays as quick as it was.
void PrepareBattleSheets();
