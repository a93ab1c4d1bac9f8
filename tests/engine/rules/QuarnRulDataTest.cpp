#include "engine/rules/QuarnRulData.h"

#include "RulFixture.h"

#include <cmath>
#include <vector>
#include <map>
#include <set>

using namespace rules_test;

namespace {

// A set run for a chosen note of a work whose master track holds a note
// without fingering (w1) and whose part holds three notes (w2-w4).
struct SetOn {
    Engine eng;
    CQuarnRulSet* set = nullptr;
    SetOn(const std::string& body, DWORD note)
    {
        eng.LoadWork("TRK:0\nBLK:0\nw0:1/1/0, Beat, 480, 4\nw1:1/1/0, Note, 40, 100\nTRK:1\nBLK:0\n"
                     "w2:1/1/0, Note, 60, 240\nw3:1/2/0, Note, 62, 240\nw4:1/3/0, Note, 64, 240\n");
        EXPECT_EQ(eng.LoadRule("#set:1\n" + body), 0) << body;
        set = eng.rul.Get(0);
        set->SetWrkEvnt(eng.Evnt(note));
    }
    double Val(UINT n) const { return set->GetDataVal(n)->GetData(); }
};

// The k-th term of a definition, for changing in place.
CQuarnRulElm* DefinitionTerm(const CQuarnRulDataVal& v, size_t k) { return v.GetRulElmList()[k].get(); }

// A term reading d, written after the operator sign.
std::unique_ptr<CQuarnRulElm> TermReading(CQuarnRulData* d, BYTE sign)
{
    auto e = std::make_unique<CQuarnRulElm>();
    e->SetRulData(d);
    e->SetSign(sign);
    return e;
}

// Set 7 stored 0.25 and an output of 3 on w3.
void StoreSet7Results(SetOn& s)
{
    s.eng.Evnt(3)->SetProb(7, 0.25);
    s.eng.Evnt(3)->SetOut(7, 3);
}

} // namespace

TEST(QuarnRulDataEvnt, FollowsRelationsFromTheCurrentEvent)
{
    SetOn s("#evnt1:_thisEvnt.Pre\n#evnt2:_evnt1.Pre\n#val1:_evnt1.Time\n#prob:1", 4);
    EXPECT_EQ(s.set->GetDataEvnt(1)->GetEvnt(0), s.eng.Evnt(3));
    EXPECT_EQ(s.set->GetDataEvnt(2)->GetEvnt(0), s.eng.Evnt(2));
    // The navigation forms start from the related event, not from the relation's result.
    EXPECT_EQ(s.set->GetDataEvnt(1)->GetNext(0), nullptr) << "the note after the current one";
    EXPECT_EQ(s.set->GetDataEvnt(1)->GetPrev(0), s.eng.Evnt(3));
    EXPECT_EQ(s.Val(1), 480);
    s.set->SetWrkEvnt(s.eng.Evnt(2));
    EXPECT_EQ(s.Val(1), 0) << "no previous note reads 0";
    EXPECT_EQ(s.eng.Evnt(2)->GetErr(1), 1) << "and marks the current note";
}

TEST(QuarnRulDataEvnt, AppliesAChainOfRelationsFromTheCurrentEventOutwards)
{
    // evnt2 is the note before the note after the current one: the current
    // note itself, and none at the last note, which has no note after it.
    SetOn s("#evnt1:_thisEvnt.Next\n#evnt2:_evnt1.Pre\n#prob:1", 3);
    EXPECT_EQ(s.set->GetDataEvnt(2)->GetEvnt(0), s.eng.Evnt(3));
    s.set->SetWrkEvnt(s.eng.Evnt(4));
    EXPECT_EQ(s.set->GetDataEvnt(2)->GetEvnt(0), nullptr);

    // Twenty links, Next and Pre in turn, lead back to the current note.
    std::string body = "#evnt1:_thisEvnt.Next\n";
    for (int k = 2; k <= 20; ++k)
        body += "#evnt" + std::to_string(k) + ":_evnt" + std::to_string(k - 1) + (k % 2 ? ".Next\n" : ".Pre\n");
    SetOn deep(body + "#prob:1", 3);
    EXPECT_EQ(deep.set->GetDataEvnt(20)->GetEvnt(0), deep.eng.Evnt(3));
    EXPECT_EQ(deep.set->GetDataEvnt(19)->GetEvnt(0), deep.eng.Evnt(4));
    deep.set->SetWrkEvnt(deep.eng.Evnt(4));
    EXPECT_EQ(deep.set->GetDataEvnt(20)->GetEvnt(0), nullptr);
}

