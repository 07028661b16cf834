// The staging commands and the event overlay; see staging.h.
#include "event/staging.h"

#include <cstdlib>
#include <cstring>

#include "data/general_block.h"
#include "dungeon/evaluation.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/operand_math.h"
#include "event/script.h"
#include "event/story_window.h"
#include "event/script_commands.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "platform/kit.h"

// Shared by RunBackground (0 start, 1 fading out, 2 fading in) and RunDestinationMenu (0 build, 1
// choosing). Each puts it back to 0 before it moves on, because the other would otherwise start in
// the middle.
int g_nBackgroundStage = 0;
int g_nWaitCounter = 0;
// These three are shared by RunFlashes and RunTimedSounds, so they must all be 0 when either
// command starts; FinishTimed sees to that.
int g_nTimedStage = 0;
int g_nTimedIndex = 0;
int g_nTimedCounter = 0;
int g_nCrossFadeStage = 0;
int g_nOverlayStage = 0;
int g_nNameStage = 0;
// Handle of the open text input, -1 when there is none.
int g_nNameInput = -1;
char g_szTypedName[64] = {};
int g_nRouletteStage = 0;
int g_nRoulettePairs = 0;
int g_nRoulettePick = 0;
int g_nMenuLines = 0;
int g_nMenuWide = 0;
// Counts from 1, so that line c finds its bank and index at words 2c and 2c + 1 of the command.
int g_nMenuCursor = 1;
// Stays set after a choice: when the same message opens again, the cursor keeps its line.
int g_nMenuMessage = -1;
// Carries over from one command to the next, so a brighten starts from where the last darken
// stopped.
int g_nStageBrightness = 255;
// Index of the animation the script started, -1 for none; RunEffectAnimation reads it to tell its
// first call from the later ones.
int g_nScriptEffectAnimation = -1;
int g_nEffectAnimationX = 0;
int g_nEffectAnimationY = 0;

namespace {

const int kNameBytes = 16;

bool Decided() { return g_nButtonPressed[kButtonDecide] != 0; }

// The most counted operands that still end the command inside the page: words `head` plus
// `per` for each.
int LimitCount(int n, int head, int per) {
    // With 10 words left on the page, head 3 and per 2, most is (10 - 3) / 2 = 3, so a count of 5
    // becomes 3. Callers check Fits(head) first, which keeps most from going negative.
    if (n < 0) return 0;
    int most = (kLastScriptWord - g_nEventPc + 1 - head) / per;
    return n < most ? n : most;
}

bool BackgroundBandValid(int y) {
    // A band is 240 rows high: on a sheet of 480 rows y may be 0 to 240. When the sheet's size
    // can't be read, any y from 0 up is accepted.
    if (y < 0) return false;
    int w = 0, h = 0;
    if (KitGetImageSize(g_nBackgroundSheet, &w, &h) == 0 && h > 0) return y + 240 <= h;
    return true;
}

void FinishTimed(int len) {
    g_nEventPc += len;
    g_nTimedStage = 0;
    g_nTimedIndex = 0;
    g_nTimedCounter = 0;
}

// True once the counter, counting this frame, has reached `until`.
bool CountTo(int until) {
    // An until of 2 answers false twice and true on the third call; 0 or less is true at once. The
    // counter is not cleared here, so the caller must zero it before the next wait.
    if (g_nTimedCounter >= until) return true;
    ++g_nTimedCounter;
    return false;
}

void DeleteNameInput() {
    // Clearing the handle makes a second call harmless, so every path that ends or restarts the
    // entry can call this.
    if (g_nNameInput >= 0) KitDeleteTextInput(g_nNameInput);
    g_nNameInput = -1;
}

}  // namespace

// ---- waits and sounds ----------------------------------------------------------------------

int RunWait(int) {
    // Returning 1 without moving g_nEventPc is how the commands here wait: the same word runs
    // again on the next call.
    if (!Fits(2)) return Fault("wait without its length");
    bool skip = (g_nPadButtons & kPadThird) != 0 || g_nSkipHeld != 0 || Decided();
    // The test comes before the count, so a length of 3 lets four calls count 0 up to 4 and moves
    // on in the fifth. A held skip or a decide ends the wait at once and still clears the counter
    // for the next one.
    if (g_nWaitCounter > Op(1) || skip) {
        g_nWaitCounter = 0;
        g_nEventPc += 2;
    } else {
        ++g_nWaitCounter;
    }
    return 1;
}

