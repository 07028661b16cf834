/*
 * Runs the making of one adventurer as a two-level state machine: g_nCreationState picks the step
 * and g_nCreationSubState the phase inside it. UpdateCharacterCreation passes the frame to the
 * current step's function, and DrawCharacterCreation reads the same two values to choose what to
 * show. Choices are stored in the template's unit record, where the confirmation page reads them
 * back, while typed text waits in a buffer until the player says yes. Moving to another step,
 * forward or back, goes through GoTo, which restarts it at its entering phase. Join ends the run
 * by adding the record to the roster and fading to the hub.
 */
#include "menu/character_creation.h"

#include <cstdio>
#include <cstring>

#include "content/battle_sprites.h"
#include "data/stats.h"
#include "data/unit.h"
#include "event/party_commands.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/creation_pools.h"
#include "menu/status_screen.h"
#include "platform/kit.h"

int g_nCreationState = kCreationStart;
int g_nCreationSubState = kCreationSubEnter;
int g_nCreationAppearance = 0;
int g_nCreationRace = 0;
int g_nCreationTextInput = -1;
char g_creationEntryText[kCreationEntryBytes];

namespace {

const int kCursorAnimation = 2;  // the menus' blink of set A; its list position moves the frame
const int kFaceCell = 64;

// Escape steps back out of a text entry: while the entry is open, the game's cancel keys type
// letters ("x" is cancel on the keyboard) and must not abandon the text.
int s_nEscapeHeld = 0;

// Returns a reference, so the steps edit the shared unit definition itself. Cancelling a step does
// not undo what it already wrote; the value stays until a later choice overwrites it.
UnitRecord& Template() { return g_unitDefinitions[g_nCreationTemplate]; }

// The sub-state must be reset together with the step, because the same numbers mean different
// things in different steps. A leftover kCreationSubDone would make a text step finish at once
// without asking for text.
void GoTo(int step) {
    g_nCreationState = step;
    g_nCreationSubState = kCreationSubEnter;
}

// The message id is set before the window opens. Callers then poll StoryWindowOpen on later frames
// and read g_nYesNoCursor once it has closed, where 0 is yes.
void Ask(int message) {
    g_nDirectMessage = 1;
    g_nDirectMessageId = message;
    OpenStoryWindow();
}

bool StoryWindowOpen() { return g_nScreenActive[kScreenStoryWindow] != 0; }

// Setting the handle back to -1 makes a second call do nothing, so the steps can release the entry
// on each way out without tracking whether one is open.
void ReleaseEntry() {
    if (g_nCreationTextInput >= 0) KitDeleteTextInput(g_nCreationTextInput);
    g_nCreationTextInput = -1;
}

// Escape pressed this frame (held now, not held the frame before).
bool EscapePressed() {
    unsigned char keys[256];
    KitGetKeyStates(keys);
    const int held = keys[kKeyEscape] ? 1 : 0;
    const bool pressed = held && !s_nEscapeHeld;
    // The held state is only as fresh as the last call. It is not polled while the question is
    // open, so the text step calls this once on entry to bring it up to date.
    s_nEscapeHeld = held;
    return pressed;
}

// The state goes back to the start before the fade, so the next visit begins with the music and
// fade-in again. The face and race cursors are left alone.
void Leave(int screen) {
    g_nCreationState = kCreationStart;
    g_nCreationSubState = kCreationSubEnter;
    FadeToScreen(kScreenCharacterCreation, screen);
}

// ---- Steps ----------------------------------------------------------------------------------

void UpdateAppearance() {
    // The answer phase lasts one frame: decide stores the choice and the next update moves on.
    // DrawAppearance is skipped for that frame, as it is drawn only in the input phase.
    if (g_nCreationSubState == kCreationSubAnswer) {
        GoTo(kCreationRace);
        return;
    }
    g_nCreationAppearance = MoveCursorHorizontal(g_nCreationAppearance, 0, kHeroAppearanceCount - 1, kSeCursor);
    if (g_nButtonPressed[kButtonDecide]) {
        PlaySe(kSeDecide);
        const int look = g_nCreationAppearance;
        UnitRecord& u = Template();
        // The faces are stacked vertically in the sheet, 64 pixels apart, so look 2 gives the
        // region's top + 128. Only the vertical position is written here; the confirmation page
        // also uses the record's nPortraitX.
        u.nPortraitY = kRegionHeroAppearance.rect.top + kFaceCell * look;
        // The battle sprite follows the face.
        u.nSpriteColumn = kHeroAppearanceSprites[look].nColumn;
        u.nSpriteRow = kHeroAppearanceSprites[look].nRow;
        g_nCreationSubState = kCreationSubAnswer;
    } else if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        Leave(kScreenScenarioHub);  // the creation's music plays on into the hub
    }
}

