#include "frame/images.h"

#include <cstdio>
#include <string>

#include "frame/enc.h"
#include "frame/sheet_regions.h"
#include "frame/startup.h"
#include "platform/kit.h"

int g_nChr64Sheet = -1;
int g_nMiniChrSheet = -1;
int g_nBattleBgSheet = -1;
int g_nMojiSheet = -1;
int g_nAt16Sheet = -1;
int g_nBackgroundSheet = -1;
int g_nFloorMapSheet = -1;
int g_mapTiles[kMapTileCount];
int g_nWindowSheet = -1;
int g_nTrapAnimSheet = -1;
int g_nFaceSheet = -1;
int g_nEffectSheet = -1;
int g_nOverlayPicture = -1;
int g_facePictures[kFacePictureSlots];
int g_nFacePictureCount = kFacePictureSlots;

namespace {

// The handle each sheet is loaded into, by SheetId; the map tiles have none (they are cut).
int* const kSheetHandles[kSheetCount] = {
    &g_nChr64Sheet,   &g_nMiniChrSheet,  &g_nBattleBgSheet,   &g_nMojiSheet,
    &g_nAt16Sheet,    &g_nBackgroundSheet, &g_nFloorMapSheet, nullptr,
    &g_nWindowSheet,  &g_nTrapAnimSheet, &g_nFaceSheet,       &g_nEffectSheet,
    &g_nOverlayPicture,
};

// The sheets a battle draws from, those of its first frames first; and how many of their pixels
// are unpacked in a frame on the way to it: the shortest way in (an ordinary encounter's flash
// and fade-out) lasts 31 frames, time enough for all of them.
const int kBattleSheets[] = {kSheetBattleBackground, kSheetChr64, kSheetWindow, kSheetMoji, kSheetAt16, kSheetEffect};
const int kPreparedPixelsPerFrame = 200000;

struct TableInit {
    TableInit() {
        for (int& h : g_mapTiles) h = -1;
        for (int& h : g_facePictures) h = -1;
    }
} s_tableInit;

}  // namespace

int SheetHandle(int sheet) {
    if (sheet < 0 || sheet >= kSheetCount || !kSheetHandles[sheet]) return -1;
    return *kSheetHandles[sheet];
}

void LoadImageSheets() {
    for (int sheet = 0; sheet < kSheetCount; ++sheet) {
        const SheetFile& file = kSheetFiles[sheet];
        KitSetTransparentColor(static_cast<int>(file.key >> 16), static_cast<int>((file.key >> 8) & 0xFF),
                               static_cast<int>(file.key & 0xFF));
        std::string path = std::string("material/picture/enc/") + file.file;
        if (kSheetHandles[sheet]) {
            *kSheetHandles[sheet] = LoadEncImage(path.c_str());
        } else {
            LoadEncTileSheet(path.c_str());
        }
        // The sheets are large; keep the loading screen alive between them.
        DrawLoadingFrame();
    }
}

void LoadFacePictures() {
    int count = g_nFacePictureCount < kFacePictureSlots ? g_nFacePictureCount : kFacePictureSlots;
    for (int i = 0; i < count; ++i) g_facePictures[i] = -1;
    KitSetTransparentColor(254, 1, 254);
    // The made hero's portrait is the player's own picture: none ships, and then the face chosen
    // at the guild shows. Only a picture that is there and cannot be read is worth a line.
    const char* path = "material/picture/bmp/Character80FaceEdit.bmp";
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return;
    std::fclose(f);
    g_facePictures[0] = KitLoadImageFile(path, 0);
    if (g_facePictures[0] < 0) std::fprintf(stderr, "hortensio: %s: %s\n", path, KitGetImageError());
}

void LoadAllImages() {
    KitSetTransparentColor(254, 1, 254);
    LoadImageSheets();
    LoadFacePictures();
}

void PrepareBattleSheets() {
    int budget = kPreparedPixelsPerFrame;
    for (int sheet : kBattleSheets) {
        if (budget <= 0) return;
        budget -= KitPrepareImage(SheetHandle(sheet), budget);
    }
}
