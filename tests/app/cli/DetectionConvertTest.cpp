// The General MIDI programs of a family whose Lumo voice the models offer
// are detected and converted: a small song per program, made here, listed
// and converted by the command line on the default model. A tremolo-strings
// part then plays its long notes on the strings voice's tremolo layer, and
// a pizzicato part its short notes on the spiccato layers.

#include "CliTestSupport.h"
#include "app/core/ConversionTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace clitest;

// The cells of the listing's line of a channel (1-16).
std::vector<std::string> ListedChannel(const std::string& listing, int channel)
{
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, '\t');)
            cells.push_back(cell);
        if (!cells.empty() && cells[0] == std::to_string(channel))
            return cells;
    }
    return {};
}

fs::path WriteSong(const apptest::ScratchFolder& folder, const std::string& name, const convtest::Part& part)
{
    folder.Write(name, convtest::Song({part}));
    return folder / name;
}

// Velocities of every converted note below the switch keys.
std::vector<int> ConvertedVelocities(const fs::path& song, const fs::path& output)
{
    const CliResult r = RunHere({"convert", song.string(), "--output", output.string(), "--seed", "1"});
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<int> velocities;
    for (const convtest::NoteAt& n : convtest::ReadNotes(convtest::ReadFile(output)).notes)
        if (n.key < 96)
            velocities.push_back(n.velocity);
    return velocities;
}

TEST(DetectionConvertTest, EveryProgramOfAFamilyWithAVoiceIsDetectedAndConverted)
{
    struct Case {
        const char* name;
        int program; // 0-based
        int key;
        int firstType, lastType; // the voice types of the family
        std::vector<std::string> targets; // bank MSB-LSB-program of its voices, the program from 1, as listed
    };
    const std::vector<std::string> strings = {"8-0-49", "8-0-50", "8-1-49", "8-1-50"};
    const Case cases[] = {
        {"guitar harmonics", 31, 64, 5, 13, {"8-0-4"}},
        {"violin", 40, 67, 25, 34, strings},
        {"viola", 41, 60, 25, 34, strings},
        {"cello", 42, 48, 25, 34, strings},
        {"contrabass above B0", 43, 40, 25, 34, strings},
        {"tremolo strings", 44, 60, 25, 34, strings},
        {"pizzicato strings", 45, 60, 25, 34, strings},
        {"synth strings 1", 50, 60, 25, 34, strings},
        {"synth strings 2", 51, 60, 25, 34, strings},
        {"trombone", 57, 52, 35, 36, {"8-0-57"}},
        {"tuba", 58, 40, 35, 36, {"8-0-57"}},
        {"muted trumpet", 59, 67, 37, 37, {"8-0-65"}},
        {"french horn", 60, 55, 35, 36, {"8-0-57"}},
        {"synth brass 1", 62, 60, 35, 36, {"8-0-57"}},
        {"synth brass 2", 63, 60, 35, 36, {"8-0-57"}},
        {"soprano sax", 64, 72, 38, 39, {"8-0-83"}},
        {"baritone sax", 67, 45, 38, 39, {"8-0-83"}},
    };
    apptest::ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path song = WriteSong(folder, "p" + std::to_string(c.program) + ".mid", {0, c.program, c.key});
        const CliResult listed = RunHere({"list", song.string()});
        ASSERT_EQ(listed.code, 0) << listed.err;
        const std::vector<std::string> cells = ListedChannel(listed.out, 1);
        ASSERT_GE(cells.size(), 7u) << listed.out;
        EXPECT_EQ(cells[1], "0-0-" + std::to_string(c.program + 1));
        const int type = std::atoi(cells[3].c_str());
        EXPECT_GE(type, c.firstType) << cells[4];
        EXPECT_LE(type, c.lastType) << cells[4];
        EXPECT_TRUE(std::find(c.targets.begin(), c.targets.end(), cells[5]) != c.targets.end())
            << "target " << cells[5] << " is no voice of the family";
        EXPECT_EQ(cells[6], "on");

        const fs::path output = folder / ("p" + std::to_string(c.program) + "_lumo.mid");
        EXPECT_FALSE(ConvertedVelocities(song, output).empty());
        const convtest::FileNotes out = convtest::ReadNotes(convtest::ReadFile(output));
        int msb = 0, lsb = 0, program = 0;
        ASSERT_EQ(std::sscanf(cells[5].c_str(), "%d-%d-%d", &msb, &lsb, &program), 3);
        ASSERT_EQ(out.programs.count(0), 1u);
        EXPECT_EQ(out.programs.at(0).back(), std::make_pair(msb, program - 1)) << "the channel plays its Lumo voice";
    }
}

// A string part of held notes, one of them two bars long, and a bar of
// detached eighths between (at 480 a quarter, 120 a minute).
std::vector<convtest::At> HeldAndDetached()
{
    std::vector<convtest::At> ev;
    const auto note = [&](uint32_t at, int key, int velocity, uint32_t length) {
        ev.push_back(convtest::NoteOn(at, 0, key, velocity));
        ev.push_back(convtest::NoteOff(at + length, 0, key));
    };
    note(0, 60, 90, 1900);
    note(1920, 64, 80, 1880);
    note(3840, 67, 100, 3760);
    const int run[] = {65, 64, 62, 60, 62, 64, 65, 67};
    for (int i = 0; i < 8; ++i)
        note(7680 + uint32_t(i) * 240, run[i], i % 2 ? 80 : 90, 120);
    note(11520, 60, 90, 3480);
    return ev;
}

TEST(DetectionConvertTest, TremoloStringsPlayTheirLongestNoteOnTheTremoloLayer)
{
    // The four held notes, of a bar and more, are longer than the tremolo
    // set's limit in the string presets (1.9 group times of a beat); the run
    // of eighths is bowed.
    apptest::ScratchFolder folder;
    const auto tremoloNotes = [&](int program) {
        const std::string name = "held" + std::to_string(program);
        const fs::path song = WriteSong(folder, name + ".mid", {0, program, 60, 0, 480, 400, HeldAndDetached()});
        const std::vector<int> v = ConvertedVelocities(song, folder / (name + "_lumo.mid"));
        EXPECT_EQ(v.size(), 12u);
        // The strings layer table's tremolo window.
        return std::count_if(v.begin(), v.end(), [](int velocity) { return velocity >= 97 && velocity <= 112; });
    };
    EXPECT_EQ(tremoloNotes(44), 4) << "tremolo strings";
    EXPECT_EQ(tremoloNotes(48), 0) << "a string ensemble holds its long notes";
}

TEST(DetectionConvertTest, PizzicatoStringsPlayTheirDetachedNotesSpiccato)
{
    // Eighths sounding half their length.
    apptest::ScratchFolder folder;
    const fs::path song = WriteSong(folder, "pizz.mid", {0, 45, 60, 32, 240, 120});
    const std::vector<int> v = ConvertedVelocities(song, folder / "pizz_lumo.mid");
    ASSERT_FALSE(v.empty());
    // The spiccato f and ff windows of the strings layer table.
    const auto spiccato = std::count_if(v.begin(), v.end(), [](int velocity) { return velocity >= 65 && velocity <= 96; });
    EXPECT_GE(size_t(spiccato) * 4, v.size() * 3) << "of " << v.size() << " notes";
}

} // namespace
