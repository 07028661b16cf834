/*
 * Holds the live progress block and a template built once at start-up; starting over copies the
 * template across byte for byte.
 */
#include "data/general_block.h"

#include <cstring>

GeneralBlock g_generalBlock;

namespace {

GeneralBlock MakeTemplate() {
    GeneralBlock b;
    // Zeroes the spare words and padding too, which are saved with the rest.
    std::memset(&b, 0, sizeof(b));
    b.nChoiceWord = 199;
    b.nSceneEventsEnabled = 1;
    static const int kOpen[] = {1, 5, 20, 51, 52, 53, 54, 61, 62, 100, 199};
    for (int id : kOpen) b.nFacilityFlags[id] = 1;
    std::memcpy(b.szEditionTag, "0.70.", 6);
    return b;
}

}  // namespace

const GeneralBlock g_generalBlockTemplate = MakeTemplate();

void ResetGeneralBlock() { std::memcpy(&g_generalBlock, &g_generalBlockTemplate, sizeof(GeneralBlock)); }
