// The table-driven text readers: the classes that use them read back what
// their writers make, and probe classes of this file show each argument
// kind's rules.

#include "engine/expressions/ExpCre.h"
#include "engine/expressions/ExpDebug.h"
#include "engine/expressions/ExpLayer.h"
#include "engine/expressions/ExpPitch.h"
#include "engine/expressions/ExpTime.h"
#include "engine/registry/QuarnLoadMgrExpArgs.h"
#include "engine/work/QuarnErr.h"
#include "support/ExpLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace exp_test;
using QuarnArg::Byte;
using QuarnArg::Char;
using QuarnArg::Double;
using QuarnArg::End;
using QuarnArg::Evnts;
using QuarnArg::Long;
using QuarnArg::Meas;
using QuarnArg::Name;
using QuarnArg::NewEvnts;
using QuarnArg::Short;
using QuarnArg::StartMeas;
using QuarnArg::ULong;
using QuarnArg::Word;

namespace {

// A null entry becomes 0xFFFFFFFF instead of being skipped, so a hole in the list shows up in a
// comparison and does not shift the numbers after it.
std::vector<DWORD> ArgNos(const CQuarnWrkEvntList& list)
{
    std::vector<DWORD> nos;
    for (const CQuarnWrkEvnt* e : list)
        nos.push_back(e ? e->GetEvntNo() : 0xFFFFFFFF);
    return nos;
}

// One argument of every number kind, a name and a real number.
class ArgsProbe : public CQuarnExpMatched {
public:
    // The parameters after blk and no must stand in the order of the kinds listed in kArgs,
    // because the reader fills them from the text in that order. blk and no come from the reader's
    // caller, not from the text.
    ArgsProbe(CQuarnExpBlk* blk, DWORD no, const CQuarnWrkEvntList* list, BYTE b, signed char c, short s, WORD w,
              DWORD ul, LONG l, const char* name, double d)
        : CQuarnExpMatched(blk, no, list), b(b), c(c), s(s), w(w), ul(ul), l(l), name(name), d(d)
    {
    }
    BYTE b;
    signed char c;
    short s;
    WORD w;
    DWORD ul;
    LONG l;
    CExString name;
    double d;
};

// The two forms of a class with an end argument: an end measure or a length.
class EndProbe : public CQuarnExpEvnt {
public:
    // The end-measure form. Both measures are copied through their pointers, so neither may be
    // null. The event type records which constructor ran, and width keeps its 0.
    EndProbe(CQuarnExpBlk* blk, DWORD no, BYTE type, CQuarnMeas* start, CQuarnMeas* end, short add)
        : CQuarnExpEvnt(blk, no), type(type), start(*start), end(*end), add(add)
    {
        SetEvntType(kTypeMeas);
    }
    // The length form. It differs from the other one only in taking a DWORD where that takes a
    // measure pointer, and end stays default constructed.
    EndProbe(CQuarnExpBlk* blk, DWORD no, BYTE type, CQuarnMeas* start, DWORD width, short add)
        : CQuarnExpEvnt(blk, no), type(type), start(*start), width(width), add(add)
    {
        SetEvntType(kTypeTime);
    }
    BYTE type;
    CQuarnMeas start, end;
    DWORD width = 0;
    short add;
};

// A name and a measure, the measure last.
class NameMeasProbe : public CQuarnExpEvnt {
public:
    // The measure is copied out of the pointer, so the probe does not depend on how long the
    // reader's own measure lives.
    NameMeasProbe(CQuarnExpBlk* blk, DWORD no, const char* name, CQuarnMeas* meas)
        : CQuarnExpEvnt(blk, no), name(name), meas(*meas)
    {
    }
    CExString name;
    CQuarnMeas meas;
};

// Matched events, then a list of events it makes.
class NewEvntsProbe : public CQuarnExpMatched {
public:
    // Only the numbers of the made events are kept, taken while the constructor runs, so the tests
    // need not hold on to the list itself.
    NewEvntsProbe(CQuarnExpBlk* blk, DWORD no, const CQuarnWrkEvntList* list, BYTE type,
                  const CQuarnWrkEvntList* made)
        : CQuarnExpMatched(blk, no, list), type(type), made(ArgNos(*made))
    {
    }
    BYTE type;
    std::vector<DWORD> made;
};

using Reader = CQuarnExpClassRow::Reader;
// Each constant is a pointer to a loader member function for one class and one sequence of
// argument kinds. Reading.Run calls it directly, so a probe needs no entry under a class name.
constexpr Reader kArgs = Read<ArgsProbe, Evnts, Byte, Char, Short, Word, ULong, Long, Name, Double>;
constexpr Reader kEnd = Read<EndProbe, Byte, StartMeas, End, Short>;
// Same as kEnd except for Meas in place of StartMeas. The pair shows the one difference between
// the kinds: what happens when the start measure is skipped.
constexpr Reader kOptEnd = Read<EndProbe, Byte, Meas, End, Short>;
constexpr Reader kNameMeas = Read<NameMeasProbe, Name, Meas>;
constexpr Reader kNewEvnts = Read<NewEvntsProbe, Evnts, Byte, NewEvnts>;

// Notes w1, w2, w5 and w7 with a loader over them and an empty block.
struct Reading {
    // The gaps in the numbering matter: tests use w8, w9 and w99 as events the work does not have,
    // and w1, w2, w5 and w7 as ones it has.
    ExpWork w{"w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\nw5:1/3/0, Note, 64, 480\n"
              "w7:1/4/0, Note, 65, 480\n"};
    // The loader takes addresses inside w, so w must stay declared before it: members are built in
    // order of declaration.
    CQuarnLoadMgrExp loader{&w.eng.wrk, &w.exp, &w.eng.rul};