TEST(QuarnRulDataEvnt, MarksAMissingRelatedNoteOnlyWhereTheReadReports)
{
    // w2 is the part's first note, w3 the second: evnt2 two links out finds
    // no note from either, evnt1 one link out none from w2. An inner link
    // always reports; the datum read follows the read's flag.
    struct Case { const char* name; DWORD note; UINT datum; int report; int mark; };
    const Case cases[] = {
        {"one link, quiet", 2, 1, 0, 0},
        {"one link, reported", 2, 1, 1, 1},
        {"two links, the outer one missing, quiet", 3, 2, 0, 0},
        {"two links, the outer one missing, reported", 3, 2, 1, 1},
        {"two links, the inner one missing, quiet", 2, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOn s("#evnt1:_thisEvnt.Pre\n#evnt2:_evnt1.Pre\n#prob:1", c.note);
        EXPECT_EQ(s.set->GetDataEvnt(c.datum)->GetEvnt(c.report), nullptr);
        EXPECT_EQ(s.eng.Evnt(c.note)->GetErr(1), c.mark);
    }
}

// A read of a missing note marks the note whatever it held before: no mark,
// the same mark, another number, or a mark cleared since the last read; the
// mark of another set is left alone.
TEST(QuarnRulDataEvnt, AMissingNoteMarksTheNoteOverWhatItHeld)
{
    struct Case { const char* name; LONG before; };
    const Case cases[] = {{"no mark", 0}, {"marked already", 1}, {"another number", 2}, {"a negative one", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOn s("#evnt1:_thisEvnt.Pre\n#val1:_evnt1.Key+1\n#prob:1", 2);
        CQuarnWrkEvnt* note = s.eng.Evnt(2);
        note->SetErr(1, c.before);
        note->SetErr(2, 5);
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(s.Val(1), 1);
            EXPECT_EQ(note->GetErr(1), 1) << "read " << read;
            s.set->GetDataEvnt(1)->SetErrInfo(0);
            EXPECT_EQ(note->GetErr(1), 0) << "cleared";
            EXPECT_EQ(s.set->GetDataEvnt(1)->GetEvnt(1), nullptr);
            EXPECT_EQ(note->GetErr(1), 1) << "marked again after the clear";
        }
        EXPECT_EQ(note->GetErr(2), 5);
    }
}

// A mark cleared on a note that holds none still makes the set's slot, as
// storing the 0 does: what a listing of the note's marks shows depends on it.
TEST(QuarnRulDataEvnt, AClearedMarkOnAnUnmarkedNoteMakesTheSetsSlot)
{
    SetOn s("#evnt1:_thisEvnt.Pre\n#prob:1", 2);
    CQuarnWrkEvnt* note = s.eng.Evnt(2);
    const CQuarnLongSlots* errs = note->GetErrArray();
    ASSERT_NE(errs, nullptr);
    const int before = errs->GetSize();
    s.set->GetDataEvnt(1)->SetErrInfo(0);
    EXPECT_EQ(note->GetErr(1), 0);
    EXPECT_GT(note->GetErrArray()->GetSize(), before);
    EXPECT_GT(note->GetErrArray()->GetSize(), 1);
}

// While the events hold still a relation read again leads where it led; a
// relation changed in the meantime leads where it leads now, a read that
// finds no note marks the current one every time, and the next stretch, or
// a read outside any, follows the current note.
TEST(QuarnRulDataEvnt, ARelationReadAgainWhileTheEventsHoldStillFollowsWhatChanged)
{
    SetOn s("#evnt1:_thisEvnt.Pre\n#evnt2:_evnt1.Pre\n#prob:1", 4);
    CQuarnRulDataEvnt* one = s.set->GetDataEvnt(1);
    CQuarnRulDataEvnt* two = s.set->GetDataEvnt(2);
    CQuarnWrkEvnt* w3 = s.eng.Evnt(3);
    const auto markedAgain = [&](CQuarnRulDataEvnt* d) {
        w3->SetErr(1, 0);
        return d->GetEvnt(1) == nullptr && w3->GetErr(1) == 1;
    };
    {
        CQuarnRulStill still(true);
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(one->GetEvnt(1), w3);
            EXPECT_EQ(two->GetEvnt(1), s.eng.Evnt(2));
        }
        one->SetDataType(kElmNext);
        EXPECT_EQ(one->GetEvnt(0), nullptr) << "no note after the last one";
        one->SetDataEvnt(s.set->GetDataEvnt(), kElmPre);
        EXPECT_EQ(one->GetEvnt(1), w3);
        CQuarnRulDataEvnt next(s.set, 9, s.set->GetDataEvnt(), kElmNext);
        one->CopyFrom(next);
        EXPECT_EQ(one->GetEvnt(0), nullptr) << "copied";
        one->SetDataEvnt(s.set->GetDataEvnt(), kElmPre);
        EXPECT_EQ(two->GetEvnt(1), s.eng.Evnt(2));
    }
    s.set->SetWrkEvnt(w3);
    {
        CQuarnRulStill still(true);
        EXPECT_EQ(one->GetEvnt(1), s.eng.Evnt(2)) << "the next stretch";
        EXPECT_TRUE(markedAgain(two)) << "no note before the first one";
        EXPECT_TRUE(markedAgain(two)) << "read again";
    }
    s.set->SetWrkEvnt(s.eng.Evnt(4));
    EXPECT_EQ(one->GetEvnt(1), w3) << "outside a stretch";
    s.set->SetWrkEvnt(s.eng.Evnt(2));
    EXPECT_EQ(two->GetEvnt(0), nullptr) << "outside a stretch, at another note";
}

TEST(QuarnRulDataEvnt, ReadsTheMemberCodesAndRefusesEveryOtherCode)
{
    // w3: at the second beat (480), 240 long, key 62, the default velocity.
    SetOn s("#evnt1:_thisEvnt.Pre\n#evnt2:_evnt1.Pre\n#prob:1", 3);
    const CQuarnRulDataEvnt* self = s.set->GetDataEvnt();
    const std::map<int, double> plain = {{11, 480}, {12, 240}, {13, 62}, {14, 64}};
    const std::set<int> members = {11, 12, 13, 14, 21, 22, 23, 24, 31, 32};
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        double v = -1.0;
        EXPECT_EQ(self->GetMember(static_cast<BYTE>(code), 1.0, v), members.count(code) == 1);
        if (plain.count(code))
            EXPECT_EQ(v, plain.at(code));
    }
    // Without a note, a member reads 0 and marks the current note; any
    // other code is refused before the note is looked for.
    const CQuarnRulDataEvnt* none = s.set->GetDataEvnt(2);
    for (const int code : {1, 7, 10, 15, 33, 41, 63, 64, 200}) {
        SCOPED_TRACE(code);
        double v = -1.0;
        EXPECT_FALSE(none->GetMember(static_cast<BYTE>(code), 1.0, v));
        EXPECT_EQ(s.eng.Evnt(3)->GetErr(1), 0);
    }
    double v = -1.0;
    EXPECT_TRUE(none->GetMember(13, 1.0, v));
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(s.eng.Evnt(3)->GetErr(1), 1);
}

TEST(QuarnRulDataEvnt, ReadsMembersAndNamesTheDatumWithoutFingering)
{
    SetOn s("#val1:_thisEvnt.Gen\n#val2:_thisEvnt.Key+_thisEvnt.Velo+_thisEvnt.Dur\n#prob:1", 1);
    EXPECT_EQ(s.Val(2), 40 + 64 + 100);
    s.set->ClearErrInfo();
    EXPECT_EQ(s.Val(1), 0);
    EXPECT_EQ(s.set->GetErrInfo(), "thisEvnt");
    EXPECT_EQ(s.eng.Evnt(1)->GetErr(1), 1);
}

