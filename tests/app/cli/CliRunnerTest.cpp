// The commands of "volantrix": the example song converted, a folder with
// its "Error.log", the installation check, listing, the rule-text dump, and
// bad options and inputs with their exit codes and nothing written.

#include "CliTestSupport.h"
#include "app/cli/CliUi.h"
#include "app/core/ConversionTestSupport.h"
#include "app/core/VolantrixProc.h"
#include "engine/control/QuarnCore.h"
#include "engine/control/QuarnProc.h"
#include "platform/FileAccess.h"
#include "song/SmfTestSupport.h"
#include "support/SongBytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace {

using namespace clitest;
using apptest::ScratchFolder;
using convtest::Bytes;

void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Names (with sizes) of every file below the folder.
std::set<std::string> Listing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        std::string name = fs::relative(e.path(), folder).string();
        name += e.is_regular_file() ? ':' + std::to_string(e.file_size()) : std::string("/");
        names.insert(name);
    }
    return names;
}

std::vector<std::string> CrLfLines(const std::string& text, bool& everyLineCrLf)
{
    std::vector<std::string> lines;
    everyLineCrLf = !text.empty() && text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    size_t start = 0;
    for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
        if (lf == 0 || text[lf - 1] != '\r')
            everyLineCrLf = false;
        lines.push_back(text.substr(start, lf == 0 ? 0 : lf - 1 - start));
        start = lf + 1;
    }
    return lines;
}

const Bytes kGoodSong = convtest::Song({{0, convtest::SteelGuitar, 52}, {3, convtest::BrassSection, 60}});

