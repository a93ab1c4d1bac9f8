/*
 * Tests the static helpers of CQuarnUtil: random draws, range-checked stores, note names and key
 * steps, the bytes of MIDI meta events and system-exclusive messages, text parsing, library files
 * and the registry of documents. Most helpers take plain values, answer through their return value
 * and fill pointers, so many tests preset their targets with a marker to see whether a failing
 * call wrote to them. Three things are shared by the whole process: the random generator, the
 * library path and the document registry. Tests that touch these seed the generator, restore the
 * path in a fixture or remove the documents they added.
 */
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnErr.h"

#include "host/HostRecords.h"
#include "platform/TaskMem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(QuarnUtilTest, RandomDrawsFollowTheFifteenBitGenerator)
{
    // The draws are those of the one seedable generator, in call order.
    CQuarnUtil::SeedRand(12345);
    // A second generator with the same seed runs alongside. Each helper takes exactly one draw, so
    // the three checks in the loop have to stay in the order of their calls.
    Random15 reference(12345);
    for (int i = 0; i < 20; ++i) {
        const int r = reference.Next();
        // The two halves have different divisors, so that both ends are reached: 32767 gives 16383
        // / 16383 = 1, 0 gives -16384 / 16384 = -1, and the middle, 16384, gives 0.
        const double want = r == 0 ? -1.0 : r == 32767 ? 1.0 : r > 16384 ? (r - 16384) / 16383.0 : (r - 16384) / 16384.0;
        EXPECT_DOUBLE_EQ(CQuarnUtil::Rand1(), want);
        EXPECT_DOUBLE_EQ(CQuarnUtil::Rand2(), reference.Next() / 32768.0);
        EXPECT_DOUBLE_EQ(CQuarnUtil::Rand3(10.0, 20.0), 10.0 + 10.0 * reference.Next() / 32768.0);
    }
    for (int i = 0; i < 200; ++i) {
        const double d = CQuarnUtil::Rand1();
        EXPECT_GE(d, -1.0);
        EXPECT_LE(d, 1.0);
    }
    // An empty range answers low but still takes a draw.
    CQuarnUtil::SeedRand(7);
    EXPECT_EQ(CQuarnUtil::Rand3(5.0, 5.0), 5.0);
    EXPECT_EQ(CQuarnUtil::Rand3(5.0, 1.0), 5.0);
    // Skips the two draws the empty ranges took; the next number has to be the third of the
    // sequence.
    Random15 skip(7);
    skip.Next();
    skip.Next();
    EXPECT_EQ(CQuarnUtil::Rand(), skip.Next());
}

TEST(QuarnUtilTest, LimitedStoresKeepTheTargetWhenTheValueDoesNotFit)
{
    BYTE b = 9;
    // These helpers answer 0 when the value fits and 1 when it does not. The values are taken at
    // the edges: 255 and 256, -32768 and -32769, -128 and 128.
    EXPECT_EQ(CQuarnUtil::LimitByte(256, &b), 1);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(CQuarnUtil::LimitByte(255, &b), 0);
    EXPECT_EQ(b, 255);
    WORD w = 0;
    EXPECT_EQ(CQuarnUtil::LimitWord(70000, &w), 1);
    EXPECT_EQ(w, 4464); // the low 16 bits are stored all the same
    DWORD d = 0;
    EXPECT_EQ(CQuarnUtil::LimitDWORD(300, &d), 0);
    EXPECT_EQ(d, 300u);
    EXPECT_EQ(CQuarnUtil::LimitDWORD(-1, &d), 1);
    ULONG u = 5;
    EXPECT_EQ(CQuarnUtil::LimitULong(-1, &u), 1);
    EXPECT_EQ(u, 5u);
    short s = 1;
    EXPECT_EQ(CQuarnUtil::LimitShort(-32769, &s), 1);
    EXPECT_EQ(CQuarnUtil::LimitShort(-32768, &s), 0);
    EXPECT_EQ(s, -32768);
    signed char c = 1;
    EXPECT_EQ(CQuarnUtil::LimitChar(128, &c), 1);
    EXPECT_EQ(CQuarnUtil::LimitChar(-128, &c), 0);
    EXPECT_EQ(c, -128);
}