// A formula reads each member as the event datum reads it, the number of a
// probability or output member naming the set, and a missing note reads 0
// and marks the current one.
TEST(QuarnRulDataVal, FormulasReadEveryMemberAsTheEventDatumDoes)
{
    struct Case {
        const char* formula;
        double value;
        LONG mark;
    };
    // w3: at 480, 240 long, key 62, velocity 64; set 7 stored 0.25 and an
    // output of 3 on it; w2 before it, nothing before w2.
    const Case cases[] = {
        {"_thisEvnt.Time", 480, 0},
        {"_thisEvnt.Dur", 240, 0},
        {"_thisEvnt.Key", 62, 0},
        {"_thisEvnt.Velo", 64, 0},
        {"_thisEvnt.Prob7", 0.25, 0},
        {"_thisEvnt.Prob8", 0, 0},
        {"_thisEvnt.Cre7", 3, 0},
        {"-_thisEvnt.Key", -62, 0},
        {"1-_thisEvnt.Prob7*4", 3, 0},
        {"_evnt1.Time+_evnt1.Key", 60, 0},
        {"_evnt2.Key", 0, 1},
        {"_evnt2.Prob7+1", 1, 1},
        {"_thisEvnt.Key*(2-_evnt2.Dur)", 124, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        SetOn s(std::string("#evnt1:_thisEvnt.Pre\n#evnt2:_evnt1.Pre\n#val1:") + c.formula + "\n#prob:1", 3);
        StoreSet7Results(s);
        EXPECT_DOUBLE_EQ(s.Val(1), c.value);
        EXPECT_EQ(s.eng.Evnt(3)->GetErr(1), c.mark);
    }
}

// A formula that reads the note is read afresh once the note changed, each
// member it reads on its own: a member taken for one that reads no note
// would keep the first answer.
TEST(QuarnRulDataVal, FormulasReadingTheNoteFollowItsChanges)
{
    struct Case {
        const char* formula;
        void (*change)(CQuarnWrkEvnt&);
        double before, after;
    };
    const Case cases[] = {
        {"_thisEvnt.Time+0", [](CQuarnWrkEvnt& e) { e.SetTime(960, 0); }, 480, 960},
        {"_thisEvnt.Dur+0", [](CQuarnWrkEvnt& e) { e.SetGateTime(120); }, 240, 120},
        {"_thisEvnt.Key+0", [](CQuarnWrkEvnt& e) { e.SetPost1(70); }, 62, 70},
        {"_thisEvnt.Velo+0", [](CQuarnWrkEvnt& e) { e.SetPost2(90); }, 64, 90},
        {"_thisEvnt.Prob7*2", [](CQuarnWrkEvnt& e) { e.SetProb(7, 0.5); }, 0.5, 1},
        {"_thisEvnt.Cre7-1", [](CQuarnWrkEvnt& e) { e.SetOut(7, 5); }, 2, 4},
        {"2*(_thisEvnt.Velo-60)", [](CQuarnWrkEvnt& e) { e.SetPost2(61); }, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        SetOn s(std::string("#val1:") + c.formula + "\n#prob:1", 3);
        StoreSet7Results(s);
        EXPECT_DOUBLE_EQ(s.Val(1), c.before);
        c.change(*s.eng.Evnt(3));
        EXPECT_DOUBLE_EQ(s.Val(1), c.after);
    }
}

// Groups and formulas read as terms are worked out strictly left to right
// whatever their depth: groups nested deeper than a run keeps open at once,
// chains of formulas over the note deeper than are laid out in line, a
// formula read more than once, and one read so often that laying it out
// again each time would be too long.
TEST(QuarnRulDataVal, GroupsAndFormulasOverTheNoteAreWorkedOutLeftToRight)
{
    // w3: at 480, 240 long, key 62, velocity 64.
    const double key = 62, velo = 64;
    const double nested = ((((((((((key + 1) * 2) - 3) / 4) + 5) * 6) - 7) / 8) + 9) * 10);
    const double v1 = key + 1, v2 = v1 * 2, v3 = v2 - v1, v4 = v3 / v2, v5 = v4 + v3, v6 = (v5 - v1) * v4;
    double sixteen = key;
    for (int i = 0; i < 15; ++i)
        sixteen = sixteen + velo;
    struct Case {
        const char* defs;
        UINT val;
        double value;
    };
    const Case cases[] = {
        {"#val1:((((((((((_thisEvnt.Key+1)*2)-3)/4)+5)*6)-7)/8)+9)*10)", 1, nested},
        {"#val1:-(((((((((-(_thisEvnt.Key+1)*2)-3)/4)+5)*6)-7)/8)+9)*10)", 1,
         -(((((((((-(key + 1) * 2) - 3) / 4) + 5) * 6) - 7) / 8) + 9) * 10)},
        {"#val1:(2*(3+(4-(5*(6/(7+(8-(9*(10+(11-_thisEvnt.Key)))))))))", 1,
         (2 * (3 + (4 - (5 * (6 / (7 + (8 - (9 * (10 + (11 - key))))))))))},
        {"#val1:_thisEvnt.Key+1\n#val2:_val1*2\n#val3:_val2-_val1\n#val4:_val3/_val2\n#val5:_val4+_val3\n"
         "#val6:(_val5-_val1)*_val4",
         6, v6},
        {"#val1:_thisEvnt.Key+1\n#val2:-_val1*2\n#val3:(_val2)-(-_val1)", 3, (-v1 * 2) - (-v1)},
        {"#val1:_thisEvnt.Key+_thisEvnt.Velo+_thisEvnt.Velo+_thisEvnt.Velo+_thisEvnt.Velo+_thisEvnt.Velo+"
         "_thisEvnt.Velo+_thisEvnt.Velo+_thisEvnt.Velo+_thisEvnt.Velo+_thisEvnt.Velo+_thisEvnt.Velo+"
         "_thisEvnt.Velo+_thisEvnt.Velo+_thisEvnt.Velo+_thisEvnt.Velo\n"
         "#val2:_val1+_val1*_val1/_val1-_val1+_val1\n#val3:1-_val2",
         3, 1 - (((((sixteen + sixteen) * sixteen) / sixteen) - sixteen) + sixteen)},
        {"#val1:_thisEvnt.Key+1\n#val2:4\n#val3:(_val1*_val2)-(_val2/(_val1-_val2))", 3,
         (v1 * 4) - (4 / (v1 - 4))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defs);
        SetOn s(std::string(c.defs) + "\n#prob:1", 3);
        EXPECT_DOUBLE_EQ(s.Val(c.val), c.value);
        EXPECT_EQ(s.Val(c.val), c.value) << "to the last bit";
    }
}

// A group opening its list takes the result over as it stands and the
// others start a result of their own with their first term, whatever opens
// them: a group, a formula read in line, a signed one, and a signed zero, to
// the last bit.
TEST(QuarnRulDataVal, GroupsOpeningAListOrARunOfTheirOwnKeepTheirSigns)
{
    // w3: key 62, velocity 64; set 7 stored 0.25 on it, set 8 nothing.
    const double key = 62, velo = 64, prob = 0.25;
    struct Case {
        const char* defs;
        UINT val;
        double value;
    };
    const Case cases[] = {
        {"#val1:-(_thisEvnt.Key+1)*2", 1, -(key + 1) * 2},
        {"#val1:((_thisEvnt.Key-_thisEvnt.Velo)*3)-1", 1, ((key - velo) * 3) - 1},
        {"#val1:-(-(_thisEvnt.Key-1)/4)+2", 1, -(-(key - 1) / 4) + 2},
        {"#val1:1-((_thisEvnt.Key+2)*(_thisEvnt.Velo-3))", 1, 1 - ((key + 2) * (velo - 3))},
        {"#val1:2*(-(_thisEvnt.Velo-_thisEvnt.Key)+5)", 1, 2 * (-(velo - key) + 5)},
        {"#val1:_thisEvnt.Key/(-(_thisEvnt.Prob7)-(1))", 1, key / (-(prob) - (1))},
        {"#val1:_thisEvnt.Velo-1\n#val2:_thisEvnt.Key-_val1*2", 2, (key - (velo - 1)) * 2},
        {"#val1:_thisEvnt.Velo-1\n#val2:_thisEvnt.Key*-_val1", 2, key * -(velo - 1)},
        {"#val1:_thisEvnt.Velo-1\n#val2:-_val1+_thisEvnt.Key", 2, -(velo - 1) + key},
        {"#val1:_thisEvnt.Velo-1\n#val2:(_val1)*(-_val1)", 2, (velo - 1) * (-(velo - 1))},
        {"#val1:-(_thisEvnt.Prob8)", 1, -0.0},
        {"#val1:-(-(_thisEvnt.Prob8))", 1, 0.0},
        {"#val1:_thisEvnt.Key*0*-(_thisEvnt.Prob8+0)", 1, key * 0 * -(0.0 + 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defs);
        SetOn s(std::string(c.defs) + "\n#prob:1", 3);
        StoreSet7Results(s);
        for (int twice = 0; twice < 2; ++twice) {
            const double v = s.Val(c.val);
            EXPECT_EQ(v, c.value);
            EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << "the sign of a zero";
        }
    }
}

// A group left with no terms by an edit gives 0 (signed as the group is)
// wherever it stands: opening its list, opening a group around it, or
// joined to a result.
TEST(QuarnRulDataVal, AGroupEditedEmptyGivesZeroWhereverItStands)
{
    const double key = 62;
    struct Case {
        const char* formula;
        // The terms leading to the group to empty, one per group level.
        std::vector<size_t> path;
        double value;
    };
    const Case cases[] = {
        {"_thisEvnt.Key+(_thisEvnt.Velo)", {1}, key + 0},
        {"(_thisEvnt.Velo)+_thisEvnt.Key", {0}, 0 + key},
        {"-(_thisEvnt.Velo)", {0}, -0.0},
        {"_thisEvnt.Key*((_thisEvnt.Velo)+3)", {1, 0}, key * (0 + 3)},
        {"_thisEvnt.Key*(-(_thisEvnt.Velo)-3)", {1, 0}, key * (-0.0 - 3)},
        {"_thisEvnt.Key-(-(_thisEvnt.Velo)*2)", {1, 0}, key - (-0.0 * 2)},
        {"-(-(_thisEvnt.Velo))", {0, 0}, 0.0},
        {"((_thisEvnt.Key))+(_thisEvnt.Velo)", {1}, key + 0},
        {"((_thisEvnt.Key))*((_thisEvnt.Velo)+2)", {1, 0}, key * (0 + 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        SetOn s(std::string("#val1:") + c.formula + "\n#prob:1", 3);
        CQuarnRulDataVal* val = s.set->GetDataVal(1);
        s.Val(1);
        CQuarnRulElm* group = DefinitionTerm(*val, c.path.front());
        for (size_t k = 1; k < c.path.size(); ++k)
            group = (*group->EditRulElmList())[c.path[k]].get();
        group->EditRulElmList()->clear();
        const double v = s.Val(1);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << "the sign of a zero";
    }
}

// A formula over the note read as a term is laid out in the formula that
// reads it: a value written into it, its first write or a later one, and a
// value written into a formula it reads, reach the formula over it, inside a
// stretch in which that formula is held and outside one.
TEST(QuarnRulDataVal, AFormulaReadInLineHearsOfWritesBelowIt)
{
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "in a stretch" : "outside a stretch");
        SetOn s("#val3:4\n#val1:_thisEvnt.Key + _val3\n#val2:(_val1 * 2) - _val3\n#prob:1", 3);
        CQuarnRulDataVal* one = s.set->GetDataVal(1);
        CQuarnRulDataVal* three = s.set->GetDataVal(3);
        CQuarnRulStill still(held);
        const auto expect = [&](double v1, double v3, const char* step) {
            for (int twice = 0; twice < 2; ++twice)
                EXPECT_EQ(s.Val(2), v1 * 2 - v3) << step;
        };
        expect(66, 4, "as defined");
        three->SetData(5);
        expect(67, 5, "a value written below the formula read in line");
        three->SetData(6);
        expect(68, 6, "a value written over it");
        one->SetData(10);
        expect(10, 6, "a value written into the formula read in line");
        one->SetData(11);
        expect(11, 6, "a value written over that");
        three->SetData(7);
        expect(11, 7, "a value written beside it");
    }
}

// A formula made again after an edit lays out its terms where the last make
// left them when they fit and takes new room when they do not: each read
// gives what the definition now says, longer, shorter, empty or longer again.
TEST(QuarnRulDataVal, AFormulaMadeAgainReadsItsDefinitionAsEdited)
{
    SetOn s("#val2:3\n#val1:_thisEvnt.Key\n#prob:1", 3);
    CQuarnRulDataVal* one = s.set->GetDataVal(1);
    CQuarnRulDataVal* two = s.set->GetDataVal(2);
    const auto number = [](double v, BYTE sign) {
        auto e = std::make_unique<CQuarnRulElm>();
        e->SetData(v);
        e->SetSign(sign);
        return e;
    };
    EXPECT_EQ(s.Val(1), 62);
    // Key + _val2 * 2 - Velo
    one->GetRulElmList()[0]->SetSign(kOpAdd);
    one->GetRulElmList().push_back(TermReading(two, kOpMul));
    one->GetRulElmList().push_back(number(2, kOpSub));
    auto velo = std::make_unique<CQuarnRulElm>(*one->GetRulElmList()[0]);
    velo->SetDataType(kElmVelo);
    velo->SetSign(kOpNone);
    one->GetRulElmList().push_back(std::move(velo));
    EXPECT_EQ(s.Val(1), (62 + 3) * 2 - 64);
    one->GetRulElmList().resize(2);
    one->GetRulElmList()[1]->SetSign(kOpNone);
    EXPECT_EQ(s.Val(1), 62 + 3);
    two->GetRulElmList()[0]->SetData(5);
    EXPECT_EQ(s.Val(1), 62 + 5) << "a formula it reads edited";
    one->ClearRulElmList();
    EXPECT_EQ(s.Val(1), 0);
    for (int k = 0; k < 6; ++k)
        one->GetRulElmList().push_back(number(k + 1, k < 5 ? kOpAdd : kOpNone));
    EXPECT_EQ(s.Val(1), 1 + 2 + 3 + 4 + 5 + 6);
}

// The first read of a formula makes the formulas it reads, and theirs, on
// the way: each make lays out its terms apart from those of the makes still
// under way around it.
TEST(QuarnRulDataVal, FormulasMadeOnTheWayToAnotherKeepTheirOwnTerms)
{
    SetOn s("#val5:_thisEvnt.Key - 2\n#val4:_val5 * 3 + _thisEvnt.Velo\n#val3:_val4 - (_val5 + 1)\n"
            "#val2:_val3 * 2 + _val4\n#val1:_val2 - _val3 - _val5\n#prob:1",
            3);
    const double five = 62 - 2, four = five * 3 + 64, three = four - (five + 1), two = three * 2 + four;
    for (int edit = 0; edit < 2; ++edit) {
        SCOPED_TRACE(edit ? "made again after an edit" : "made at the first read");
        EXPECT_EQ(s.Val(1), two - three - five);
        EXPECT_EQ(s.Val(2), two);
        EXPECT_EQ(s.Val(3), three);
        EXPECT_EQ(s.Val(4), four);
        EXPECT_EQ(s.Val(5), five);
        s.set->GetDataVal(5)->GetRulElmList();
    }
}

TEST(QuarnRulDataEvnt, HoldsOnlyNoteOnsWhenAskedTo)
{
    SetOn s("#prob:1", 2);
    CQuarnRulDataEvnt d(nullptr, 0);
    d.SetEvnt(s.eng.Evnt(0), 1);
    EXPECT_EQ(d.GetEvnt(0), nullptr);
    d.SetEvnt(s.eng.Evnt(0), 0);
    EXPECT_EQ(d.GetEvnt(0), s.eng.Evnt(0));
    CQuarnRulDataAry ary(nullptr, 0);
    ary.SetDataEvnt(0, s.eng.Evnt(0));
    EXPECT_EQ(ary.GetDataEvnt(0)->GetEvnt(0), s.eng.Evnt(0)) << "an array keeps any event";
}

TEST(QuarnRulDataAry, ListsItsEventsAsText)
{
    SetOn s("#prob:1", 2);
    CQuarnRulDataAry ary(nullptr, 0);
    EXPECT_EQ(ary.GetData(), "0{}");
    ary.SetDataEvnt(0, s.eng.Evnt(2));
    ary.SetDataEvnt(2, s.eng.Evnt(4));
    ary.SetDataEvnt(4, nullptr);
    EXPECT_EQ(ary.GetData(), "2{:w2, :w4}");
    EXPECT_EQ(ary.GetCount(), 2);
    EXPECT_EQ(ary.SetDataEvnt(0xFFFFFFFF, s.eng.Evnt(2)), 0);
}

// The arrays are emptied and filled again for every note a set rates: an
// entry let go of serves a later store, and must then be as a new entry
// of its slot would be, whatever it was before (taken in with a set and a
// relation, or stored elsewhere).
TEST(QuarnRulDataAry, AnEntryLetGoOfServesALaterStoreAsANewOne)
{
    SetOn s("#prob:1", 2);
    CQuarnRulDataEvnt base(nullptr, 0, s.eng.Evnt(2));
    const auto describe = [](const CQuarnRulDataAry& a) {
        return EntriesText(a.GetSize(), [&a](UINT i) { return a.GetDataEvnt(i); });
    };
    CQuarnRulDataAry ary(s.set, 1);
    auto taken = std::make_unique<CQuarnRulDataEvnt>(s.set, 1, &base, 2);
    ASSERT_EQ(ary.SetDataEvnt(taken), 1);
    ary.SetDataEvnt(3, s.eng.Evnt(3));
    EXPECT_EQ(describe(ary), "- 3(set)(related) - 3 - ");
    ary.ClearRulDataEvntArray();
    EXPECT_EQ(describe(ary), "");
    ary.SetDataEvnt(0, s.eng.Evnt(4));
    ary.SetDataEvnt(4, s.eng.Evnt(0));
    ary.SetDataEvnt(2, s.eng.Evnt(2));
    EXPECT_EQ(describe(ary), "4 - 2 - 0 ");
    ary.SetDataEvnt(0, nullptr);
    ary.SetDataEvnt(1, s.eng.Evnt(3));
    EXPECT_EQ(describe(ary), "- 3 2 - 0 ");
    EXPECT_EQ(ary.GetCount(), 3);
    CQuarnRulDataAry copy(s.set, 2);
    copy.SetDataEvnt(7, s.eng.Evnt(1));
    copy.CopyFrom(ary);
    EXPECT_EQ(describe(copy), "- 3 2 - x ") << "a copy keeps note-ons only";
    ary.ClearRulDataEvntArray();
    ary.SetDataEvnt(1, s.eng.Evnt(4));
    EXPECT_EQ(describe(ary), "- 4 - - - ");
    // An entry taken in while entries let go of wait to serve again stays
    // its own.
    ary.ClearRulDataEvntArray();
    ary.SetDataEvnt(0, s.eng.Evnt(2));
    auto another = std::make_unique<CQuarnRulDataEvnt>(s.set, 3, &base, 2);
    ASSERT_EQ(ary.SetDataEvnt(another), 1);
    for (const UINT i : {1u, 2u, 4u, 5u, 6u})
        ary.SetDataEvnt(i, s.eng.Evnt(4));
    EXPECT_EQ(describe(ary), "2 4 4 3(set)(related) 4 4 4 - - - ");
    auto taken2 = std::make_unique<CQuarnRulDataEvnt>(nullptr, 2);
    EXPECT_EQ(ary.SetDataEvnt(taken2), 0) << "an occupied slot";
    EXPECT_NE(taken2, nullptr);
}

// Search functions write a list into an event array in one go: it must
// leave the array as emptying it and storing the events one by one from 0
// leaves it, whatever the array held (an entry taken in, many entries).
TEST(QuarnRulDataAry, ARefillLeavesWhatClearingAndStoringOneByOneLeaves)
{
    SetOn s("#prob:1", 2);
    CQuarnRulDataEvnt base(nullptr, 0, s.eng.Evnt(2));
    const auto describe = [](const CQuarnRulDataAry& a) {
        return EntriesText(a.GetSize(), [&a](UINT i) { return a.GetDataEvnt(i); }) + "count " +
               std::to_string(a.GetCount());
    };
    // Numbers; -1 for none, 0 the time signature (an array keeps any event).
    const std::vector<std::vector<int>> lists = {
        {}, {-1}, {2, -1}, {2, 3, 4, 0, 1}, {4, -1, 3, -1, -1, 2, 0}, {-1, -1, -1, -1, -1, 3},
    };
    const auto held = [&](CQuarnRulDataAry& a, int kind) {
        a.ClearRulDataEvntArray();
        if (kind == 1) {
            auto taken = std::make_unique<CQuarnRulDataEvnt>(s.set, 2, &base, 2);
            a.SetDataEvnt(taken);
        } else if (kind == 2) {
            for (UINT i = 0; i < 12; ++i)
                a.SetDataEvnt(i, s.eng.Evnt(2 + i % 3));
        }
    };
    for (const auto& nos : lists) {
        std::vector<CQuarnWrkEvnt*> events;
        std::string trace;
        for (int no : nos) {
            events.push_back(no < 0 ? nullptr : s.eng.Evnt(DWORD(no)));
            trace += std::to_string(no) + " ";
        }
        SCOPED_TRACE("list " + trace);
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(kind);
            CQuarnRulDataAry one(s.set, 1), all(s.set, 1);
            held(one, kind);
            one.ClearRulDataEvntArray();
            for (UINT i = 0; i < events.size(); ++i)
                one.SetDataEvnt(i, events[i]);
            held(all, kind);
            all.RefillEvnts(events);
            EXPECT_EQ(describe(all), describe(one));
            // Entries let go of by the refill serve later stores as new ones.
            one.SetDataEvnt(6, s.eng.Evnt(4));
            all.SetDataEvnt(6, s.eng.Evnt(4));
            EXPECT_EQ(describe(all), describe(one));
        }
    }
    // Spelled out once.
    CQuarnRulDataAry ary(s.set, 1);
    ary.RefillEvnts({s.eng.Evnt(3), nullptr, s.eng.Evnt(0)});
    EXPECT_EQ(describe(ary), "3 - 0 - - count 2");
}

TEST(QuarnRulDataVAry, TakesNumbersFromTheLinkedRuleElseFromItsOwn)
{
    SetOn s("#prob:1", 2);
    const UINT free = s.eng.wrk.GetFreeEvntNo();
    CQuarnRulDataVAry vary(s.set, 1);
    vary.SetData(2);
    EXPECT_EQ(vary.GetData(), FormatC("2{:w%u, :w%u}", free, free + 1)) << "the conversion's rule, linked to none";
    EXPECT_EQ(s.eng.rul.GetEvntCount(), 2u);

    // A time range's rule counts on in the rule it is linked to.
    CQuarnRul top(&s.eng.wrk, nullptr);
    top.SetEvntCount(5);
    s.eng.rul.SetRul(&top);
    vary.SetData(3);
    EXPECT_EQ(vary.GetData(), FormatC("3{:w%u, :w%u, :w%u}", free + 5, free + 6, free + 7));
    EXPECT_EQ(s.eng.rul.GetEvntCount(), 2u);

    CQuarnRulDataVAry setless(nullptr, 1);
    setless.SetData(2);
    EXPECT_EQ(setless.GetData(), "0{}") << "no rule to ask";
}

// A value written over and over (an output on every note) is read back
// whether it is read as the constant or its definition is evaluated afresh.
TEST(QuarnRulDataVal, AValueWrittenAgainIsItsDefinitionToo)
{
    CQuarnRulDataVal val(nullptr, 1);
    val.GetRulElmList().push_back(std::make_unique<CQuarnRulElm>());
    val.GetRulElmList()[0]->SetData(7);
    EXPECT_EQ(val.GetData(), 7);
    for (const double v : {3.0, -2.5, 0.0, 41.0}) {
        val.SetData(v);
        EXPECT_EQ(val.GetData(), v);
        ASSERT_EQ(std::as_const(val).GetRulElmList().size(), 1u);
        val.GetRulElmList(); // evaluated afresh from here on
        EXPECT_EQ(val.GetData(), v) << "the definition holds the value";
        val.SetData(v + 1);
        EXPECT_EQ(val.GetData(), v + 1);
        EXPECT_EQ(CQuarnRulDataVal::Evaluate(&std::as_const(val).GetRulElmList()), v + 1);
    }
}

// Formulas keep their last result while nothing they read changes; a
// formula that reads the current note, itself or through another formula,
// follows the note, and every kind of change reaches the formulas above it.
TEST(QuarnRulDataVal, AKeptResultFollowsEveryChangeBelowIt)
{
    SetOn s("#evnt1:_thisEvnt.Pre\n#val1:_evnt1.Time\n#val2:_val1 + 1\n#val3:4\n#val4:(_val3 * 2) + _val3\n"
            "#val5:_val4 + _val2\n#prob:1",
            4);
    CQuarnRulDataVal* three = s.set->GetDataVal(3);
    const CQuarnRulDataVal* four = s.set->GetDataVal(4);
    CQuarnRulElm* group = std::as_const(*four).GetRulElmList()[0].get();
    const auto expect = [&](double v2, double v4, double v5, const char* step) {
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(s.Val(2), v2) << step;
            EXPECT_EQ(s.Val(4), v4) << step;
            EXPECT_EQ(s.Val(5), v5) << step;
        }
    };
    expect(481, 12, 493, "the third note");
    s.set->SetWrkEvnt(s.eng.Evnt(2));
    expect(1, 12, 13, "the first note: no note before it");
    s.set->SetWrkEvnt(s.eng.Evnt(3));
    expect(1, 12, 13, "the second note: the first starts at 0");
    s.set->SetWrkEvnt(s.eng.Evnt(4));
    three->SetData(5);
    expect(481, 15, 496, "a value written");
    three->SetData(5);
    expect(481, 15, 496, "the same value written again");
    three->SetData(7);
    expect(481, 21, 502, "a value written over a written value");
    three->SetData(0.0);
    EXPECT_FALSE(std::signbit(s.Val(4)));
    three->SetData(-0.0);
    EXPECT_TRUE(std::signbit(s.Val(4))) << "minus zero is written over zero";
    three->GetRulElmList()[0]->SetData(1);
    expect(481, 3, 484, "a definition's constant changed in place");
    (*group->GetRulElmList())[1]->SetData(3);
    expect(481, 4, 485, "a constant inside a group changed in place");
    (*group->GetRulElmList())[1]->SetSign(kOpMul);
    expect(481, 4, 485, "an operator with no term after it");
    group->EditRulElmList()->push_back(std::make_unique<CQuarnRulElm>());
    expect(481, 1, 482, "a term added to a group");
}

// Within a stretch in which the notes hold still a formula that reads the
// note keeps its result for the stretch; a formula over it read from that
// held result still reads the note, and is not kept past the stretch.
TEST(QuarnRulDataVal, AFormulaOverAHeldResultFollowsTheNextNote)
{
    SetOn s("#val1:_thisEvnt.Key+0\n#val2:_val1+1\n#val3:_val2*2\n#prob:1", 2);
    const auto stretch = [&](DWORD note, double key) {
        s.set->SetWrkEvnt(s.eng.Evnt(note));
        CQuarnRulStill still(true);
        EXPECT_EQ(s.Val(1), key) << "w" << note;
        EXPECT_EQ(s.Val(2), key + 1) << "w" << note << ", over the held result";
        EXPECT_EQ(s.Val(3), 2 * (key + 1)) << "w" << note << ", two formulas over it";
    };
    stretch(2, 60);
    stretch(3, 62);
    stretch(4, 64);
    s.set->SetWrkEvnt(s.eng.Evnt(2));
    EXPECT_EQ(s.Val(3), 122) << "outside a stretch";
}

// A formula over the note read more than once at one count, and so known to
// read the note, follows an edit of its definition made after those reads,
// inside a stretch in which it is held and outside one, and so does a
// formula over it.
TEST(QuarnRulDataVal, AFormulaOverTheNoteFollowsAnEditAfterItWasRead)
{
    struct Case {
        const char* name;
        void (*edit)(CQuarnRulDataVal&);
        double after;
    };
    const Case cases[] = {
        {"a number changed in place", [](CQuarnRulDataVal& v) { DefinitionTerm(v, 1)->SetData(5); }, 67},
        {"the operator changed", [](CQuarnRulDataVal& v) { DefinitionTerm(v, 0)->SetSign(kOpSub); }, 60},
        {"the member changed", [](CQuarnRulDataVal& v) { DefinitionTerm(v, 0)->SetDataType(kElmVelo); }, 66},
        {"a term added",
         [](CQuarnRulDataVal& v) {
             DefinitionTerm(v, 1)->SetSign(kOpMul);
             v.GetRulElmList().push_back(std::make_unique<CQuarnRulElm>());
             v.GetRulElmList().back()->SetData(3);
         },
         192},
        {"the definition cleared", [](CQuarnRulDataVal& v) { v.ClearRulElmList(); }, 0},
    };
    for (const bool held : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (held ? ", in a stretch" : ", outside a stretch"));
            SetOn s("#val1:_thisEvnt.Key + 2\n#val2:_val1 * 2\n#prob:1", 3);
            CQuarnRulStill still(held);
            for (int read = 0; read < 3; ++read) {
                EXPECT_EQ(s.Val(1), 64);
                EXPECT_EQ(s.Val(2), 128);
            }
            c.edit(*s.set->GetDataVal(1));
            EXPECT_EQ(s.Val(1), c.after);
            EXPECT_EQ(s.Val(2), 2 * c.after);
            EXPECT_EQ(s.Val(1), c.after) << "read again";
        }
    }
}