int RunMusic(int) {
    int op = Op(0);
    // The stop has no track, so its m sits one word earlier and the command is one word shorter.
    int len = op == kStopMusic ? 2 : 3;
    if (!Fits(len)) return Fault("music command cut by the page end");
    int m = op == kStopMusic ? Op(1) : Op(2);
    int tracks = op == kPlayMidi ? kMidiCount : kMp3Count;
    // The track is checked even when m will play nothing, so a bad index is reported whatever the
    // mode.
    if (op != kStopMusic && !InRange(Op(1), 0, tracks - 1)) return Fault("track out of range");
    switch (op) {
        case kPlayMidi:
            if (m == 1 || m == 2) PlayMidi(Op(1));
            break;
        case kStopMusic:
            if (m == 1 || m == 2) StopMusic();
            break;
        default:
            // An m outside the listed values plays nothing, but the command is still stepped over
            // and the script goes on.
            if (m == 1 || m == 2)
                PlayMp3(Op(1));
            else if (m == 10)
                PlayMp3Ex(Op(1), 1);
            break;
    }
    g_nEventPc += len;
    return 1;
}

int RunStopSound(int) {
    if (!Fits(2)) return Fault("sound stop without its sound");
    int se = Op(1);
    if (!InRange(se, 0, kSeCount - 1)) return Fault("sound out of range");
    // Only a handle above 0 is passed on; a sound without one is simply stepped over.
    if (g_seHandles[se] > 0) KitStopSound(g_seHandles[se]);
    g_nEventPc += 2;
    return 1;
}

// ---- background and brightness -------------------------------------------------------------

int RunBackground(int) {
    int op = Op(0);
    if (!Fits(3)) return Fault("background without its band");
    int y = Op(1), m = Op(2);
    if (!BackgroundBandValid(y)) return Fault("background band out of range");
    if (m != 1 && m != 2) return 1;  // waits
    switch (g_nBackgroundStage) {
        case 0:
            // The stage is still 0 on this path, so stepping over the command leaves nothing to
            // clean up.
            if (!IsBackgroundChangeNeeded()) {
                g_nEventPc += 3;
                return 1;
            }
            FadeToScreen(kScreenNone, kScreenNone);  // the fade's end must not reopen an old screen
            g_nBackgroundStage = 1;
            return 1;
        case 1:
            // The band is swapped only after the fade-out request has cleared and before the
            // fade-in is asked for, so the change isn't seen. Both waits rely on the fade code
            // setting its request back to 0.
            if (g_nFadeOutRequest != 0) return 1;
            if (op == kBackground) {
                g_nSceneBgY = y;
                g_nSceneHighRes = 0;
            } else {
                g_nSceneBgYHigh = y;
                g_nSceneHighRes = 1;
            }
            g_nFadeInRequest = 1;
            g_nBackgroundStage = 2;
            return 1;
        default:
            // The script is held until the fade in is over too, so the next command starts on a
            // fully shown picture.
            if (g_nFadeInRequest != 0) return 1;
            g_nEventPc += 3;
            g_nBackgroundStage = 0;
            return 1;
    }
}

int RunBrightness(int) {
    int op = Op(0);
    if (!Fits(2)) return Fault("brightness without its speed");
    int s = Op(1);
    int target = op == kDarken ? 0 : 255;
    // A speed that would never arrive goes there at once.
    if (s <= 0) {
        g_nStageBrightness = target;
    } else {
        // Darkening from 255 at speed 100 gives 155, 55, then -45, which is set to 0 below; the
        // command ends in that third call. The saturating add keeps a huge speed from wrapping
        // past the target.
        g_nStageBrightness = SaturatingAdd(g_nStageBrightness, op == kDarken ? -s : s);
    }
    bool done = op == kDarken ? g_nStageBrightness <= 0 : g_nStageBrightness >= 255;
    if (done) g_nStageBrightness = target;
    KitSetBrightness(g_nStageBrightness, g_nStageBrightness, g_nStageBrightness);
    if (done) g_nEventPc += 2;
    return 1;
}

// ---- effects ------------------------------------------------------------------------------

