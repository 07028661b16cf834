#include "frame/images.h"

#include <cstdio>

#include "frame/enc.h"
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

struct SheetEntry {
    const char* path;
    int* handle;  // NULL: the map tiles
    int r, g, b;  // transparent colour
};

const SheetEntry kSheets[] = {
    {"material/picture/enc/chr64.enc", &g_nChr64Sheet, 254, 1, 254},
    {"material/picture/enc/minichr.enc", &g_nMiniChrSheet, 254, 1, 254},
    {"material/picture/enc/batlhaikei.enc", &g_nBattleBgSheet, 254, 1, 254},
    {"material/picture/enc/moji.enc", &g_nMojiSheet, 255, 0, 255},
    {"material/picture/enc/at16.enc", &g_nAt16Sheet, 255, 0, 255},
    {"material/picture/enc/zengamenhaikeiExYKT.enc", &g_nBackgroundSheet, 254, 1, 254},
    {"material/picture/enc/flmap.enc", &g_nFloorMapSheet, 254, 1, 254},
    {"material/picture/enc/new_map_ex.enc", nullptr, 254, 1, 254},
    {"material/picture/enc/window.enc", &g_nWindowSheet, 254, 1, 254},
    {"material/picture/enc/wanaanime.enc", &g_nTrapAnimSheet, 254, 1, 254},
    {"material/picture/enc/kao.enc", &g_nFaceSheet, 254, 1, 254},
    {"material/picture/enc/effect.enc", &g_nEffectSheet, 254, 1, 254},
    {"material/picture/enc/w.enc", &g_nOverlayPicture, 254, 1, 254},
};

struct TableInit {
    TableInit() {
        for (int& h : g_mapTiles) h = -1;
        for (int& h : g_facePictures) h = -1;
    }
} s_tableInit;

}  // namespace

void LoadImageSheets() {
    for (const SheetEntry& e : kSheets) {
        KitSetTransparentColor(e.r, e.g, e.b);
        if (e.handle) {
            *e.handle = LoadEncImage(e.path);
        } else {
            LoadEncTileSheet(e.path);
        }
        // The sheets are large; keep the loading screen alive between them.
        DrawLoadingFrame();
    }
}

void LoadFacePictures() {
    int count = g_nFacePictureCount < kFacePictureSlots ? g_nFacePictureCount : kFacePictureSlots;
    for (int i = 0; i < count; ++i) g_facePictures[i] = -1;
    KitSetTransparentColor(254, 1, 254);
    const char* path = "material/picture/bmp/Character80FaceEdit.bmp";
    g_facePictures[0] = KitLoadImageFile(path, 0);
    if (g_facePictures[0] < 0) std::fprintf(stderr, "hortensio: %s: %s\n", path, KitGetImageError());
}

void LoadAllImages() {
    KitSetTransparentColor(254, 1, 254);
    LoadImageSheets();
    LoadFacePictures();
}