// A written value reaches every kept result that read it: formulas of its
// own set through a chain, a formula of another set or of none, and a
// formula that read the current note until it was defined anew.
TEST(QuarnRulDataVal, AWrittenValueReachesReadersOfEveryKind)
{
    SetOn s("#evnt1:_thisEvnt.Pre\n#val1:_evnt1.Time\n#val3:4\n#val4:_val3 + 1\n#val5:_val4 * 2\n#prob:1", 4);
    SetOn other("#val1:1\n#prob:1", 4);
    CQuarnRulDataVal* three = s.set->GetDataVal(3);
    const auto refTo = TermReading;
    CQuarnRulDataVal* across = other.set->GetDataVal(1);
    across->ClearRulElmList();
    across->GetRulElmList().push_back(refTo(s.set->GetDataVal(5), kOpAdd));
    across->GetRulElmList().push_back(std::make_unique<CQuarnRulElm>());
    across->GetRulElmList().back()->SetData(100);
    CQuarnRulDataVal loose(nullptr, 1);
    loose.GetRulElmList().push_back(refTo(s.set->GetDataVal(4), kOpNone));
    CQuarnRulDataVal* was = s.set->GetDataVal(1);

    EXPECT_EQ(s.Val(1), 480) << "the note before the current one";
    const double values[] = {10.0, 20.0, 20.0, -3.0, 7.0};
    for (size_t k = 0; k < std::size(values); ++k) {
        const double v = values[k];
        three->SetData(v);
        if (k == 2) {
            was->SetRulElmList({});
            was->GetRulElmList().push_back(refTo(three, kOpMul));
            was->GetRulElmList().push_back(std::make_unique<CQuarnRulElm>());
            was->GetRulElmList().back()->SetData(3);
        }
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(s.Val(5), (v + 1) * 2) << v;
            EXPECT_EQ(other.Val(1), (v + 1) * 2 + 100) << v;
            EXPECT_EQ(loose.GetData(), v + 1) << v;
            EXPECT_EQ(s.Val(1), k < 2 ? 480 : v * 3) << v;
        }
    }
}

