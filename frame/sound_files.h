// Where each sound id's file lives under the working directory. Shared by the loaders and by
// the material generator that writes the files.
#pragma once

#include "frame/sound_ids.h"

// The file of a sound effect, an MP3 track or a MIDI track, or nullptr for an id that this
// edition leaves empty. Paths use "/" and are exact (the file system is case-sensitive).
const char* SeFilePath(int seId);
const char* Mp3FilePath(int mp3Id);
const char* MidiFilePath(int midiId);