int RunCrossFade(int) {
    // The command takes nine words although only the first seven are read; the step at the end
    // must cover all nine or the script would go on inside the operands.
    if (!Fits(9) || Op(1) != 1) return Fault("cross-fade word malformed");
    if (Op(2) != 10) return 1;  // waits
    if (!BackgroundBandValid(Op(4)) || Op(5) < 0) return Fault("cross-fade band out of range");
    // The stage makes sure the flash is set up once. Without it each call would set g_nFlashState
    // back to 0 and the fade would never get anywhere.
    if (g_nCrossFadeStage == 0) {
        g_nFlashBlendMode = Op(3);
        g_nFlashSceneBgY = Op(4);
        g_nFlashBandY = Op(5);
        g_nFlashSpeed = Op(6);
        g_nFlashState = 0;
        g_nFlashActive = 1;
        g_nNextScreen = kScreenNone;
        g_nCrossFadeStage = 1;
        return 1;
    }
    // The flash code clears g_nFlashActive when it is done; until then the command waits.
    if (g_nFlashActive == 0) {
        g_nEventPc += 9;
        g_nCrossFadeStage = 0;
    }
    return 1;
}

int RunQuake(int) {
    if (!Fits(5) || Op(1) != 1) return Fault("quake word malformed");
    // Starts the quake and moves on in the same call, so the following commands run while the
    // screen shakes. A negative length counts as 0.
    g_nQuakeFrames = Op(2) > 0 ? Op(2) : 0;
    g_nQuakeCount = 0;
    g_nQuakeX = 0;
    g_nQuakeY = 0;
    g_nQuakeActive = 1;
    g_nEventPc += 5;
    return 1;
}

int RunEffectAnimation(int) {
    if (!Fits(6)) return Fault("effect animation cut by the page end");
    if (Op(1) != 1 || Op(2) != 1) return 1;  // waits
    int anim = Op(3);
    if (!InRange(anim, 0, kEffectAnimationCount - 1)) return Fault("effect animation out of range");
    AnimationRecord& record = g_effectAnimations[anim];
    // First call only: the place is copied and the animation started. Later calls skip this, as
    // setting playing again would keep it from ending.
    if (g_nScriptEffectAnimation == -1) {
        g_nScriptEffectAnimation = anim;
        g_nEffectAnimationX = Op(4);
        g_nEffectAnimationY = Op(5);
        record.playing = 1;
        g_nEventOverlay = 1;
        // An animation whose sound is outside the sound table plays silently instead of failing
        // the command.
        if (InRange(record.soundEffect, 0, kSeCount - 1)) PlaySe(record.soundEffect);
    }
    // Asks the animation that was started, and frees the overlay and the index together so that
    // the next effect command finds -1.
    if (g_effectAnimations[g_nScriptEffectAnimation].playing == 0) {
        g_nScriptEffectAnimation = -1;
        g_nEventOverlay = 0;
        g_nEventPc += 6;
    }
    return 1;
}

int RunOverlayPicture(int) {
    if (!Fits(3)) return Fault("overlay picture cut by the page end");
    int m = Op(1);
    // The first call starts one fade and clears the other's request, since the wait below needs
    // both at 0 before it moves on.
    if (g_nOverlayStage == 0) {
        if (m == 1) {
            g_nOverlayVisible = 1;
            g_nOverlayFadeOut = 0;
            g_nOverlayFadeIn = 1;
        } else if (m == 2) {
            g_nOverlayVisible = 1;
            g_nOverlayFadeIn = 0;
            g_nOverlayFadeOut = 1;
            g_nNextScreen = kScreenNone;
        } else {
            return 1;  // waits
        }
        g_nOverlayStage = 1;
        return 1;
    }
    if (g_nOverlayFadeIn == 0 && g_nOverlayFadeOut == 0) {
        g_nEventPc += 3;
        g_nOverlayStage = 0;
    }
    return 1;
}

