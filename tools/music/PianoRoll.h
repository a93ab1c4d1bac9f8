#pragma once
// The piano-roll picture of a song, or of a source above its conversion: a
// lane per channel with its notes as bars on a key axis, shaded by velocity,
// and under each lane a thin strip with the pitch wheel and the modulation
// of its channels. Bar lines and bar numbers run across all lanes; each lane
// is labelled with its channel and program, its keys with the octave's Cs.
//
// With a conversion, each source channel's lane is followed by the lane of
// its converted track (every channel of the converted track chunks that
// carry it, as the musical check counts it) on the same keys, and the
// conversion's lead-in is taken off so that both lanes line up. Converted
// channels of no such track get lanes of their own at the end. Notes at key
// 96 and above (the voices' noise and switch keys) are marked in a band at
// the top of their lane rather than widening its keys.

#include "tools/datagen/BmpWriter.h"
#include "tools/music/SongNotes.h"

#include <string>

struct PianoRollRange {
    LONG fromBar = 1;
    LONG toBar = 0; // 0: to the last bar
    int width = 1600; // of the time axis, in pixels
};

// The bars the range names, checked against the song: "" when they are
// fine, else why not.
std::string CheckPianoRollRange(const SongNotes& song, const PianoRollRange& range);

// Draws the song (and its conversion when not null) over the range, which
// CheckPianoRollRange accepted.
RgbCanvas DrawPianoRoll(const SongNotes& song, const SongNotes* converted, const PianoRollRange& range);

// The shade of a note of the velocity 1-127: pale blue for soft, orange at
// the middle, dark red for loud.
Rgb VelocityShade(int velocity);

// "C4" for key 60.
std::string KeyName(int key);
