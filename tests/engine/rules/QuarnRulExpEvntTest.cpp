#include "engine/rules/QuarnRulExpEvnt.h"

#include "RulFixture.h"
#include "platform/CRuntime.h"

using namespace rules_test;

namespace {

// Renders the calls of a set run for the second of three notes.
struct Rendered {
    Engine eng;
    CQuarnRulSet* set = nullptr;
    explicit Rendered(const std::string& body)
    {
        eng.LoadWork(Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n"));
        EXPECT_EQ(eng.LoadRule("#set:1\n" + body), 0) << body;
        set = eng.rul.Get(0);
        if (set)
            set->Search(eng.Evnt(2));
    }
    std::string Text(UINT n) const { return set->GetRulExpEvnt(n)->GetExpEvnt(); }
};

// Data the calls of the tables below read, for the second note: the third
// note is _evnt1, and _evnt2 is none.
const std::string kData = "#val3:3\n#str1:abc\n#evnt1:_thisEvnt.WrkNext\n#evnt2:_evnt1.WrkNext\n"
                          "#val6:99999999999\n#val5:0.25\n#prob:_val5\n";

} // namespace

TEST(QuarnRulExpEvnt, RendersArgumentsWithTheirCurrentValues)
{
    struct Case {
        const char* call;
        const char* text;
    };
    const Case cases[] = {
        {"CQuarnExpNone()", "CQuarnExpNone()"},
        {"CQuarnExpVal(-_val3)", "CQuarnExpVal(-3)"},
        {"CQuarnExpVal(1.7)", "CQuarnExpVal(1)"},
        {"CQuarnExpVal(-1.7)", "CQuarnExpVal(-1)"},
        {"CQuarnExpAny(_str1,\"q\",_thisEvnt.Time)", "CQuarnExpAny(abc, \"q\", 480)"},
        {"CQuarnExpAny(_thisEvnt.Prob1,_thisEvnt.Cre1,_thisEvnt.Dur)", "CQuarnExpAny(0.250000000, 0, 240)"},
        {"CQuarnExpNote(2{_evnt1,_thisEvnt},_thisEvnt.Key)", "CQuarnExpNote(2{:w3, :w2}, 62)"},
        {"CQuarnExpNote(2{_evnt2,_thisEvnt},7)", "CQuarnExpNote(2{:w2}, 7)"},
        {"CQuarnExpNote(3{_thisEvnt,_evnt2,_thisEvnt.Pre},7)", "CQuarnExpNote(3{:w2, :w1}, 7)"},
        {"CQuarnExpNote(2{_thisEvnt,_evnt2},7)", "CQuarnExpNote(2{:w2}, 7)"},
        {"CQuarnExpNote(0{},_thisEvnt.Velo)", "CQuarnExpNote(0{}, 64)"},
        {"CQuarnExpNote(2{_thisEvnt.Pre,_thisEvnt.AllNext},0)", "CQuarnExpNote(2{:w1, :w3}, 0)"},
        {"CQuarnExpVal(_val6)", "CQuarnExpVal(2147483647)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Rendered r(kData + "#exp1:" + c.call);
        ASSERT_NE(r.set, nullptr);
        r.eng.Evnt(2)->SetProb(1, 0.25);
        EXPECT_EQ(r.Text(1), c.text);
    }
}

// What the rule writes is rendered once, what it reads each time: an argument
// that shows nothing (an event that is not there) takes its separator with
// it wherever it stands, and the text, the quiet read and the errors they
// mark are those of going through every argument afresh (derived forms
// off). The operands at the indexes given are turned into event relations
// after compiling (a text names none outside a list).
TEST(QuarnRulExpEvnt, LeavesOutWhatIsNotThereWhereverItStands)
{
    struct Case {
        const char* call;
        std::vector<std::pair<int, BYTE>> relations;
        const char* text; // null: only compared with the fresh reading
    };
    // As event relations: _evnt1 is the third note, _evnt2 is none.
    const BYTE rel = kElmEvnt;
    const Case cases[] = {
        {"CQuarnExpAny(_evnt2.Key,5,_evnt2.Key,\"x\",_evnt1.Key)", {{0, rel}, {2, rel}, {4, rel}},
         "CQuarnExpAny(5, \"x\", :w3)"},
        {"CQuarnExpAny(_evnt2.Key,_evnt2.Key,2{_evnt2,_evnt1},7)", {{0, rel}, {1, rel}}, "CQuarnExpAny(2{:w3}, 7)"},
        {"CQuarnExpAny(_evnt2.Key,_val3,_evnt2.Key,1)", {{0, rel}, {2, rel}}, "CQuarnExpAny(3, 1)"},
        {"CQuarnExpAny(_evnt2.Key,_evnt1.Key,_val3)", {{0, rel}, {1, rel}}, "CQuarnExpAny(:w3, 3)"},
        {"CQuarnExpAny(_evnt1.Key,_evnt2.Key,7,8)", {{0, rel}, {1, rel}}, "CQuarnExpAny(:w3, 7, 8)"},
        {"CQuarnExpAny(_evnt2.Key,_evnt2.Key,_evnt2.Key)", {{0, rel}, {1, rel}, {2, rel}}, "CQuarnExpAny()"},
        {"CQuarnExpAny(_evnt2.Key,1{_evnt2},_evnt1.Key)", {{0, rel}, {2, rel}}, "CQuarnExpAny(1{}, :w3)"},
        {"CQuarnExpAny(1{_evnt2},1{_thisEvnt},0)", {}, "CQuarnExpAny(1{}, 1{:w2}, 0)"},
        // The second list starts afresh whatever the first showed.
        {"CQuarnExpAny(2{_thisEvnt,_evnt2},2{_evnt2,_thisEvnt},0)", {}, "CQuarnExpAny(2{:w2}, 2{:w2}, 0)"},
        {"CQuarnExpNote(3{_thisEvnt,_evnt2,_thisEvnt.Pre},7)", {}, "CQuarnExpNote(3{:w2, :w1}, 7)"},
        {"CQuarnExpAny(_thisEvnt.Prob1,_evnt2.Key,_str1,-4,_evnt2.Key,\"y\")", {{1, rel}, {4, rel}},
         "CQuarnExpAny(0.250000000, abc, -4, \"y\")"},
        {"CQuarnExpAny(_evnt1.Key,_evnt2.Key,_thisEvnt.Key)", {}, "CQuarnExpAny(64, 0, 62)"},
        {"CQuarnExpAny(1{_thisEvnt},\"a b\",-_val3)", {}, "CQuarnExpAny(1{:w2}, \"a b\", -3)"},
        {"CQuarnExpOut(1,&_vary2)", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        std::string text[2];
        bool quiet[2] = {};
        int err[2] = {};
        for (const bool derived : {false, true}) {
            CQuarnRulDerived::Switch(derived);
            Rendered r(kData + "#exp1:" + c.call);
            ASSERT_NE(r.set, nullptr);
            CQuarnRulExpEvnt* call = r.set->GetRulExpEvnt(1);
            for (const auto& [at, code] : c.relations)
                call->GetRulElmList()[at]->SetDataType(code);
            r.eng.Evnt(2)->SetProb(1, 0.25);
            r.eng.Evnt(2)->SetErr(1, 0);
            quiet[derived] = call->ReadsQuietly();
            err[derived] = r.eng.Evnt(2)->GetErr(1);
            text[derived] = r.Text(1);
        }
        CQuarnRulDerived::Switch(true);
        if (c.text)
            EXPECT_EQ(text[1], c.text);
        EXPECT_EQ(text[1], text[0]);
        EXPECT_EQ(quiet[1], quiet[0]);
        EXPECT_EQ(err[1], err[0]);
    }
}

// What was rendered once follows every change of the arguments, and a
// copy renders as its original until one of them changes.
TEST(QuarnRulExpEvnt, RendersTheArgumentsAsChanged)
{
    Rendered r(kData + "#exp1:CQuarnExpAny(1{_thisEvnt},5,\"a\")");
    ASSERT_NE(r.set, nullptr);
    CQuarnRulExpEvnt* call = r.set->GetRulExpEvnt(1);
    EXPECT_EQ(r.Text(1), "CQuarnExpAny(1{:w2}, 5, \"a\")");
    CQuarnRulElm& number = *call->GetRulElmList()[1];
    number.SetData(-6);
    EXPECT_EQ(r.Text(1), "CQuarnExpAny(1{:w2}, -6, \"a\")");
    call->GetRulElmList()[2]->SetStrData("\"b\"");
    EXPECT_EQ(r.Text(1), "CQuarnExpAny(1{:w2}, -6, \"b\")");
    call->SetExpEvntName("CQuarnExpVal");
    EXPECT_EQ(r.Text(1), "CQuarnExpVal(1{:w2}, -6, \"b\")");
    auto extra = std::make_unique<CQuarnRulElm>();
    extra->SetData(9);
    call->GetRulElmList().push_back(std::move(extra));
    EXPECT_EQ(r.Text(1), "CQuarnExpVal(1{:w2}, -6, \"b\", 9)");
    call->GetRulElmList()[0]->EditRulElmList()->clear();
    EXPECT_EQ(r.Text(1), "CQuarnExpVal(0{}, -6, \"b\", 9)");

    CQuarnRulExpEvnt copy(r.set, 2);
    copy.CopyFrom(*call);
    EXPECT_EQ(std::string(copy.GetExpEvnt()), r.Text(1));
    copy.GetRulElmList()[1]->SetData(7);
    EXPECT_EQ(std::string(copy.GetExpEvnt()), "CQuarnExpVal(0{}, 7, \"b\", 9)");
    EXPECT_EQ(r.Text(1), "CQuarnExpVal(0{}, -6, \"b\", 9)");
}

// A probability is written as "%.9f" writes it, exact halves included
// (1/1024 and 3/1024 end in a 5 at the tenth place).
TEST(QuarnRulExpEvnt, RendersAProbabilityAsAFormattedPrintDoes)
{
    Rendered r("#val5:0.25\n#prob:_val5\n#exp1:CQuarnExpAny(_thisEvnt.Prob1,_thisEvnt.Dur,0)");
    ASSERT_NE(r.set, nullptr);
    for (const double v : {0.25, 1.0 / 1024, 3.0 / 1024, 0.1, 2.0 / 3, -0.0, -0.5, 1e-10, 5e-10, 123456.789, 1e20}) {
        r.eng.Evnt(2)->SetProb(1, v);
        EXPECT_EQ(r.Text(1), "CQuarnExpAny(" + FormatC("%.9f", v) + ", 240, 0)") << v;
    }
}

// Whether the expression-text reader takes a call's text back without a
// notice: only what rendered whole, with numbers, events and plain labels.
TEST(QuarnRulExpEvnt, ReadsQuietlyOnlyTextsTheReaderTakesBackWithoutANotice)
{
    struct Case {
        const char* call;
        bool quiet;
    };
    const Case cases[] = {
        {"CQuarnExpVal(-_val3)", true},
        {"CQuarnExpVal(_val6)", true},
        {"CQuarnExpAny(_str1,\"q\",_thisEvnt.Time)", true},
        {"CQuarnExpNote(2{_evnt1,_thisEvnt},_thisEvnt.Key)", true},
        {"CQuarnExpNote(2{_thisEvnt.Pre,_thisEvnt.AllNext},0)", true},
        {"CQuarnExpVal(_evnt2.Key)", true},
        // An event that is not there leaves its list one short.
        {"CQuarnExpNote(2{_evnt2,_thisEvnt},7)", false},
        {"CQuarnExpNote(0{},7)", false},
        // A fraction where the reader may want a whole number.
        {"CQuarnExpAny(_thisEvnt.Prob1,1,2)", false},
        // The reader takes the spaces out of a label first.
        {"CQuarnExpAny(\"a b\",1,2)", true},
        {"CQuarnExpOut(1,&_vary2)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Rendered r(kData + "#exp1:" + c.call);
        ASSERT_NE(r.set, nullptr);
        EXPECT_EQ(r.set->GetRulExpEvnt(1)->ReadsQuietly(), c.quiet);
    }
}

// What of a call never changes is looked at once, and again after a change.
TEST(QuarnRulExpEvnt, ReadsQuietlyAfreshOnceALabelChanges)
{
    Rendered r(kData + "#exp1:CQuarnExpAny(1{_thisEvnt},\"label\",_val3)");
    ASSERT_NE(r.set, nullptr);
    CQuarnRulExpEvnt* call = r.set->GetRulExpEvnt(1);
    EXPECT_TRUE(call->ReadsQuietly());
    // Through the list handed out to be changed, and through an element kept
    // from it.
    CQuarnRulElm& label = *call->GetRulElmList()[1];
    label.SetStrData("\"a,b\"");
    EXPECT_FALSE(call->ReadsQuietly());
    label.SetStrData("\"ab\"");
    EXPECT_TRUE(call->ReadsQuietly());
    label.SetStrData("\"a}b\"");
    EXPECT_FALSE(call->ReadsQuietly());

    // A text datum is looked at as it reads now.
    Rendered s(kData + "#exp1:CQuarnExpAny(1{_thisEvnt},_str1,_val3)");
    ASSERT_NE(s.set, nullptr);
    EXPECT_TRUE(s.set->GetRulExpEvnt(1)->ReadsQuietly());
    s.set->GetDataStr(1)->SetData("a(b");
    EXPECT_FALSE(s.set->GetRulExpEvnt(1)->ReadsQuietly());
}

// Reading without the text marks on the note what the text marks.
TEST(QuarnRulExpEvnt, ReadingQuietlyMarksTheErrorsRenderingMarks)
{
    for (const bool render : {false, true}) {
        SCOPED_TRACE(render);
        Rendered r("#evnt1:_thisEvnt.WrkNext\n#evnt2:_evnt1.WrkNext\n#prob:1\n#exp1:CQuarnExpNote(1{_evnt2},7)");
        ASSERT_NE(r.set, nullptr);
        r.eng.Evnt(2)->SetErr(1, 0);
        if (render)
            r.Text(1);
        else
            EXPECT_FALSE(r.set->GetRulExpEvnt(1)->ReadsQuietly());
        EXPECT_EQ(r.eng.Evnt(2)->GetErr(1), 1);
    }
}

TEST(QuarnRulExpEvnt, CollectsTheTextsOfCallsThatFire)
{
    Rendered r("#val1:0\n#val2:1\n#prob:1\n#exp1:_val1:CQuarnExpVal(1)\n#exp2:_val2:Mstr:CQuarnExpVal(2)\n"
               "#exp3:_val1:CQuarnExpVal(3)");
    ASSERT_NE(r.set, nullptr);
    CExStringList texts;
    int master = -1;
    EXPECT_EQ(r.set->GetExpEvnt(texts, &master), 0);
    EXPECT_EQ(texts, Lines("CQuarnExpVal(2), Mstr"));
    EXPECT_EQ(master, 0) << "the flag of the last call with a text";
}

// The texts are written over what the list held before: longer and more
// lines from an earlier note leave nothing behind, and a text longer than
// the room first set aside for it comes out whole.
TEST(QuarnRulExpEvnt, WritesTheTextsOverTheListFromBefore)
{
    const std::string label(300, 'q');
    Rendered r("#val1:0\n#val2:1\n#prob:1\n#str1:" + label +
               "\n#exp1:_val2:CQuarnExpAny(_str1,1{_thisEvnt},_str1,-7)\n#exp2:_val1:CQuarnExpVal(1)\n"
               "#exp3:_val2:Mstr:CQuarnExpVal(2)\n#exp4:_val2:CQuarnExpNote(1{_thisEvnt.Pre},1)\n#exp5:_val1:CQuarnExpVal(3)");
    ASSERT_NE(r.set, nullptr);
    const std::string first = "CQuarnExpAny(" + label + ", 1{:w2}, " + label + ", -7)";
    const CExStringList all = {CExString(first), CExString("CQuarnExpVal(2), Mstr"), CExString("CQuarnExpNote(1{:w1}, 1)")};
    for (const bool derived : {false, true}) {
        SCOPED_TRACE(derived);
        CQuarnRulDerived::Switch(derived);
        CExStringList texts = {CExString(std::string(500, 'x')), CExString("y"), CExString(std::string(40, 'z')),
                               CExString("w"), CExString("v")};
        int master = -1;
        EXPECT_EQ(r.set->GetExpEvnt(texts, &master), 0);
        EXPECT_EQ(texts, all);
        EXPECT_EQ(master, 0);
        EXPECT_EQ(std::string(r.set->GetRulExpEvnt(1)->GetExpEvnt()), first);

        // Fewer texts the next time: the first call no longer fires.
        r.set->GetDataVal(2)->SetData(0);
        EXPECT_EQ(r.set->GetExpEvnt(texts, &master), 1);
        EXPECT_TRUE(texts.empty());
        r.set->GetDataVal(2)->SetData(1);
        r.set->GetDataVal(1)->SetData(1);
        EXPECT_EQ(r.set->GetExpEvnt(texts, &master), 0);
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[1], "CQuarnExpVal(1)");
        EXPECT_EQ(texts[4], "CQuarnExpVal(3)");
        r.set->GetDataVal(1)->SetData(0);
    }
    CQuarnRulDerived::Switch(true);
}

TEST(QuarnRulExpEvnt, MarksNamedEventsButNeverTheCurrentOne)
{
    Rendered r("#func1:CQuarnSrchCopy(0,&_val9)\n#prob:1\n"
               "#exp1:CQuarnExpNote(3{_thisEvnt,_thisEvnt.Pre,_thisEvnt.WrkNext},1)");
    ASSERT_NE(r.set, nullptr);
    EXPECT_EQ(r.set->SetSearchFlag(1), 0);
    EXPECT_EQ(r.eng.Evnt(1)->GetSearch(1), 1);
    EXPECT_EQ(r.eng.Evnt(2)->GetSearch(1), 0);
    EXPECT_EQ(r.eng.Evnt(3)->GetSearch(1), 1);
}