// The first constant written over a definition reaches every formula laid
// out from it: one that reads it in place and one laid out in line over
// that, a formula of another set reading it in place, and a set's pre-test
// over a formula that read it in place, each alone (one reaches the others'
// results too), in a stretch and outside one. Writes to another value of
// the set leave them as they read.
TEST(QuarnRulDataVal, AConstantWrittenOverADefinitionReachesWhatWasMadeFromIt)
{
    enum class Reader { InPlace, OtherSet, PreTest };
    for (const bool held : {false, true}) {
        for (const Reader reader : {Reader::InPlace, Reader::OtherSet, Reader::PreTest}) {
            SCOPED_TRACE(std::string(held ? "in a stretch, " : "outside a stretch, ") +
                         (reader == Reader::InPlace ? "in place" : reader == Reader::OtherSet ? "another set" : "pre-test"));
            SetOn s("#val3:4\n#val6:9\n#val2:_val3\n#val1:_thisEvnt.Key + _val2\n#val5:_val1 * 2\n"
                    "#val7:_thisEvnt.Prob7 * _val3\n#val8:_val6 + 1\n#func1:CQuarnSrchBreak(_val7)\n#prob:1",
                    3);
            SetOn other("#val1:1\n#prob:1", 3);
            CQuarnRulDataVal* across = other.set->GetDataVal(1);
            across->ClearRulElmList();
            across->GetRulElmList().push_back(TermReading(s.set->GetDataVal(2), kOpAdd));
            across->GetRulElmList().push_back(std::make_unique<CQuarnRulElm>());
            across->GetRulElmList().back()->SetData(100);
            s.eng.Evnt(3)->SetProb(7, 0.5);
            CQuarnRulStill still(held);
            const auto expect = [&](double v3, double v6, const char* step) {
                for (int twice = 0; twice < 2; ++twice) {
                    EXPECT_EQ(s.Val(8), v6 + 1) << step;
                    switch (reader) {
                    case Reader::InPlace:
                        EXPECT_EQ(s.Val(2), v3) << step;
                        EXPECT_EQ(s.Val(5), (62 + v3) * 2) << step;
                        EXPECT_EQ(s.Val(1), 62 + v3) << step;
                        break;
                    case Reader::OtherSet: EXPECT_EQ(other.Val(1), v3 + 100) << step; break;
                    case Reader::PreTest:
                        EXPECT_EQ(s.set->TestFirstEntry(),
                                  v3 == 0 ? CQuarnRulSet::FirstEntry::Breaks : CQuarnRulSet::FirstEntry::Passes)
                            << step;
                        break;
                    }
                }
            };
            expect(4, 9, "as defined");
            s.set->GetDataVal(6)->SetData(3);
            expect(4, 3, "another value of the set written");
            s.set->GetDataVal(3)->SetData(0.0);
            expect(0, 3, "the value read in place written");
            s.set->GetDataVal(3)->SetData(5);
            expect(5, 3, "written again");
            s.set->GetDataVal(6)->SetData(-2);
            expect(5, -2, "the other written again");
        }
    }
}

