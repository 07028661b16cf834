// One-line text entry over SDL's text input. Committed text is kept as CP932, cut on whole
// characters within the entry's byte limit; an IME's composition (SDL_TEXTEDITING) is shown
// under the text until it is committed. Enter ends the entry; Backspace deletes one whole
// character; Escape does nothing.
//
// Keys that were already down when the entry opened belong to what came before (the press
// that closed the last message, a player holding Z through a scene): until such a key is
// released, neither its repeats nor the text they type reach the entry. And a player who was
// hammering a key through the scene does not stop the moment the entry appears: the entry
// stays deaf until the keyboard has been quiet for a moment (a third of a second, counted in
// the game's message pumps, two a frame) after it opened.
#include <string>

#include "platform/kit_internal.h"

namespace {

const int kMaxEntries = 8;

struct TextEntry {
    bool used = false;
    int maxBytes = 0;
    int ended = 0;
    std::string text;         // CP932
    std::string composition;  // UTF-8, as the IME sends it
};

TextEntry s_entries[kMaxEntries];
int s_active = -1;  // the entry with the keyboard focus
int s_font = -1;
// The field's text line (the font's 24 pixels and, under them, the composition's underline),
// the margins around it inside the frame, and the gap above the frame: the screens put their
// prompts right above the field, their letters' shadows down to its first row.
const int kFieldFont = 24, kFieldLine = 28, kFieldPadX = 8, kFieldPadY = 4, kFieldGap = 3;
bool s_heldAtOpen[SDL_NUM_SCANCODES];  // down when the active entry opened, not yet released
bool s_dropText = false;               // the next text belongs to such a key's repeat
const int kQuietPumps = 40;            // twenty frames
int s_quietPumps = 0;                  // pumps left before the active entry listens

bool ValidHandle(int handle) { return handle >= 0 && handle < kMaxEntries && s_entries[handle].used; }

// Byte length of the last whole character of a CP932 text.
size_t LastCharLength(const std::string& text) {
    size_t pos = 0, last = 0;
    while (pos < text.size()) {
        last = (KitIsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) ? 2 : 1;
        pos += last;
    }
    return last;
}

void Append(TextEntry& e, const char* utf8) {
    int room = e.maxBytes - static_cast<int>(e.text.size());
    if (room <= 0) return;
    e.text += KitUtf8ToCp932(utf8, room);
}

void Backspace(TextEntry& e) {
    if (!e.composition.empty()) return;  // the IME edits its own composition
    size_t n = LastCharLength(e.text);
    e.text.resize(e.text.size() - n);
}

void EndEntry(TextEntry& e) {
    e.ended = 1;
    e.composition.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

int Font() {
    // The game may have reset every font since the last draw.
    if (s_font < 0 || KitGetStringWidth(" ", s_font) < 0) s_font = KitCreateFont(nullptr, kFieldFont, 5, 0, -1, -1, 0, -1);
    return s_font;
}

}  // namespace

int KitCreateTextInput(int maxBytes, int, int, int, int) {
    if (maxBytes <= 0) return -1;
    for (int i = 0; i < kMaxEntries; ++i) {
        if (s_entries[i].used) continue;
        s_entries[i] = TextEntry();
        s_entries[i].used = true;
        s_entries[i].maxBytes = maxBytes;
        return i;
    }
    return -1;
}

void KitActivateTextInput(int handle) {
    if (!ValidHandle(handle)) return;
    s_active = handle;
    s_entries[handle].ended = 0;
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) s_heldAtOpen[sc] = KitScancodeHeld(static_cast<SDL_Scancode>(sc));
    s_dropText = false;
    s_quietPumps = kQuietPumps;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

int KitGetTextInputState(int handle) {
    if (!ValidHandle(handle)) return -1;
    return s_entries[handle].ended;
}

int KitGetTextInputString(char* buffer, int handle) {
    if (!buffer) return -1;
    buffer[0] = '\0';
    if (!ValidHandle(handle)) return -1;
    const std::string& t = s_entries[handle].text;
    t.copy(buffer, t.size());
    buffer[t.size()] = '\0';
    return 0;
}

void KitDrawTextInput(int x, int y, int handle) {
    if (!ValidHandle(handle)) return;
    const TextEntry& e = s_entries[handle];
    int font = Font();
    unsigned white = KitMakeColor(255, 255, 255);
    // The field: a dark see-through panel with a light frame, as wide as the longest text, in
    // the place that starts at (x, y); nothing of it reaches above or left of that corner.
    int cell = KitGetStringWidth("\x81\x9b", font);  // a full-width circle
    if (cell <= 0) cell = 24;
    const int right = x + kFieldPadX + cell * (e.maxBytes / 2) + kFieldPadX;
    const int top = y + kFieldGap, bottom = top + kFieldPadY + kFieldLine + kFieldPadY;
    KitSetBlendMode(1, 210);
    KitDrawBox(x, top, right, bottom, KitMakeColor(8, 12, 32), 1);
    KitSetBlendMode(0, 0);
    KitDrawBox(x, top, right, bottom, KitMakeColor(200, 190, 150), 0);
    // The text inside it.
    const int tx = x + kFieldPadX, ty = top + kFieldPadY;
    KitDrawStringWithFont(tx, ty, e.text.c_str(), white, font, 0, 0);
    int width = e.text.empty() ? 0 : KitGetStringWidth(e.text.c_str(), font);
    if (width < 0) width = 0;
    if (!e.composition.empty()) {
        // The composition follows the text, underlined, in yellow.
        std::string comp = KitUtf8ToCp932(e.composition.c_str(), 256);
        unsigned yellow = KitMakeColor(255, 255, 128);
        KitDrawStringWithFont(tx + width, ty, comp.c_str(), yellow, font, 0, 0);
        int cw = KitGetStringWidth(comp.c_str(), font);
        if (cw > 0) KitDrawBox(tx + width, ty + kFieldLine - 2, tx + width + cw, ty + kFieldLine, yellow, 1);
        width += cw > 0 ? cw : 0;
    }
    // The caret blinks every half second.
    if (s_active == handle && e.ended == 0 && (KitGetMilliseconds() / 500) % 2 == 0)
        KitDrawBox(tx + width + 1, ty, tx + width + 3, ty + kFieldFont, white, 1);
}

void KitDrawImeModeName(int x, int y) {
    if (s_active < 0 || !ValidHandle(s_active)) return;
    const char* mode = s_entries[s_active].composition.empty() ? "IME" : "IME \x95\xcf\x8a\xb7";  // 変換
    KitDrawStringWithFont(x, y, mode, KitMakeColor(200, 200, 200), Font(), 0, 0);
}

void KitDeleteTextInput(int handle) {
    if (!ValidHandle(handle)) return;
    if (s_active == handle) {
        s_active = -1;
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    }
    s_entries[handle] = TextEntry();
}

void KitTextInputHandleEvent(const SDL_Event& event) {
    if (s_active < 0 || !ValidHandle(s_active)) return;
    TextEntry& e = s_entries[s_active];
    if (e.ended) return;
    if (s_quietPumps > 0) {
        // Not listening yet; every key pressed meanwhile puts the moment off again.
        if (event.type == SDL_KEYDOWN) s_quietPumps = kQuietPumps;
        if (event.type == SDL_KEYUP && event.key.keysym.scancode < SDL_NUM_SCANCODES)
            s_heldAtOpen[event.key.keysym.scancode] = false;
        return;
    }
    switch (event.type) {
        case SDL_TEXTINPUT:
            if (s_dropText) {
                s_dropText = false;
                break;
            }
            e.composition.clear();
            Append(e, event.text.text);
            break;
        case SDL_TEXTEDITING:
            e.composition = event.edit.text;
            break;
        case SDL_KEYUP:
            if (event.key.keysym.scancode < SDL_NUM_SCANCODES) s_heldAtOpen[event.key.keysym.scancode] = false;
            break;
        case SDL_KEYDOWN: {
            SDL_Scancode sc = event.key.keysym.scancode;
            bool known = sc < SDL_NUM_SCANCODES;
            if (known && s_heldAtOpen[sc] && event.key.repeat != 0) {
                // The keyboard repeating a key that was down when the entry opened.
                s_dropText = true;
                break;
            }
            if (known) s_heldAtOpen[sc] = false;  // a fresh press: the key was let go
            s_dropText = false;
            switch (event.key.keysym.sym) {
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (e.composition.empty()) EndEntry(e);  // Enter inside the IME commits
                    break;
                case SDLK_BACKSPACE:
                    Backspace(e);
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

void KitTextInputPumped() {
    if (s_quietPumps > 0) --s_quietPumps;
}

void KitTextInputShutdown() {
    for (int i = 0; i < kMaxEntries; ++i) s_entries[i] = TextEntry();
    s_active = -1;
    s_font = -1;
}

void KitTestTypeText(const char* utf8) {
    s_quietPumps = 0;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8 ? utf8 : "", sizeof(e.text.text));
    KitTextInputHandleEvent(e);
}

void KitTestComposeText(const char* utf8) {
    s_quietPumps = 0;
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    SDL_strlcpy(e.edit.text, utf8 ? utf8 : "", sizeof(e.edit.text));
    KitTextInputHandleEvent(e);
}

void KitTestPressTextKey(int key) {
    s_quietPumps = 0;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key == 1 ? SDLK_RETURN : key == 2 ? SDLK_BACKSPACE : SDLK_ESCAPE;
    KitTextInputHandleEvent(e);
}