int RunFlashes(int) {
    if (!Fits(3)) return Fault("flashes without their count");
    int se = Op(1);
    if (!InRange(se, 0, kSeCount - 1)) return Fault("sound out of range");
    // Pair i lies at words 3 + 2i and 4 + 2i. A count of 2 uses words 3 to 6, and the whole
    // command is 2 * 2 + 3 = 7 words long. A count of 0 is stepped over at once.
    int n = LimitCount(Op(2), 3, 2);
    if (g_nTimedIndex >= n) {
        FinishTimed(2 * n + 3);
        return 1;
    }
    int a = Op(3 + 2 * g_nTimedIndex), b = Op(4 + 2 * g_nTimedIndex);
    switch (g_nTimedStage) {
        case 0:  // fade the picture in
            g_nOverlayVisible = 1;
            g_nOverlayFadeOut = 0;
            g_nOverlayFadeIn = 1;
            g_nTimedStage = 1;
            break;
        case 1:
            // The counter is zeroed here and not in the next stage, which takes a counter of 0 as
            // its sign to play the sound.
            if (g_nOverlayFadeIn == 0) {
                g_nTimedCounter = 0;
                g_nTimedStage = 2;
            }
            break;
        case 2:  // lit: the sound, then the first wait
            // Heard once per flash: CountTo raises the counter in this same call, and a wait of 0
            // leaves the stage at once.
            if (g_nTimedCounter == 0) PlaySe(se);
            if (CountTo(a)) g_nTimedStage = 3;
            break;
        case 3:
            g_nOverlayFadeOut = 1;
            g_nNextScreen = kScreenNone;
            g_nTimedStage = 4;
            break;
        case 4:
            if (g_nOverlayFadeOut == 0) {
                g_nTimedCounter = 0;
                g_nTimedStage = 5;
            }
            break;
        default:  // dark: the second wait
            if (CountTo(b)) {
                ++g_nTimedIndex;
                g_nTimedCounter = 0;
                g_nTimedStage = 0;
                // The last pair ends the command in this call; leaving it to the test at the top
                // would cost one more frame.
                if (g_nTimedIndex >= n) FinishTimed(2 * n + 3);
            }
            break;
    }
    return 1;
}

int RunTimedSounds(int) {
    int op = Op(0);
    if (!Fits(3)) return Fault("timed sounds without their count");
    int se = Op(1);
    if (!InRange(se, 0, kSeCount - 1)) return Fault("sound out of range");
    int n = LimitCount(Op(2), 3, 1);
    if (g_nTimedIndex >= n) {
        FinishTimed(n + 3);
        return 1;
    }
    int w = Op(3 + g_nTimedIndex);
    // Moves to the next wait with a clean counter and stage. After the last one FinishTimed steps
    // over the command, whose length is n + 3.
    auto next = [&] {
        ++g_nTimedIndex;
        g_nTimedCounter = 0;
        g_nTimedStage = 0;
        if (g_nTimedIndex >= n) FinishTimed(n + 3);
    };
    // Both orders take w + 3 calls for each entry. With w = 2 the timed sound comes in the fourth
    // call, after the wait, while the hit sounds in the first and waits afterwards.
    if (op == kTimedSounds) {
        // Wait, then the sound, then the next one.
        switch (g_nTimedStage) {
            case 0:
                if (CountTo(w)) g_nTimedStage = 1;
                break;
            case 1:
                PlaySe(se);
                g_nTimedStage = 2;
                break;
            default:
                next();
                break;
        }
    } else {
        // The hit's sound, then its wait, then the next one.
        switch (g_nTimedStage) {
            case 0:
                PlaySe(se);
                g_nTimedCounter = 0;
                g_nTimedStage = 1;
                break;
            case 1:
                if (CountTo(w)) g_nTimedStage = 2;
                break;
            default:
                next();
                break;
        }
    }
    return 1;
}

// ---- menus -------------------------------------------------------------------------------