void UpdateRace() {
    if (g_nCreationSubState == kCreationSubAnswer) {
        GoTo(kCreationName);
        return;
    }
    g_nCreationRace = MoveCursorVertical(g_nCreationRace, 0, kCreationRaceRows - 1, kSeCursor);
    if (g_nButtonPressed[kButtonDecide]) {
        PlaySe(kSeDecide);
        // The cursor row itself is the stored race number, so the rows must keep the order of
        // g_raceNames, which DrawRace lists by the same index.
        Template().nRace = g_nCreationRace;
        g_nCreationSubState = kCreationSubAnswer;
    } else if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        GoTo(kCreationAppearance);
    }
}

// The name and job steps: a text entry of maxBytes, a question on the typed text, and the
// field (21 bytes) written on yes.
void UpdateTextStep(int maxBytes, char* field, size_t fieldSize, int back, int next) {
    // The phases run enter, input, answer, done. The entry stays open through the question and is
    // released when the step is left or asked again, so at most one is held.
    switch (g_nCreationSubState) {
        case kCreationSubEnter:
            ReleaseEntry();
            g_nCreationTextInput = KitCreateTextInput(maxBytes, 0, 0, 0, 0);
            if (g_nCreationTextInput < 0) return;  // tries again next frame
            KitActivateTextInput(g_nCreationTextInput);
            EscapePressed();  // an Escape held on entry is not a press
            g_nCreationSubState = kCreationSubInput;
            [[fallthrough]];
        case kCreationSubInput: {
            if (EscapePressed()) {
                ReleaseEntry();
                PlaySe(kSeCancel);
                GoTo(back);
                return;
            }
            // A state of 0 means the player is still typing; any other value ends the input and
            // the text is fetched.
            if (KitGetTextInputState(g_nCreationTextInput) == 0) return;
            std::memset(g_creationEntryText, 0, sizeof g_creationEntryText);
            // A failed read is turned into an empty text, which then takes the same path as an
            // empty entry and asks again.
            if (KitGetTextInputString(g_creationEntryText, g_nCreationTextInput) != 0) g_creationEntryText[0] = '\0';
            CutWholeCharacters(g_creationEntryText, maxBytes);
            if (g_creationEntryText[0] == '\0') {
                ReleaseEntry();  // an empty text asks again
                g_nCreationSubState = kCreationSubEnter;
                return;
            }
            Ask(kCreationConfirmMessage);
            g_nCreationSubState = kCreationSubAnswer;
            return;
        }
        case kCreationSubAnswer:
            if (StoryWindowOpen()) return;
            if (g_nYesNoCursor == 0) {
                // The text was cut within the limit, which leaves the field's end mark.
                std::memset(field, 0, fieldSize);
                // The field was cleared first, so a shorter text leaves no tail of an earlier one.
                // The copy stops at fieldSize - 1: a 21-byte field takes at most 20 bytes and
                // keeps its closing zero.
                const size_t length = std::strlen(g_creationEntryText);
                std::memcpy(field, g_creationEntryText, length < fieldSize ? length : fieldSize - 1);
                g_nCreationSubState = kCreationSubDone;
            } else {
                ReleaseEntry();
                g_nCreationSubState = kCreationSubEnter;
            }
            return;
        default:
            ReleaseEntry();
            GoTo(next);
            return;
    }
}

