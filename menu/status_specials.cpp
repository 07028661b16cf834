#include "menu/status_specials.h"

#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/status_screen.h"

int g_nSpecialListState = kSpecialListOutside;
int g_nSpecialListRow = 0;
int g_nSpecialListPage = 0;
const int g_nSpecialPageCount = 74 / kSpecialsPerPage + 1;

void ResetSpecialListState() {
    g_nSpecialListState = kSpecialListOutside;
    g_nSpecialListRow = 0;
    g_nSpecialListPage = 0;
}

void UpdateSpecialList() {
    if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        g_nStatusState = kStatusBrowse;
        g_nSpecialListState = kSpecialListOutside;
    }
}

void UpdateSpecialChoice() {
    if (g_nSpecialListState == kSpecialListOutside) {
        g_nStatusTab = kStatusTabSpecials;
        g_nStatusMember = static_cast<short>(g_nSpecialActor);
        g_nSpecialListState = kSpecialListBrowse;
        return;
    }
    if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        g_nStatusState = kStatusEnter;
        g_nSpecialListState = kSpecialListOutside;
        SwitchToScreen(kScreenStatus, kScreenBattle);
    }
}

void OpenSpecialChoice(int actor) {
    g_nSpecialActor = actor;
    g_nStatusState = kStatusSpecialChoice;
    SwitchToScreen(kScreenBattle, kScreenStatus);
}

void DrawSpecialPanel() {
    DrawMemberName();
    DrawMemberList(MenuCell(2));
}