int RunDestinationMenu(int) {
    if (!Fits(2)) return Fault("destination menu without its message");
    int message = Op(1);
    if (!InRange(message, 0, kMessageCount - 1)) return Fault("message out of range");
    if (g_nBackgroundStage == 0) {
        int lines = CountMessageLines(message);
        if (lines == 0) return Fault("destination menu with no lines");
        // The wide panel is used for a full message or for a line over 22 bytes, which is 11
        // full-width characters at two bytes each.
        bool wide = lines == kMessageLines;
        for (int i = 0; i < lines; ++i)
            if (std::strlen(g_messages[message].szLines[i]) > 22) wide = true;
        // The old cursor is kept only for the same message and only if it still points at a line.
        if (message != g_nMenuMessage || !InRange(g_nMenuCursor, 1, lines)) g_nMenuCursor = 1;
        g_nMenuLines = lines;
        g_nMenuWide = wide ? 1 : 0;
        g_nMenuMessage = message;
        g_nEventOverlay = 1;
        g_nBackgroundStage = 1;
        return 1;
    }
    int c = g_nMenuCursor;
    if (Decided() && Fits(2 * c + 2)) {  // a line without its pair takes no decide
        // Read before the load and before the position changes, because Op looks at the running
        // slot at g_nEventPc.
        int bank = Op(2 * c), index = Op(2 * c + 1);
        LoadSceneEvent(g_generalBlock.nSceneEventsEnabled, bank, index);
        PlaySe(kSeDecide);
        g_nEventOverlay = 0;
        // The chosen scene event starts from its first word in slot 0, so the menu command is left
        // without being stepped over.
        g_nEventPc = 0;
        g_nEventSlot = 0;
        g_nBackgroundStage = 0;
        return 1;
    }
    g_nMenuCursor = MoveCursorVertical(g_nMenuCursor, 1, g_nMenuLines, kSeCursor);
    return 1;
}

// Nothing but spaces (half-width or full-width) counts as no name at all.
bool IsBlankName(const char* name) {
    // An empty string is blank as well. Reading p[1] stays inside the string, because p[0] is not
    // its end and p[1] is at worst the closing zero.
    for (const char* p = name; *p;) {
        if (*p == ' ') {
            p += 1;
        } else if (p[0] == '\x81' && p[1] == '\x40') {
            p += 2;
        } else {
            return false;
        }
    }
    return true;
}

int RunNameEntry(int) {
    if (!Fits(2)) return Fault("name entry without its message");
    int message = Op(1);
    if (!InRange(message, 0, kMessageCount - 1)) return Fault("message out of range");
    switch (g_nNameStage) {
        case 0:
            // Drops any input left open before a new one is made, so that no handle is lost.
            DeleteNameInput();
            g_szTypedName[0] = '\0';
            g_nNameInput = KitCreateTextInput(kNameBytes, 0, 0, 0, 0);
            if (g_nNameInput < 0) return 1;  // tries again next frame
            KitActivateTextInput(g_nNameInput);
            g_nEventOverlay = 1;
            g_nNameStage = 1;
            return 1;
        case 1: {
            // State 0 means the player is still typing.
            if (KitGetTextInputState(g_nNameInput) == 0) return 1;
            char text[sizeof g_szTypedName] = {};
            // A failed read counts as an empty name, so the player is asked again. The text is
            // also cut to kNameBytes, well inside the 64-byte buffers.
            if (KitGetTextInputString(text, g_nNameInput) != 0) text[0] = '\0';
            text[kNameBytes] = '\0';
            std::memcpy(g_szTypedName, text, sizeof text);
            if (!IsBlankName(g_szTypedName)) {
                g_nNameStage = 2;
            } else {
                DeleteNameInput();  // an empty name asks again
                g_nNameStage = 0;
            }
            return 1;
        }
        default: {
            // Without a match the script goes on right behind the command's two words.
            int next = g_nEventPc + 2;
            if (MatchesMessageLine(message)) {
                int found = -1;
                // Searches forward from the command to the end of the page and takes the first
                // label, so the label must come after the entry. The script then goes on with the
                // word behind it. With no label the fault is reported and the entry counts as not
                // matched.
                for (int i = g_nEventPc; i <= kLastScriptWord && found < 0; ++i)
                    if (g_objects[g_nEventSlot].nScript[i] == kLabelNameEntry) found = i;
                if (found >= 0)
                    next = found + 1;
                else
                    ReportScriptFault("name entry without its label", g_nEventSlot, g_nEventPc, kNameEntry);
            }
            g_nEventPc = next;
            g_nNameStage = 0;
            DeleteNameInput();
            g_nEventOverlay = 0;
            return 1;
        }
    }
}

int RunEvaluation(int) {
    if (!Fits(2)) return Fault("evaluation without its set");
    if (!InRange(Op(1), 0, kObjectiveSets - 1)) return Fault("evaluation: no such set");
    g_nEventOverlay = 1;
    // UpdateEvaluation is called once per call of this command and answers 0 when the evaluation
    // is over; only then is the word stepped over.
    if (UpdateEvaluation(Op(1)) == 0) {
        g_nEventPc += 2;
        g_nEventOverlay = 0;
    }
    return 1;
}

