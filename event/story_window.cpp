// The story window. Lines are CP932 byte strings: typing, cutting and the ruby walk all count
// bytes, and every cut keeps two-byte characters whole.
#include "event/story_window.h"

#include <cstdio>
#include <cstring>

#include "data/inventory.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "platform/kit.h"

// Runs the story window: types a message's lines byte by byte, turns its pages, takes the answer
// to a choice and draws the result. UpdateStoryWindow steps g_nStoryState: 0 opens the window, 1
// types and turns pages, 2 moves the choice cursor, 3 searches the script for the chosen label, 10
// takes a yes/no answer asked outside a script. Typing builds each full line in work buffers and
// copies a cut of it to g_storyShown, which the draw code reads. The script position stays on the
// command until its messages or choice are over, so the operands can be read again on every frame.
int g_nStoryState = 0;
int g_nStoryMessage = 0;
// Operand index of the message now shown, counted from the command word. FinishStep adds it plus
// 2, which steps over the command, its messages and the end word.
int g_nStoryStep = 1;
// First line of the current page within the message; g_nStoryLine is the row inside that page, so
// the line being typed is their sum.
int g_nStoryPageLine = 0;
int g_nStoryLine = 0;
int g_nStoryPageDone = 0;
// Bytes typed so far on each line. The value kStoryLineText also marks a line as complete, and
// DrawStoryWindow then draws its ruby whole.
int g_storyVisible[kMessageLines];
char g_storyShown[kMessageLines][kStoryWorkBytes];
char g_storyShownRuby[kMessageLines][kStoryWorkBytes];
char g_storyBaseWork[kMessageLines][kStoryWorkBytes];
char g_storyRubyWork[kMessageLines][kStoryWorkBytes];
int g_storyHasRuby[kMessageLines];
char g_storyFirstLine[kMessageLineBytes];
char g_storyKeyLine[kMessageLineBytes];
char g_storyCountLine[kMessageLineBytes];
char g_storyNameLine[kMessageLineBytes];
int g_nStoryCursor = 0;
// The script word RunLabelSearch looks for after a choice; 0 while no search is running.
int g_nStoryLabel = 0;
// 1 while a message is shown for a menu and not for a script command. Its id then comes from
// g_nDirectMessageId, and the answer is left in g_nYesNoCursor.
int g_nDirectMessage = 0;
int g_nDirectMessageId = 0;
int g_nYesNoCursor = 0;
// 0 for plain messages. In modes 1 and 2 RunChoice jumps by fixed distances instead of searching
// for a label; mode 1 also shows the key's name and remaining count and removes the key on the
// first answer.
int g_nItemMessageMode = 0;
int g_nChestKeyItem = 0;
int g_nChestKeyCount = 0;
char g_itemNameText[kMessageLineBytes];
int g_nStoryShowWait = 0;
int nStoryShowWaitCount = 0;
PortraitSlot g_portraitSlots[2] = {{2, 111, 0, 0, 0, 0}, {254, 111, 0, 0, 0, 0}};