    // The posted message is reached through static calls, not through the loader. Clearing it
    // first keeps a message of an earlier case from being taken for one of this case.
    Reading() { CQuarnErr::Clear(); }
    ~Reading() { CQuarnErr::Delete(); }

    // Returns what the reader returns: 0 when the text is accepted, 1 when it fails. A new event
    // gets the number no and goes into w.blk.
    int Run(Reader reader, std::string_view text, DWORD no = 3)
    {
        return (loader.*reader)("Probe", text, no, w.blk);
    }
    template <class T>
    T* Last() const
    {
        // Null when the block is empty or when its newest event is of another class than T.
        return w.blk->GetCount() ? dynamic_cast<T*>(w.blk->GetEvntList()->GetTail()) : nullptr;
    }
    // One line of the block's listing, made by the class's own writer.
    std::string Line(const char* text)
    {
        const int before = w.blk->GetCount();
        // The return value alone is not enough: LoadExpEvnt also returns 0 for a record whose
        // arguments are wrong, so the count must have grown by exactly one. The number 9 is why
        // the expected lines begin with "e9:".
        if (loader.LoadExpEvnt(text, 9, w.blk) || w.blk->GetCount() != before + 1)
            return "nothing made";
        CExStringList lines;
        w.blk->GetEvntList()->GetTail()->GetStrList(lines);
        return lines.empty() ? "no line" : lines.back();
    }
    std::string LastMessage() const
    {
        CExString content, cls, func, detail;
        CQuarnErr::Get(&content, &cls, &func, &detail);
        return content;
    }
};

} // namespace