int RunRoulette(int) {
    if (!Fits(4)) return Fault("roulette without a pair");
    int message = Op(1);
    if (!InRange(message, 0, kMessageCount - 1)) return Fault("message out of range");
    switch (g_nRouletteStage) {
        case 0: {
            // Pair i needs words 2 + 2i and 3 + 2i, hence Fits(2 * pairs + 4). The list stops at a
            // bank of -1, at the page end or after 10 pairs. With -1 at word 6 there are two
            // pairs, in words 2 to 5.
            int pairs = 0;
            while (pairs < 10 && Fits(2 * pairs + 4) && Op(2 + 2 * pairs) != -1) ++pairs;
            if (pairs == 0) return Fault("roulette without a pair");
            g_nRoulettePairs = pairs;
            g_nEventOverlay = 1;
            g_nRouletteStage = 1;
            return 1;
        }
        case 1:
            // A new pick is drawn on each call before the button is tested, so the decide keeps
            // the pick of its own frame. The count is at least 1 here, as stage 0 refuses an empty
            // list.
            g_nRoulettePick = std::rand() % g_nRoulettePairs;
            PlaySe(kSeTick);
            if (Decided()) {
                PlaySe(kSeSkillUp);
                g_nRouletteStage = 2;
            }
            return 1;
        case 2:
            // The pick stands still here until a second decide confirms it.
            if (Decided()) {
                PlaySe(kSeTalk);
                g_nRouletteStage = 3;
            }
            return 1;
        default: {
            // The pair is fetched while the position is still on the roulette word; after the load
            // it could no longer be found.
            int bank = Op(2 + 2 * g_nRoulettePick), index = Op(3 + 2 * g_nRoulettePick);
            g_nEventOverlay = 0;
            g_nRouletteStage = 0;
            LoadSceneEvent(g_generalBlock.nSceneEventsEnabled, bank, index);
            g_nEventPc = 0;
            g_nEventSlot = 0;
            return 1;
        }
    }
}

namespace {

// ---- overlay draws -----------------------------------------------------------------------

const int kNamePromptDim = 150;

void DrawNamePrompt() {
    // Only stage 1 has an input open, so g_nNameInput is a live handle below.
    if (g_nNameStage != 1) return;
    // The question stays in view: the message the entry follows, in its window.
    if (Op(-1) == kMessageEnd) DrawStoryLastPage(g_nStoryMessage);
    // Dark bands under the prompt and the entry keep them readable over any picture.
    DrawDimmedRect(10, 32, 98, 18, kNamePromptDim);
    DrawDimmedRect(24, 94, 282, 26, kNamePromptDim);
    KitDrawImeModeName(512, 452);
    KitDrawTextInput(64, 200, g_nNameInput);
    DrawShadowedText(g_nFont10, LayoutInt(15), LayoutInt(35), "※キーボード入力", 255, 255, 255, 1);
    DrawShadowedText(g_nFont10, 140, 102, "名前を入力して、Enterキーで決定", 255, 255, 200, 1);
}

void DrawRouletteLine() {
    int message = Op(1);
    // The pick may be as high as 9; one without a message line of its own draws nothing.
    if (!InRange(message, 0, kMessageCount - 1) || !InRange(g_nRoulettePick, 0, kMessageLines - 1)) return;
    const char* line = g_messages[message].szLines[g_nRoulettePick];
    int length = static_cast<int>(std::strlen(line));
    // Centres the line in 44 columns of 6 pixels, counting bytes: a line of 20 bytes starts at (44
    // - 20) / 2 * 6 = 72.
    int x = ((44 - length) / 2) * 6;
    DrawShadowedText(g_nFontFace14, x, LayoutInt(111), line, 255, 255, 255, 0);
}

void DrawAnimation() {
    if (!InRange(g_nScriptEffectAnimation, 0, kEffectAnimationCount - 1)) return;
    AnimationRecord& a = g_effectAnimations[g_nScriptEffectAnimation];
    // The animation moves on here, in the draw, and not in RunEffectAnimation, so a second draw in
    // one frame would make it run faster.
    AdvanceAnimation(&a);
    // A negative cell has no picture on the sheet; the test comes after the step, which may change
    // the cell.
    if (a.cell < 0) return;
    // The cells lie side by side in one row at sheetY: cell 2 with a width of 48 covers x 96 to
    // 144.
    SheetRect r{a.cell * a.cellWidth, a.sheetY, a.cell * a.cellWidth + a.cellWidth, a.sheetY + a.cellHeight};
    if (a.blendKind == 1)
        g_spriteDrawer.DrawRectBlend(g_nEffectAnimationX, g_nEffectAnimationY, g_nAt16Sheet, r, 2, 255);
    else
        g_spriteDrawer.DrawRect(g_nEffectAnimationX, g_nEffectAnimationY, g_nAt16Sheet, r);
}

void DrawMenu() {
    if (g_nMenuLines <= 0 || !InRange(g_nMenuMessage, 0, kMessageCount - 1)) return;
    if (g_nMenuWide) {
        DrawRegionBlend(2, 2, kRegionWidePanelFill, 1, 128);
        DrawRegion(2, 2, kRegionWidePanelFrame);
    } else {
        DrawRegionBlend(2, 2, kRegionListPanelFill, 1, 128);
        DrawRegion(2, 2, kRegionListPanelFrame);
    }
    const MessageRecord& m = g_messages[g_nMenuMessage];
    // Rows are 14 apart. The loop counts from 0 and the cursor from 1, hence i + 1 for the colour.
    for (int i = 0; i < g_nMenuLines; ++i)
        DrawShadowedText(g_nFont10, LayoutInt(7), LayoutInt(7) + 14 * i, m.szLines[i],
                     GetSelectColor(i + 1, g_nMenuCursor), 255, 255, 1);
}

}  // namespace