// Every formula of a set that reads a value hears of a write to it, the
// second and third as the first, read in turns and in runs.
TEST(QuarnRulDataVal, AWrittenValueReachesEachOfItsReaders)
{
    SetOn s("#val6:2\n#val7:_val6 + 1\n#val8:_val6 * 5\n#val9:_val6 - _val6\n#prob:1", 4);
    CQuarnRulDataVal* six = s.set->GetDataVal(6);
    six->SetData(2);
    for (const double v : {3.0, 4.0, 4.0, -1.0, 8.0}) {
        six->SetData(v);
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(s.Val(8), v * 5) << v;
            EXPECT_EQ(s.Val(7), v + 1) << v;
            EXPECT_EQ(s.Val(9), 0) << v;
            EXPECT_EQ(s.Val(8), v * 5) << v;
        }
    }
}

// A kept formula edited to read a value it did not read before hears of
// writes to that value from then on, also once it has been read and kept
// many times before the edit, and so does a formula over a formula it
// reads.
TEST(QuarnRulDataVal, AKeptFormulaHearsOfAValueItReadsSinceAnEdit)
{
    struct Case {
        const char* name;
        void (*edit)(CQuarnRulSet& set);
        // What val1 reads once val4 holds next.
        double (*after)(double next);
    };
    const Case cases[] = {
        {"the term names another value",
         [](CQuarnRulSet& set) { DefinitionTerm(*set.GetDataVal(1), 0)->SetRulData(set.GetDataVal(4)); },
         [](double next) { return next * 2; }},
        {"a term added",
         [](CQuarnRulSet& set) {
             DefinitionTerm(*set.GetDataVal(1), 1)->SetSign(kOpSub);
             set.GetDataVal(1)->GetRulElmList().push_back(TermReading(set.GetDataVal(4), kOpNone));
         },
         [](double next) { return 4 * 2 - next; }},
        {"a formula it reads reads it",
         [](CQuarnRulSet& set) { DefinitionTerm(*set.GetDataVal(2), 0)->SetRulData(set.GetDataVal(4)); },
         [](double next) { return (next + 4) * 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOn s("#val3:4\n#val4:5\n#val2:_val3+_val3\n#val1:_val3*2\n#val5:_val2*3\n#prob:1", 3);
        CQuarnRulDataVal* four = s.set->GetDataVal(4);
        const UINT read = std::string(c.name).find("formula it reads") == std::string::npos ? 1 : 5;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s.Val(read), read == 1 ? 8 : 24);
        c.edit(*s.set);
        EXPECT_EQ(s.Val(read), c.after(5));
        for (const double v : {7.0, 7.0, -2.0}) {
            four->SetData(v);
            for (int twice = 0; twice < 2; ++twice)
                EXPECT_EQ(s.Val(read), c.after(v)) << v;
        }
    }
}

TEST(QuarnRulDataVal, TestsExvAndInvNumbersOnTheCurrentEvent)
{
    SetOn s("#prob:exv3,inv5:1", 2);
    const CQuarnRulDataVal* p = s.set->GetDataVal();
    EXPECT_EQ(p->GetExv(), 1);
    EXPECT_EQ(p->GetInv(), 0) << "inv numbers listed, none set";
    s.eng.Evnt(2)->SetExv(5, 1);
    EXPECT_EQ(p->GetInv(), 1);
    s.eng.Evnt(2)->SetExv(3, 1);
    EXPECT_EQ(p->GetExv(), 0);
    SetOn plain("#prob:1", 2);
    EXPECT_EQ(plain.set->GetDataVal()->GetExv(), 1);
    EXPECT_EQ(plain.set->GetDataVal()->GetInv(), 1);
}
