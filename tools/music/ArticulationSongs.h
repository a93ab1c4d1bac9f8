#pragma once
// Small songs of one instrument family each, for measuring and listening to
// how a family's voice is played: each part written as its player would
// play it, on the General MIDI program of its family, with a tempo, a 4/4
// time signature, a track name and velocities that move as a player's do
// (accents, phrase swells and a little unevenness from a fixed seed, so
// every run writes the same bytes). Format 1, 480 ticks a quarter note: a
// conductor track, then one track for the part on channel 1.

#include <cstdint>
#include <string>
#include <vector>

struct ArticulationSong {
    std::string fileName;
    std::string about; // what the part asks of the voice
    int program = 0; // General MIDI, 0-based
    std::vector<uint8_t> bytes;
};

std::vector<ArticulationSong> MakeArticulationSongs();

// Shorter songs, one per family of the preset tables (guitar, bass, strings,
// brass, sax, vocal), each holding in a few bars the figures its rule sets
// look for: chords and strums, broken chords, long and short notes, steps
// and leaps to slide or bend into, repeated notes, trills, rests and phrase
// heads. The inert-switch check converts them with every preset of their
// family ("figures_guitar.mid" ...); a family may have further songs with
// what its first cannot hold: the strings one on the tremolo-strings program
// and with a bent fall ("figures_strings_tremolo.mid"), the sax one of falls
// written with the pitch wheel ("figures_sax_bends.mid"), the brass one of
// scoops, falls, lifts and a shake written with it ("figures_brass_bends.mid"),
// the vocal one of a pad written below a choir's range ("figures_vocal_low.mid"),
// the guitar one of comping in eighths, converted in quarters
// ("figures_guitar_band.mid").
std::vector<ArticulationSong> MakeFigureSongs();
