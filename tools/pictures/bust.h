// Head-and-shoulders busts in the portrait style of the face sheet: cel shading in three tones
// lit from the upper left, an ink outline. The story's speakers and the shopkeepers use them.
#pragma once

#include <initializer_list>

#include "tools/pictures/art.h"

namespace portrait {

enum Hair { kShort, kLongBangs, kCropped, kVeil, kHood, kPonytail, kHelmet, kPlainShort };
enum Expression { kNeutral, kSmile, kFrown, kScar };

struct Look {
    art::Color skin[3];
    art::Color hair[3];
    art::Color cloth[3];
    art::Color eyes;
    Hair hair_style;
    bool hat;        // a pointed mage hat
    bool ears;       // pointed fae ears
    bool machine;    // a metal face plate instead of skin
    art::Color trim;
    art::Color ribbon = 0;  // a bow tied at the side of the hair, 0 none
};

// A bust in a 64x64 cell at (ox, oy) of the sheet.
void Bust(art::Canvas& sheet, int ox, int oy, const Look& k, Expression e);

// A look from three tones each of skin, hair and clothes (dark to light), the eyes' colour,
// the hair's style and the trim of the clothes.
Look Person(std::initializer_list<art::Color> skin, std::initializer_list<art::Color> hair,
            std::initializer_list<art::Color> cloth, art::Color eyes, Hair style, art::Color trim);

// ミレイユ, the guild's receptionist: her portraits and her place behind the desk share it.
Look ReceptionistLook();

}  // namespace portrait
