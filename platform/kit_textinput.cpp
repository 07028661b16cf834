// Text entry: not built yet.
#include "platform/kit_internal.h"

int KitCreateTextInput(int, int, int, int, int) { return -1; }
void KitActivateTextInput(int) {}
int KitGetTextInputState(int) { return -1; }
int KitGetTextInputString(char* buffer, int) {
    if (buffer) buffer[0] = '\0';
    return -1;
}
void KitDrawTextInput(int, int, int) {}
void KitDrawImeModeName(int, int) {}
void KitDeleteTextInput(int) {}
void KitTextInputHandleEvent(const SDL_Event&) {}
void KitTextInputShutdown() {}