// The pools roll anew on each input frame, before the buttons are read, so decide freezes the
// values rolled in that same frame. A second decide accepts them, while cancel sets them rolling
// again.
void UpdateRoll() {
    if (g_nCreationSubState == kCreationSubInput) {
        PlaySe(kSeTick);
        RollCreationPools();
        if (g_nButtonPressed[kButtonDecide]) {
            PlaySe(kSeSkillUp);
            g_nCreationSubState = kCreationSubAnswer;
        } else if (g_nButtonPressed[kButtonCancel]) {
            PlaySe(kSeCancel);
            GoTo(kCreationJob);
        }
    } else if (g_nCreationSubState == kCreationSubAnswer) {
        if (g_nButtonPressed[kButtonDecide]) {
            PlaySe(kSeDecide);
            g_nCreationSubState = kCreationSubDone;
        } else if (g_nButtonPressed[kButtonCancel]) {
            PlaySe(kSeCancel);
            g_nCreationSubState = kCreationSubInput;  // the pools roll again
        }
    } else {
        // The record is prepared only once the pools are accepted. Cancelling from the Status page
        // enters this step afresh, so the pools roll again and this call is repeated on the way
        // forward.
        InitCreationRecord(g_nCreationTemplate);
        GoTo(kCreationStatusPage);
    }
}

// The Status, Growth, Attribute and Skill pages: the page's own input, then decide goes on and
// cancel goes back.
void UpdatePage(bool (*input)(int), int back, int next) {
    // When the page's handler returns true, decide and cancel are ignored for this frame, so one
    // press cannot both act on the page and leave it.
    if (input(g_nCreationTemplate)) return;
    if (g_nButtonPressed[kButtonDecide]) {
        PlaySe(kSeDecide);
        GoTo(next);
    } else if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        GoTo(back);
    }
}

void Join() {
    // Nobody can be added to a full roster: the creation ends all the same (the hub offers it
    // only while a slot is free).
    AddUnitFromTemplate(g_nCreationTemplate);
    // The creation music stops only on this way out; cancelling from the first step lets it play
    // on.
    StopMusic();
    HealParty();
    Leave(kScreenScenarioHub);
}

// This step handles its own entering phase, because the question must be asked exactly once. No
// goes back to the Skill page, and yes joins on the following frame.
void UpdateConfirm() {
    if (g_nCreationSubState == kCreationSubEnter) {
        Ask(kCreationRegisterMessage);
        g_nCreationSubState = kCreationSubInput;
        return;
    }
    if (g_nCreationSubState == kCreationSubInput) {
        if (StoryWindowOpen()) return;
        if (g_nYesNoCursor == 0) {
            g_nCreationSubState = kCreationSubAnswer;
        } else {
            GoTo(kCreationSkillPage);
        }
        return;
    }
    Join();
}

// ---- Drawing --------------------------------------------------------------------------------

void Prompt(int font, int x, int y, const char* text) { DrawShadowedText(font, x, y, text, 255, 255, 255); }

// The source rectangle is one 64x64 cell of the face sheet, given by its top left corner.
void DrawFaceCell(int x, int y, int faceX, int faceY) {
    g_spriteDrawer.DrawRect(x, y, g_nFaceSheet, {faceX, faceY, faceX + 64, faceY + 64});
}

void DrawAppearance(int position) {
    for (int c = 0; c < kHeroAppearanceCount; ++c)
        DrawFaceCell(16 + 72 * c, 96, kRegionHeroAppearance.rect.left, kRegionHeroAppearance.rect.top + kFaceCell * c);
    // The highlight starts one pixel up and left of the face: for cursor 2 it is at x 159, the
    // face at 160. The animation position selects a frame by shifting the source region sideways
    // by whole widths.
    DrawRegion(15 + 72 * g_nCreationAppearance, 95,
               Shifted(kRegionSpeakerHighlight, kRegionSpeakerHighlight.Width() * position, 0));
    Prompt(g_nFontFace14, 16, 16, "容姿を選択してください");
}

