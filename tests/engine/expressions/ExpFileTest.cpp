/*
 * Tests what the file-based expressions share: finding a pattern by name, reading it once, copying
 * it freely to a position, and giving up on patterns that cannot be used. A Library holds the
 * pattern files and a LibWork the notes and expressions; after Run() the tests look at the block,
 * at the error of each expression and at the messages collected by CQuarnErr. Expressions of
 * several classes are run side by side, because a bad file must be handled alike by all of them
 * and reported in one place.
 */
#include "engine/expressions/ExpFile.h"
#include "engine/expressions/ExpFileSmfContPb.h"
#include "engine/expressions/ExpFileSmfNote.h"
#include "engine/expressions/ExpFileSmfNoteTrill.h"
#include "engine/expressions/ExpFileSmfNoteTrml.h"

#include "ExpLibFixture.h"

#include <fstream>

using namespace lib_test;
using vxshape::Bends;
using vxshape::FreeEv;

namespace {

// The engine message list's last message as "content|detail".
std::string LastMessage()
{
    CExString content, cls, func, detail;
    CQuarnErr::Get(&content, &cls, &func, &detail);
    return content + "|" + detail;
}

// A mordent pattern: main, upper, main.
CQuarnWrkEvntOwnList Mordent()
{
    return vxshape::Pattern({{0, 60, 100, 40}, {40, 62, 90, 40}, {80, 60, 80, 40}});
}

} // namespace

TEST(ExpFile, NamesThatLeadToNoReadableFileChangeNothingAndSayWhichFile)
{
    struct Case {
        const char* name;
        const char* said; // part of the one message
    };
    // The first four names end in vib.mid, which does exist in the library. They must still fail,
    // so a name with a path in it is not cut down to its last part.
    const Case cases[] = {
        {"..\\vib.mid", "..\\vib.mid"},  {"/abs/vib.mid", "/abs/vib.mid"}, {"C:\\vib.mid", "C:\\vib.mid"},
        {"sub\\vib.mid", "sub\\vib.mid"}, {"missing.mid", "missing.mid"},   {"Broken.mid", "Broken.mid"},
        {"vib.dat", "vib.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("vib.mid", Bends({{0, 0}, {120, 600}}));
        lib.Put("mord.mid", Mordent());
        // Broken.mid and vib.dat exist on disk, unlike missing.mid, so these two rows fail at a
        // later point than the search for a file. Broken.mid stops inside its header.
        std::ofstream(lib.Path() / "Broken.mid", std::ios::binary) << "MThd\0\0\0\6\0";
        std::ofstream(lib.Path() / "vib.dat", std::ios::binary) << "MThd";
        LibWork w({N(480, 60, 100, 480), N(960, 64, 100, 480)});
        const std::string before = w.Dump();
        const CQuarnMeas at(2, 1, 0);
        // Four different classes ask for the same bad name. The trill gets a good front and back,
        // so its failure can come from the body file alone.
        std::vector<CQuarnExpEvnt*> exps = {
            w.Add<CQuarnExpFileSmfContPb2>(w.Notes({0}), c.name, BYTE{0}, LONG{0}, LONG{240}, WORD{100}),
            w.Add<CQuarnExpFileSmfNoteMord2>(w.Notes({1}), c.name, DWORD{240}),
            w.AddNoList<CQuarnExpFileSmfFree>(c.name, &at),
            w.Add<CQuarnExpFileSmfNoteTril3>(w.Notes({0}), "mord.mid", c.name, "mord.mid", DWORD{480}, DWORD{0},
                                             DWORD{0}),
        };
        w.Run();
        // The return value of Run() is not looked at; what counts is that each of the four
        // expressions reports its own error.
        for (const CQuarnExpEvnt* e : exps)
            EXPECT_EQ(e->GetError(), 1) << e->ClassName();
        EXPECT_EQ(w.Dump(), before);
        CExStringList lines;
        CQuarnErr::GetMsgStrList(&lines);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const CExString& l) { return l.find(c.said) != std::string::npos; }),
                  1)
            << "one warning for the file, not repeated for each expression";
        // Four failing expressions of four classes give 1 + 4 = 5 lines. Adding a second
        // expression of one of these classes above would break this sum, as the lines are counted
        // per class.
        EXPECT_EQ(lines.size(), 1 + exps.size()) << "and one line for each class whose expressions failed";
    }
}

TEST(ExpFile, NamesAreFoundIgnoringCaseAndEachFileIsReadOnce)
{
    Library lib;
    lib.Put("vib3-g02.mid", Bends({{0, 0}, {120, 600}}));
    LibWork w({N(480, 60, 100, 240), N(960, 64, 100, 240)});
    // Neither spelling matches the stored name exactly. The bend of 600 at pattern tick 120 lands
    // at 480 + 120 = 600, and a 0 closes the range of 240 ticks at 720.
    w.Add<CQuarnExpFileSmfContPb2>(w.Notes({0}), "Vib3-g02.mid", BYTE{4}, LONG{0}, LONG{240}, WORD{100});
    w.Add<CQuarnExpFileSmfContPb2>(w.Notes({1}), "VIB3-G02.MID", BYTE{4}, LONG{0}, LONG{240}, WORD{100});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Lines(0xE0), (std::vector<std::string>{"480 E0 0", "600 E0 600", "720 E0 0", "960 E0 0",
                                                       "1080 E0 600", "1200 E0 0"}));
    // Two expressions with differently written names share one cache entry, so the cache must not
    // tell names apart by case.
    EXPECT_EQ(Library::Cached(), 1);
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 0);
}

