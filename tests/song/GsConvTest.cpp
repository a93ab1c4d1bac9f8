/*
 * Checks a song reader that puts XG translations in front of the GS system-exclusive messages it
 * meets and keeps the originals. Helpers build GS messages with a valid checksum, wrap them as
 * track events and spell them as the song lists them. GsRead sends a format 0 song through a
 * converter bound to its own document, and the tests compare that document's messages as text. The
 * converter remembers settings from one message to the next, such as rhythm parts, receive
 * channels and effect values, so the order of messages within a song matters.
 */
#include "song/GsConv.h"
#include "song/SmfTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace smftest;

namespace {

// A GS data set message, F0 to F7, with its checksum.
Bytes Gs(BYTE device, BYTE model, Bytes address, const Bytes& data)
{
    Bytes body = address + data;
    unsigned sum = 0;
    for (BYTE b : body)
        sum += b;
    // The checksum brings address and data to a multiple of 128; device, model and command are
    // left out of it. For 40 11 0C 32 the sum is 143, the remainder 15 and the checksum 128 - 15 =
    // 113 = 0x71. The outer remainder turns 128 into 0 when the sum is already a multiple, since
    // 0x80 would not be a valid data byte.
    return Bytes{0xF0, 0x41, device, model, 0x12} + body + Bytes{BYTE((128 - sum % 128) % 128), 0xF7};
}
// Stands for device 0x10 and model 0x42. The drum map, system and effect addresses of the tests go
// through it as well, not just those of parts.
Bytes Part(Bytes address, const Bytes& data) { return Gs(0x10, 0x42, std::move(address), data); }

// The message as an event of a track, at the delta time.
Bytes SysExEvent(const Bytes& message, uint32_t delta = 0)
{
    // In a MIDI file the length stands between the F0 and the rest, so it counts everything after
    // the F0 including the F7: a message of 11 bytes gets length 10.
    return Vlq(delta) + Bytes{0xF0} + Vlq(uint32_t(message.size() - 1)) + Bytes(message.begin() + 1, message.end());
}

// The message as the song keeps it, in the form Dump lists it.
std::string Kept(const Bytes& message, LONG time = 0)
{
    // The listing leaves out the F0 but keeps the F7, so the text starts at the second byte.
    return std::to_string(time) + ":X" + Hex(message.data() + 1, DWORD(message.size() - 1));
}

// Splits at white space, which works because no listed message contains a blank.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; in >> item;)
        items.push_back(item);
    return items;
}

// Reads a format 0 song of the events with a GS converter.
struct GsRead {
    TestDoc doc;
    // Has to stay declared after doc: it takes the address of that document when constructed and
    // is destroyed before it.
    CGsConv gs{&doc.doc};
    bool ok = false;

    explicit GsRead(const Bytes& events)
    {
        LONG type = 0;
        DWORD offset = 0, fraction = 0;
        ok = gs.ReadSongBytes(Smf0(events), "gs.mid", type, offset, fraction);
    }
    // The system-exclusive messages of the song (all in channel 1's track).
    std::string Messages() const { return Dump(doc.doc, 1); }
    // Channels count from 0. Each list the tests expect ends with 127, after the numbers of the
    // blocks that listen to the channel.
    std::vector<BYTE> Blocks(BYTE channel) const
    {
        std::vector<BYTE> list;
        gs.BlocksOnChannel(channel, list);
        return list;
    }
};

TEST(GsConv, APartParameterIsFollowedByItsXgTranslationAtTheSameTime)
{
    // Written out byte by byte, so the checksum 0x71 is checked here without the help of Gs.
    const Bytes gs = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x0C, 0x32, 0x71, 0xF7};
    // Both messages end up at 480, the translation first. Block 1 in 40 11 becomes XG part 00,
    // parameter 0C becomes 39 and the value 32 is carried over. The note lasts 480 + 480 = 960
    // ticks across them.
    GsRead read(Ev(0, {0x90, 60, 100}) + SysExEvent(gs, 480) + Ev(480, {0x80, 60, 0}));
    ASSERT_TRUE(read.ok) << read.doc.LastMessage();
    EXPECT_EQ(read.Messages(), "0:N60,100,64+960/0 480:X43104C08003932F7 480:X4110421240110C3271F7");
}

