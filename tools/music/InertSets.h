#pragma once
// The inert-switch check: which rule sets a preset switches on change
// nothing in the songs its family is checked on. Each preset of the
// program's tables (built in memory, as the data folder gets them) converts
// each of its family's figure songs once as it stands and once with each of
// its switched-on sets turned off; a set whose switching off leaves every
// written song byte for byte as it was is inert there.
//
// Two kinds are told apart: a set whose switching off does not even change
// the channel's rule text is "unwritten" (the assembly leaves it out for the
// preset's category, layers or the channel's pitch bend), found without a
// conversion; a set whose text goes but whose song stays is "inert". Both
// are switches that do nothing on that song: the preset should make them
// act or turn them off.
//
// Every random draw of these conversions answers one held value (Random15::
// Hold), once a low and once a high one: a set that draws random numbers
// (a random flip, a share of the notes) and does nothing else would, with
// the sequence moving, shift every later draw and change the song by that
// alone. A set is inert when the song stays under both values.
//
// What it costs: one application start per figure song, a conversion of one
// channel of a few bars for the preset and for each set whose switching off
// changes the rule text (in one draw, or both where the first shows no
// change), all in this process; the song is read anew for each, so that each
// is the first conversion of its song, as on the command line. The rule text
// of a variant is assembled here, from the preset as the conversion loads
// it, with the group time and the pitch-bend flag the preset's own
// conversion used; where that text differs from the one the conversion
// assembled for the preset itself, every variant is converted instead.

#include "tools/datagen/Presets.h"
#include "tools/music/ArticulationSongs.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A family of the preset tables with the songs its presets are checked on.
// A set acts when it changes any of them: some figures cannot share one
// part, as a vibrato, written only for a part without pitch bend, and a fall
// that a set reads from the part's own bend.
struct InertSetFamily {
    std::string name;                  // "guitar"
    std::vector<std::string> presets;  // its preset files, in table order
    std::vector<ArticulationSong> songs;
};

// The families of the standard preset tables, in their order.
const std::vector<InertSetFamily>& InertSetFamilies();

struct InertSetReport {
    std::string preset;
    std::string family;
    std::vector<int> switchedOn;  // the sets the preset switches on
    std::vector<int> unwritten;   // switched off, the rule text stays
    std::vector<int> inert;       // switched off, the rule text changes but the song stays
    std::vector<int> failing;     // switched off, the conversion fails
    std::vector<std::string> failures;  // what each of those conversions said
    int conversions = 0;
    bool textAssembledHere = true;  // false: every variant was converted
    std::string error;              // empty when the preset was checked
};

// A preset to check: its file name, the voice type that converts with it and
// its bytes.
struct InertSetSubject {
    std::string fileName;
    int type = 0;
    std::vector<uint8_t> bytes;
};

class InertSetCheck {
public:
    // `programFolder` holds the models, the pattern table and the phrase
    // library the conversion reads (the data folder); the family songs are
    // written into `scratch`, which is made when missing.
    InertSetCheck(std::filesystem::path programFolder, std::filesystem::path scratch);
    ~InertSetCheck();
    InertSetCheck(const InertSetCheck&) = delete;
    InertSetCheck& operator=(const InertSetCheck&) = delete;

    // One preset of the standard tables by file name ("01.pr5"), on its
    // family's songs.
    InertSetReport Check(const std::string& presetFile);
    // Any preset on any songs; the family names the report.
    InertSetReport Check(const InertSetSubject& subject, const InertSetFamily& family);

private:
    class Session;
    std::unique_ptr<Session>& SessionOf(const ArticulationSong& song, std::string& error);
    // The check on one song; the family's report gathers these.
    InertSetReport CheckSong(const InertSetSubject& subject, const ArticulationSong& song);

    std::filesystem::path m_programFolder;
    std::filesystem::path m_scratch;
    std::vector<PresetOut> m_presets;
    std::string m_buildError;
    std::vector<uint8_t> m_sessionSong;  // the song the session converts
    std::unique_ptr<Session> m_session;
};

// The report as the recorded file keeps it: "01.pr5 inert 2 6" and
// "01.pr5 unwritten 160", a line only for a kind that holds sets, and
// "01.pr5 failing 7" for sets whose switching off fails the conversion.
std::vector<std::string> InertSetLines(const InertSetReport& report);