void DrawRace() {
    if (g_nCreationSubState == kCreationSubInput) {
        char line[16];
        for (int i = 0; i < kCreationRaceRows; ++i) {
            std::snprintf(line, sizeof line, "・%s", g_raceNames[i]);
            // Only the red part changes: the chosen row is drawn as 0, 255, 255 (cyan) and the
            // others as white.
            const int other = i == g_nCreationRace ? 0 : 255;
            DrawShadowedText(g_nFont10, 32, 48 + 14 * i, line, other, 255, 255);
        }
    }
    Prompt(g_nFontFace14, 16, 16, "種族を選択してください");
}

void DrawTextStep(bool job) {
    if (g_nCreationSubState == kCreationSubInput) {
        KitDrawImeModeName(320, 240);
        KitDrawTextInput(32, 100, g_nCreationTextInput);
        Prompt(g_nFontFace14, 16, 16, job ? "職業(異名・二つ名)を入力してください" : "名前を入力してください");
        Prompt(g_nFontFace14, 16, 36, "※キーボード入力");
        DrawShadowedText(g_nFont10, 16, 72, "Escキーで、ひとつ前にもどります", 190, 190, 200);
    } else if (g_nCreationSubState == kCreationSubAnswer) {
        char line[300];
        // Both formats take exactly one string. The buffer has room for the label around the
        // longest text the 256-byte entry buffer can hold.
        std::snprintf(line, sizeof line, job ? "職業『%s』" : "名前『%s』", g_creationEntryText);
        Prompt(g_nFontFace14, 16, 100, line);
    }
}

void DrawRoll() {
    DrawCreationPools();
    if (g_nCreationSubState == kCreationSubInput) Prompt(g_nFontFace14, 16, 16, "パラメータポイントを決定します");
    if (g_nCreationSubState == kCreationSubAnswer) Prompt(g_nFontFace14, 16, 16, "よければ決定ボタンを押してください");
}

// Centred by its length in bytes on the confirmation page.
void Centred(int font, int y, const char* text, size_t size) {
    char shown[64];
    size_t n = 0;
    // Stops at the field size, at 63 bytes or at the end mark, whichever comes first, so a field
    // filled to its last byte is not read past its end.
    while (n < size && n < sizeof shown - 1 && text[n] != '\0') {
        shown[n] = text[n];
        ++n;
    }
    shown[n] = '\0';
    // The line is treated as 64 columns of 5 pixels. Ten bytes give (64 - 10) / 2 * 5 = 135; five
    // bytes give 59 / 2 = 29 after rounding down, so 145.
    Prompt(font, (64 - static_cast<int>(n)) / 2 * 5, y, shown);
}

void DrawConfirm() {
    // Everything here is read from the record rather than from the cursors or the entry buffer, so
    // the page shows what joining will register.
    const UnitRecord& u = Template();
    DrawFaceCell(128, 64, u.nPortraitX, u.nPortraitY);
    Centred(g_nFont10b, 132, u.szName, sizeof u.szName);
    const char* race = RaceName(u.nRace);
    Centred(g_nFont10, 144, race, std::strlen(race));
    Centred(g_nFont10, 156, u.szJob, sizeof u.szJob);
}

}  // namespace

// Both tests are needed: a member who was set aside has nPresent 0 but keeps a unit id, and that
// slot is still taken.
bool HasFreeRosterSlot() {
    for (const UnitRecord& u : g_roster)
        if (u.nPresent == 0 && u.nId == 0) return true;
    return false;
}

// The entry is released first, while its handle is still known. With no entry open the handle is
// -1 and nothing is deleted.
void ResetCharacterCreationState() {
    ReleaseEntry();
    g_nCreationState = kCreationStart;
    g_nCreationSubState = kCreationSubEnter;
    g_nCreationAppearance = 0;
    g_nCreationRace = 0;
    std::memset(g_creationEntryText, 0, sizeof g_creationEntryText);
    s_nEscapeHeld = 0;
    ResetCreationPoolState();
}