TEST(GsConv, TranslatesPartControllerDrumSystemAndEffectMessages)
{
    struct Case {
        const char* name;
        // Read at time 0 in the same song, just before the message under test. This is how rows
        // reach a state other than the default: a reverb time of 64 gives 0x12 at first but 0x0A
        // once macro 2 is set, and a pre-LPF of 3 takes the cutoff from 0x32 to 0x2F.
        std::vector<Bytes> before; // messages that set the state first
        Bytes message;
        std::string translated; // the XG messages, without F0, in order
    };
    // The low nibble of the second address byte is the block. Block 0 is XG part 9, blocks 1 to 9
    // are parts 0 to 8, and from 10 on the numbers agree, so 40 19 goes to part 08 and 40 1A to
    // part 0A. A tone becomes three messages, for parameters 01, 02 and 03: a normal part gets 77,
    // the variation and the program, a rhythm part 76, 00 and the program. Levels grow by about a
    // third, 30 to 0x28 = 40, and 96 would pass 127 and is held there.
    const Case cases[] = {
        {"the XG device is the GS device's low nibble", {}, Gs(0x13, 0x42, {0x40, 0x11, 0x0C}, {50}),
         "43134C08003932F7"},
        {"block 0 addresses part 9", {}, Part({0x40, 0x10, 0x0C}, {50}), "43104C08093932F7"},
        {"block 10 addresses part 10", {}, Part({0x40, 0x1A, 0x0C}, {50}), "43104C080A3932F7"},
        {"block 9 addresses part 8", {}, Part({0x40, 0x19, 0x37}, {1}), "43104C08081701F7"},
        {"a part parameter of the second row", {}, Part({0x40, 0x11, 0x13}, {1}), "43104C08000501F7"},
        {"a receive channel of 16 is off", {}, Part({0x40, 0x12, 0x02}, {16}), "43104C0801047FF7"},
        {"a receive channel of 15 stays", {}, Part({0x40, 0x12, 0x02}, {15}), "43104C0801040FF7"},
        {"poly is 1 whatever its value", {}, Part({0x40, 0x11, 0x14}, {5}), "43104C08000601F7"},
        {"mono is 0", {}, Part({0x40, 0x11, 0x14}, {0}), "43104C08000600F7"},
        {"the fine pitch offset takes two bytes", {}, Part({0x40, 0x11, 0x17}, {0x08, 0x00}),
         "43104C0800090800F7"},
        {"a tone on a normal part", {}, Part({0x40, 0x11, 0x00}, {8, 24}),
         "43104C08000177F7 43104C08000208F7 43104C08000318F7"},
        {"a tone on the rhythm part has no variation", {}, Part({0x40, 0x10, 0x00}, {1, 16}),
         "43104C08090176F7 43104C08090200F7 43104C08090310F7"},
        {"rhythm map 1", {}, Part({0x40, 0x11, 0x15}, {1}), "43104C08000702F7"},
        {"rhythm map 2", {}, Part({0x40, 0x11, 0x15}, {2}), "43104C08000703F7"},
        {"a part turned into a rhythm part takes drum tones", {Part({0x40, 0x11, 0x15}, {1})},
         Part({0x40, 0x11, 0x00}, {8, 24}), "43104C08000176F7 43104C08000200F7 43104C08000318F7"},
        {"rhythm off brings the normal bank", {}, Part({0x40, 0x10, 0x15}, {0}),
         "43104C08090700F7 43104C08090177F7 43104C08090200F7 43104C08090300F7"},
        {"a controller parameter", {}, Part({0x40, 0x21, 0x04}, {10}), "43104C0800200AF7"},
        {"the last controller parameter", {}, Part({0x40, 0x2F, 0x56}, {10}), "43104C080F660AF7"},
        {"drum map 2's level", {}, Part({0x41, 0x12, 0x3C}, {100}), "43104C313C0264F7"},
        {"drum map 1's receive note off", {}, Part({0x41, 0x07, 0x24}, {0}), "43104C30240900F7"},
        {"drum map 1's receive note on", {}, Part({0x41, 0x08, 0x24}, {1}), "43104C30240A01F7"},
        {"master volume", {}, Part({0x40, 0x00, 0x04}, {100}), "43104C00000464F7"},
        {"master key shift", {}, Part({0x40, 0x00, 0x05}, {0x40}), "43104C00000640F7"},
        {"master tune", {}, Part({0x40, 0x00, 0x00}, {0x00, 0x04, 0x00, 0x00}), "43104C00000000040000F7"},
        {"reverb time of a hall", {}, Part({0x40, 0x01, 0x34}, {64}), "43104C02010212F7"},
        {"reverb time of a room", {Part({0x40, 0x01, 0x30}, {2})}, Part({0x40, 0x01, 0x34}, {64}),
         "43104C0201020AF7"},
        {"reverb character", {}, Part({0x40, 0x01, 0x31}, {2}), "43104C02010632F7"},
        {"reverb pre-LPF lowers the cutoff", {Part({0x40, 0x01, 0x31}, {2})}, Part({0x40, 0x01, 0x32}, {3}),
         "43104C0201062FF7"},
        {"reverb level", {}, Part({0x40, 0x01, 0x33}, {30}), "43104C02010C28F7"},
        {"reverb level is at most 127", {}, Part({0x40, 0x01, 0x33}, {96}), "43104C02010C7FF7"},
        {"chorus level", {}, Part({0x40, 0x01, 0x3A}, {64}), "43104C02012C55F7"},
        {"chorus feedback", {}, Part({0x40, 0x01, 0x3B}, {127}), "43104C0201247FF7"},
        {"chorus delay", {}, Part({0x40, 0x01, 0x3C}, {20}), "43104C02012514F7"},
        {"chorus rate", {}, Part({0x40, 0x01, 0x3D}, {30}), "43104C02012214F7"},
        {"chorus depth", {}, Part({0x40, 0x01, 0x3E}, {30}), "43104C0201231EF7"},
        {"chorus send to reverb", {}, Part({0x40, 0x01, 0x3F}, {30}), "43104C02012E50F7"},
        {"a chorus macro", {}, Part({0x40, 0x01, 0x38}, {5}),
         "43104C0201204300F7 43104C02012204F7 43104C02012328F7 43104C02012460F7 43104C02012500F7 "
         "43104C02012C40F7 43104C02013028F7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes events;
        for (const Bytes& m : c.before)
            events = events + SysExEvent(m);
        GsRead read(events + SysExEvent(c.message));
        ASSERT_TRUE(read.ok) << read.doc.LastMessage();
        std::string expected;
        for (const std::string& m : Split(c.translated))
            expected += "0:X" + m + " ";
        // The GS message itself closes the listing, behind all of its translations.
        expected += Kept(c.message);
        const std::string all = read.Messages();
        // Messages from before are listed and translated too, so only the end of the text is
        // compared. If the text were shorter than expected, the unsigned subtraction would wrap
        // and substr would throw, so the test stops here first.
        ASSERT_GE(all.size(), expected.size()) << all;
        EXPECT_EQ(all.substr(all.size() - expected.size()), expected);
    }
}

TEST(GsConv, ScaleTuningAndDisplayMessages)
{
    Bytes tuning;
    std::string tuningXg;
    // One GS message with twelve values, a value for each note of the octave, becomes twelve XG
    // messages with parameters 41 to 4C and the values unchanged.
    for (BYTE i = 0; i < 12; ++i) {
        tuning.push_back(BYTE(0x30 + i));
        tuningXg += FormatC("0:X43104C0800%02X%02XF7 ", 0x41 + i, 0x30 + i);
    }
    const Bytes tuningGs = Part({0x40, 0x11, 0x40}, tuning);
    GsRead scale(SysExEvent(tuningGs));
    EXPECT_EQ(scale.Messages(), tuningXg + Kept(tuningGs));

    const Bytes letters = Text("Volantrix  GS to XG   conversion");
    // The length matters: a display message of 31 letters is passed on untranslated in a later
    // test.
    ASSERT_EQ(letters.size(), 32u);
    const Bytes lettersGs = Gs(0x10, 0x45, {0x10, 0x00, 0x00}, letters);
    GsRead text(SysExEvent(lettersGs));
    EXPECT_EQ(text.Messages(), "0:X43104C060000" + Hex(letters.data(), 32) + "F7 " + Kept(lettersGs));

    // Dots at row 0 column 0, row 1 column 5, row 2 column 4 and row 15
    // column 15: the first and last columns of the five-dot and the
    // seven-dot groups.
    Bytes gsDots(64, 0);
    // The 64 GS bytes are four groups of 16 rows with five dots a byte, bit 4 being the leftmost.
    // Column 5 is therefore the first dot of the second group, byte 16 + 1 with 0x10, and column
    // 15 the first dot of the fourth group.
    gsDots[0] = 0x10;
    gsDots[16 + 1] = 0x10;
    gsDots[2] = 0x01;
    gsDots[48 + 15] = 0x10;
    Bytes xgDots(48, 0);
    // The 48 XG bytes are three groups of 16 rows with seven dots a byte, bit 6 being the
    // leftmost. Column 5 still falls in the first group, at bit 6 - 5 = 1 or 0x02, and column 15
    // is the second dot of the third group, 0x20 in byte 32 + 15.
    xgDots[0] = 0x40;
    xgDots[1] = 0x02;
    xgDots[2] = 0x04;
    xgDots[32 + 15] = 0x20;
    const Bytes bitmapGs = Gs(0x10, 0x45, {0x10, 0x01, 0x00}, gsDots);
    GsRead bitmap(SysExEvent(bitmapGs));
    EXPECT_EQ(bitmap.Messages(), "0:X43104C070000" + Hex(xgDots.data(), 48) + "F7 " + Kept(bitmapGs));
}

TEST(GsConv, AGsResetBecomesXgSystemOnWithThePartDefaultsAndResetsTheState)
{
    const Bytes reset = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
    // Block 1 becomes a rhythm part and block 2 listens to channel 1 before
    // the reset; the tone after it is a normal one again.
    GsRead read(SysExEvent(Part({0x40, 0x11, 0x15}, {1})) + SysExEvent(Part({0x40, 0x12, 0x02}, {0})) +
                SysExEvent(reset, 960) + SysExEvent(Part({0x40, 0x11, 0x00}, {0, 5})));
    ASSERT_TRUE(read.ok) << read.doc.LastMessage();

    // The list follows the order of output: XG System On, four messages for each part, the effect
    // defaults, the reset itself and then the tone sent after it. They share the time 960, as the
    // tone has a delta of 0.
    std::vector<std::string> expected = {"960:X43104C00007E00F7"};
    // Values of parameter 00 by XG part: 2 for parts 0 to 8, 6 for the rhythm part 9 and 0 for the
    // rest.
    const int reserve[16] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 6, 0, 0, 0, 0, 0, 0};
    for (int part = 0; part < 16; ++part) {
        expected.push_back(FormatC("960:X43104C08%02X00%02XF7", part, reserve[part]));
        expected.push_back(FormatC("960:X43104C08%02X01%02XF7", part, part == 9 ? 0x76 : 0x77));
        expected.push_back(FormatC("960:X43104C08%02X0200F7", part));
        expected.push_back(FormatC("960:X43104C08%02X0300F7", part));
    }
    // Each string is a three-byte address followed by one or two data bytes, so 0201000101 sends
    // 01 01 to address 02 01 00.
    for (const char* effect : {"0201000101", "02010212", "0201030A", "02010408", "02010512", "02010636",
                               "02010C40", "02011000", "02011104", "02011232", "02011308", "02011440",
                               "0201204100", "02012208", "02012319", "02012444", "02012505", "02012C40",
                               "02013028"})
        expected.push_back("960:X43104C" + std::string(effect) + "F7");
    expected.push_back(Kept(reset, 960));
    // The 77 shows that the reset made block 1 a normal part again; as a rhythm part it would have
    // got 76.
    for (const char* tone : {"08000177", "08000200", "08000305"})
        expected.push_back("960:X43104C" + std::string(tone) + "F7");
    expected.push_back(Kept(Part({0x40, 0x11, 0x00}, {0, 5}), 960));

    const std::vector<std::string> all = Split(read.Messages());
    // The two messages before the reset come first in the song with their translations, so only
    // the end of the list is compared.
    const std::vector<std::string> fromReset(all.begin() + (all.size() - expected.size()), all.end());
    EXPECT_EQ(fromReset, expected);
    EXPECT_EQ(read.Blocks(0), (std::vector<BYTE>{1, 127})) << "block 1 listens to channel 1 again";
    // Block 2 is back on its own channel, although it was moved to channel 0 before the reset.
    EXPECT_EQ(read.Blocks(1), (std::vector<BYTE>{2, 127}));
    EXPECT_EQ(read.Blocks(9), (std::vector<BYTE>{0, 127}));
}