// Only mode 2 can skip the fade, and only when the y stored for the command's own kind of
// background equals its operand; mode 1 fades even to the same band.
bool IsBackgroundChangeNeeded() {
    int op = Op(0);
    int shown = op == kBackgroundHigh ? g_nSceneBgYHigh : g_nSceneBgY;
    return !(Op(1) == shown && Op(2) == 2);
}

int CountMessageLines(int message) {
    if (!InRange(message, 0, kMessageCount - 1)) return 0;
    const MessageRecord& m = g_messages[message];
    // Counting stops at the first empty line, so text after a gap is not part of a menu.
    int lines = 0;
    while (lines < kMessageLines && m.szLines[lines][0] != '\0') ++lines;
    return lines;
}

bool MatchesMessageLine(int message) {
    // An empty name is refused first, since it would otherwise equal any unused line of the
    // message. The comparison is exact, so an extra space makes a name fail.
    if (!InRange(message, 0, kMessageCount - 1) || g_szTypedName[0] == '\0') return false;
    for (int i = 0; i < kMessageLines; ++i)
        if (std::strcmp(g_szTypedName, g_messages[message].szLines[i]) == 0) return true;
    return false;
}

void DrawEventOverlay() {
    // The checks come before Op(0) is read, as slot and position may point at no running script.
    if (!InRange(g_nEventSlot, 0, kObjectSlots - 1) || !InRange(g_nEventPc, 0, kLastScriptWord)) return;
    switch (Op(0)) {
        case kEvaluation: DrawEvaluation(Op(1)); return;
        case kNameEntry: DrawNamePrompt(); return;
        case kRoulette: DrawRouletteLine(); return;
        case kEffectAnimation: DrawAnimation(); return;
        // Any other word falls through to the menu, which draws from the g_nMenu values and not
        // from the operands.
        default: DrawMenu(); return;
    }
}

void ResetStagingState() {
    g_nBackgroundStage = g_nWaitCounter = 0;
    g_nTimedStage = g_nTimedIndex = g_nTimedCounter = 0;
    g_nCrossFadeStage = g_nOverlayStage = 0;
    g_nNameStage = 0;
    // The input is deleted and not just forgotten; setting the handle to -1 by hand would leave it
    // open with nothing able to close it.
    DeleteNameInput();
    g_szTypedName[0] = '\0';
    g_nRouletteStage = g_nRoulettePairs = g_nRoulettePick = 0;
    g_nMenuLines = g_nMenuWide = 0;
    g_nMenuCursor = 1;
    g_nMenuMessage = -1;
    g_nStageBrightness = 255;
    g_nScriptEffectAnimation = -1;
    g_nEffectAnimationX = g_nEffectAnimationY = 0;
}
