// The screens of the game in the order the frame step runs them. A screen is added here when
// its update and draw exist; until then its flag can be set but nothing runs.
#include "frame/screen_table.h"

#include "battle/battle_draw.h"
#include "battle/battle_phases.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_draw.h"
#include "dungeon/event_popup.h"
#include "dungeon/floor_select.h"
#include "dungeon/mission_clear.h"
#include "event/event_scene.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/effects.h"
#include "menu/battle_result.h"
#include "menu/camp_menu.h"
#include "menu/character_creation.h"
#include "menu/convert_screen.h"
#include "menu/formation.h"
#include "menu/help_screen.h"
#include "menu/items_screen.h"
#include "menu/options_screen.h"
#include "menu/records_screen.h"
#include "menu/save_screens.h"
#include "menu/scenario_hub.h"
#include "menu/shop.h"
#include "menu/staff_roll.h"
#include "menu/status_screen.h"
#include "menu/title_menu.h"
#include "menu/town_select.h"

// Gives the flag's address, so that a pass reads its value at the moment it reaches the entry. The
// id is not checked here; it must lie below kScreenIdLimit.
#define SCREEN(id) &g_nScreenActive[id]

// The order decides when a screen switched on during this pass first runs. If the dungeon's update
// switched directly to the shop, the shop would be updated in the same pass, being further down;
// the other way round, the dungeon would be drawn in this frame but first updated in the next. The
// null entry stops RunPass and must stay last.
PassEntry g_updatePass[] = {
    {SCREEN(kScreenTownSelect), UpdateTownSelect},
    {SCREEN(kScreenDungeon), UpdateDungeon},
    {SCREEN(kScreenShop), UpdateShop},
    {SCREEN(kScreenEventScene), UpdateEventScene},
    {SCREEN(kScreenCampMenu), UpdateCampMenu},
    {SCREEN(kScreenItems), UpdateItems},
    {SCREEN(kScreenTitleMenu), UpdateTitleMenu},
    {SCREEN(kScreenStaffRoll), UpdateStaffRoll},
    {SCREEN(kScreenStatus), UpdateStatusScreen},
    {SCREEN(kScreenBattle), UpdateBattle},
    {SCREEN(kScreenBattleResult), UpdateBattleResult},
    {SCREEN(kScreenFormation), UpdateFormation},
    {SCREEN(kScreenScenarioHub), UpdateScenarioHub},
    {&g_nEventPopupActive, UpdateEventPopup},
    {SCREEN(kScreenOptions), UpdateOptions},
    {SCREEN(kScreenCharacterCreation), UpdateCharacterCreation},
    {SCREEN(kScreenMissionClear), UpdateMissionClear},
    {SCREEN(kScreenFloorSelect), UpdateFloorSelect},
    {SCREEN(kScreenHelp), UpdateHelp},
    {SCREEN(kScreenSave), UpdateSaveScreen},
    {SCREEN(kScreenLoad), UpdateLoadScreen},
    {SCREEN(kScreenConvert), UpdateConvertScreen},
    {SCREEN(kScreenRecords), UpdateRecordsScreen},
    {SCREEN(kScreenStoryWindow), UpdateStoryWindow},
    {&g_nFlashActive, UpdateFlashEffect},
    {&g_nQuakeActive, UpdateScreenQuake},
    {nullptr, nullptr},
};

// Later entries paint over earlier ones, so the story window and the flash come out on top of the
// screens. RunPass skips the entries without a function; those screens are drawn by their other
// entry. The lambda is there because a pass calls its functions without arguments and the
// transition needs one. The event overlay and the encounter transition run from this pass only,
// the quake from the update pass only.
PassEntry g_drawPass[] = {
    {SCREEN(kScreenTownSelect), DrawTownSelect},
    {SCREEN(kScreenDungeon), DrawDungeon},
    {SCREEN(kScreenShop), DrawShop},
    {SCREEN(kScreenEventScene), DrawEventScene},
    {SCREEN(kScreenTitleMenu), DrawTitleMenu},
    {SCREEN(kScreenStaffRoll), nullptr},
    {SCREEN(kScreenCampMenu), DrawCampMenu},
    {SCREEN(kScreenItems), DrawItems},
    {SCREEN(kScreenStaffRoll), DrawStaffRoll},
    {SCREEN(kScreenCampMenu), nullptr},
    {SCREEN(kScreenItems), nullptr},
    {SCREEN(kScreenStatus), DrawStatusScreen},
    {SCREEN(kScreenBattle), DrawBattle},
    {SCREEN(kScreenBattleResult), DrawBattleResult},
    {SCREEN(kScreenFormation), DrawFormation},
    {SCREEN(kScreenScenarioHub), DrawScenarioHub},
    {&g_nEventOverlay, DrawEventOverlay},
    {&g_nEventPopupActive, DrawEventPopup},
    {SCREEN(kScreenOptions), DrawOptions},
    {SCREEN(kScreenCharacterCreation), DrawCharacterCreation},
    {SCREEN(kScreenMissionClear), DrawMissionClear},
    {SCREEN(kScreenFloorSelect), DrawFloorSelect},
    {SCREEN(kScreenHelp), DrawHelp},
    {SCREEN(kScreenSave), DrawSaveScreen},
    {SCREEN(kScreenLoad), DrawLoadScreen},
    {SCREEN(kScreenConvert), DrawConvertScreen},
    {SCREEN(kScreenRecords), DrawRecordsScreen},
    {&g_nEncounterTransition, [] { RunEncounterTransition(kEncounterBand); }},
    {SCREEN(kScreenStoryWindow), DrawStoryWindow},
    {&g_nFlashActive, DrawFlashEffect},
    {nullptr, nullptr},
};

// Matches by flag address and searches the update pass alone, so a screen with just a draw entry
// counts as not built. An id such as 8 has no flag to look for and is refused before the search.
bool IsScreenBuilt(int id) {
    const int* flag = ScreenFlag(id);
    if (!flag) return false;
    for (const PassEntry* e = g_updatePass; e->pFlag; ++e)
        if (e->pFlag == flag) return e->fn != nullptr;
    return false;
}