TEST(GsConv, TheReceiveChannelIsRememberedPerBlock)
{
    GsRead read(SysExEvent(Part({0x40, 0x12, 0x02}, {0})) + SysExEvent(Part({0x40, 0x1A, 0x02}, {16})));
    ASSERT_TRUE(read.ok);
    // Block 2 joins block 1 on channel 0, as several blocks may share a channel.
    EXPECT_EQ(read.Blocks(0), (std::vector<BYTE>{1, 2, 127}));
    EXPECT_EQ(read.Blocks(10), (std::vector<BYTE>{127})) << "block 10 is off";
    // A receive value of 16 counts as channel 127, so block 10 leaves channel 10 and turns up
    // here.
    EXPECT_EQ(read.Blocks(127), (std::vector<BYTE>{10, 127}));
}

TEST(GsConv, PassesOtherMessagesOnUnchanged)
{
    // The sum of 223 leaves 95 and 128 - 95 = 33 = 0x21, so the checksum is right and the high bit
    // is what keeps the message from being translated.
    Bytes highBit = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x0C, 0x82, 0x21, 0xF7}; // adds up, but 0x82
    Bytes longGs = Gs(0x10, 0x42, {0x40, 0x11, 0x0C}, Bytes(200, 0x01));
    // The first seven rows each spoil one thing in the message 40 11 0C with value 50, which is
    // translated when intact. Most of the others are well formed but have an address, value or
    // length that has no translation.
    const struct {
        const char* name;
        Bytes message;
    } cases[] = {
        {"a checksum one off", {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x0C, 0x32, 0x72, 0xF7}},
        {"a request instead of a data set", {0xF0, 0x41, 0x10, 0x42, 0x11, 0x40, 0x11, 0x0C, 0x32, 0x71, 0xF7}},
        {"no F7 at the end", {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x0C, 0x32, 0x71}},
        {"a data byte with its high bit set", highBit},
        {"device 0x20", Gs(0x20, 0x42, {0x40, 0x11, 0x0C}, {50})},
        {"another model", Gs(0x10, 0x45, {0x40, 0x11, 0x0C}, {50})},
        {"two data bytes for a one-byte parameter", Part({0x40, 0x11, 0x0C}, {50, 1})},
        {"an unknown part parameter", Part({0x40, 0x11, 0x01}, {5})},
        {"an unknown controller parameter", Part({0x40, 0x21, 0x03}, {5})},
        {"a third drum map", Part({0x41, 0x22, 0x3C}, {100})},
        {"an unknown drum parameter", Part({0x41, 0x09, 0x3C}, {100})},
        {"a reverb macro out of range", Part({0x40, 0x01, 0x30}, {8})},
        {"a reverb character out of range", Part({0x40, 0x01, 0x31}, {8})},
        {"a reverb pre-LPF out of range", Part({0x40, 0x01, 0x32}, {8})},
        {"the reverb delay feedback", Part({0x40, 0x01, 0x35}, {8})},
        {"a GS reset with data 1", Part({0x40, 0x00, 0x7F}, {1})},
        {"display letters of the wrong length", Gs(0x10, 0x45, {0x10, 0x00, 0x00}, Bytes(31, 0x41))},
        {"a message longer than 128 bytes", longGs},
        {"GM System On", {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GsRead read(SysExEvent(c.message, 120));
        ASSERT_TRUE(read.ok) << read.doc.LastMessage();
        // The listing holds the original alone, at its own time of 120, so nothing was added in
        // front of it.
        EXPECT_EQ(read.Messages(), Kept(c.message, 120));
    }
}

TEST(GsConv, OnlyTheEventParserDiffers)
{
    // A stray real-time status byte makes no event and the events after it
    // are read as ever; the plain reader refuses it.
    const Bytes song = Ev(0, {0x90, 60, 100}) + Ev(0, {0xF8}) + Ev(480, {0x80, 60, 0});
    // The stray byte has a delta of 0, so the note still lasts 480 ticks.
    GsRead read(song);
    ASSERT_TRUE(read.ok) << read.doc.LastMessage();
    EXPECT_EQ(read.Messages(), "0:N60,100,64+480/0");
    TestDoc plain;
    EXPECT_FALSE(plain.Read(Smf0(song)));

    // A broken file is refused as by the plain reader, with the same report.
    const Bytes broken = Ev(0, {0x40, 0x40});
    GsRead refused(broken);
    EXPECT_FALSE(refused.ok);
    TestDoc plainBroken;
    // The file name has to be the one GsRead passes, since the report contains it and the two
    // reports are compared as a whole.
    EXPECT_FALSE(plainBroken.Read(Smf0(broken), nullptr, "gs.mid"));
    EXPECT_EQ(refused.doc.LastMessage(), plainBroken.LastMessage());
    EXPECT_NE(refused.doc.LastMessage().find("gs.mid"), std::string::npos);
}

} // namespace
