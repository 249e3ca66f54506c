#pragma once
// Standard MIDI files, format 1: a first track with the title, the time signature and the
// tempo, then one track per instrument with its name, General MIDI program, volume and pan.
// Every track ends with its end-of-track event at the tune's full length, so the file loops
// without a gap or a cut.

#include <string>

#include "datagen/tune_source.h"

namespace datagen {

std::string midi_file(const Tune& tune);

}  // namespace datagen