namespace {

const int kPartnerUnit = 35;
const char kPartnerToken[] = "＃＃＃";
const char kKeyToken[] = "＠＠＠";
const char kSentenceEnd[] = "。";

// The speaker highlight pulses through the five positions of the menu glow.
AnimationRecord MakeHighlight() {
    AnimationRecord a{};
    a.id = 2;
    const int cells[6] = {0, 1, 2, 1, 0, -1};
    const int ticks[6] = {0, 20, 40, 60, 80, 81};
    for (int i = 0; i < 6; ++i) {
        a.cells[i] = cells[i];
        a.ticks[i] = ticks[i];
    }
    a.tick = -1;
    return a;
}
AnimationRecord g_highlight = MakeHighlight();

// True when text holds the two-byte character ch, found on character boundaries only.
bool ContainsCharacter(const char* text, const char* ch) {
    for (int i = 0; text[i] != '\0';) {
        if (KitIsLeadByte(static_cast<unsigned char>(text[i])) && text[i + 1] != '\0') {
            if (text[i] == ch[0] && text[i + 1] == ch[1]) return true;
            i += 2;
        } else {
            i += 1;
        }
    }
    return false;
}

// An id outside the table yields a static zeroed record, so callers can read the fields without a
// null check and see a message of no lines.
const MessageRecord* Shown() {
    static const MessageRecord kEmpty{};
    return InRange(g_nStoryMessage, 0, kMessageCount - 1) ? &g_messages[g_nStoryMessage] : &kEmpty;
}

int LineCount() {
    int n = Shown()->nLineCount;
    return n < 0 ? 0 : n > kMessageLines ? kMessageLines : n;
}

// Copies at most kStoryLineText bytes of a message line (the record may lack its NUL).
void CopyLine(char* dest, const char* src) {
    std::memcpy(dest, src, kStoryLineText);
    dest[kStoryLineText] = '\0';
    CutWholeCharacters(dest, kStoryLineText);
}

// Both parts are joined in a buffer with room for two lines and then cut to one line on a
// character boundary. The copy is of fixed size, so dest must hold kMessageLineBytes.
void JoinText(char* dest, const char* a, const char* b) {
    char work[2 * kMessageLineBytes + 8];
    std::snprintf(work, sizeof work, "%s%s", a, b);
    CutWholeCharacters(work, kStoryLineText);
    std::memcpy(dest, work, kMessageLineBytes);
}

const char* PartnerName() {
    for (const UnitRecord& u : g_roster)
        if (u.nId == kPartnerUnit) return u.szName;
    return nullptr;
}

const char* ItemName(int item) {
    return InRange(item, 0, kItemCount - 1) ? g_itemTable[item].szName : "";
}

// Reads the button entry that the window's own code sets to 0 when it changes message or state, so
// that one press is not taken twice, once to close a page and again as an answer.
bool DecideHeld() { return g_nButtonPressed[kButtonDecide] != 0; }
bool FastHeld() { return (g_nPadButtons & kPadThird) != 0 || g_nSkipHeld != 0; }

void ResetPage() {
    for (int& v : g_storyVisible) v = 0;
    g_nStoryLine = 0;
    g_nStoryPageDone = 0;
}

// Line L as it would be shown in full, into `full` (61 bytes); the ruby goes to the work lines.
void BuildFullLine(int line, char* full) {
    const MessageRecord* m = Shown();
    int c = line - g_nStoryPageLine;
    if (m->nKind == 10 && c == 0) {
        std::memcpy(full, g_storyFirstLine, kMessageLineBytes);
    } else if (g_nItemMessageMode == 1 && c == 0 && g_nStoryMessage != kKeyOptionsMessage) {
        std::memcpy(full, g_storyKeyLine, kMessageLineBytes);
    } else if (m->nKind == 9) {
        CopyLine(g_storyNameLine, m->szLines[line]);
        const char* name = PartnerName();
        if (name) ReplaceAllText(g_storyNameLine, kPartnerToken, name);
        std::memcpy(full, g_storyNameLine, kMessageLineBytes);
    } else {
        SplitRubyLine(line);
        std::memcpy(full, g_storyBaseWork[line], kStoryWorkBytes);
        return;
    }
    // These lines have their text put together without a ruby split. Blanking the work line keeps
    // ShowCut from showing ruby left there by an earlier message.
    g_storyRubyWork[line][0] = '\0';
}

void ShowCut(int line, const char* full) {
    std::memcpy(g_storyShown[line], full, kStoryWorkBytes);
    g_storyShown[line][kStoryWorkBytes - 1] = '\0';
    int count = g_storyVisible[line];
    // A count this large already covers the whole buffer, and writing the cut at that index could
    // fall outside it.
    if (count < kStoryWorkBytes - 1) {
        g_storyShown[line][count] = '\0';
        CutWholeCharacters(g_storyShown[line], count);
    }
    std::memcpy(g_storyShownRuby[line], g_storyRubyWork[line], kStoryWorkBytes);
    g_storyShownRuby[line][kStoryWorkBytes - 1] = '\0';
    // The ruby is cut at the same byte count as the text. This works because the split pads the
    // ruby line with spaces, keeping its columns in step with the base text.
    if (count < kStoryWorkBytes - 1) g_storyShownRuby[line][count] = '\0';
}

void TypeOneFrame() {
    const MessageRecord* m = Shown();
    bool tenLines = m->nKind == 2;
    if (FastHeld()) {
        // Every line at once; the page still completes one line a frame.
        for (int& v : g_storyVisible) v = kStoryLineText;
    }
    int c = g_nStoryLine;
    int line = g_nStoryPageLine + c;
    if (!InRange(line, 0, kMessageLines - 1)) {
        g_nStoryPageDone = 1;
        return;
    }
    // Ten-line pages type one byte a frame, so a two-byte character appears every second frame;
    // the other kinds type two bytes a frame.
    g_storyVisible[line] += tenLines ? 1 : 2;
    char full[kStoryWorkBytes];
    BuildFullLine(line, full);
    ShowCut(line, full);
    // The count has to pass the length, not just reach it: a 10-byte line at two bytes a frame
    // shows in full on the fifth frame and is finished on the sixth, when the count is 12.
    if (g_storyVisible[line] <= static_cast<int>(std::strlen(full))) return;
    g_storyVisible[line] = kStoryLineText;
    bool waits = ContainsCharacter(g_storyShown[line], kSentenceEnd);
    // A line holding a full stop keeps the page here until decide or fast-forward, except on the
    // tenth row. While it waits, the line is rebuilt each frame and comes back to this test. The
    // press is not consumed, so when it ends the page, RunPageInput sees it in the same frame and
    // can turn the page too.
    if (waits && !(DecideHeld() || FastHeld() || c >= 9)) return;
    c += 1;
    if (tenLines) {
        if (c >= 10) {
            g_nStoryPageDone = 1;
            c = 9;
        }
    } else if (g_nStoryPageLine >= 9) {
        g_nStoryPageDone = 1;
        c = 0;
        for (int& v : g_storyVisible) v = kStoryLineText;
    } else if (c >= 3) {
        g_nStoryPageDone = 1;
        c = 2;
    }
    g_nStoryLine = c;
}

void StartMessage(int message) {
    ClearStoryLines();
    g_nStoryMessage = message;
    // The portrait slots are not emptied between the messages of one command, so a second speaker
    // joins the first instead of replacing him.
    SelectSpeakerPortraits();
    g_nStoryPageLine = 0;
    ResetPage();
    g_nButtonPressed[kButtonDecide] = 0;
}

void OpenWindow() {
    ClearStoryLines();
    if (g_nDirectMessage == 1) {
        g_nStoryMessage = g_nDirectMessageId;
        g_nYesNoCursor = 0;
    } else {
        g_nStoryMessage = Op(1);
    }
    // Emptying both slots makes the first speaker of a new command take the left side, as
    // SelectSpeakerPortraits tries that one first.
    for (PortraitSlot& s : g_portraitSlots) {
        s.nLit = 0;
        s.nOccupied = 0;
    }
    SelectSpeakerPortraits();
    const MessageRecord* m = Shown();
    if (m->nKind == 10) {
        char line0[kMessageLineBytes];
        CopyLine(line0, m->szLines[0]);
        // Kind 10 puts g_itemNameText in front of the message's first line, so that text must be
        // set before the window opens.
        JoinText(g_storyFirstLine, g_itemNameText, line0);
    } else if (g_nItemMessageMode == 1) {
        CopyLine(g_storyKeyLine, m->szLines[0]);
        ReplaceAllText(g_storyKeyLine, kKeyToken, ItemName(g_nChestKeyItem));
        char count[64];
        std::snprintf(count, sizeof count, " : 残り %d 個", g_nChestKeyCount);
        JoinText(g_storyCountLine, ItemName(g_nChestKeyItem), count);
    }
    g_nStoryPageLine = 0;
    ResetPage();
    g_nStoryStep = 1;
    g_nButtonPressed[kButtonDecide] = 0;
    g_nStoryCursor = 0;
    g_nStoryState = 1;
}

void FinishStep() {
    ClearStoryLines();
    CloseStoryWindow();
    // For a command with two messages, the words are command, message, message, end. The step has
    // reached 2 by then, so the position moves on 4, to the word after the end.
    g_nEventPc += g_nStoryStep + 2;
}

void RunPageInput() {
    // Holds back page input, not typing. With a wait of 5 the count reaches 5 on the fifth frame
    // and input is read from then on; the count stops one above the wait, so it cannot grow
    // without end.
    if (nStoryShowWaitCount <= g_nStoryShowWait) nStoryShowWaitCount += 1;
    if (g_nStoryShowWait > nStoryShowWaitCount) return;
    if (!g_nStoryPageDone) return;
    // A direct message has no script operands to follow. After its first page a press swaps in the
    // yes/no message, and once that is typed state 10 takes the answer.
    if (g_nDirectMessage == 1) {
        if (g_nStoryMessage == kYesNoMessage) {
            PlaySe(kSeTalk);
            g_nStoryState = 10;
            g_nButtonPressed[kButtonDecide] = 0;
        } else if (DecideHeld()) {
            PlaySe(kSeTalk);
            ClearStoryLines();
            g_nStoryMessage = kYesNoMessage;
            g_nButtonPressed[kButtonDecide] = 0;
            ResetPage();
        }
        return;
    }
    int opcode = Op(0);
    bool choiceStep = opcode == kChoice2 || opcode == kChoice3;
    bool forcedChoice = g_nStoryMessage == kKeyOptionsMessage || g_nStoryMessage == kSkillOptionsMessage;
    // Choices open as soon as their page is typed, without a press; ordinary pages wait for decide
    // or fast-forward.
    if (!(DecideHeld() || FastHeld() || choiceStep || forcedChoice)) return;
    int kind = Shown()->nKind;
    if (kind != 1 && kind != 2) PlaySe(kSeTalk);
    if (choiceStep || forcedChoice) {
        g_nStoryState = 2;
        g_nButtonPressed[kButtonDecide] = 0;
        return;
    }
    g_nStoryPageLine += kind == 2 ? 10 : 3;
    ResetPage();
    // A message of 7 lines shows pages at 0, 3 and 6; the next start, 9, is past its end, so the
    // next operand is read. A ten-line page always ends its message, since the line count is
    // capped at kMessageLines.
    if (g_nStoryPageLine < LineCount()) return;
    int next = Op(g_nStoryStep + 1);
    // A zero word ends the list as well as the end word does, and FinishStep counts it as one word
    // in the same way.
    if (next == kMessageEnd || next == 0) {
        FinishStep();
        return;
    }
    g_nStoryStep += 1;
    StartMessage(next);
}

void RunChoice() {
    if (DecideHeld()) {
        PlaySe(kSeDecide);
        if (g_nItemMessageMode == 2 || g_nItemMessageMode == 1) {
            if (g_nItemMessageMode == 2) {
                // The jumps are relative to the command that is still current: the first answer
                // goes forward, the second goes back to earlier script words.
                g_nEventPc += g_nStoryCursor == 0 ? 3 : -4;
            } else if (g_nStoryCursor == 0) {
                RemoveItem(FindItem(g_nChestKeyItem));
                g_nEventPc += 5;
            } else {
                g_nEventPc -= 2;
            }
            g_nItemMessageMode = 0;
            ClearStoryLines();
            CloseStoryWindow();
            return;
        }
        // Labels count downwards from kChoiceFirst, so the third row searches for kChoiceFirst -
        // 2.
        g_nStoryLabel = kChoiceFirst - g_nStoryCursor;
        g_nStoryState = 3;
        return;
    }
    if (IsDirUp(g_nDirection)) {
        g_nStoryCursor -= 1;
        if (g_nStoryCursor < 0) {
            g_nStoryCursor = 0;
        } else {
            PlaySe(kSeCursor);
        }
    } else if (IsDirDown(g_nDirection)) {
        g_nStoryCursor += 1;
        if (g_nItemMessageMode != 0) {
            // These prompts have two rows, so down lands on the second one whatever the cursor
            // was, and without the cursor sound.
            g_nStoryCursor = 1;
            return;
        }
        int last = Op(0) == kChoice3 ? 2 : 1;
        if (g_nStoryCursor > last) {
            g_nStoryCursor = last;
        } else {
            PlaySe(kSeCursor);
        }
    }
}

// Moves one script word per call and compares it with the label, so a distant label takes as many
// frames as it is words away. The search only goes forward. On a match the position is left just
// after the label; with no match it stops at kLastScriptWord, and the window closes in both cases.
void RunLabelSearch() {
    if (g_nEventPc < kLastScriptWord) {
        g_nEventPc += 1;
        if (Op(0) != g_nStoryLabel) {
            if (g_nEventPc < kLastScriptWord) return;
        } else {
            g_nEventPc += 1;
        }
    } else {
        g_nEventPc = kLastScriptWord;
    }
    g_nStoryLabel = 0;
    ClearStoryLines();
    CloseStoryWindow();
}

void RunDirectAnswer() {
    g_nYesNoCursor = MoveCursorVertical(g_nYesNoCursor, 0, 1, kSeCursor);
    // The drawn choice bar follows g_nStoryCursor, so the menu's cursor is copied there on every
    // frame.
    g_nStoryCursor = g_nYesNoCursor;
    if (!DecideHeld()) return;
    PlaySe(kSeDecide);
    g_nStoryLabel = 0;
    g_nDirectMessage = 0;
    // The window is closed by hand here: CloseStoryWindow would also write g_nSavedFacing to an
    // event object, and a menu's question has none.
    ClearStoryLines();
    g_nStoryState = 0;
    g_nScreenActive[kScreenStoryWindow] = 0;
}

// Rounds down for negative a, where plain division rounds towards zero: FloorDiv(-1, 2) is -1, not
// 0. The divisor must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The translucent window at the foot of the screen and its frame.
void DrawWindowFrame() {
    // A menu's question stands over the menu's own texts (the camp menu's play time and enemy
    // count, a list's rows): its window is solid, so only the question shows through it. A
    // story's window stays glass over its scene.
    if (g_nDirectMessage == 1) {
        DrawRegion(0, 176, kRegionMessagePanelFill);
    } else {
        DrawRegionBlend(0, 176, kRegionMessagePanelFill, 1, 128);
    }
    DrawRegion(0, 176, kRegionMessagePanelFrame);
}

// ---- Ruby ---------------------------------------------------------------------------------

bool IsKanjiAt(const char* text) {
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (lead == 0x81 && static_cast<unsigned char>(text[1]) == 0x58) return true;  // 々
    return (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
}

// The width in logical pixels of the first `bytes` bytes of a text in a font.
int LogicalWidth(const char* text, int bytes, int font) {
    char part[kStoryWorkBytes];
    if (bytes <= 0) return 0;
    if (bytes > kStoryWorkBytes - 1) bytes = kStoryWorkBytes - 1;
    std::memcpy(part, text, static_cast<size_t>(bytes));
    part[bytes] = '\0';
    const int w = KitGetStringWidth(part, font);
    return w > 0 ? w / 2 : 0;
}

// Draws the ruby of one line of a ten-line page over the characters it reads, line `source`
// as written, `shown` its ruby line as typed so far (nullptr once the line is complete: a
// reading that runs past the end of its words shows whole). Each group stands centred over the run of
// kanji that follows it in the base text, measured in the page's own font, its characters
// spread over that run when they fit and drawn closer (overhanging the neighbours a little)
// when the reading is longer than the word, so げっしょく stays over 月蝕.
void DrawRubyLine(const char* source, const char* shown, int y) {
    char base[kStoryWorkBytes], ruby[kStoryWorkBytes];
    SplitRubyText(source, base, ruby);  // the whole line: the ruby stays put while it types
    const int baseLength = static_cast<int>(std::strlen(base));
    const int shownLength = shown ? static_cast<int>(std::strlen(shown)) : kStoryWorkBytes;
    const int glyph = LogicalWidth("あ", 2, g_nFont10Edge);
    const int kTightStep = 8;
    // The groups as the split walks them: where each starts in the base text and in the ruby
    // line, and its reading.
    int b = 0, r = 0, groupLength = 0, baseSince = 0;
    for (int i = 0; i < kMessageLineBytes && source[i] != '\0'; ++i) {
        if (source[i] != '(') {
            // Keeps r in step with the padding rule in SplitRubyText. If that rule changes, this
            // count must change with it, or the typed-yet test below looks at the wrong column.
            if (!(groupLength > baseSince)) ++r;
            ++b;
            ++baseSince;
            continue;
        }
        const int baseStart = b, rubyStart = r;
        char reading[kStoryWorkBytes];
        int n = 0;
        while (++i < kMessageLineBytes && source[i] != '\0' && source[i] != ')')
            if (n < kStoryWorkBytes - 1) reading[n++] = source[i];
        reading[n] = '\0';
        if (i >= kMessageLineBytes || source[i] == '\0') break;  // a group never closed reads nothing
        r += n;
        groupLength = n;
        baseSince = 0;
        // An empty group has nothing to draw, and going on would divide by a character count of 0.
        if (n == 0) continue;
        // The word it reads: the kanji from there on in the base text (one character at least),
        // up to where the next group's word begins.
        int limit = baseStart;
        for (int j = i + 1; j < kMessageLineBytes && source[j] != '\0' && source[j] != '('; ++j) ++limit;
        if (limit > baseLength) limit = baseLength;
        const int start = baseStart < baseLength ? baseStart : baseLength;
        int end = start;
        while (end + 1 < limit && IsKanjiAt(base + end)) end += 2;
        // A word that does not begin with a kanji still gets its first character as the base, so
        // the reading has a width to stand over.
        if (end == start && start < baseLength) end += KitIsLeadByte(static_cast<unsigned char>(base[start])) ? 2 : 1;
        const int left = 6 + LogicalWidth(base, start, g_nFontFace14b);
        const int width = LogicalWidth(base + start, end - start, g_nFontFace14b);
        int count = 0;
        for (int k = 0; k < n; k += KitIsLeadByte(static_cast<unsigned char>(reading[k])) ? 2 : 1) ++count;
        // One slot of the word per character of the reading, each character centred in its slot;
        // no closer than the tight step.
        int step = width / count;
        if (step < kTightStep) step = kTightStep;
        // Centres the reading over its word. With a word 28 wide, five characters and a glyph 10
        // wide, the step 28 / 5 = 5 is raised to 8, the reading spans 4 * 8 + 10 = 42, and it
        // starts 7 left of the word. Two characters would get a step of 14 and start 2 inside it.
        int x = left + (width - (step * (count - 1) + glyph)) / 2;
        for (int k = 0; k < n;) {
            const int bytes = KitIsLeadByte(static_cast<unsigned char>(reading[k])) && k + 1 < n ? 2 : 1;
            const int at = rubyStart + k;  // typed yet?
            if (!shown || (at < shownLength && shown[at] != ' ')) {
                char one[3] = {reading[k], bytes == 2 ? reading[k + 1] : '\0', '\0'};
                DrawShadowedText(g_nFont10Edge, x, y, one, 255, 255, 255);
            }
            x += step;
            k += bytes;
        }
    }
}

// The speakers' faces, the lit one in the pulsing frame.
void DrawPortraits() {
    SpriteDrawer* drawer = GetSpriteDrawer();
    for (const PortraitSlot& s : g_portraitSlots) {
        if (!s.nOccupied) continue;
        if (s.nLit) {
            const SheetRegion& highlight = kRegionSpeakerHighlight;
            // The animation's position picks a frame by shifting the region by whole widths, so
            // position 2 is two widths to the right.
            DrawRegion(s.nX - 1, s.nY - 1, Shifted(highlight, highlight.Width() * g_highlight.position, 0));
        }
        drawer->DrawRect(s.nX, s.nY, g_nFaceSheet, {s.nFaceX, s.nFaceY, s.nFaceX + 64, s.nFaceY + 64});
    }
}

}  // namespace

// Moves the rest of the string, NUL included, by delta bytes and returns its new start. The ranges
// may overlap, hence memmove; for a positive delta the caller must have checked the room.
char* ShiftStringTail(char* pos, int delta) {
    std::memmove(pos + delta, pos, std::strlen(pos) + 1);
    return pos + delta;
}

// Cuts on the last character boundary within maxBytes: with a limit of 5, a text of two-byte
// characters keeps 4 bytes. A lone lead byte at the end is dropped too.
void CutWholeCharacters(char* text, int maxBytes) {
    int i = 0, end = 0;
    while (text[i] != '\0') {
        bool lead = KitIsLeadByte(static_cast<unsigned char>(text[i]));
        if (lead && text[i + 1] == '\0') break;  // half a character
        int size = lead ? 2 : 1;
        if (i + size > maxBytes) break;
        i += size;
        end = i;
    }
    text[end] = '\0';
}

void ReplaceAllText(char* text, const char* token, const char* replacement) {
    size_t tokenLength = std::strlen(token);
    // strstr finds an empty token at every position, so the loop would go on inserting until the
    // buffer was full.
    if (tokenLength == 0) return;
    // Worked in a roomy buffer, then cut back into the 48 bytes of the line.
    char work[512];
    std::snprintf(work, sizeof work, "%s", text);
    int delta = static_cast<int>(std::strlen(replacement)) - static_cast<int>(tokenLength);
    char* at = work;
    while ((at = std::strstr(at, token)) != nullptr) {
        // Stops while the result still fits with its NUL; tokens not yet reached then stay as they
        // are.
        if (std::strlen(work) + static_cast<size_t>(delta > 0 ? delta : 0) + 1 > sizeof work) break;
        char* tail = ShiftStringTail(at + tokenLength, delta);
        std::memcpy(at, replacement, std::strlen(replacement));
        // The search resumes behind the inserted text, so a replacement that contains the token is
        // not expanded again. A six-byte token replaced by a four-byte name gives a delta of -2,
        // and the tail moves two bytes left.
        at = tail;
    }
    CutWholeCharacters(work, kStoryLineText);
    std::memcpy(text, work, std::strlen(work) + 1);
}

void ClearStoryLines() {
    for (int i = 0; i < kMessageLines; ++i) {
        g_storyShown[i][0] = '\0';
        g_storyShownRuby[i][0] = '\0';
        g_storyHasRuby[i] = 0;
    }
}

void SelectSpeakerPortraits() {
    const MessageRecord* m = Shown();
    PortraitSlot& left = g_portraitSlots[0];
    PortraitSlot& right = g_portraitSlots[1];
    if (m->nFaceX == -1) {
        for (PortraitSlot& s : g_portraitSlots) {
            s.nLit = 0;
            s.nOccupied = 0;
        }
        return;
    }
    PortraitSlot* taker;
    // A speaker is recognised by nFaceY alone, so the same nFaceY with another nFaceX changes the
    // face in its own slot. New speakers fill left, then right; a third one replaces whichever
    // slot is unlit, the one that spoke less recently.
    if (!left.nOccupied || left.nFaceY == m->nFaceY) {
        taker = &left;
    } else if (!right.nOccupied || right.nFaceY == m->nFaceY) {
        taker = &right;
    } else if (!left.nLit) {
        taker = &left;
    } else if (!right.nLit) {
        taker = &right;
    } else {
        return;  // both lit: cannot happen, one slot is always unlit after a choice of speaker
    }
    taker->nFaceX = m->nFaceX;
    taker->nFaceY = m->nFaceY;
    taker->nOccupied = 1;
    taker->nLit = 1;
    PortraitSlot& other = taker == &left ? right : left;
    other.nLit = 0;
}

// Separates "(reading)word" into the base text and a ruby line of matching columns, and returns 1
// if a group was opened. It reads kMessageLineBytes from src without stopping at a NUL, so src
// must be that long. Comparing single bytes is enough for the brackets, since no CP932 trail byte
// has their values.
int SplitRubyText(const char* src, char* base, char* ruby) {
    int b = 0, r = 0, groupLength = 0, baseSince = 0, hasRuby = 0;
    bool inGroup = false;
    for (int i = 0; i < kMessageLineBytes; ++i) {
        char ch = src[i];
        if (ch == '(') {
            inGroup = true;
            groupLength = 0;
            baseSince = 0;
            hasRuby = 1;
        } else if (ch == ')') {
            inGroup = false;
        } else if (inGroup) {
            if (r < kStoryWorkBytes - 1) ruby[r++] = ch;
            groupLength += 1;
        } else {
            // Base bytes outside a reading add a space to the ruby line, but not until they have
            // made up the reading's length. "ab(xyz)cd" gives base "abcd" and ruby "  xyz"; c and
            // d add nothing as they sit under the reading, and after a third such byte the columns
            // match again.
            if (!(groupLength > baseSince) && r < kStoryWorkBytes - 1) ruby[r++] = ' ';
            if (b < kStoryWorkBytes - 1) base[b++] = ch;
            baseSince += 1;
        }
    }
    base[b] = '\0';
    base[kStoryWorkBytes - 1] = '\0';
    ruby[r] = '\0';
    // A line written without its NUL keeps only whole characters.
    CutWholeCharacters(base, kStoryLineText);
    return hasRuby;
}

void SplitRubyLine(int line) {
    if (!InRange(line, 0, kMessageLines - 1)) return;
    g_storyHasRuby[line] =
        SplitRubyText(Shown()->szLines[line], g_storyBaseWork[line], g_storyRubyWork[line]);
}

void OpenStoryWindow() { g_nScreenActive[kScreenStoryWindow] = 1; }

// The step always starts at word 0 of the slot: written at a cursor left anywhere else it could
// run past the script's end, and the clean-up clears words 0..2.
void StartMessageEvent(int message) {
    g_nEventSlot = 0;
    g_nEventPc = 0;
    int* script = g_objects[0].nScript;
    script[0] = kMessage;
    script[1] = message;
    script[2] = kMessageEnd;
    OpenStoryWindow();
}

void ClearMessageEvent() {
    g_nEventPc = 0;
    g_nEventSlot = 0;
    g_nTalkPending = 0;
    int* script = g_objects[0].nScript;
    script[0] = script[1] = script[2] = 0;
}

void CloseStoryWindow() {
    g_nStoryState = 0;
    // Gives the event object back the facing saved in g_nSavedFacing. g_nEventSlot must still name
    // that object, so close the window before changing the slot.
    if (InRange(g_nEventSlot, 0, kObjectSlots - 1)) g_objects[g_nEventSlot].nFacing = g_nSavedFacing;
    g_nScreenActive[kScreenStoryWindow] = 0;
}

void ResetStoryWindowState() {
    g_nStoryState = 0;
    g_nStoryMessage = 0;
    g_nStoryStep = 1;
    g_nStoryPageLine = 0;
    g_nStoryCursor = 0;
    g_nStoryLabel = 0;
    ResetPage();
    ClearStoryLines();
    g_storyFirstLine[0] = g_storyKeyLine[0] = g_storyCountLine[0] = g_storyNameLine[0] = '\0';
    g_nDirectMessage = 0;
    g_nDirectMessageId = 0;
    g_nYesNoCursor = 0;
    g_nItemMessageMode = 0;
    g_nChestKeyItem = 0;
    g_nChestKeyCount = 0;
    g_itemNameText[0] = '\0';
    g_nStoryShowWait = 0;
    nStoryShowWaitCount = 0;
    // Only the face and state fields are cleared; nX and nY hold the fixed screen places from the
    // initialiser and must survive.
    for (PortraitSlot& s : g_portraitSlots) s.nFaceX = s.nFaceY = s.nLit = s.nOccupied = 0;
}

void UpdateStoryWindow() {
    switch (g_nStoryState) {
        case 0:
            OpenWindow();
            // Opening goes straight on to typing, so the window's first frame already has text.
            [[fallthrough]];
        case 1:
            if (!g_nStoryPageDone) TypeOneFrame();
            RunPageInput();
            break;
        case 2: RunChoice(); break;
        case 3: RunLabelSearch(); break;
        case 10: RunDirectAnswer(); break;
        default: break;
    }
}

void DrawStoryWindow() {
    const MessageRecord* m = Shown();
    if (g_nItemMessageMode == 1) {
        char count[80];
        // Pads on the left to 62 bytes, which sets the count against the right side whatever the
        // item name's length.
        std::snprintf(count, sizeof count, "%62s", g_storyCountLine);
        DrawShadowedText(g_nFont10b, 0, 160, count, 255, 255, 255, 0);
    }
    if (m->nKind == 1) {
        const int originX = LayoutInt(0) - 1, originY = LayoutInt(100) - 1;
        for (int c = 2; c >= 0; --c) {
            int line = g_nStoryPageLine + c;
            // Rows run from the bottom up here, so a row past the last line is skipped and not
            // taken as the end of the loop.
            if (line >= kMessageLines) continue;
            char source[kMessageLineBytes];
            CopyLine(source, m->szLines[line]);
            int length = static_cast<int>(std::strlen(source));
            // Centres by the full line's byte length, not the typed part, so the text does not
            // slide while it types. A 20-byte line starts at (44 - 20) / 2 * 6 = 72; one longer
            // than 44 bytes starts left of the origin.
            int x = FloorDiv(44 - length, 2) * 6;
            DrawShadowedText(g_nFontFace14, originX + x, originY + 16 * c, g_storyShown[line], 255, 255, 255);
        }
        return;
    }
    if (m->nKind == 2) {
        const int originX = LayoutInt(6) - 1, originY = LayoutInt(16) - 1;
        for (int line = 0; line < kMessageLines; ++line) {
            int r = g_storyHasRuby[line] ? 3 : 0;
            DrawShadowedText(g_nFontFace14b, originX, originY + 22 * line + r, g_storyShown[line], 255, 255, 255);
            if (g_storyHasRuby[line])
                DrawRubyLine(m->szLines[line], g_storyVisible[line] >= kStoryLineText ? nullptr : g_storyShownRuby[line],
                             6 + 22 * line + r);
        }
        return;
    }
    DrawWindowFrame();
    if (g_nStoryState == 2 || g_nStoryState == 10) {
        int y = 183 + 18 * g_nStoryCursor;
        DrawRegionBlend(0, y, kRegionChoiceBarFill, 1, 128);
        DrawRegion(0, y, kRegionChoiceBarFrame);
    }
    int lines = g_nStoryPageLine >= 9 ? 1 : 3;
    for (int c = 0; c < lines; ++c) {
        int line = g_nStoryPageLine + c;
        if (line >= kMessageLines) break;
        DrawShadowedText(g_nFontFace14, 8, 184 + 18 * c, g_storyShown[line], 255, 255, 255);
    }
    AdvanceAnimation(&g_highlight);
    DrawPortraits();
}

// Draws a message's final page in full from the table, without using or changing the typing state,
// though the faces are those still in the portrait slots. Kinds 1 and 2 have no window, so nothing
// is drawn for them.
void DrawStoryLastPage(int message) {
    if (!InRange(message, 0, kMessageCount - 1)) return;
    const MessageRecord& m = g_messages[message];
    int count = m.nLineCount < 0 ? 0 : m.nLineCount > kMessageLines ? kMessageLines : m.nLineCount;
    if (m.nKind == 1 || m.nKind == 2 || count == 0) return;
    DrawWindowFrame();
    // Rounds down to the start of the last three-line page: 7 lines give 6, 3 lines give 0 and 10
    // lines give 9.
    int first = (count - 1) / 3 * 3;
    for (int c = 0; c < 3 && first + c < count; ++c) {
        char base[kStoryWorkBytes], ruby[kStoryWorkBytes];
        SplitRubyText(m.szLines[first + c], base, ruby);
        const char* name = PartnerName();
        if (m.nKind == 9 && name) ReplaceAllText(base, kPartnerToken, name);
        DrawShadowedText(g_nFontFace14, 8, 184 + 18 * c, base, 255, 255, 255);
    }
    DrawPortraits();
}