TEST(QuarnLoadMgrExpArgs, EveryClassReadsBackTheLineItsWriterMade)
{
    Reading r;
    // The text is spelled exactly as the writers spell it, spaces included, since it is compared
    // with the listing as a whole. It includes both ends of the signed 32-bit range, an empty list
    // and a name that is not ASCII.
    const CExStringList text = Lines(
        "TRK:1, ch1, port0\nBLK:0\ne12:CQuarnExpTimeSft( 2{:w5,:w7}, -10 )\n"
        "e13:CQuarnExpTimeSwing( 1{:w1}, 3, 240, 2, 1, 160 )\n"
        "e14:CQuarnExpTimeWaltz( 2{:w1,:w2}, 1, 1440, 3, 1, 560, 2, 1000 )\n"
        "e15:CQuarnExpCreNote( 1{:w5}, 0, -20, 480, 255, 100 )\n"
        "e16:CQuarnExpCreNote2( 1{:w7}, 255, 2147483647, 0, 0, 1, 5 )\n"
        "e17:CQuarnExpDebug_i( 0{}, -2147483648 )\n"
        "e18:CQuarnExpDebug_i2( 1{:w2}, \"ｽﾗｰ2\", 7 )\n"
        "e19:CQuarnExpDebug_d( 1{:w1}, -0.125 )");
    ASSERT_EQ(r.loader.LoadExp(text), 0);
    CExStringList listing;
    r.w.exp.GetStrList(listing);
    EXPECT_EQ(Joined(listing), Joined(text));

    // The values are checked in the object too, because a mistake made alike in reading and
    // writing would cancel out in the listing.
    const auto* sft = dynamic_cast<const CQuarnExpTimeSft*>(r.w.exp.GetEvntInEvntPosArray(12));
    ASSERT_NE(sft, nullptr);
    EXPECT_EQ(ArgNos(sft->GetWrkEvntList()->Get()), (std::vector<DWORD>{5, 7}));
    EXPECT_EQ(sft->GetTime(), -10);
    EXPECT_EQ(r.LastMessage(), "") << "nothing lenient in a writer's line";
}

TEST(QuarnLoadMgrExpArgs, ArgumentsOfEveryKindAreConvertedWhole)
{
    Reading r;
    // The whole numbers sit on the limits of their kinds, such as 255 for Byte and -128 for Char,
    // one step inside the values that the next test expects to fail. The name in the text is
    // "a""b", with two quotes in the middle.
    ASSERT_EQ(r.Run(kArgs, "(1{:w1},255,-128,-32768,65535,2147483647,-2147483648,\"a\"\"b\",1.5)"), 0);
    const ArgsProbe* p = r.Last<ArgsProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetEvntNo(), 3u);
    EXPECT_EQ(ArgNos(p->GetWrkEvntList()->Get()), (std::vector<DWORD>{1}));
    EXPECT_EQ(p->b, 255);
    EXPECT_EQ(p->c, -128);
    EXPECT_EQ(p->s, -32768);
    EXPECT_EQ(p->w, 65535);
    EXPECT_EQ(p->ul, 2147483647u);
    EXPECT_EQ(p->l, INT32_MIN);
    EXPECT_EQ(p->name, "ab") << "double quotes inside a name are dropped";
    EXPECT_EQ(p->d, 1.5);

    // A name needs no quotes, and one with a drive letter stays whole.
    ASSERT_EQ(r.Run(kNameMeas, "(C:\\Lib\\GlisDn.mid,2/1/0)"), 0);
    // The colon and the backslashes are ordinary characters in a name; only the comma ends it
    // here.
    EXPECT_EQ(r.Last<NameMeasProbe>()->name, "C:\\Lib\\GlisDn.mid");
    EXPECT_EQ(r.Last<NameMeasProbe>()->meas, CQuarnMeas(2, 1, 0));
}