TEST(CliRunnerTest, TheExampleSongConvertsItsGuitarBassStringsBrassAndSaxAndNothingElse)
{
    ScratchFolder folder;
    const fs::path song = folder / "demo_band.mid";
    fs::copy_file(DataDir() / "examples" / "demo_band.mid", song);
    const CliResult r = RunHere({"convert", song.string(), "--seed", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path output = folder / "demo_band_lumo.mid";
    EXPECT_NE(r.out.find(output.string() + " (5 channels converted)"), std::string::npos) << r.out;

    // The output reads back; converted parts play Lumo voices (bank 8), the
    // choir and the drums keep their program and every note. The guitar and
    // the bass (channels 0 and 1, string by string) and the strings (channel
    // 2, by note length) are spread over parts of their own, each part's
    // channels playing its one voice: every note of theirs is on their own
    // channels or on one that no other part of the song uses. The strings
    // keep every note, the bass every note and gains the dead notes that
    // stop its strings; the guitar plays three falling pairs as one note
    // bent down each, the chord thinning ties some 60 notes of its soft
    // strums to the notes before them, and the noise sets add notes of their
    // own to the guitar's part. (Where the chords were cut short, dead
    // strokes on the chord's keys followed some of them and made up for
    // ties in this count; the chords ring their written length now.)
    convtest::FileNotes before = convtest::ReadNotes(convtest::ReadFile(song));
    convtest::FileNotes after = convtest::ReadNotes(convtest::ReadFile(output));
    const auto notesOn = [](const convtest::FileNotes& f, const std::set<int>& channels) {
        return size_t(std::count_if(f.notes.begin(), f.notes.end(),
                                    [&](const convtest::NoteAt& n) { return channels.count(n.channel) != 0; }));
    };
    const std::set<int> others = {3, 4, 5, 9};
    std::map<std::pair<int, int>, std::set<int>> spread; // voice -> its channels
    for (const convtest::NoteAt& n : after.notes)
        if (!others.count(n.channel)) {
            ASSERT_FALSE(after.programs[n.channel].empty()) << n.channel;
            spread[after.programs[n.channel].front()].insert(n.channel);
        }
    ASSERT_EQ(spread.size(), 3u);
    std::map<int, std::set<int>> parts; // source channel -> channels of its part
    for (const auto& [voice, channels] : spread) {
        EXPECT_EQ(voice.first, 8);
        parts[channels.count(0) ? 0 : channels.count(1) ? 1 : 2] = channels;
    }
    ASSERT_EQ(parts.size(), 3u);
    // The guitar's own notes lie below the keys the Lumo guitar voice keeps
    // for its noises (98 and up); the noise sets add notes on those keys, and
    // dead, mute and harmonics notes on the keys of the notes they follow.
    const auto guitarNotes = [&](bool noise) {
        return size_t(std::count_if(after.notes.begin(), after.notes.end(), [&](const convtest::NoteAt& n) {
            return parts[0].count(n.channel) != 0 && (n.key >= 96) == noise;
        }));
    };
    EXPECT_GE(guitarNotes(false), notesOn(before, {0}) - 3 - 60);
    EXPECT_GT(guitarNotes(true), 0u);
    EXPECT_GT(notesOn(after, parts[1]), notesOn(before, {1}));
    EXPECT_EQ(notesOn(after, parts[2]), notesOn(before, {2}));
    // The sax keeps its notes and gains key noises on the voice's noise
    // keys, 96 to 119.
    const auto saxNotes = [&](bool noise) {
        return size_t(std::count_if(after.notes.begin(), after.notes.end(), [&](const convtest::NoteAt& n) {
            return n.channel == 4 && (n.key >= 96 && n.key <= 119) == noise;
        }));
    };
    EXPECT_EQ(saxNotes(false), notesOn(before, {4}));
    EXPECT_GT(saxNotes(true), 0u);
    for (int ch : {3, 4}) {
        SCOPED_TRACE(ch);
        if (ch == 3)
            EXPECT_EQ(notesOn(after, {ch}), notesOn(before, {ch}));
        ASSERT_FALSE(after.programs[ch].empty());
        EXPECT_EQ(after.programs[ch].front().first, 8);
    }
    EXPECT_EQ(after.programs[5], before.programs[5]);
    EXPECT_EQ(after.programs[9], before.programs[9]);
    std::vector<convtest::NoteAt> keptBefore, keptAfter;
    for (const convtest::NoteAt& n : before.notes)
        if (n.channel == 5 || n.channel == 9)
            keptBefore.push_back(n);
    for (const convtest::NoteAt& n : after.notes)
        if (n.channel == 5 || n.channel == 9)
            keptAfter.push_back(n);
    ASSERT_EQ(keptAfter.size(), keptBefore.size());
    ASSERT_FALSE(keptBefore.empty());
    const long offset = keptAfter.front().onset - keptBefore.front().onset;
    for (size_t i = 0; i < keptBefore.size(); ++i) {
        convtest::NoteAt moved = keptBefore[i];
        moved.onset += offset;
        ASSERT_EQ(keptAfter[i], moved) << i;
    }

    // What midicsv sees: no converted note with velocity 0, every note ended.
    if (!FindOnPath("midicsv").empty()) {
        const CsvSong csv = ReadCsv(output, folder.path);
        ASSERT_TRUE(csv.parsed) << csv.complaint;
        EXPECT_TRUE(csv.zeroVelocityOns.empty());
        EXPECT_EQ(OpenNotes(csv), 0);
        EXPECT_TRUE(std::all_of(csv.notes.begin(), csv.notes.end(), [](const CsvNote& n) { return n.velocity > 0; }));
    }

    // The same seed gives the same bytes.
    const fs::path again = folder / "again.mid";
    ASSERT_EQ(RunHere({"convert", song.string(), "--seed", "1", "--output", again.string()}).code, 0);
    EXPECT_EQ(convtest::ReadFile(again), convtest::ReadFile(output));
}

// The program's own run ends the process and leaves its memory to the
// system: it converts, reports and exits exactly as a run that frees all.
TEST(CliRunnerTest, ARunThatEndsTheProcessConvertsAndReportsAsAnyOther)
{
    std::vector<Bytes> written;
    std::vector<CliResult> results;
    for (const CCliRunner::End end : {CCliRunner::End::Return, CCliRunner::End::Process}) {
        ScratchFolder folder;
        WriteBytes(folder / "song.mid", kGoodSong);
        results.push_back(RunHere({"convert", (folder / "song.mid").string(), "--output", (folder / "out.mid").string(),
                                   "--seed", "1"},
                                  DataDir(), end));
        ASSERT_EQ(results.back().code, 0) << results.back().err;
        written.push_back(convtest::ReadFile(folder / "out.mid"));
        results.back().out = std::regex_replace(results.back().out, std::regex("^.*out.mid"), "out.mid");
    }
    EXPECT_EQ(results[1].out, results[0].out);
    EXPECT_EQ(results[1].err, results[0].err);
    EXPECT_EQ(written[1], written[0]);
}

TEST(CliRunnerTest, CheckWithAMissingPhraseFileSaysSoExitsTwoAndWritesNothing)
{
    ScratchFolder folder;
    convtest::CopyProgramFiles(folder.path);
    fs::remove(folder / "Lib" / "vib4-g02.mid");
    const std::set<std::string> files = Listing(folder.path);
    // The program itself, pointed at the copy.
    const CliResult r = RunProgram(Program(), {"check", "--data-dir", folder.path.string()}, fs::temp_directory_path());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("Cannot find required file. \nMight not be correctly installed."), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("vib4-g02.mid"), std::string::npos) << r.err;
    EXPECT_EQ(Listing(folder.path), files);

    fs::copy_file(DataDir() / "Lib" / "vib4-g02.mid", folder / "Lib" / "vib4-g02.mid");
    const CliResult fine = RunHere({"check"}, folder.path);
    EXPECT_EQ(fine.code, 0) << fine.err;
    EXPECT_EQ(fine.err, "");
}

TEST(CliRunnerTest, ListShowsEveryChannelAndTheVoiceChosenForIt)
{
    ScratchFolder folder;
    WriteBytes(folder / "song.mid", kGoodSong);
    const CliResult r = RunHere({"list", (folder / "song.mid").string(), "--voice", "4=brass(hot)", "--disable", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 17u);
    // One base for both voices: the steel guitar (program byte 25) and the
    // brass section (61), and the Lumo voices of bank 8.
    EXPECT_EQ(lines[0], "ch\tsource (program from 1)\tprogram\ttype\tvoice\ttarget (program from 1)\tconvert\tnotice");
    EXPECT_EQ(lines[1].rfind("1\t0-0-26\t", 0), 0u) << lines[1];
    EXPECT_EQ(lines[4].rfind("4\t0-0-62\t", 0), 0u) << lines[4];
    EXPECT_NE(lines[1].find("\toff\t"), std::string::npos) << lines[1];
    EXPECT_NE(lines[4].find("\tBrass(Hot)\t"), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find("\ton\t"), std::string::npos) << lines[4];
    EXPECT_NE(lines[16].find("no note"), std::string::npos) << lines[16];
}

TEST(CliRunnerTest, DumpRulesWritesEachConvertedChannelsRuleText)
{
    ScratchFolder folder;
    WriteBytes(folder / "song.mid", kGoodSong);
    const fs::path rules = folder / "rules";
    const CliResult r = RunHere({"convert", (folder / "song.mid").string(), "--dump-rules", rules.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Listing(rules).size(), 2u);
    for (const char* name : {"song_ch01.txt", "song_ch04.txt"}) {
        SCOPED_TRACE(name);
        const std::string text = ReadText(rules / name);
        EXPECT_EQ(text.rfind("; This file is made by RuleSmith.exe ver.3.073.\n", 0), 0u);
        EXPECT_NE(text.find("\n#init:\n"), std::string::npos);
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text.find('\r'), std::string::npos);
    }
}

TEST(CliRunnerTest, BadOptionsAndInputsExitWithTheirCodeAndWriteNothing)
{
    ScratchFolder folder;
    const fs::path song = folder / "song.mid";
    WriteBytes(song, kGoodSong);
    WriteBytes(folder / "hello.mid", {'h', 'e', 'l', 'l', 'o'});
    Bytes cut = kGoodSong;
    cut.resize(cut.size() - 20);
    WriteBytes(folder / "cut.mid", cut);
    // A chunked song file's head: a value, no S4WT and no S4WB chunk.
    WriteBytes(folder / "chunked.mid", smftest::Chunk("S4WH", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(::mkfifo((folder / "pipe.mid").c_str(), 0600), 0);
    fs::create_directories(folder / "folder.mid");
    std::ofstream(folder / "big.ini") << "[x]\n";
    fs::resize_file(folder / "big.ini", 40u << 20);
    const std::string s = song.string();
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string said;
    };
    const Case cases[] = {
        {{"convert"}, 2, "no song given"},
        {{"convert", s, "--note-value", "200"}, 2, "--note-value"},
        {{"convert", s, "--enable", "17"}, 2, "--enable"},
        {{"convert", s, "--enable", "3"}, 2, "channel 3 cannot be converted"},
        {{"convert", s, "--voice", "1=Kazoo"}, 2, "channel 1 has no voice 'Kazoo'"},
        {{"convert", s, "--voice", "1=Other"}, 2, "channel 1 has no voice 'Other'"},
        {{"convert", s, "--model", "NoSuchModel"}, 2, "--model: no model named 'NoSuchModel'"},
        {{"convert", s, "--data-dir", (folder / "none").string()}, 2, "does not exist"},
        {{"convert", s, "--data-dir", folder.path.string()}, 2, "no instrument model"},
        {{"convert", s, "--settings", (folder / "none.ini").string()}, 2, "--settings"},
        {{"convert", (folder / "none.mid").string()}, 1, "none.mid"},
        {{"convert", (folder / "hello.mid").string()}, 1, "hello.mid"},
        {{"convert", (folder / "cut.mid").string()}, 1, "cut.mid"},
        {{"convert", (folder / "chunked.mid").string()}, 1,
         "Error : '" + (folder / "chunked.mid").string() +
             "' is a chunked song file; such files are recognised but not opened.\n"},
        {{"convert", s, "--output", s}, 1, "it is the file the song was read from"},
        {{"convert", s, "--disable", "1", "4"}, 1, "There is no process channel"},
        {{"convert-folder", (folder / "none").string()}, 1, "none"},
        {{"convert", (folder / "pipe.mid").string()}, 1, "pipe.mid' is not a regular file"},
        {{"list", (folder / "pipe.mid").string()}, 1, "pipe.mid' is not a regular file"},
        {{"convert", (folder / "folder.mid").string()}, 1, "folder.mid' is a folder, not a file"},
        {{"convert", s, "--settings", (folder / "big.ini").string()}, 2, "big.ini' is too large to be read"},
        {{"convert", s, "--settings", folder.path.string()}, 2, "' is a folder, not a file"},
    };
    const std::set<std::string> files = Listing(folder.path);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CliResult r = RunHere(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(Listing(folder.path), files);
    }
}

// Songs damaged in ways found by trying: each converts as before with a
// warning that names the file and the place, or is refused with an error;
// a source is never changed.
TEST(CliRunnerTest, DamagedSongsConvertWithAWarningOrAreRefused)
{
    using smftest::operator+;
    ScratchFolder folder;
    struct Case {
        const char* name;
        Bytes song;
        int code;
        std::vector<std::string> said; // each begins a line of the messages
        bool output;
    };
    const Case cases[] = {
        {"the lead-in would move events past the last tick",
         smftest::FromHex("4d546864000000060000000103c04d54726b0000009300c01900903c648310803c4050903d648310803d4050903e6483"
                          "10803e4050903f648310803f4050904064831080404050904164831080414050904264831080424050904364831080"
                          "4340ffffff7fff0100ffffff7fff0100ffffff7fff0100ffffff7fff0100ffffff7fff0100ffffff7fff0100ffffff7f"
                          "ff0100ffffd236ff010000b0075000ff06044c41544500ff2f00"),
         1,
         {"Error : 'SONG' cannot be prepared for playback: events at tick 2147481567 would have to move a measure later",
          "Error : 'SONG' could not be opened."},
         false},
        {"a track whose length ends before its events",
         smftest::FromHex("4d546864000000060000000101e04d54726b0000002700c01900903c648360803c4000903d648360803d4000903e6483"
                          "60803e4000903f648360803f400090406483608040400090416483608041400090426483608042400090436483608043"
                          "4000ff2f00"),
         0,
         {"Warning : 'SONG' may be damaged: track 1 of 1 has no end-of-track event before its length ends (at byte 61)",
          "Warning : 'SONG' may be damaged: the last 40 byte(s) of the file, from byte 61, are no chunk"},
         true},
        {"the notes in a track chunk beyond the header's count",
         smftest::Header(1, 1, 480) + smftest::Track(smftest::Eot()) +
             smftest::Track(smftest::Ev(0, {0xC0, 25}) + smftest::Ev(0, {0x90, 60, 100}) +
                            smftest::Ev(480, {0x80, 60, 0}) + smftest::Eot()),
         1,
         {"Warning : 'SONG' may be damaged: its header counts 1 track(s), but 1 more track chunk(s) follow (from byte 26)",
          "Warning : There is no process channel"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path song = folder / "song.mid", output = folder / "song_lumo.mid";
        fs::remove(output);
        WriteBytes(song, c.song);
        const CliResult r = RunHere({"convert", song.string()});
        EXPECT_EQ(r.code, c.code) << r.err;
        for (std::string line : c.said) {
            if (const size_t name = line.find("SONG"); name != std::string::npos)
                line.replace(name, 4, song.string());
            EXPECT_NE(("\n" + r.err).find("\n" + line), std::string::npos) << line << "\n" << r.err;
        }
        EXPECT_EQ(fs::exists(output), c.output);
        std::vector<uint8_t> source;
        ASSERT_TRUE(ReadWholeFile(song, source).ok());
        EXPECT_EQ(source, c.song);
    }
}

// A model that cannot be used is a warning that names the file or the model
// and says what converts instead; the song converts.
TEST(CliRunnerTest, AModelThatCannotBeUsedIsAWarningSayingWhatIsUsedInstead)
{
    struct Case {
        const char* name;
        const char* damaged;  // a model file cut to 100 bytes, or null
        const char* profile;  // the profile's model, or null for none
        std::vector<std::string> said; // "FOLDER" stands for the data folder
    };
    const std::string leftOut = " The model file is left out; the other models are used.";
    const Case cases[] = {
        {"a damaged model not in use", "PELMO-50.exm", nullptr,
         {"Warning : Cannot read the model file 'FOLDER/PELMO-50.exm': the program-name count 159 runs past the end "
          "of the file at byte 9." + leftOut}},
        {"a damaged model the profile names", "ULBRIN90.exm", nullptr,
         {"Warning : Cannot read the model file 'FOLDER/ULBRIN90.exm': the program-name count 171 runs past the end "
          "of the file at byte 9." + leftOut,
          "Warning : The model 'ULBRIN90' of the profile is not installed or could not be read; the model "
          "'PELMO-50' is used instead."}},
        {"a profile naming a model that does not exist", nullptr, "NoSuchModel",
         {"Warning : The model 'NoSuchModel' of the profile is not installed or could not be read; the model "
          "'ULBRIN90' is used instead."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        convtest::CopyProgramFiles(folder.path);
        WriteBytes(folder / "song.mid", kGoodSong);
        if (c.damaged)
            fs::resize_file(folder / c.damaged, 100);
        std::vector<std::string> args = {"convert", (folder / "song.mid").string(), "--data-dir", folder.path.string()};
        if (c.profile) {
            std::ofstream(folder / "profile.ini") << "[ModelSelName]\nModelSelName=" << c.profile << "\n";
            args.insert(args.end(), {"--settings", (folder / "profile.ini").string()});
        }
        const CliResult r = RunHere(args);
        EXPECT_EQ(r.code, 0) << r.err;
        std::string expected;
        for (std::string line : c.said) {
            if (const size_t at = line.find("FOLDER"); at != std::string::npos)
                line.replace(at, 6, folder.path.string());
            expected += line + "\n";
        }
        EXPECT_EQ(r.err, expected);
        EXPECT_TRUE(fs::exists(folder / "song_lumo.mid"));
    }
}

// The engine's message list reaches the error output with its sections in
// English, and only those that hold a message.
TEST(CliRunnerTest, EngineSectionsArePrintedInEnglishOnlyWhereTheyHoldAMessage)
{
    const std::string failed = "Channel 1: the converted part could not be written into the song.";
    std::string everySection = failed;
    for (const char* title : {CQuarnProc::kTitleLoadRul, CQuarnProc::kTitleCreate, CQuarnCore::kTitleCopy,
                              CQuarnCore::kTitleReLink, CQuarnCore::kTitleConvert, CQuarnCore::kTitleCombine,
                              CQuarnCore::kTitleConvert2, CQuarnCore::kTitleConvert3, CQuarnCore::kTitleTransfer})
        everySection += "\n" + std::string(title);
    struct Case {
        const char* name;
        std::string text;
        UINT type;
        std::string printed;
    };
    const Case cases[] = {
        {"the write-back failed", everySection + "\nm_pTransMgr->ConvToCEditorRep()", MessageType::IconError,
         "Error : " + failed + "\n== Errors writing into the song\nm_pTransMgr->ConvToCEditorRep()\n"},
        {"no section holds a message", everySection, MessageType::IconWarning, "Warning : " + failed + "\n"},
        {"two sections, each with lines",
         "the rule text could not be loaded.\n" + std::string(CQuarnProc::kTitleLoadRul) + "\nset 12\nline 3\n" +
             CQuarnProc::kTitleCreate + "\n" + CQuarnCore::kTitleLoad + "\nno work",
         MessageType::IconError,
         "Error : the rule text could not be loaded.\n== Errors loading the rules\nset 12\nline 3\n== Errors loading "
         "the work\nno work\n"},
        {"a text without sections", "There is no process channel", MessageType::IconWarning,
         "Warning : There is no process channel\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream err;
        CCliUi ui(err);
        ui.MessageBox(c.text, c.type);
        EXPECT_EQ(err.str(), c.printed);
        ASSERT_EQ(ui.GetShown().size(), 1u);
        EXPECT_EQ(ui.GetShown()[0].text, c.text) << "what is kept for a window stays the engine's";
    }
}

// A voice given for a channel that stays off would change nothing: said.
TEST(CliRunnerTest, AVoiceForAChannelThatIsNotConvertedIsAWarning)
{
    ScratchFolder folder;
    WriteBytes(folder / "song.mid", kGoodSong);
    for (const char* command : {"convert", "list"}) {
        SCOPED_TRACE(command);
        const CliResult r = RunHere({command, (folder / "song.mid").string(), "--voice", "1=SteelGuitar", "--voice",
                                     "4=brass(hot)", "--disable", "4"});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "Warning : --voice: channel 4 is not converted, so its voice 'brass(hot)' is not used "
                         "(--enable 4 converts it).\n");
    }
}

// A damaged data folder: every preset, model, the pattern table and every
// phrase file a rule text can name is loaded as a conversion loads it, and
// each that does not load is named; a missing or empty pattern table is no
// fault.
TEST(CliRunnerTest, CheckLoadsEveryDataFileAndNamesThoseThatFail)
{
    constexpr long Half = -1, Removed = -2;
    struct Case {
        const char* name;
        const char* file;
        long keep; // bytes kept, Half or Removed
        std::string said; // the one error; empty when the folder passes
    };
    const std::string lib = "Lib/";
    const Case cases[] = {
        {"a preset cut to half", "04_1.pr5", Half, "04_1.pr5"},
        {"a preset of 7 bytes", "L96_03.pr5", 7, "L96_03.pr5"},
        {"an empty preset", "02.pr5", 0, "02.pr5"},
        {"a model cut to half", "PELMO-50.exm", Half, "PELMO-50.exm"},
        {"an empty model", "Vandrel.exm", 0, "Vandrel.exm"},
        {"a cut pattern table", "Ptn.rtb", 2, "Ptn.rtb"},
        {"an empty pattern table", "Ptn.rtb", 0, ""},
        {"no pattern table", "Ptn.rtb", Removed, ""},
        // The brass group's vibratos and shake, the hand-set vibrato's
        // template and the free vibrato: named by generators only.
        {"a brass vibrato cut to 20 bytes", "Lib/TpFstVib.mid", 20,
         "Cannot read \"LIB/TpFstVib.mid\": the track chunk's length runs past the end of the file (at byte 18)."},
        {"the slow brass vibrato cut", "Lib/TpSlwVib.mid", 20, "LIB/TpSlwVib.mid"},
        {"the shake cut", "Lib/ShakePb.MID", 20, "LIB/ShakePb.MID"},
        {"the free vibrato emptied", "Lib/free.mid", 0, "LIB/free.mid"},
        {"the hand-set vibrato's template cut to half", "Lib/vibfree.mid", Half, "LIB/vibfree.mid"},
        {"a glissando curve cut", "Lib/GlisDn.mid", 20, "LIB/GlisDn.mid"},
        {"a vibrato no generator names, cut", "Lib/vib4-g02.mid", 20, "LIB/vib4-g02.mid"},
        {"a phrase file missing", "Lib/TpSlwVib.mid", Removed,
         "The phrase-library file \"TpSlwVib.mid\" is missing from 'LIB'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        convtest::CopyProgramFiles(folder.path);
        const fs::path file = folder / c.file;
        if (c.keep == Removed)
            fs::remove(file);
        else
            fs::resize_file(file, c.keep == Half ? fs::file_size(file) / 2 : uintmax_t(c.keep));
        const CliResult r = RunHere({"check"}, folder.path);
        if (c.said.empty()) {
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(r.err, "");
            EXPECT_NE(r.out.find("Every required file is installed"), std::string::npos) << r.out;
            continue;
        }
        std::string said = c.said;
        if (const size_t at = said.find("LIB"); at != std::string::npos)
            said.replace(at, 3, (folder / "Lib").string());
        EXPECT_EQ(r.code, 2) << r.err;
        // One error (the start may have warned of the same file before).
        std::vector<std::string> errors;
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("Error : ", 0) == 0)
                errors.push_back(line);
        ASSERT_EQ(errors.size(), 1u) << r.err;
        EXPECT_NE(errors[0].find(said), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("Every required file is installed"), std::string::npos) << r.out;
    }
}

// What the check met only as a file that loads wrong: a folder or a link
// that leads nowhere where a model was, a preset whose flipped bit names a
// phrase file that is not there, a pattern table whose count promises
// records the file does not hold. Each is named with where it goes wrong;
// a conversion leaves such a model out with a warning and converts.
TEST(CliRunnerTest, CheckNamesWhatIsNoFileAndWhereAFileGoesWrong)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        std::string said; // DATA stands for the folder
        bool modelLeftOut;
    };
    // The first of the template names in 02.pr5 with one bit flipped:
    // "Vib3-g02.mid" becomes "Vib3mg02.mid", a name of the same length.
    const auto flipTemplateName = [](const fs::path& folder) {
        Bytes preset = convtest::ReadFile(folder / "02.pr5");
        const std::string name = "Vib3-g02.mid";
        const auto at = std::search(preset.begin(), preset.end(), name.begin(), name.end());
        ASSERT_NE(at, preset.end());
        at[4] ^= 0x40;
        WriteBytes(folder / "02.pr5", preset);
    };
    const Case cases[] = {
        {"a folder in a model's place",
         [](const fs::path& f) {
             fs::remove(f / "PELMO-50.exm");
             fs::create_directory(f / "PELMO-50.exm");
         },
         "'DATA/PELMO-50.exm' is a folder, not a file.", true},
        {"two links leading round to each other in a model's place",
         [](const fs::path& f) {
             fs::remove(f / "Vandrel.exm");
             fs::create_symlink("Vandrel-b.exm", f / "Vandrel.exm");
             fs::create_symlink("Vandrel.exm", f / "Vandrel-b.exm");
         },
         "'DATA/Vandrel-b.exm' is a link that leads round in a loop and never to a file.", true},
        {"a link to nothing in a model's place",
         [](const fs::path& f) {
             fs::remove(f / "Vandrel.exm");
             fs::create_symlink("gone.exm", f / "Vandrel.exm");
         },
         "'DATA/Vandrel.exm' is a link to a file that does not exist.", true},
        {"a preset naming a phrase file that is not there", flipTemplateName,
         "The phrase-library file \"Vib3mg02.mid\" is missing from 'DATA/Lib'. The preset 'DATA/02.pr5' names it "
         "as the LibName of its Vibrato set 13 \"Vib1\".",
         false},
        {"a pattern table whose count has a bit flipped",
         [](const fs::path& f) { WriteBytes(f / "Ptn.rtb", {16, 0, 0, 0}); },
         "Cannot read the pattern table 'DATA/Ptn.rtb': the table ends after 0 of its 16 records at byte 4.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        convtest::CopyProgramFiles(folder.path);
        c.damage(folder.path);
        std::string said = c.said;
        for (size_t at = said.find("DATA"); at != std::string::npos; at = said.find("DATA", at))
            said.replace(at, 4, folder.path.string());

        const CliResult r = RunHere({"check"}, folder.path);
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_NE(r.err.find("Error : " + said + "\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("Every required file is installed"), std::string::npos) << r.out;

        // The conversion warns of the model it leaves out and converts.
        if (!c.modelLeftOut)
            continue;
        WriteBytes(folder / "song.mid", kGoodSong);
        const CliResult converted = RunHere({"convert", (folder / "song.mid").string()}, folder.path);
        EXPECT_EQ(converted.code, 0) << converted.err;
        EXPECT_NE(converted.err.find("Warning : " + said + " The model file is left out; the other models are used."),
                  std::string::npos)
            << converted.err;
        EXPECT_TRUE(fs::exists(folder / "song_lumo.mid"));
    }
}

// A steel guitar whose strings find no channel free, the song's sixteen all
// taken: the command line has no Channel Setting screen to point to, so it
// says the part was converted on the channels it could get and where the
// rest is assigned, alone and in a folder's log.
TEST(CliRunnerTest, AFailedChannelAssignmentSaysWhereTheRestIsAssigned)
{
    std::vector<convtest::Part> parts = {{0, convtest::SteelGuitar, 52}};
    for (int ch = 1; ch < 16; ++ch)
        parts.push_back({ch, 0, 48 + ch});
    ScratchFolder folder;
    const fs::path song = folder / "full.mid";
    WriteBytes(song, convtest::Song(parts));
    const std::string advice = "Warning : Channel assignment failed.\nRequired channel space is not available.\n"
                               "The part was converted on the channels it could get; the window's Channel Setting "
                               "screen (volantrix-gui '" +
                               song.string() + "') assigns the rest.\n";

    const CliResult r = RunHere({"convert", song.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(folder / "full_lumo.mid"));
    EXPECT_NE(r.err.find(advice), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("channel assignment screen"), std::string::npos) << r.err;

    const CliResult run = RunHere({"convert-folder", folder.path.string(), "--skip-errors"});
    EXPECT_NE(run.out.find("1 songs: 0 converted completely, 1 converted with warnings"), std::string::npos) << run.out;
    EXPECT_NE(ReadText(folder / "Error.log")
                  .find("    Warning : Channel assignment failed.\r\nRequired channel space is not available.\r\nThe "
                        "part was converted on the channels it could get; the window's Channel Setting screen "
                        "(volantrix-gui '" +
                        song.string() + "') assigns the rest.\r\n"),
              std::string::npos)
        << ReadText(folder / "Error.log");
}

class CliConvertFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBytes(folder / "a.mid", kGoodSong);
        WriteBytes(folder / "b.mid", {'h', 'e', 'l', 'l', 'o'});
        WriteBytes(folder / "c.mid", convtest::Song({{1, convtest::FingerBass, 40}}));
        convtest::Part gs{0, convtest::SteelGuitar, 52};
        gs.extra = {{0, {0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}}};
        WriteBytes(folder / "gs.mid", convtest::Song({gs}));
        Bytes cut = kGoodSong;
        cut.resize(cut.size() - 20);
        WriteBytes(folder / "t.mid", cut);
        WriteBytes(folder / "x_lumo.mid", kGoodSong);
    }
    void TearDown() override { CCliRunner::ClearCancel(); }

    // The log's lines after its header and the empty line.
    std::vector<std::string> LogBody(bool& everyLineCrLf)
    {
        const std::vector<std::string> lines = CrLfLines(ReadText(folder / "Error.log"), everyLineCrLf);
        EXPECT_GE(lines.size(), 2u);
        if (lines.size() < 2)
            return {};
        EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\*\*\* VOLANTRIX ver\.1\.3 <\d{4}/\d\d/\d\d \d\d:\d\d>)")))
            << lines[0];
        EXPECT_EQ(lines[1], "");
        return {lines.begin() + 2, lines.end()};
    }

    ScratchFolder folder;
};

TEST_F(CliConvertFolderTest, GoodAndGsSongsGetOutputsAndTheOthersAreLogged)
{
    // Two songs that end with a message of their own and no output: one
    // with nothing to convert, one whose part is past a limit.
    WriteBytes(folder / "drums.mid", convtest::Song({{9, 0, 36}}));
    WriteBytes(folder / "many.mid", songbytes::NotesAtOneTickSong(CVolantrixProc::kMaxNotesAtOneTime + 1));
    const CliResult r = RunHere({"convert-folder", folder.path.string(), "--skip-errors"});
    EXPECT_EQ(r.code, 1) << r.err;
    for (const char* out : {"a_lumo.mid", "c_lumo.mid", "gs_lumo.mid"})
        EXPECT_TRUE(fs::exists(folder / out)) << out;
    for (const char* out : {"b_lumo.mid", "t_lumo.mid", "x_lumo_lumo.mid", "drums_lumo.mid", "many_lumo.mid"})
        EXPECT_FALSE(fs::exists(folder / out)) << out;
    // Every song counted once.
    EXPECT_EQ(r.out, "7 songs: 2 converted completely, 1 converted with warnings, 0 converted with errors, 4 not "
                     "converted\n");

    bool crlf = false;
    const std::vector<std::string> body = LogBody(crlf);
    EXPECT_TRUE(crlf);
    // Per failing song: its path, its messages, an empty line.
    std::vector<std::string> heads;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i].rfind(">>> ", 0) != 0)
            continue;
        heads.push_back(body[i].substr(4));
        ASSERT_LT(i + 1, body.size());
        EXPECT_TRUE(body[i + 1].rfind("    Error : ", 0) == 0 || body[i + 1].rfind("    Warning : ", 0) == 0)
            << body[i + 1];
    }
    EXPECT_EQ(heads, (std::vector<std::string>{(folder / "b.mid").string(), (folder / "drums.mid").string(),
                                               (folder / "gs.mid").string(), (folder / "many.mid").string(),
                                               (folder / "t.mid").string()}));
    const std::string log = ReadText(folder / "Error.log");
    EXPECT_NE(log.find(">>> " + (folder / "gs.mid").string() + "\r\n    Warning : This file may be GS song."),
              std::string::npos);
    EXPECT_NE(log.find(">>> " + (folder / "drums.mid").string() + "\r\n    Warning : There is no process channel"),
              std::string::npos) << log;
    EXPECT_NE(log.find(">>> " + (folder / "many.mid").string() + "\r\n    Error : Channel 1: not converted: 129 "
                       "notes of the part start at one time"),
              std::string::npos) << log;
    EXPECT_EQ(body.back(), "");
}

TEST_F(CliConvertFolderTest, CtrlCEndsTheRunBeforeTheNextSong)
{
    CCliRunner::RequestCancel();
    const CliResult r = RunHere({"convert-folder", folder.path.string()});
    EXPECT_EQ(r.code, 1);
    // The first song was being converted when the request came.
    EXPECT_TRUE(fs::exists(folder / "a_lumo.mid"));
    EXPECT_FALSE(fs::exists(folder / "c_lumo.mid"));
    bool crlf = false;
    const std::vector<std::string> body = LogBody(crlf);
    EXPECT_TRUE(crlf);
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.back(), ">>> Canceled.");
}

} // namespace
