// The screens of the game in the order the frame step runs them. A screen is added here when
// its update and draw exist; until then its flag can be set but nothing runs.
#include "frame/screen_table.h"

#include "event/event_scene.h"
#include "event/story_window.h"

#define SCREEN(id) &g_nScreenActive[id]

PassEntry g_updatePass[] = {
    {SCREEN(kScreenTownSelect), nullptr},
    {SCREEN(kScreenDungeon), nullptr},
    {SCREEN(kScreenShop), nullptr},
    {SCREEN(kScreenEventScene), UpdateEventScene},
    {SCREEN(kScreenCampMenu), nullptr},
    {SCREEN(kScreenItems), nullptr},
    {SCREEN(kScreenTitleMenu), nullptr},
    {SCREEN(kScreenStaffRoll), nullptr},
    {SCREEN(kScreenStatus), nullptr},
    {SCREEN(kScreenBattle), nullptr},
    {SCREEN(kScreenBattleResult), nullptr},
    {SCREEN(kScreenFormation), nullptr},
    {SCREEN(kScreenScenarioHub), nullptr},
    {&g_nEventPopupActive, nullptr},
    {SCREEN(kScreenOptions), nullptr},
    {SCREEN(kScreenCharacterCreation), nullptr},
    {SCREEN(kScreenMissionClear), nullptr},
    {SCREEN(kScreenFloorSelect), nullptr},
    {SCREEN(kScreenHelp), nullptr},
    {SCREEN(kScreenSave), nullptr},
    {SCREEN(kScreenLoad), nullptr},
    {SCREEN(kScreenConvert), nullptr},
    {SCREEN(kScreenRecords), nullptr},
    {SCREEN(kScreenStoryWindow), UpdateStoryWindow},
    {&g_nFlashActive, nullptr},
    {&g_nQuakeActive, nullptr},
    {nullptr, nullptr},
};

PassEntry g_drawPass[] = {
    {SCREEN(kScreenTownSelect), nullptr},
    {SCREEN(kScreenDungeon), nullptr},
    {SCREEN(kScreenShop), nullptr},
    {SCREEN(kScreenEventScene), DrawEventScene},
    {SCREEN(kScreenTitleMenu), nullptr},
    {SCREEN(kScreenStaffRoll), nullptr},
    {SCREEN(kScreenCampMenu), nullptr},
    {SCREEN(kScreenItems), nullptr},
    {SCREEN(kScreenStatus), nullptr},
    {SCREEN(kScreenBattle), nullptr},
    {SCREEN(kScreenBattleResult), nullptr},
    {SCREEN(kScreenFormation), nullptr},
    {SCREEN(kScreenScenarioHub), nullptr},
    {&g_nEventOverlay, nullptr},
    {&g_nEventPopupActive, nullptr},
    {SCREEN(kScreenOptions), nullptr},
    {SCREEN(kScreenCharacterCreation), nullptr},
    {SCREEN(kScreenMissionClear), nullptr},
    {SCREEN(kScreenFloorSelect), nullptr},
    {SCREEN(kScreenHelp), nullptr},
    {SCREEN(kScreenSave), nullptr},
    {SCREEN(kScreenLoad), nullptr},
    {SCREEN(kScreenConvert), nullptr},
    {SCREEN(kScreenRecords), nullptr},
    {&g_nEncounterTransition, nullptr},
    {SCREEN(kScreenStoryWindow), DrawStoryWindow},
    {&g_nFlashActive, nullptr},
    {nullptr, nullptr},
};
