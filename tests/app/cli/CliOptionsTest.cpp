// The command line of "volantrix": what each option gives, and the options
// refused with the reason named.

#include "app/cli/CliOptions.h"

#include <gtest/gtest.h>

namespace {

// Options stand before and after the song here, so the test also holds that the order of the words
// is free. The channel lists, the voice and the file names are compared as parsed values; no song
// or folder is opened by the test itself.
TEST(CliOptionsTest, ReadsTheCommandTheTargetAndEveryOption)
{
    // "--enable" takes several words and comma lists together: "1" and "3,4" give 1, 3, 4. The
    // list ends at "song.mid", which becomes the target instead of being refused as a bad channel.
    const CCliOptions o = CCliOptions::Parse(
        {"convert", "--enable", "1", "3,4", "song.mid", "--disable", "10", "--voice", "4=Brass(Hot)", "--reset", "2",
         "--note-value", "720", "--model", "PELMO-50", "--output", "out.MID", "--dump-rules", "rules", "--seed",
         "4294967295", "--reject-gs", "--data-dir", "data", "--settings", "p.ini"});
    ASSERT_TRUE(o.ok()) << o.error;
    EXPECT_EQ(o.command, CliCommand::Convert);
    EXPECT_EQ(o.target, "song.mid");
    EXPECT_EQ(o.enable, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(o.disable, (std::vector<int>{10}));
    // An ASSERT, because the next line indexes the first element, which must exist.
    ASSERT_EQ(o.voices.size(), 1u);
    // The text is split at "=": 4 is the channel, and the rest is the voice name with its
    // parentheses kept.
    EXPECT_EQ(o.voices[0], std::make_pair(4, std::string("Brass(Hot)")));
    EXPECT_EQ(o.reset, (std::vector<int>{2}));
    EXPECT_EQ(o.noteValue, 720);
    EXPECT_EQ(o.model, "PELMO-50");
    // The ending is accepted in capitals and the name keeps its case.
    EXPECT_EQ(o.output, "out.MID");
    EXPECT_EQ(o.dumpRules, "rules");
    // 4294967295 is 2^32 - 1, the largest 32-bit seed; the refusal table below holds the next
    // number, 4294967296.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.acceptGs, false);
    EXPECT_EQ(o.dataDir, "data");
    EXPECT_EQ(o.settings, "p.ini");

    const CCliOptions folder = CCliOptions::Parse({"convert-folder", "songs", "--skip-errors", "--accept-gs"});
    ASSERT_TRUE(folder.ok()) << folder.error;
    EXPECT_EQ(folder.command, CliCommand::ConvertFolder);
    EXPECT_EQ(folder.skipErrors, true);
    EXPECT_EQ(folder.acceptGs, true);
    // "check" parses without a target, where "convert" and "convert-folder" are refused without
    // one.
    EXPECT_EQ(CCliOptions::Parse({"check"}).command, CliCommand::Check);
    EXPECT_EQ(CCliOptions::Parse({"--help"}).command, CliCommand::Help);
}

TEST(CliOptionsTest, RefusesWhatIsWrongNamingTheOption)
{
    struct Case {
        std::vector<std::string> args;
        // A part of the expected message, found anywhere in it, so a row may leave out the rest of
        // the wording. An empty string would match every message.
        std::string said;
    };
    // Some rows differ only slightly. "1,,2" is refused for the empty item between its commas.
    // "--model --seed" counts as a missing value because an option follows, while "-80" is taken
    // as a value and refused as a note value. An empty "--output" is told apart from one with a
    // wrong ending. The later rows pair valid options with a command that does not take them.
    const Case cases[] = {
        {{}, "no command"},
        {{"convrt", "a.mid"}, "unknown command 'convrt'"},
        {{"convert"}, "no song given"},
        {{"convert-folder"}, "no folder given"},
        {{"convert", "a.mid", "b.mid"}, "unexpected argument 'b.mid'"},
        {{"check", "a.mid"}, "unexpected argument 'a.mid'"},
        {{"convert", "a.mid", "--frob"}, "unknown option '--frob'"},
        {{"convert", "a.mid", "--enable"}, "--enable: no channel given"},
        {{"convert", "a.mid", "--enable", "0"}, "--enable: '0' is not a channel from 1 to 16"},
        {{"convert", "a.mid", "--enable", "17"}, "--enable: '17' is not a channel"},
        {{"convert", "a.mid", "--disable", "1,,2"}, "--disable: '' is not a channel"},
        {{"convert", "a.mid", "--reset", "x"}, "--reset: 'x' is not a channel"},
        {{"convert", "a.mid", "--voice", "Trumpet"}, "--voice: 'Trumpet' is not of the form CHANNEL=VOICE"},
        {{"convert", "a.mid", "--voice", "4="}, "is not of the form"},
        {{"convert", "a.mid", "--voice", "40=Trumpet"}, "--voice: '40' is not a channel"},
        {{"convert", "a.mid", "--note-value", "200"}, "--note-value: '200' is not one of"},
        {{"convert", "a.mid", "--note-value", "-80"}, "--note-value: '-80' is not one of"},
        {{"convert", "a.mid", "--note-value"}, "--note-value: a value is missing"},
        {{"convert", "a.mid", "--model", "--seed", "1"}, "--model: a value is missing"},
        {{"convert", "a.mid", "--seed", "4294967296"}, "--seed: '4294967296' is not a whole number"},
        {{"convert", "a.mid", "--output", "b.txt"}, "--output: 'b.txt' does not end in .mid"},
        {{"convert", "a.mid", "--output", ""}, "--output: the value is empty"},
        {{"convert-folder", "d", "--output", "b.mid"}, "--output: only convert"},
        {{"convert-folder", "d", "--enable", "1"}, "apply to convert and list only"},
        {{"convert-folder", "d", "--note-value", "240"}, "--note-value: only convert"},
        {{"list", "a.mid", "--dump-rules", "r"}, "--dump-rules: only a conversion"},
        {{"list", "a.mid", "--seed", "1"}, "--seed: only a conversion"},
        {{"convert", "a.mid", "--skip-errors"}, "apply to convert-folder only"},
        {{"check", "--model", "X"}, "check takes no song options"},
    };
    for (const Case& c : cases) {
        // Prints the row's arguments with a failure; the EXPECTs below let the remaining rows run.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CCliOptions o = CCliOptions::Parse(c.args);
        EXPECT_FALSE(o.ok());
        EXPECT_NE(o.error.find(c.said), std::string::npos) << o.error;
    }
}

} // namespace