TEST(QuarnLoadMgrExpArgs, AnArgumentOutsideItsKindCreatesNothing)
{
    struct Case {
        const char* name;
        Reader reader;
        const char* text;
    };
    // The rows for missing arguments mark where leniency stops. CQuarnExpTimeSwing takes six
    // arguments: with five the last reads 0, as the lenient cases show, but the four given here
    // fail. A last token that is a name, or a missing last measure or list, gets no such default.
    const Case cases[] = {
        {"byte 256", kArgs, "(1{:w1},256,0,0,0,0,0,n,0)"},
        {"byte -1", kArgs, "(1{:w1},-1,0,0,0,0,0,n,0)"},
        {"char 128", kArgs, "(1{:w1},0,128,0,0,0,0,n,0)"},
        {"char -129", kArgs, "(1{:w1},0,-129,0,0,0,0,n,0)"},
        {"short 32768", kArgs, "(1{:w1},0,0,32768,0,0,0,n,0)"},
        {"word 65536", kArgs, "(1{:w1},0,0,0,65536,0,0,n,0)"},
        {"word -1", kArgs, "(1{:w1},0,0,0,-1,0,0,n,0)"},
        {"ulong -1", kArgs, "(1{:w1},0,0,0,0,-1,0,n,0)"},
        {"a letter after digits", kArgs, "(1{:w1},0,0,0,0,0,5x,n,0)"},
        {"a sign alone", kArgs, "(1{:w1},0,0,0,0,0,-,n,0)"},
        {"a real with a rest", kArgs, "(1{:w1},0,0,0,0,0,0,n,1.5x)"},
        {"a name as the last token", kArgs, "(1{:w1},0,0,0,0,0,0,n)"},
        {"a name as the last token of a real class", Read<CQuarnExpDebug_i2, Evnts, Name, Long>,
         "(1{:w1},\"info\")"},
        {"a count not followed by {", kArgs, "(1,:w1,0,0,0,0,0,0,n,0)"},
        {"a negative count", kArgs, "(-1{:w1},0,0,0,0,0,0,n,0)"},
        {"a reference without w", kArgs, "(1{:x1},0,0,0,0,0,0,n,0)"},
        {"a reference the writer could not number", kArgs, "(1{:w??},0,0,0,0,0,0,n,0)"},
        {"a reference to a missing event", Read<CQuarnExpTimeSft, Evnts, Long>, "(1{:w9},5)"},
        {"a text ending after an argument", Read<CQuarnExpCreNote, Evnts, Byte, Long, ULong, Byte, Byte>,
         "(1{:w5},0,0"},
        {"two arguments missing", Read<CQuarnExpTimeSwing, Evnts, Byte, ULong, Byte, Byte, ULong>, "(1{:w5},1,480,2)"},
        {"a key of 256", Read<CQuarnExpCreNote, Evnts, Byte, Long, ULong, Byte, Byte>, "(1{:w5},0,0,480,256,100)"},
        {"a missing last measure", kNameMeas, "(x.mid,)"},
        {"a measure without its tick", kNameMeas, "(x.mid,2/1)"},
        {"a missing last list", Read<CQuarnExpTimeSft, Evnts>, "()"},
        {"an end of -5", kEnd, "(1,2/1/0,-5,7)"},
        {"an existing event in the layer notes' new list",
         Read<CQuarnExpLayerNote2, Evnts, Byte, Byte, Long, ULong, Byte, Byte, Byte, Byte, Byte, NewEvnts>,
         "(1{:w1},0,1,5,60,50,80,0,0,7,1{:w2})"},
        {"an empty text", kArgs, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Reading for each case, so that the count of 0 and the free number 3 below can only
        // be the result of this one text.
        Reading r;
        EXPECT_EQ(r.Run(c.reader, c.text), 1);
        EXPECT_EQ(r.w.blk->GetCount(), 0);
        // Number 3 is the default that Run passes. A failed read must leave the event out of the
        // number lookup as well as out of the block.
        EXPECT_EQ(r.w.exp.GetEvntInEvntPosArray(3), nullptr);
    }
}

TEST(QuarnLoadMgrExpArgs, LenientTextsAreReadAndEachLeniencyIsPosted)
{
    // line is what the class's writer prints after the read, so it shows the values as they were
    // taken. An empty message means the text was accepted without a remark.
    struct Case {
        const char* name;
        const char* text;
        const char* line;
        const char* message;
    };
    // In the first case the numbers are 1, 480, 2, 3. The 3 stands before ")" with no comma after
    // it, so its argument reads 0, and so does the missing last one: 1, 480, 2, 0, 0. In the count
    // case, 5 is written before two references and the event holds 2, so the references decide.
    const Case cases[] = {
        {"the last number missing: the one before ')' is skipped and the last reads 0",
         "CQuarnExpTimeSwing(1{:w5},1,480,2,3)", "e9:CQuarnExpTimeSwing( 1{:w5}, 1, 480, 2, 0, 0 )",
         "最後の引数がないため 0 として読みました。"},
        {"surplus arguments", "CQuarnExpTimeSft(1{:w5},5,6)", "e9:CQuarnExpTimeSft( 1{:w5}, 5 )",
         "余分な引数を無視しました。"},
        {"beyond 32 bits", "CQuarnExpDebug_i(1{:w5},99999999999)", "e9:CQuarnExpDebug_i( 1{:w5}, 2147483647 )",
         "32ﾋﾞｯﾄを超える数値を丸めました。"},
        {"beyond 32 bits below", "CQuarnExpDebug_i(1{:w5},-2147483649)",
         "e9:CQuarnExpDebug_i( 1{:w5}, -2147483648 )", "32ﾋﾞｯﾄを超える数値を丸めました。"},
        {"the master ending is not an argument", "CQuarnExpTimeSft(1{:w5},5),Mstr",
         "e9:CQuarnExpTimeSft( 1{:w5}, 5 )", ""},
        {"a count above the references", "CQuarnExpTimeSft(5{:w5,:w7},3)", "e9:CQuarnExpTimeSft( 2{:w5,:w7}, 3 )",
         ""},
        {"an empty list", "CQuarnExpDebug_i(0{},1)", "e9:CQuarnExpDebug_i( 0{}, 1 )", ""},
        {"a name without quotes", "CQuarnExpDebug_i2(1{:w5},info,2)", "e9:CQuarnExpDebug_i2( 1{:w5}, \"info\", 2 )",
         ""},
        {"every quote of a name taken out", "CQuarnExpDebug_i2(1{:w5},\"a:\"b\"\",2)",
         "e9:CQuarnExpDebug_i2( 1{:w5}, \"a:b\", 2 )", ""},
        {"a quote inside a name", "CQuarnExpDebug_i2(1{:w5},a\"b,2)", "e9:CQuarnExpDebug_i2( 1{:w5}, \"ab\", 2 )", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reading r;
        // Line must run before LastMessage, since reading the text is what posts the message.
        EXPECT_EQ(r.Line(c.text), c.line);
        EXPECT_EQ(r.LastMessage(), c.message);
    }
}

TEST(QuarnLoadMgrExpArgs, ADebugRecordReadForAConversionPostsWhatItPostsAndMakesNothing)
{
    struct Case {
        const char* text;
        int made;     // read for a conversion
        int listed;   // read for the tree of a listing
        const char* message;
    };
    // A debug record gives 0 for a conversion and 1 for a listing if its arguments are good, and 0
    // for both if they are not. CQuarnExpTimeSft is the contrast: it is no debug class and is made
    // both times.
    const Case cases[] = {
        {"CQuarnExpDebug_i(1{:w5},99999999999)", 0, 1, "32ﾋﾞｯﾄを超える数値を丸めました。"},
        {"CQuarnExpDebug_i2(1{:w5},\"label\",7)", 0, 1, ""},
        {"CQuarnExpDebug_d(1{:w5},2.0)", 0, 1, ""},
        {"CQuarnExpDebug_i(1{:w99},1)", 0, 0, "ｲﾍﾞﾝﾄの引数に誤りがあります。"},
        {"CQuarnExpDebug_i2(2{:w5,:w99},\"label\",7)", 0, 0, "ｲﾍﾞﾝﾄの引数に誤りがあります。"},
        {"CQuarnExpDebug_i2(1{:w5},\"label\")", 0, 0, "ｲﾍﾞﾝﾄの引数に誤りがあります。"},
        {"CQuarnExpDebug_i2(1{:w5},\"la\"bel\",7,8)", 0, 1, "余分な引数を無視しました。"},
        {"CQuarnExpTimeSft(1{:w5},5,6)", 1, 1, "余分な引数を無視しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Reading r;
        const int before = r.w.blk->GetCount();
        // The last argument, false, reads for a conversion; leaving it out, as below, reads for a
        // listing. Both return 0 even for the records with a wrong reference, where the posted
        // message is the only sign of the error.
        EXPECT_EQ(r.loader.LoadExpEvnt(c.text, 9, r.w.blk, false), 0);
        EXPECT_EQ(r.w.blk->GetCount() - before, c.made);
        EXPECT_EQ(r.LastMessage(), c.message);
        // Number 10 keeps this read apart from the first one, which may already have made event 9.
        EXPECT_EQ(r.loader.LoadExpEvnt(c.text, 10, r.w.blk), 0);
        // The count runs over both reads: CQuarnExpTimeSft reaches 1 + 1 = 2, a good debug record
        // 0 + 1 = 1.
        EXPECT_EQ(r.w.blk->GetCount() - before, c.made + c.listed);
        EXPECT_EQ(r.LastMessage(), c.message);
    }
}

TEST(QuarnLoadMgrExpArgs, AnEndArgumentPicksTheConstructorForm)
{
    Reading r;
    // The same place in the text takes either form: 480 is passed as a width, while 3/1/0 further
    // down is passed as an end measure.
    ASSERT_EQ(r.Run(kEnd, "(1,2/1/0,480,-7)"), 0);
    const EndProbe* byWidth = r.Last<EndProbe>();
    EXPECT_EQ(byWidth->GetEvntType(), CQuarnExpEvnt::kTypeTime);
    EXPECT_EQ(byWidth->width, 480u);
    EXPECT_EQ(byWidth->start, CQuarnMeas(2, 1, 0));
    EXPECT_EQ(byWidth->add, -7);

    // The form depends on how the argument is written, not on its value, so a 0 does not count as
    // a missing end.
    ASSERT_EQ(r.Run(kEnd, "(1,2/1/0,0,7)"), 0);
    EXPECT_EQ(r.Last<EndProbe>()->GetEvntType(), CQuarnExpEvnt::kTypeTime) << "a length of 0 is a length";
    EXPECT_EQ(r.Last<EndProbe>()->width, 0u);

    ASSERT_EQ(r.Run(kEnd, "(1,2/1/0,3/1/0,7)"), 0);
    const EndProbe* byMeas = r.Last<EndProbe>();
    EXPECT_EQ(byMeas->GetEvntType(), CQuarnExpEvnt::kTypeMeas);
    EXPECT_EQ(byMeas->end, CQuarnMeas(3, 1, 0));

    // An end not followed by "," is skipped: nothing is made, and that is
    // no failure. A skipped start fails where the class cannot do without.
    const int count = r.w.blk->GetCount();
    EXPECT_EQ(r.Run(kEnd, "(1,2/1/0,480)"), 0);
    // Here "{" follows the start measure instead of a comma, so the start is skipped. With Meas
    // that makes nothing and returns 0; the same text with StartMeas in the next line returns 1.
    EXPECT_EQ(r.Run(kOptEnd, "(1,2/1/0{480,7)"), 0);
    EXPECT_EQ(r.Run(kEnd, "(1,2/1/0{480,7)"), 1);
    EXPECT_EQ(r.w.blk->GetCount(), count);
}

TEST(QuarnLoadMgrExpArgs, APitchCurveTakesALengthOrAnEndMeasure)
{
    Reading r;
    // Goes through LoadExpEvnt, so the class is found by its name and read with its own row, not
    // with one set up in this test. The four numbers after the end are 0, 100, 0, 10; the checks
    // below find the second as the end add and the fourth as the divide.
    ASSERT_EQ(r.loader.LoadExpEvnt("CQuarnExpPitchCrv(1,2/1/0,480,0,100,0,10)", 4, r.w.blk), 0);
    const auto* byWidth = r.Last<CQuarnExpPitchCrv>();
    ASSERT_NE(byWidth, nullptr);
    EXPECT_EQ(byWidth->GetEvntType(), CQuarnExpEvnt::kTypeTime);
    EXPECT_EQ(byWidth->GetTimeW(), 480u);
    EXPECT_EQ(byWidth->GetMeas(), CQuarnMeas(2, 1, 0));
    EXPECT_EQ(byWidth->GetEndAdd(), 100);
    EXPECT_EQ(byWidth->GetDevide(), 10);

    ASSERT_EQ(r.loader.LoadExpEvnt("CQuarnExpPitchCrv(1,2/1/0,3/1/0,0,100,0,10)", 5, r.w.blk), 0);
    const auto* byMeas = r.Last<CQuarnExpPitchCrv>();
    // If the second text had made nothing, Last would return the first curve again and the checks
    // below would look at the wrong event.
    ASSERT_NE(byMeas, byWidth);
    EXPECT_EQ(byMeas->GetEvntType(), CQuarnExpEvnt::kTypeMeas);
    EXPECT_EQ(byMeas->GetEndMeas(), CQuarnMeas(3, 1, 0));
    EXPECT_EQ(r.w.blk->GetCount(), 2);
}

TEST(QuarnLoadMgrExpArgs, ANewEventListMakesEventsForNumbersTheWorkLacks)
{
    Reading r;
    // The two lists follow opposite rules: w1 in the matched list must exist in the work, while w8
    // and w9 in the new list must not.
    ASSERT_EQ(r.Run(kNewEvnts, "(1{:w1},3,2{:w8,:w9})"), 0);
    EXPECT_EQ(r.Last<NewEvntsProbe>()->made, (std::vector<DWORD>{8, 9}));
    CQuarnWrkEvnt* made = r.w.eng.wrk.GetEvntInEvntPosArray(9, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetOwner(), nullptr) << "made events belong to no block";

    // An existing event in the list fails it; events made before stay.
    Reading f;
    EXPECT_EQ(f.Run(kNewEvnts, "(1{:w1},3,2{:w8,:w2})"), 1);
    EXPECT_EQ(f.w.blk->GetCount(), 0);
    // Nothing is rolled back: w8 is made before w2 is found to exist, and it stays in the work
    // although the read returned 1.
    EXPECT_NE(f.w.eng.wrk.GetEvntInEvntPosArray(8, 0), nullptr);
}

TEST(QuarnLoadMgrExpArgs, CheckExpAddsOnlyTheMissingTracksAndBlocks)
{
    rules_test::Engine eng;
    // Track 3 stands between 0 and 4 and has two blocks, of which the expression side will hold
    // only one. Track 5 has no block at all.
    ASSERT_EQ(eng.LoadWork("TRK:0\nBLK:0\nw0:1/1/0, Beat, 480, 4\nTRK:3, ch3, port1\nBLK:1, Normal\nBLK:2, Normal\n"
                           "TRK:4, ch2, port1\nBLK:0, Normal\nTRK:5, ch1, port0"),
              0);
    CQuarnExp exp;
    CQuarnLoadMgrExp loader{&eng.wrk, &exp, &eng.rul};
    ASSERT_EQ(loader.LoadExp(Lines("TRK:3\nBLK:1")), 0);
    // Kept to show that CheckExp leaves an existing block in place and does not build it again.
    CQuarnExpBlk* kept = exp.Get(DWORD{3})->Get(DWORD{1});
    ASSERT_EQ(loader.CheckExp(), 0);

    CExStringList listing;
    exp.GetStrList(listing);
    // What was there stays first and additions go to the end: block 2 joins track 3, then tracks 0
    // and 4 follow in the work's order. Track 3 keeps its bare line, though the work has ch3 and
    // port1 for it, while the new track 4 takes over its channel and port.
    EXPECT_EQ(Joined(listing), Joined(Lines("TRK:3\nBLK:1\nBLK:2\nTRK:0\nBLK:0\nTRK:4, ch2, port1\nBLK:0")))
        << "no track for a work track without blocks";
    EXPECT_EQ(exp.Get(DWORD{3})->Get(DWORD{1}), kept);
    // Added tracks and blocks must also point at their counterparts in the work, which the listing
    // cannot show.
    EXPECT_EQ(exp.Get(DWORD{3})->Get(DWORD{2})->GetWrkBlk(), eng.wrk.Get(DWORD{3})->Get(DWORD{2}));
    EXPECT_EQ(exp.Get(DWORD{4})->GetWrkTrk(), eng.wrk.Get(DWORD{4}));
    EXPECT_EQ(exp.Get(DWORD{4})->Get(DWORD{0})->GetWrkBlk(), eng.wrk.Get(DWORD{4})->Get(DWORD{0}));

    // Without a work there is nothing to compare against, and CheckExp reports that with 1.
    CQuarnLoadMgrExp none{nullptr, &exp, &eng.rul};
    EXPECT_EQ(none.CheckExp(), 1);
}