TEST(QuarnUtilTest, NoteNamesBothWays)
{
    // The second argument chooses the name alone (1) or the name with the three-digit number (0).
    // Octaves begin at -2, so 60 is 60 / 12 - 2 = 3, and 127 = 10 * 12 + 7 is the G of octave 8.
    EXPECT_EQ(CQuarnUtil::ConvValueToNote(60, 1), "C3");
    EXPECT_EQ(CQuarnUtil::ConvValueToNote(60, 0), "C3(060)");
    EXPECT_EQ(CQuarnUtil::ConvValueToNote(0, 1), "C-2");
    EXPECT_EQ(CQuarnUtil::ConvValueToNote(127, 0), "G8(127)");
    EXPECT_EQ(CQuarnUtil::ConvValueToNote(13, 1), "C#-1");
    EXPECT_EQ(CQuarnUtil::ConvValueToNote(-1, 1), "");

    struct Case {
        const char* text;
        int ok;
        LONG value;
    };
    // The limits 127 and 0 hold numbers only: "200" becomes 127 and "-5" becomes 0, while "B8"
    // gives (8 + 2) * 12 + 11 = 131. Numbers follow the C prefixes, so "010" is octal 8. A text
    // that is refused leaves the target at -1.
    const Case cases[] = {
        {"c#-1", 1, 13}, {"C-2", 1, 0},   {"g8", 1, 127},  {"B8", 1, 131}, // names are not clamped
        {"A#3", 1, 70},  {"E#3", 0, -1},  {"H3", 0, -1},   {"C9", 0, -1},  {"C-3", 0, -1},
        {"C3x", 0, -1},  {"C", 0, -1},    {"200", 1, 127}, {"-5", 1, 0},   {"0x10", 1, 16},
        {"010", 1, 8},   {"", 1, 0},      {"12a", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LONG v = -1;
        EXPECT_EQ(CQuarnUtil::ConvNoteToValue(c.text, &v, 127, 0), c.ok);
        EXPECT_EQ(v, c.value);
    }
}

TEST(QuarnUtilTest, KeyStepsStayOnTheirColour)
{
    using Step = int (*)(int, int*);
    // The functions share one signature, which lets a single table run them all. A failed step
    // must leave the target at its preset -1.
    struct Case {
        const char* name;
        Step step;
        int note;
        int ok;
        int result;
    };
    // The plain steps refuse a start of the other colour, as with 61 for white and 60 for black.
    // The ByBlackNote and ByWhiteNote forms cross to the other colour and pass over keys in
    // between: black below 60 is 58, past the white 59. Above 127 the next black key would be 128,
    // outside the range.
    const Case cases[] = {
        {"next white from B", CQuarnUtil::GetNextWhiteNote, 71, 1, 72},
        {"next white from C", CQuarnUtil::GetNextWhiteNote, 60, 1, 62},
        {"next white beyond 127", CQuarnUtil::GetNextWhiteNote, 127, 0, -1},
        {"next white from a black key", CQuarnUtil::GetNextWhiteNote, 61, 0, -1},
        {"prev white from F", CQuarnUtil::GetPrevWhiteNote, 65, 1, 64},
        {"prev white from D", CQuarnUtil::GetPrevWhiteNote, 62, 1, 60},
        {"prev white below 0", CQuarnUtil::GetPrevWhiteNote, 0, 0, -1},
        {"prev black from C#", CQuarnUtil::GetPrevBlackNote, 61, 1, 58},
        {"prev black from G#", CQuarnUtil::GetPrevBlackNote, 68, 1, 66},
        {"next black from D#", CQuarnUtil::GetNextBlackNote, 63, 1, 66},
        {"next black from G#", CQuarnUtil::GetNextBlackNote, 68, 1, 70},
        {"next black from a white key", CQuarnUtil::GetNextBlackNote, 60, 0, -1},
        {"white below a black key", CQuarnUtil::GetPrevWhiteNoteByBlackNote, 61, 1, 60},
        {"white above E", CQuarnUtil::GetNextWhiteNoteByBlackNote, 64, 1, 65},
        {"black below C", CQuarnUtil::GetPrevBlackNoteByWhiteNote, 60, 1, 58},
        {"black above E", CQuarnUtil::GetNextBlackNoteByWhiteNote, 64, 1, 66},
        {"black above G8 leaves the range", CQuarnUtil::GetNextBlackNoteByWhiteNote, 127, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int out = -1;
        EXPECT_EQ(c.step(c.note, &out), c.ok);
        EXPECT_EQ(out, c.result);
    }
}

TEST(QuarnUtilTest, DiatonicNeighboursUnderAKeySignature)
{
    struct Case {
        const char* name;
        int note, key, accidental, addUp, addDown;
        int ok, up, down;
    };
    // The accidental is taken off before the neighbours are looked up. With 1, note 61 is treated
    // as 60, so 62 and 59; with -1 it is treated as 62, so 64 and 60. The additions come last and
    // are held to 0 and 127: from 124 the neighbours are 125 and 122, and 125 + 5 and 122 - 200
    // end at 127 and 0.
    const Case cases[] = {
        {"E in C", 64, 0, 0, 0, 0, 1, 65, 62},
        {"F with six flats", 65, -6, 0, 0, 0, 1, 66, 63},
        {"C in C wraps down to B", 60, 0, 0, 0, 0, 1, 62, 59},
        {"B in C wraps up to C", 59, 0, 0, 0, 0, 1, 60, 57},
        {"C# is not in C", 61, 0, 0, 0, 0, 0, -1, -1},
        {"C# with its sharp removed", 61, 0, 1, 0, 0, 1, 62, 59},
        {"Db with its flat removed", 61, 0, -1, 0, 0, 1, 64, 60},
        {"seven flats read as five sharps", 61, -7, 0, 0, 0, 1, 63, 59},
        {"seven sharps read as five flats", 60, 7, 0, 0, 0, 1, 61, 58},
        {"additions are clamped", 124, 0, 0, 5, -200, 1, 127, 0},
        {"unknown accidental", 64, 0, 3, 0, 0, 0, -1, -1},
        {"key beyond -18", 64, -19, 0, 0, 0, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int up = -1, down = -1;
        EXPECT_EQ(CQuarnUtil::GetDia1Note(c.note, c.key, c.accidental, c.addUp, c.addDown, &up, &down), c.ok);
        EXPECT_EQ(up, c.up);
        EXPECT_EQ(down, c.down);
    }
}

TEST(QuarnUtilTest, MetaEventBytes)
{
    BYTE buf[4] = {};
    // The denominator is stored as a power of two, 3 for 8. The click is stored in clocks of 20
    // ticks, 24 to a quarter of 480, so 240 becomes 12 and reads back as 240.
    EXPECT_EQ(CQuarnUtil::SetBeat(buf, 6, 8, 240), 4);
    EXPECT_EQ(std::vector<BYTE>(buf, buf + 4), (std::vector<BYTE>{6, 3, 12, 8}));
    int n = 0, d = 0, click = 0;
    CQuarnUtil::GetBeat(buf, &n, &d, &click);
    EXPECT_EQ(n * 1000 + d, 6008);
    EXPECT_EQ(click, 240);
    // A power of 9 is out of range and reads as a quarter, 4. The null pointers show that a caller
    // may ask for one value only.
    const BYTE odd[4] = {3, 9, 1, 8};
    CQuarnUtil::GetBeat(odd, nullptr, &d, nullptr);
    EXPECT_EQ(d, 4);
    CQuarnUtil::SetBeat(buf, 4, 5, 480); // not a power of two: a quarter
    EXPECT_EQ(buf[1], 2);

    // The answer is the note value that fits the length: 1920 / 60 = 32 and 1920 / 960 = 2. A
    // length of 1920 itself answers 4.
    EXPECT_EQ(CQuarnUtil::GetBunbo(nullptr, 1920), 4);
    EXPECT_EQ(CQuarnUtil::GetBunbo(nullptr, 60), 32);
    EXPECT_EQ(CQuarnUtil::GetBunbo(nullptr, 960), 2);

    // The count of flats is negative but travels in an unsigned byte, so reading has to bring the
    // sign back.
    EXPECT_EQ(CQuarnUtil::SetMeter(buf, -3, 1), 2);
    int sf = 0, minor = 0;
    CQuarnUtil::GetMeter(buf, &sf, &minor);
    EXPECT_EQ(sf, -3);
    EXPECT_EQ(minor, 1);

    // 600000 is 0x0927C0, stored high byte first. 60 000 000 / 600000 gives the 100 beats a minute
    // read back below.
    EXPECT_EQ(CQuarnUtil::SetTempo(buf, 600000), 3);
    EXPECT_EQ(std::vector<BYTE>(buf, buf + 3), (std::vector<BYTE>{0x09, 0x27, 0xC0}));
    short bpm = 0;
    CQuarnUtil::GetTempo(buf, 480, &bpm);
    EXPECT_EQ(bpm, 100);
    DWORD us = 0;
    CQuarnUtil::SetTempo(buf, 240, 120); // eighth-note beats at 120: a quarter lasts a second
    CQuarnUtil::GetTempo(buf, &us);
    EXPECT_EQ(us, 1000000u);
    CQuarnUtil::GetTempo(buf, 240, &bpm);
    EXPECT_EQ(bpm, 120);
    EXPECT_EQ(CQuarnUtil::GetDefaultTempo(), 500000u);
}

TEST(QuarnUtilTest, TempoBeyondItsBytesIsHeldNotWrapped)
{
    BYTE buf[3] = {};
    DWORD us = 0;
    // Three bytes hold at most 0xFFFFFF. Cut to its low bytes, 0x1000000 would be stored as 0
    // instead.
    CQuarnUtil::SetTempo(buf, 0x1000000);
    CQuarnUtil::GetTempo(buf, &us);
    EXPECT_EQ(us, 0xFFFFFFu);
    CQuarnUtil::SetTempo(buf, 480, 1); // 60 000 000 microseconds
    CQuarnUtil::GetTempo(buf, &us);
    EXPECT_EQ(us, 0xFFFFFFu);
    CQuarnUtil::SetTempo(buf, 0, 120); // no beat length: held, no fault
    CQuarnUtil::GetTempo(buf, &us);
    EXPECT_EQ(us, 0xFFFFFFu);
    short bpm = 0;
    // No time per beat would mean a division by zero; the answer is held at the largest short.
    const BYTE zero[3] = {0, 0, 0};
    CQuarnUtil::GetTempo(zero, 480, &bpm);
    EXPECT_EQ(bpm, 32767);
}

TEST(QuarnUtilTest, SetMetaHandsOutATaskAllocatedBlock)
{
    const BYTE bytes[] = {'a', 'b'};
    tagMPEVENT ev;
    // The form with a type puts it in front of the data, so two bytes make a block of length 3.
    // The other form stores the bytes alone.
    EXPECT_EQ(CQuarnUtil::SetMeta(&ev, 0x01, 2, bytes), 0);
    ASSERT_NE(ev.block, nullptr);
    EXPECT_EQ(ev.length, 3u);
    EXPECT_EQ(std::vector<BYTE>(ev.block, ev.block + 3), (std::vector<BYTE>{0x01, 'a', 'b'}));
    // The block comes from the task allocator and belongs to the caller, so TaskMemFree is what
    // has to release it.
    TaskMemFree(ev.block);
    ev.block = nullptr;
    EXPECT_EQ(CQuarnUtil::SetMeta(&ev, 2, bytes), 0);
    EXPECT_EQ(ev.length, 2u);
    EXPECT_EQ(ev.block[1], 'b');
    TaskMemFree(ev.block);
    // A length of 0, a missing event and missing bytes are each refused with 1.
    EXPECT_EQ(CQuarnUtil::SetMeta(&ev, 0, bytes), 1);
    EXPECT_EQ(CQuarnUtil::SetMeta(nullptr, 2, bytes), 1);
    EXPECT_EQ(CQuarnUtil::SetMeta(&ev, 0x01, 2, nullptr), 1);
}

TEST(QuarnUtilTest, ChordRootsAndDefaults)
{
    // The low half of the byte is the letter, 1 for C to 7 for B, and the high half the
    // accidental, with 3 for none. 0x21 is C less 1, which wraps to 11; 0x64 is F, 5, plus 3, so
    // 8; 0x47 is B plus 1, which wraps to 0. A low half of 0 or 8 is no letter and answers 0.
    const struct {
        BYTE root;
        int pc;
    } roots[] = {{0x31, 0}, {0x21, 11}, {0x47, 0}, {0x70, 0}, {0x37, 11}, {0x01, 9}, {0x38, 0}, {0x30, 0}, {0x64, 8}};
    for (const auto& r : roots) {
        SCOPED_TRACE(int(r.root));
        EXPECT_EQ(CQuarnUtil::GetNoteFromChord(r.root), r.pc);
    }
    const struct {
        int ctrl, value;
    } conts[] = {{7, 100}, {10, 64}, {71, 64}, {78, 64}, {79, 0}, {11, 127}, {99, 127}, {126, 127}, {91, 40}, {1, 0}};
    for (const auto& c : conts) {
        SCOPED_TRACE(c.ctrl);
        EXPECT_EQ(CQuarnUtil::GetDefaultContVal(c.ctrl), c.value);
    }
    // The default depends on the kind as well as on the number: 26 answers 127 under 0x10 and 0
    // under 0x20.
    EXPECT_EQ(CQuarnUtil::GetDefaultPackedVal(0x10, 26, 0), 127);
    EXPECT_EQ(CQuarnUtil::GetDefaultPackedVal(0x10, 29, 0), 40);
    EXPECT_EQ(CQuarnUtil::GetDefaultPackedVal(0x10, 31, 0), 0);
    EXPECT_EQ(CQuarnUtil::GetDefaultPackedVal(0x10, 1, 5), 64);
    EXPECT_EQ(CQuarnUtil::GetDefaultPackedVal(0x20, 26, 0), 0);
}

TEST(QuarnUtilTest, MeasureTextNeedsThreeWholeNumbers)
{
    struct Case {
        const char* text;
        int result;
        ULONG meas, beat, tick;
    };
    // The numbers are stored one by one as they are read. When a later one is missing or wrong,
    // the earlier ones stay stored and the targets behind them keep 99. A slash in front is passed
    // over, and 0x10 and 010 are read as 16 and 8.
    const Case cases[] = {
        {"3/2/240", 0, 3, 2, 240}, {"/3/2/240", 0, 3, 2, 240}, {"0x10/1/010", 0, 16, 1, 8},
        {"3/2", 1, 3, 2, 99},      {"3/-1/0", 1, 3, 99, 99},    {"3/2x/0", 1, 3, 99, 99},
        {"", 1, 99, 99, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // GetMeas takes what it reads off the text, so it needs a copy it may change.
        CExString text(c.text);
        ULONG m = 99, b = 99, t = 99;
        EXPECT_EQ(CQuarnUtil::GetMeas(&text, &m, &b, &t), c.result);
        EXPECT_EQ(m, c.meas);
        EXPECT_EQ(b, c.beat);
        EXPECT_EQ(t, c.tick);
    }
    // Only "/" separates: "3 x" is one token and no number. The text keeps the rest.
    CExString text("1/2/3 x");
    ULONG m = 0, b = 0, t = 0;
    EXPECT_EQ(CQuarnUtil::GetMeas(&text, &m, &b, &t), 1);
    text = "1/2/3/4";
    EXPECT_EQ(CQuarnUtil::GetMeas(&text, &m, &b, &t), 0);
    EXPECT_EQ(text, "/4");
    // Two slashes in a row count as one separator, so the beat is 2 and not empty. A slash left
    // alone at the end is used up too, unlike the one before the 4 above.
    text = "1//2/3/";
    EXPECT_EQ(CQuarnUtil::GetMeas(&text, &m, &b, &t), 0);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(text, "");
    // The token that fails is taken off as well; only what comes after it remains.
    text = "3/2x/0/5";
    EXPECT_EQ(CQuarnUtil::GetMeas(&text, &m, &b, &t), 1);
    EXPECT_EQ(text, "/0/5");
}

TEST(QuarnUtilTest, QuotesAndWideText)
{
    // Quotes are needed at both ends. A single quote character is first and last at once but does
    // not count as a pair, and a refused text stays as it was.
    const struct {
        const char* text;
        int result;
        const char* after;
    } cases[] = {{"\"ab\"", 0, "ab"}, {"\"\"", 0, ""}, {"\"", 1, "\""}, {"ab\"", 1, "ab\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CExString s(c.text);
        EXPECT_EQ(CQuarnUtil::EraseDQ(&s), c.result);
        EXPECT_EQ(s, c.after);
    }
    CExString s("x y");
    CQuarnUtil::AddDQ(&s);
    EXPECT_EQ(s, "\"x y\"");

    // 300 three-byte characters are cut to whole characters within 260 bytes.
    const std::u16string wide(300, u'弦');
    const CExString narrow = CQuarnUtil::GetMultiByteString(wide.c_str());
    EXPECT_EQ(narrow.size(), 258u);
    EXPECT_EQ(CQuarnUtil::GetMultiByteString(nullptr), "");
    std::u16string back;
    // In this direction the limit is 260 characters, reached exactly as each 'a' is one. Above,
    // 260 bytes hold 86 characters of three bytes, 258 in all.
    CQuarnUtil::SetMultiByteString(CExString(std::string(300, 'a')), &back);
    EXPECT_EQ(back.size(), 260u);
}

TEST(QuarnUtilTest, SysExParameterMessages)
{
    std::vector<BYTE> msg;
    BYTE status = 0;
    // The result is the length of the message, without the status 0xF0, which is handed out apart.
    // The arguments after the status are the three address bytes and the value; of 0x1234 only the
    // low byte 0x34 is sent.
    EXPECT_EQ(CQuarnUtil::SetSysExParam(&msg, &status, 0, 0, 4, 0x1234), 8);
    EXPECT_EQ(status, 0xF0);
    EXPECT_EQ(msg, (std::vector<BYTE>{0x43, 0x10, 0x4C, 0, 0, 4, 0x34, 0xF7}));
    EXPECT_EQ(CQuarnUtil::SetSysExParam(&msg, &status, 0, 0, 126, 55), 8);
    EXPECT_EQ(msg[6], 0);
    // Address 0 0 0 carries its value as four half bytes, highest first: 0x0400 becomes 0, 4, 0,
    // 0. That makes 3 + 3 + 4 + 1 = 11 bytes.
    EXPECT_EQ(CQuarnUtil::SetSysExParam(&msg, &status, 0, 0, 0, 0x0400), 11);
    EXPECT_EQ(msg, (std::vector<BYTE>{0x43, 0x10, 0x4C, 0, 0, 0, 0, 4, 0, 0, 0xF7}));
    // Emptied first, so that a refused call that still wrote to the message would be noticed.
    msg.clear();
    EXPECT_EQ(CQuarnUtil::SetSysExParam(&msg, &status, 0, 0, 3, 1), 0);
    EXPECT_EQ(CQuarnUtil::SetSysExParam(&msg, &status, 0, 1, 4, 1), 0);
    EXPECT_EQ(CQuarnUtil::SetSysExParam(&msg, &status, 0, 0, 128, 1), 0);
    EXPECT_TRUE(msg.empty());

    // The text form takes hex digits in either case, and its data may be longer than one byte.
    EXPECT_EQ(CQuarnUtil::SetSysExParam(&msg, &status, "4c", "02017F", "0a40"), 9);
    EXPECT_EQ(msg, (std::vector<BYTE>{0x43, 0x10, 0x4C, 0x02, 0x01, 0x7F, 0x0A, 0x40, 0xF7}));
    // One fault per row: an address of two bytes, half a data byte, a letter that is no hex digit,
    // the same within the data, and half a model byte.
    for (auto [model, address, data] : {std::tuple{"4C", "0201", "00"}, std::tuple{"4C", "02017F", "0"},
                                         std::tuple{"4G", "02017F", "00"}, std::tuple{"4C", "02017F", "0x"},
                                         std::tuple{"4", "02017F", "00"}}) {
        SCOPED_TRACE(std::string(model) + " " + address + " " + data);
        EXPECT_EQ(CQuarnUtil::SetSysExParam(&msg, &status, model, address, data), 0);
    }

    const BYTE reverb[] = {0x43, 0x10, 0x4C, 0, 0, 0x7E, 0x00, 0xF7};
    BYTE hi = 9, mid = 9, lo = 9, data = 9;
    CQuarnUtil::GetSysExParam(reverb, 8, &hi, &mid, &lo, &data);
    EXPECT_EQ(lo, 0x7E);
    EXPECT_EQ(data, 0);
    const BYTE volume[] = {0x43, 0x10, 0x4C, 0, 0, 4, 0x55, 0xF7};
    CQuarnUtil::GetSysExParam(volume, 8, &hi, &mid, &lo, &data);
    EXPECT_EQ(data, 0x55);
    const BYTE part[] = {0x43, 0x10, 0x4C, 8, 0, 4, 0x55, 0xF7};
    CQuarnUtil::GetSysExParam(part, 8, &hi, &mid, &lo, &data);
    EXPECT_EQ(hi, 8);
    EXPECT_EQ(data, 0); // only system addresses carry a data value
    // Set to 9 again, because a message of 6 bytes is too short to be read and has to leave the
    // targets alone.
    hi = 9;
    CQuarnUtil::GetSysExParam(volume, 6, &hi, &mid, &lo, &data);
    EXPECT_EQ(hi, 9);
}

// Gives each library test a directory with a Lib folder in it. The library path is static in
// CQuarnUtil, so the value found at the start is kept and put back at the end; otherwise the tests
// that follow would see a path to a removed directory.
class QuarnUtilLibTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = CQuarnUtil::GetLibPath();
        // The process number keeps test programs that run at the same time out of each other's
        // directories.
        m_dir = fs::temp_directory_path() / ("vx_quarnutil_" + std::to_string(getpid()));
        fs::create_directories(m_dir / "Lib");
    }
    void TearDown() override
    {
        CQuarnUtil::SetLibPath(m_saved);
        fs::remove_all(m_dir);
    }
    CExString m_saved;
    fs::path m_dir;
};

TEST_F(QuarnUtilLibTest, LibraryPathJoinsWithOneBackslash)
{
    // A backslash is added only where the library path lacks one, so both spellings of the path
    // join alike. A name that begins with a drive and a backslash is taken as complete and left as
    // it is.
    CQuarnUtil::SetLibPath("D:\\app");
    EXPECT_EQ(CQuarnUtil::GetLibFullPath("Lib\\x.mid"), "D:\\app\\Lib\\x.mid");
    EXPECT_EQ(CQuarnUtil::GetLibFullPath("C:\\other\\y.mid"), "C:\\other\\y.mid");
    CQuarnUtil::SetLibPath("D:\\app\\");
    EXPECT_EQ(CQuarnUtil::GetLibFullPath("x.mid"), "D:\\app\\x.mid");
    CQuarnUtil::SetLibPath("");
    EXPECT_EQ(CQuarnUtil::GetLibFullPath("x.mid"), "\\x.mid");
    EXPECT_EQ(CQuarnUtil::GetLibFullPath("C:"), "\\C:"); // too short for a drive path
}

TEST_F(QuarnUtilLibTest, LibraryFilesResolveInsideTheLibraryOnly)
{
    std::ofstream(m_dir / "Lib" / "GlisDn.mid") << "x";
    // Lies one level above the library and really exists. A name that leads there is therefore
    // turned down by the rule on names and not because there is nothing to find.
    std::ofstream(m_dir / "secret.txt") << "x";
    CQuarnUtil::SetLibPath(CExString((m_dir / "Lib").string()));
    // The match ignores case, and the answer carries the spelling on disk, which matters where
    // file names are case sensitive.
    const auto found = CQuarnUtil::ResolveLibFile("glisdn.MID");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->filename(), "GlisDn.mid");
    const auto full = CQuarnUtil::ResolveLibFile(CQuarnUtil::GetLibFullPath("GLISDN.mid"));
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(*full, *found);
    const CExString lib = CQuarnUtil::GetLibPath();
    // Each name that leads to no library file is reported once, by the name
    // the rule gave and why; a refused name is never looked for.
    struct Case {
        CExString name;
        const char* named;
        const char* why;
    };
    // A library path in front is removed together with its backslash, and the rule looks at the
    // rest: lib + "\..\secret.txt" is judged as "..\secret.txt". Without the backslash the name
    // does not count as inside the library and is refused, although such a file exists there.
    const Case cases[] = {
        {"..\\secret.txt", "\"..\\secret.txt\"", "refused"},
        {"../secret.txt", "\"../secret.txt\"", "refused"},
        {"C:\\secret.txt", "\"C:\\secret.txt\"", "refused"},
        {"", "\"\"", "refused"},
        {lib + "\\..\\secret.txt", "\"..\\secret.txt\"", "refused"},
        {lib + "GlisDn.mid", "GlisDn.mid\"", "refused"},
        {"missing.mid", "\"missing.mid\"", "not found"},
        {lib + "\\missing.mid", "\"missing.mid\"", "not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages are collected in one static list, so it is emptied for each row before
        // counting.
        CQuarnErr::Clear();
        EXPECT_FALSE(CQuarnUtil::ResolveLibFile(c.name).has_value());
        ASSERT_EQ(CQuarnErr::GetMsgCount(), 1);
        CExString said, detail;
        CQuarnErr::Get(&said, nullptr, nullptr, &detail);
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        // The message quotes the name as the rule saw it; the detail keeps the full name the
        // caller passed.
        EXPECT_EQ(detail, c.name);
    }
    CQuarnErr::Clear();
    EXPECT_TRUE(CQuarnUtil::ResolveLibFile("GLISDN.MID").has_value());
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 0);
    CQuarnErr::Delete();
}

TEST_F(QuarnUtilLibTest, StringFilesReadLineByLine)
{
    const fs::path file = m_dir / "sort.txt";
    // Binary mode keeps the mixed line ends as written. Both CR LF and LF end a line, the blank
    // line counts as a line of its own, and the last one needs no line end.
    std::ofstream(file, std::ios::binary) << "CQuarnExpA\r\nCQuarnExpB\n\nlast";
    CExStringList list{"stale"};
    EXPECT_EQ(CQuarnUtil::LoadStrFile(file, &list), 0);
    EXPECT_EQ(list, (CExStringList{"CQuarnExpA", "CQuarnExpB", "", "last"}));
    // A missing file answers 1 and still empties the list, so a caller never goes on with the
    // lines of the file before.
    EXPECT_EQ(CQuarnUtil::LoadStrFile(m_dir / "none.txt", &list), 1);
    EXPECT_TRUE(list.empty());

    CExStringList target{"x"};
    // The last argument decides what happens to the old entries: 0 appends behind them, 1 clears
    // them first.
    CQuarnUtil::AddTailStr({"a", "b"}, &target, 0);
    EXPECT_EQ(target, (CExStringList{"x", "a", "b"}));
    CQuarnUtil::AddTailStr({"c"}, &target, 1);
    EXPECT_EQ(target, (CExStringList{"c"}));
}

TEST(QuarnUtilTest, DocumentRegistry)
{
    // Only the addresses of these variables matter; they stand for documents and windows.
    int doc1 = 0, doc2 = 0, win1 = 0, win2 = 0;
    // The registry is static, so this holds only if earlier tests removed what they added, as this
    // one does at its end.
    EXPECT_EQ(CQuarnUtil::GetDocumentCount(), 0);
    CQuarnUtil::AddDocument(&doc1, &win1);
    CQuarnUtil::AddDocument(&doc2, &win2);
    CQuarnUtil::AddDocument(&doc1, &win2);
    EXPECT_EQ(CQuarnUtil::IsDocument(&doc2), 1);
    EXPECT_EQ(CQuarnUtil::IsDocument(nullptr), 0);
    void* window = nullptr;
    CQuarnUtil::GetProc(&doc1, &window);
    EXPECT_EQ(window, &win1); // the first record wins
    // Removes one record, the first for this document. The second stays and now answers with win2,
    // which is why doc1 has to be removed twice.
    CQuarnUtil::RemoveDocument(&doc1);
    CQuarnUtil::GetProc(&doc1, &window);
    EXPECT_EQ(window, &win2);
    CQuarnUtil::RemoveDocument(&doc1);
    CQuarnUtil::RemoveDocument(&doc2);
    EXPECT_EQ(CQuarnUtil::GetDocumentCount(), 0);
    // An unknown document writes null: window still held win2 before this call.
    CQuarnUtil::GetProc(&doc2, &window);
    EXPECT_EQ(window, nullptr);
}

} // namespace
