// Images: not built yet. Every operation reports failure, so the game runs without pictures.
#include "platform/kit_internal.h"

void KitSetTransparentColor(int r, int g, int b) {
    g_kit.keyR = r;
    g_kit.keyG = g;
    g_kit.keyB = b;
}
int KitLoadImageFile(const char*, int) { return -1; }
int KitLoadImageFromMemory(const void*, int, int, int, int, int) { return -1; }
int KitLoadDividedImagesFromMemory(const void*, int, int, int, int, int, int, int*, int, int, int, int) {
    return -1;
}
int KitCreateSubImage(int, int, int, int, int) { return -1; }
int KitCreateDrawableImage(int, int) { return -1; }
int KitFilterImage(int, int, int, int, int, int) { return -1; }
int KitGetImageSize(int, int*, int*) { return -1; }
int KitDeleteImage(int, int) { return -1; }
void KitDeleteAllImages(int) {}
int KitDrawImage(int, int, int, int) { return -1; }
int KitDrawImageStretched(int, int, int, int, int, int) { return -1; }
void KitImagesShutdown() {}