void UpdateCharacterCreation() {
    // Steps with a choice only get ready on their first frame; input counts from the second.
    const int step = g_nCreationState;
    const bool textStep = step == kCreationName || step == kCreationJob;
    // Text steps and the confirmation are left out because they do real work in their entering
    // phase, opening the entry or asking the question. Promoting them to input here would skip
    // that work.
    if (step >= kCreationAppearance && !textStep && step != kCreationConfirm &&
        g_nCreationSubState == kCreationSubEnter) {
        // Resets the list on arrival from either side, from the Attribute page or after a no on
        // the confirmation.
        if (step == kCreationSkillPage) nSkillListScroll = selectSkillCar = 0;
        g_nCreationSubState = kCreationSubInput;
        return;
    }
    UnitRecord& u = Template();
    switch (step) {
        case kCreationStart:
            StopMusic();
            PlayMp3(kMp3Creation);
            g_nFadeInRequest = 1;
            g_nCreationState = kCreationFadeIn;
            break;
        case kCreationFadeIn:
            // Waits for the fade-in request to change from 1 before any choice is offered.
            if (g_nFadeInRequest != 1) GoTo(kCreationAppearance);
            break;
        case kCreationAppearance:
            UpdateAppearance();
            break;
        case kCreationRace:
            UpdateRace();
            break;
        case kCreationName:
            UpdateTextStep(kCreationNameBytes, u.szName, sizeof u.szName, kCreationRace, kCreationJob);
            break;
        case kCreationJob:
            UpdateTextStep(kCreationJobBytes, u.szJob, sizeof u.szJob, kCreationName, kCreationRoll);
            break;
        case kCreationRoll:
            UpdateRoll();
            break;
        case kCreationStatusPage:
            UpdatePage(UpdateStatusPointPage, kCreationRoll, kCreationGrowthPage);
            break;
        case kCreationGrowthPage:
            UpdatePage(UpdateGrowthPointPage, kCreationStatusPage, kCreationAttributePage);
            break;
        case kCreationAttributePage:
            UpdatePage(UpdateAttributePointPage, kCreationGrowthPage, kCreationSkillPage);
            break;
        case kCreationSkillPage:
            UpdatePage(UpdateCreationSkillPage, kCreationAttributePage, kCreationConfirm);
            // UpdatePage may have changed the step during this call, so this test catches the
            // frame in which decide moved on. Cancel leaves the list position as it is.
            if (g_nCreationState == kCreationConfirm) nSkillListScroll = selectSkillCar = 0;
            break;
        case kCreationConfirm:
            UpdateConfirm();
            break;
        default:
            // A step number without a case, such as the unused 6, falls back to the first choice.
            GoTo(kCreationAppearance);
            break;
    }
}

void DrawCharacterCreation() {
    DrawRegion(0, 0, kRegionCreationBackground);
    AnimationRecord* blink = &g_menuAnimations[kCursorAnimation];
    // The blink advances once per draw, also in steps that show no highlight. The start and
    // fade-in steps draw the background alone.
    AdvanceAnimation(blink);
    const int unit = g_nCreationTemplate;
    switch (g_nCreationState) {
        case kCreationAppearance:
            if (g_nCreationSubState == kCreationSubInput) DrawAppearance(blink->position);
            break;
        case kCreationRace:
            DrawRace();
            break;
        case kCreationName:
            DrawTextStep(false);
            break;
        case kCreationJob:
            DrawTextStep(true);
            break;
        case kCreationRoll:
            DrawRoll();
            break;
        case kCreationStatusPage:
            DrawStatusPointPage(unit);
            break;
        case kCreationGrowthPage:
            DrawGrowthPointPage(unit);
            break;
        case kCreationAttributePage:
            DrawAttributePointPage(unit);
            break;
        case kCreationSkillPage:
            DrawCreationSkillPage(unit);
            break;
        case kCreationConfirm:
            DrawConfirm();
            break;
        default:
            break;
    }
}