TEST(ExpFile, FreeInsertionCopiesEveryEventButMetaEventsToThePosition)
{
    Library lib;
    CQuarnWrkEvntOwnList phrase;
    // The tempo is the meta event of this phrase: it has to be missing from the result, while
    // note, controller and system exclusive data keep their distances of 0, 120 and 240 ticks.
    phrase.AddTail(vxshape::FreeTempo(0, 400000));
    phrase.AddTail(FreeEv(0x90, 67, 90, 0, 240));
    phrase.AddTail(FreeEv(0xB0, 11, 70, 120));
    auto sysex = FreeEv(0xF0, 0, 0, 240);
    const BYTE bytes[] = {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
    sysex->SetSys(bytes, sizeof bytes);
    phrase.AddTail(std::move(sysex));
    lib.Put("free.mid", std::move(phrase));
    LibWork w({N(0, 60, 100, 480)});
    // With 1920 ticks to the measure, 3/1/0 is 2 * 1920 = 3840 and 4/2/0 is 3 * 1920 + 480 = 6240.
    // Using the file twice shows that the first insertion does not use up the phrase.
    const CQuarnMeas third(3, 1, 0), fourth(4, 2, 0);
    w.AddNoList<CQuarnExpFileSmfFree>("free.mid", &third);
    w.AddNoList<CQuarnExpFileSmfFree>("free.mid", &fourth);
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Dump(), "0 90 60 100 g480; "
                        "3840 90 67 90 g240; 3960 B0 11 70; 4080 F0 0 0; "
                        "6240 90 67 90 g240; 6360 B0 11 70; 6480 F0 0 0");
    // The dump shows a system exclusive event as F0 0 0, so its bytes have to be compared
    // separately.
    const CQuarnWrkEvnt* made = vxedit::At(w.PartBlk(), 4080, 0xF0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::vector<BYTE>(made->GetData(), made->GetData() + made->GetDataLen()),
              std::vector<BYTE>(std::begin(bytes), std::end(bytes)));
    EXPECT_EQ(made->GetCreate(), 1);

    // A file of nothing but meta events inserts nothing.
    CQuarnWrkEvntOwnList tempoOnly;
    tempoOnly.AddTail(vxshape::FreeTempo(0, 400000));
    lib.Put("meta.mid", std::move(tempoOnly));
    LibWork v({N(0, 60, 100, 480)});
    // Finding nothing to copy counts as a failure of the expression, not as an empty success.
    auto* e = v.AddNoList<CQuarnExpFileSmfFree>("meta.mid", &third);
    EXPECT_EQ(v.Run(), 1);
    EXPECT_EQ(e->GetError(), 1);
    EXPECT_EQ(v.Dump(), "0 90 60 100 g480");
}

TEST(ExpFile, LoopsThatCannotAdvanceFailAndACurveWithoutLengthIsLaidOnce)
{
    Library lib;
    // An end marker at the pattern's first time: a repetition would not move on.
    auto stuck = [] {
        CQuarnWrkEvntOwnList list;
        list.AddTail(vxshape::FreeMarker(0, "EOD"));
        for (const auto& n : {std::pair<LONGLONG, BYTE>{0, 60}, {30, 62}})
            list.AddTail(FreeEv(0x90, n.second, 100, n.first, 30));
        return list;
    };
    lib.Put("Stuck.mid", stuck());
    lib.Put("Body.mid", vxshape::Pattern({{0, 60, 100, 30}, {30, 62, 100, 30}}));
    lib.Put("Dot.mid", Bends({{0, 500}}));
    {
        LibWork w({N(480, 64, 100, 480), N(1200, 65, 100, 480)});
        const std::string before = w.Dump();
        // The body has to fill 480 - 60 - 60 = 360 ticks, far more than the pattern's two notes
        // cover, so the expression is forced into repeating it.
        auto* body = w.Add<CQuarnExpFileSmfNoteTril3>(w.Notes({0}), "Body.mid", "Stuck.mid", "Body.mid", DWORD{480},
                                                      DWORD{60}, DWORD{60});
        // Four strokes are asked for and the pattern has two, which forces the loop here too. A
        // hang instead of error 1 would mean that the check for progress is gone.
        auto* trml = w.Add<CQuarnExpFileSmfNoteTrml1>(w.Notes({1}), "Stuck.mid", DWORD{480}, BYTE{4}, BYTE{0},
                                                      BYTE{0});
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(body->GetError(), 1);
        EXPECT_EQ(trml->GetError(), 1);
        EXPECT_EQ(w.Dump(), before);
    }
    // Repeat asked for, but the curve has no length: one bend.
    LibWork w({N(480, 64, 100, 480)});
    // Without the check for length, filling 480 ticks with a curve of length 0 would never end.
    // The one bend stands at the note's own time.
    w.Add<CQuarnExpFileSmfContPb4>(w.Notes({0}), "Dot.mid", BYTE{17}, LONG{0}, LONG{480}, WORD{100}, WORD{100},
                                   WORD{0});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Lines(0xE0), (std::vector<std::string>{"480 E0 500"}));
}
