// Feeds arbitrary bytes to the check every MIDI file passes before the synthesizer gets it:
// it must give its answer without reading outside the bytes it was given.
#include <cstdint>
#include <cstdlib>

#include "platform/kit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* why = KitCheckMidiFile(data, size);
    // The smallest sound file: a header and one track holding the end event one tick in.
    if (!why && size < 14 + 8 + 4) std::abort();
    return 0;
}
