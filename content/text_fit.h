// Whether the texts the player reads fit where they are drawn. Every place draws a text at a
// fixed position in one of the game's fixed-width faces, so its width is its length in bytes
// times half the face's size (7 pixels a byte in the 14-pixel story face, 5 in the 10-pixel
// menu face). A line wider than its window loses its last characters on screen.
#pragma once

enum TextPlace {
    kPlaceWindow,           // the story window's three lines, at x 8 in the story face
    kPlaceCaption,          // a centred caption without a window (also the roulette line)
    kPlacePage,             // a line of a ten-line page, at x 6, with its ruby above it
    kPlaceMenuNarrow,       // a line of the narrow destination menu
    kPlaceMenuWide,         // a line of the wide destination menu
    kPlaceHubList,          // a name in the scenario hub's list panel
    kPlaceTownList,         // a name in the town select's list panel
    kPlaceHubDescription,   // a description line in the lower panel
    kPlaceBonus,            // the hub's centred bonus announcement
    kPlaceLoadingTip,       // a line of the loading screen's tip
};

// True when the whole of `text` (CP932, NUL-terminated) shows in that place. A page line is
// measured as shown: the ruby in parentheses is taken out and measured over its base text.
bool TextFits(int place, const char* text);

// Walks the live tables of a new game: every message line by the way it is shown (its kind, or
// the menu or roulette that names it; the name placeholders filled with the names they take),
// every facility name and description and every bonus announcement. Returns the number of
// texts that do not fit; one line per fault goes into report (cut at reportSize).
int CheckTextFit(char* report, int reportSize);
