/*
 * These tests run small search rules against a few notes and check how rule functions read, write,
 * compare and swap a note's ten number registers, its fingering and its flags. Most cases are
 * table rows: a rule statement is loaded as function 1 of a fresh ArraySet, called with one note
 * current, and judged by its result, its output value and the note's state afterwards. A result of
 * 0 means success and 1 failure, and an output which no function wrote reads -12345. The later
 * tests keep one set or engine over several calls, because there the state carried from one call
 * to the next is what matters.
 */
#include "engine/search/SrchNoteInfo.h"

#include "GlobalArrayFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace array_test;

namespace {

// w1 and w2 in measure 1, w3 in measure 2 (starting at 1920); w9 on track 2.
const std::string kNoteInfoNotes = "w1:1/1/0, Note, 60, 240\n"
                                   "w2:1/2/0, Note, 62, 240\n"
                                   "w3:2/2/0, Note, 64, 240\n"
                                   "TRK:2, ch2, port0\nBLK:0, Normal\n"
                                   "w9:1/1/0, Note, 55, 240\n";

// Register values of the current note w3 before each call.
void Registers(ArraySet& s)
{
    // The values are picked for the edges the tables probe. Register 1 equals w3's own start, 1920
    // + 480 = 2400, while 0 lies before its measure. Register 2 is above the key limit of 127 and
    // 3 is below zero. Registers 5, 6 and 7 sit on and just outside the range 80 to 120, and 9 has
    // only bit 26 set. Changing one value shifts the expected numbers in several tables.
    CQuarnWrkEvnt* e = s.Note(3);
    e->SetNoteInfo(0, 1000);
    e->SetNoteInfo(1, 2400);
    e->SetNoteInfo(2, 200);
    e->SetNoteInfo(3, -5);
    e->SetNoteInfo(4, 5);
    e->SetNoteInfo(5, 80);
    e->SetNoteInfo(6, 120);
    e->SetNoteInfo(7, 79);
    e->SetNoteInfo(8, 3);
    e->SetNoteInfo(9, 1 << 26);
}

// Calls one statement with w3 current and its registers set; check gets
// the set and the call's result.
void OnW3(const char* call, const std::function<void(ArraySet&, int)>& check)
{
    // The rows of a table share the same check lines, so the trace is what tells which statement
    // failed.
    SCOPED_TRACE(call);
    ArraySet s(kNoteInfoNotes, std::string("#func1:") + call);
    // A fatal assertion returns from this helper only: the check is skipped for this statement and
    // the caller's loop goes on with the next row.
    ASSERT_EQ(s.loaded, 0);
    // The registers belong to the note in the loaded work, so they can be filled only once the set
    // exists, and must be filled before the call reads them.
    Registers(s);
    check(s, s.Call(1, 3));
}

struct ReadCase {
    const char* call;  // writes _val1
    // A 0.0 here is a value the function really wrote, since an untouched output would read
    // -12345. Failing reads and reads that are switched off are therefore expected to clear their
    // output.
    double val1;
    int result;
};

void CheckReads(const std::vector<ReadCase>& cases)
{
    // The lambda may hold the row by reference because OnW3 runs it before returning.
    for (const auto& c : cases)
        OnW3(c.call, [&c](ArraySet& s, int result) {
            EXPECT_EQ(result, c.result);
            EXPECT_DOUBLE_EQ(s.Val(1), c.val1);
            EXPECT_EQ(s.Err(), "") << "range failures are not recorded";
        });
}

struct WriteCase {
    const char* call;
    // For a call that must fail on register 10 or above, this names a valid register instead, to
    // show that the failed write did not land elsewhere.
    int reg;  // the register of w3 looked at afterwards
    LONG after;
    int result;
};

void CheckWrites(const std::vector<WriteCase>& cases)
{
    for (const auto& c : cases)
        OnW3(c.call, [&c](ArraySet& s, int result) {
            EXPECT_EQ(result, c.result);
            // The register is read back from the note directly, so a write is checked without
            // relying on the reading functions.
            EXPECT_EQ(s.Note(3)->GetNoteInfo(c.reg), c.after);
        });
}

} // namespace

TEST(SrchNoteInfo, BuildsEveryNameOfTheFamilyFromRuleText)
{
    // Each statement has its own function number and, where it has an output, its own _val, so no
    // two of them share a result.
    ArraySet s(kNoteInfoNotes, "#func1:CQuarnSrchGetNoteInfo(_thisEvnt,0,&_val1)\n"
                               "#func2:CQuarnSrchGetNoteInfoBit(_thisEvnt,0,1,&_val2)\n"
                               "#func3:CQuarnSrchGetNoteInfoType(1,_thisEvnt,0,&_val3)\n"
                               "#func4:CQuarnSrchGetNoteInfoBitType(1,_thisEvnt,0,1,&_val4)\n"
                               "#func5:CQuarnSrchPutNoteInfo(_thisEvnt,0,7)\n"
                               "#func6:CQuarnSrchPutNoteInfoBit(_thisEvnt,9,7,1)\n"
                               "#func7:CQuarnSrchPutNoteInfoType(1,_thisEvnt,6,2)\n"
                               "#func8:CQuarnSrchPutNoteInfoBitType(1,_thisEvnt,9,7,1)\n"
                               "#func9:CQuarnSrchNoteInfoValCmp(_thisEvnt,0,7,1,&_val5)\n"
                               "#func10:CQuarnSrchNoteInfoValLess(_thisEvnt,0,7,&_val6)\n"
                               "#func11:CQuarnSrchNoteInfoValMore(_thisEvnt,0,7,&_val7)\n"
                               "#func12:CQuarnSrchNoteInfoTimeFromMeas(_thisEvnt,0,&_val8)\n"
                               "#func13:CQuarnSrchNoteInfoSwapOnTime(_thisEvnt,1,&_val9)\n"
                               "#func14:CQuarnSrchNoteInfoSwapDur(_thisEvnt,1,&_val10)\n"
                               "#func15:CQuarnSrchNoteInfoSwapKey(_thisEvnt,2,&_val11)\n"
                               "#func16:CQuarnSrchNoteInfoSwapVelo(_thisEvnt,3,&_val12)\n"
                               "#func17:CQuarnSrchSwapArrayEvntNoteInfo(0,4,&_val13)\n"
                               "#func18:CQuarnSrchGetGen(_thisEvnt,&_val14)\n"
                               "#func19:CQuarnSrchGetPos(_thisEvnt,&_val15)\n"
                               "#func20:CQuarnSrchPutGen(_thisEvnt,1)\n"
                               "#func21:CQuarnSrchPutGenType(1,_thisEvnt,2)\n"
                               "#func22:CQuarnSrchPutPos(_thisEvnt,3)\n"
                               "#func23:CQuarnSrchPutPosType(1,_thisEvnt,4)\n"
                               "#func24:CQuarnSrchGetGracedFlg(_thisEvnt,&_val16)\n"
                               "#func25:CQuarnSrchGetPbWhitenFlg(_thisEvnt,&_val17)");
    ASSERT_EQ(s.loaded, 0);
    // The names stand in the order of the function numbers above, 25 in both lists. A statement
    // added to the rule text needs its name at the same place here.
    const std::vector<const char*> names = {
        "CQuarnSrchGetNoteInfo",        "CQuarnSrchGetNoteInfoBit",     "CQuarnSrchGetNoteInfoType",
        "CQuarnSrchGetNoteInfoBitType", "CQuarnSrchPutNoteInfo",        "CQuarnSrchPutNoteInfoBit",
        "CQuarnSrchPutNoteInfoType",    "CQuarnSrchPutNoteInfoBitType", "CQuarnSrchNoteInfoValCmp",
        "CQuarnSrchNoteInfoValLess",    "CQuarnSrchNoteInfoValMore",    "CQuarnSrchNoteInfoTimeFromMeas",
        "CQuarnSrchNoteInfoSwapOnTime", "CQuarnSrchNoteInfoSwapDur",    "CQuarnSrchNoteInfoSwapKey",
        "CQuarnSrchNoteInfoSwapVelo",   "CQuarnSrchSwapArrayEvntNoteInfo", "CQuarnSrchGetGen",
        "CQuarnSrchGetPos",             "CQuarnSrchPutGen",             "CQuarnSrchPutGenType",
        "CQuarnSrchPutPos",             "CQuarnSrchPutPosType",         "CQuarnSrchGetGracedFlg",
        "CQuarnSrchGetPbWhitenFlg"};
    // Function 17 works on the global array and returns 1 when that is empty, so note 1 is put in
    // before the classes are checked.
    s.Fill({1});
    s.ExpectClasses(names, 1);
}

TEST(SrchNoteInfo, ReadsAndTestsRegistersAndBits)
{
    // Register numbers are cut to whole numbers, so 3.9 reads register 3, and 0 to 9 are valid.
    // Bit 31 of -5 is set because it is the sign bit. A switch is not cut: 0.5 still counts as on.
    // The sign of a width is dropped, so centre 100 with -20 covers 80 to 120 and leaves out 79,
    // which a width of 21 lets in. With centre 100.5 the range is 80.5 to 120.5, so 80 fails and
    // 120 passes. Less and More are strict: 3 is neither less nor more than 3.
    CheckReads({
        {"CQuarnSrchGetNoteInfo(_thisEvnt,2,&_val1)", 200.0, 0},
        {"CQuarnSrchGetNoteInfo(_thisEvnt,3.9,&_val1)", -5.0, 0},
        {"CQuarnSrchGetNoteInfo(_thisEvnt,10,&_val1)", 0.0, 1},
        {"CQuarnSrchGetNoteInfo(_thisEvnt,-1,&_val1)", 0.0, 1},
        {"CQuarnSrchGetNoteInfoBit(_thisEvnt,9,26,&_val1)", 1.0, 0},
        {"CQuarnSrchGetNoteInfoBit(_thisEvnt,9,25,&_val1)", 0.0, 0},
        {"CQuarnSrchGetNoteInfoBit(_thisEvnt,3,31,&_val1)", 1.0, 0},
        {"CQuarnSrchGetNoteInfoBit(_thisEvnt,9,32,&_val1)", 0.0, 1},
        // The Type twins do nothing with a switch of 0 and take a bad register as nothing to do.
        {"CQuarnSrchGetNoteInfoType(1,_thisEvnt,4,&_val1)", 5.0, 0},
        {"CQuarnSrchGetNoteInfoType(0,_thisEvnt,4,&_val1)", 0.0, 0},
        {"CQuarnSrchGetNoteInfoType(0.5,_thisEvnt,4,&_val1)", 5.0, 0},
        {"CQuarnSrchGetNoteInfoType(1,_thisEvnt,10,&_val1)", 0.0, 0},
        {"CQuarnSrchGetNoteInfoBitType(1,_thisEvnt,9,26,&_val1)", 1.0, 0},
        {"CQuarnSrchGetNoteInfoBitType(0,_thisEvnt,9,26,&_val1)", 0.0, 0},
        {"CQuarnSrchGetNoteInfoBitType(1,_thisEvnt,9,-1,&_val1)", 0.0, 0},
        // Centre and width are used as doubles, both bounds inclusive.
        {"CQuarnSrchNoteInfoValCmp(_thisEvnt,5,100,-20,&_val1)", 1.0, 0},
        {"CQuarnSrchNoteInfoValCmp(_thisEvnt,6,100,-20,&_val1)", 1.0, 0},
        {"CQuarnSrchNoteInfoValCmp(_thisEvnt,7,100,-20,&_val1)", 0.0, 0},
        {"CQuarnSrchNoteInfoValCmp(_thisEvnt,7,100,21,&_val1)", 1.0, 0},
        {"CQuarnSrchNoteInfoValCmp(_thisEvnt,5,100.5,20,&_val1)", 0.0, 0},
        {"CQuarnSrchNoteInfoValCmp(_thisEvnt,6,100.5,20,&_val1)", 1.0, 0},
        {"CQuarnSrchNoteInfoValCmp(_thisEvnt,11,100,20,&_val1)", 0.0, 1},
        {"CQuarnSrchNoteInfoValLess(_thisEvnt,8,3,&_val1)", 0.0, 0},
        {"CQuarnSrchNoteInfoValLess(_thisEvnt,8,3.5,&_val1)", 1.0, 0},
        {"CQuarnSrchNoteInfoValMore(_thisEvnt,8,2.5,&_val1)", 1.0, 0},
        {"CQuarnSrchNoteInfoValMore(_thisEvnt,8,3,&_val1)", 0.0, 0},
    });
}

TEST(SrchNoteInfo, WritesRegistersAndSingleBits)
{
    // Values are cut towards zero, so 2.9 gives 2 and -2.9 gives -2, and only the low 32 bits are
    // kept: 4294967297 is 2^32 + 1 and leaves 1. A bit is set by a value other than 0, even 0.5,
    // and the other bits stay: 3 with bit 31 becomes 0x80000003, and 3 without bit 0 becomes 2. A
    // bad register or bit returns 1 from the plain functions but 0 from the Type twins, and in
    // both cases nothing is written.
    CheckWrites({
        {"CQuarnSrchPutNoteInfo(_thisEvnt,4,2.9)", 4, 2, 0},
        {"CQuarnSrchPutNoteInfo(_thisEvnt,4,-2.9)", 4, -2, 0},
        {"CQuarnSrchPutNoteInfo(_thisEvnt,4,4294967297)", 4, 1, 0},
        {"CQuarnSrchPutNoteInfo(_thisEvnt,10,7)", 4, 5, 1},
        {"CQuarnSrchPutNoteInfoBit(_thisEvnt,8,26,1)", 8, 3 | (1 << 26), 0},
        {"CQuarnSrchPutNoteInfoBit(_thisEvnt,9,26,0)", 9, 0, 0},
        {"CQuarnSrchPutNoteInfoBit(_thisEvnt,8,31,0.5)", 8, static_cast<LONG>(0x80000003u), 0},
        {"CQuarnSrchPutNoteInfoBit(_thisEvnt,8,0,0)", 8, 2, 0},
        {"CQuarnSrchPutNoteInfoBit(_thisEvnt,8,32,1)", 8, 3, 1},
        {"CQuarnSrchPutNoteInfoType(1,_thisEvnt,6,2)", 6, 2, 0},
        {"CQuarnSrchPutNoteInfoType(0,_thisEvnt,6,2)", 6, 120, 0},
        {"CQuarnSrchPutNoteInfoType(1,_thisEvnt,10,2)", 6, 120, 0},
        {"CQuarnSrchPutNoteInfoBitType(1,_thisEvnt,9,7,1)", 9, (1 << 26) | (1 << 7), 0},
        {"CQuarnSrchPutNoteInfoBitType(0,_thisEvnt,9,7,1)", 9, 1 << 26, 0},
        {"CQuarnSrchPutNoteInfoBitType(1,_thisEvnt,9,33,1)", 9, 1 << 26, 0},
    });
    // Setting bit 26 of 0 and clearing it again; bit 31 gives the lowest long.
    ArraySet s(kNoteInfoNotes, "#func1:CQuarnSrchPutNoteInfoBit(_thisEvnt,9,26,1)\n"
                               "#func2:CQuarnSrchPutNoteInfoBit(_thisEvnt,9,26,0)\n"
                               "#func3:CQuarnSrchPutNoteInfoBit(_thisEvnt,9,31,1)");
    ASSERT_EQ(s.loaded, 0);
    // The three calls build on each other through register 9 of note 1, so their order matters: 0,
    // then 2^26 = 67108864, then 0 again, then bit 31 alone.
    s.Call(1, 1);
    EXPECT_EQ(s.Note(1)->GetNoteInfo(9), 67108864);
    s.Call(2, 1);
    EXPECT_EQ(s.Note(1)->GetNoteInfo(9), 0);
    s.Call(3, 1);
    // The lowest long is written as a subtraction because 2147483648 does not fit a 32-bit long,
    // so its negation would not be a plain long constant.
    EXPECT_EQ(s.Note(1)->GetNoteInfo(9), -2147483647 - 1);
}

TEST(SrchNoteInfo, MissingEventFailsEveryClassWhateverTheSwitch)
{
    // The calls are made on w3, the last note of its track, so _thisEvnt.Next finds nothing. The
    // Type rows have a switch of 0 and still must return 1: the event is tested before the switch,
    // unlike a bad register, which the twins pass over.
    const char* calls[] = {
        "CQuarnSrchGetNoteInfo(_thisEvnt.Next,2,&_val1)",
        "CQuarnSrchGetNoteInfoType(0,_thisEvnt.Next,2,&_val1)",
        "CQuarnSrchGetNoteInfoBitType(0,_thisEvnt.Next,2,1,&_val1)",
        "CQuarnSrchNoteInfoSwapVelo(_thisEvnt.Next,2,&_val1)",
        "CQuarnSrchGetGen(_thisEvnt.Next,&_val1)",
        "CQuarnSrchGetGracedFlg(_thisEvnt.Next,&_val1)",
        "CQuarnSrchPutNoteInfoType(0,_thisEvnt.Next,2,1)",
        "CQuarnSrchPutNoteInfoBitType(0,_thisEvnt.Next,2,1,1)",
        "CQuarnSrchPutGenType(0,_thisEvnt.Next,1)",
    };
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        ArraySet s(kNoteInfoNotes, std::string("#func1:") + call);
        ASSERT_EQ(s.loaded, 0);
        EXPECT_EQ(s.Call(1, 3), 1);
        const double v = s.Val(1);
        // The list mixes readers and writers, so both values are accepted here; the result and the
        // error mark are what tell the failure.
        EXPECT_TRUE(v == 0.0 || v == -12345.0) << "readers write 0.0; writers have no output";
        EXPECT_EQ(s.Note(3)->GetErr(1), 1) << "a missing event is marked on the current note";
    }
}

TEST(SrchNoteInfo, SwapsRegistersWithTheNotesFields)
{
    // A swap exchanges both sides, and the note's field is held to its range while the register
    // takes the old field unchanged. Register 2 with 200 gives key 127 and then holds 64; register
    // 3 with -5 gives a time, gate or key of 0. The output is 1.0 when the swap took place. In the
    // last row register 10 is refused, so the velocity stays 64 and register 5 is looked at only
    // to see that it still holds 80.
    struct Case {
        const char* call;
        int result;
        double val1;
        LONGLONG time, gate;
        int key, velo;
        int reg;     // the register named in the call
        LONG after;  // ... and its value afterwards
    };
    // w3 starts with time 2400, gate 240, key 64, velocity 64.
    const Case cases[] = {
        {"CQuarnSrchNoteInfoSwapOnTime(_thisEvnt,0,&_val1)", 0, 1.0, 1000, 240, 64, 64, 0, 2400},
        {"CQuarnSrchNoteInfoSwapOnTime(_thisEvnt,3,&_val1)", 0, 1.0, 0, 240, 64, 64, 3, 2400},
        {"CQuarnSrchNoteInfoSwapDur(_thisEvnt,5,&_val1)", 0, 1.0, 2400, 80, 64, 64, 5, 240},
        {"CQuarnSrchNoteInfoSwapDur(_thisEvnt,3,&_val1)", 0, 1.0, 2400, 0, 64, 64, 3, 240},
        {"CQuarnSrchNoteInfoSwapKey(_thisEvnt,2,&_val1)", 0, 1.0, 2400, 240, 127, 64, 2, 64},
        {"CQuarnSrchNoteInfoSwapKey(_thisEvnt,3,&_val1)", 0, 1.0, 2400, 240, 0, 64, 3, 64},
        {"CQuarnSrchNoteInfoSwapVelo(_thisEvnt,5,&_val1)", 0, 1.0, 2400, 240, 64, 80, 5, 64},
        {"CQuarnSrchNoteInfoSwapVelo(_thisEvnt,10,&_val1)", 1, 0.0, 2400, 240, 64, 64, 5, 80},
    };
    for (const auto& c : cases)
        OnW3(c.call, [&c](ArraySet& s, int result) {
            EXPECT_EQ(result, c.result);
            EXPECT_DOUBLE_EQ(s.Val(1), c.val1);
            // The four fields are compared in each row, so a swap that also touched a neighbouring
            // field would show.
            const CQuarnWrkEvnt* e = s.Note(3);
            EXPECT_EQ(e->GetTime(), c.time);
            EXPECT_EQ(e->GetGateTime(), c.gate);
            EXPECT_EQ(e->GetPost1(), c.key);
            EXPECT_EQ(e->GetPost2(), c.velo);
            EXPECT_EQ(e->GetNoteInfo(c.reg), c.after);
        });
}

TEST(SrchNoteInfo, StartSwapRetimesTheMeasurePositionAndSwapsBack)
{
    ArraySet s(kNoteInfoNotes, "#func1:CQuarnSrchNoteInfoSwapOnTime(_thisEvnt,0,&_val1)");
    ASSERT_EQ(s.loaded, 0);
    // A beat is 480 here, so the new time 480 is measure 1, beat 2, tick 0. The note stood in
    // measure 2, so its measure position has to be worked out again and not just its time.
    s.Note(3)->SetNoteInfo(0, 480);
    ASSERT_EQ(s.Call(1, 3), 0);
    ULONG meas = 0, beat = 0, tick = 0;
    s.Note(3)->GetMeas(&meas, &beat, &tick);
    EXPECT_EQ((std::vector<ULONG>{meas, beat, tick}), (std::vector<ULONG>{1, 2, 0}));
    // The first swap left the old time 2400 in register 0, so the same call again restores both
    // sides.
    ASSERT_EQ(s.Call(1, 3), 0);
    EXPECT_EQ(s.Note(3)->GetTime(), 2400);
    EXPECT_EQ(s.Note(3)->GetNoteInfo(0), 480);
}

TEST(SrchNoteInfo, OnlyTheStartSwapTakesEventsOtherThanNotes)
{
    // Event data hold notes only; a controller reaches a swap only through a
    // datum filled without the note test.
    ArraySet s(kNoteInfoNotes, "#evnt1:_thisEvnt\n"
                               "#func1:CQuarnSrchNoteInfoSwapOnTime(_evnt1,0,&_val1)\n"
                               "#func2:CQuarnSrchNoteInfoSwapDur(_evnt1,0,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    // 0xB0 is the MIDI status of a control change, so this event is not a note. Its gate time of
    // 30 serves below to show that the refused swap left it alone.
    CQuarnWrkEvnt* cc = s.eng.AddEvnt(1, 0, 20, 100, 0xB0, 7, 100, 30);
    ASSERT_NE(cc, nullptr);
    cc->SetNoteInfo(0, 50);
    // The event is placed in the datum by hand after loading, and both functions then reach it
    // through _evnt1 although note 1 is the current one.
    s.eng.Set(1)->GetDataEvnt(1)->SetEvnt(cc, 0);
    EXPECT_EQ(s.Call(1, 1), 0);
    EXPECT_DOUBLE_EQ(s.Val(1), 1.0);
    EXPECT_EQ(cc->GetTime(), 50);
    // The duration swap refuses the controller with result 1 and output 0.0, where the start swap
    // on the same datum succeeded.
    EXPECT_EQ(s.Call(2, 1), 1);
    EXPECT_DOUBLE_EQ(s.Val(2), 0.0);
    EXPECT_EQ(cc->GetGateTime(), 30);
}

TEST(SrchNoteInfo, TakesARegisterAsATimeFromTheBarLine)
{
    // The bar line is that of the note's own measure, not of the measure the register's time falls
    // in. Register 1 gives 2400 - 1920 = 480; register 0 gives 1000 - 1920, which is below zero
    // and held at 0 with result 0. A register that is itself negative, like 3, is a failure and
    // not held at 0.
    CheckReads({
        // w3 lies in measure 2, which starts at 1920.
        {"CQuarnSrchNoteInfoTimeFromMeas(_thisEvnt,0,&_val1)", 0.0, 0},
        {"CQuarnSrchNoteInfoTimeFromMeas(_thisEvnt,1,&_val1)", 480.0, 0},
        {"CQuarnSrchNoteInfoTimeFromMeas(_thisEvnt,3,&_val1)", 0.0, 1},
        {"CQuarnSrchNoteInfoTimeFromMeas(_thisEvnt,10,&_val1)", 0.0, 1},
    });
    ArraySet s(kNoteInfoNotes, "#func1:CQuarnSrchNoteInfoTimeFromMeas(_thisEvnt,0,&_val1)");
    ASSERT_EQ(s.loaded, 0);
    // The same 1000 that gave 0 for w3 comes out whole here, which shows that the note decides the
    // bar line.
    s.Note(1)->SetNoteInfo(0, 1000);
    EXPECT_EQ(s.Call(1, 1), 0);
    EXPECT_DOUBLE_EQ(s.Val(1), 1000.0) << "measure 1 starts at 0";
}

TEST(SrchNoteInfo, SwapsOverEveryNoteOfTheGlobalArray)
{
    // The first argument picks the field, 2 being the key, and the second the register. The call
    // is made with note 1 current, but the array decides which notes change: with only w9 in it,
    // w1 keeps 60.
    struct Case {
        const char* call;
        std::vector<DWORD> array;
        double val1;
        int result;
        std::vector<int> keys;  // w1, w2, w9 afterwards
    };
    // The field number is cut, so 2.5 acts as 2, while 4 is refused. In the third row w1 goes from
    // 60 to 5 and back to 60. An empty array returns 1 but still writes 1.0, whereas a bad field
    // or register returns 1 with 0.0 and changes no key.
    const Case cases[] = {
        {"CQuarnSrchSwapArrayEvntNoteInfo(2,4,&_val1)", {1, 2}, 1.0, 0, {5, 70, 55}},
        {"CQuarnSrchSwapArrayEvntNoteInfo(2.5,4,&_val1)", {9}, 1.0, 0, {60, 62, 5}},
        // A note that stands twice is swapped twice, back to where it was.
        {"CQuarnSrchSwapArrayEvntNoteInfo(2,4,&_val1)", {1, 1}, 1.0, 0, {60, 62, 55}},
        {"CQuarnSrchSwapArrayEvntNoteInfo(2,4,&_val1)", {}, 1.0, 1, {60, 62, 55}},
        {"CQuarnSrchSwapArrayEvntNoteInfo(4,4,&_val1)", {1, 2}, 0.0, 1, {60, 62, 55}},
        {"CQuarnSrchSwapArrayEvntNoteInfo(2,10,&_val1)", {1, 2}, 0.0, 1, {60, 62, 55}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ArraySet s(kNoteInfoNotes, std::string("#func1:") + c.call);
        ASSERT_EQ(s.loaded, 0);
        // Each note gets its own value in register 4, since the swap uses the register of the note
        // being swapped and not that of the current note.
        s.Note(1)->SetNoteInfo(4, 5);
        s.Note(2)->SetNoteInfo(4, 70);
        s.Note(9)->SetNoteInfo(4, 5);
        s.Fill(c.array);
        EXPECT_EQ(s.Call(1, 1), c.result);
        EXPECT_DOUBLE_EQ(s.Val(1), c.val1);
        EXPECT_EQ((std::vector<int>{s.Note(1)->GetPost1(), s.Note(2)->GetPost1(), s.Note(9)->GetPost1()}), c.keys);
    }
}

TEST(SrchNoteInfo, ReadsAndWritesTheFingeringRecord)
{
    struct Case {
        const char* call;
        bool fingering;  // w3 keeps its fingering record
        int result;
        double val1;     // -12345 for writers
        int gen, pos;    // afterwards (when it has a record)
    };
    // Written numbers are cut and then kept as one byte: 7.9 gives 7, 263 - 256 gives 7, 300 - 256
    // gives 44, and -1 gives 255. A missing record is a failure even when a Type switch is 0, so
    // the record is tested before the switch. A failed read writes 0.0.
    const Case cases[] = {
        {"CQuarnSrchGetGen(_thisEvnt,&_val1)", true, 0, 0.0, 0, 0},
        {"CQuarnSrchGetPos(_thisEvnt,&_val1)", true, 0, 0.0, 0, 0},
        {"CQuarnSrchGetGen(_thisEvnt,&_val1)", false, 1, 0.0, 0, 0},
        {"CQuarnSrchPutGen(_thisEvnt,7.9)", true, 0, -12345.0, 7, 0},
        {"CQuarnSrchPutGen(_thisEvnt,263)", true, 0, -12345.0, 7, 0},
        {"CQuarnSrchPutPos(_thisEvnt,300)", true, 0, -12345.0, 0, 44},
        {"CQuarnSrchPutPos(_thisEvnt,-1)", true, 0, -12345.0, 0, 255},
        {"CQuarnSrchPutGen(_thisEvnt,7)", false, 1, -12345.0, 0, 0},
        {"CQuarnSrchPutGenType(0,_thisEvnt,7)", true, 0, -12345.0, 0, 0},
        {"CQuarnSrchPutGenType(1,_thisEvnt,7)", true, 0, -12345.0, 7, 0},
        {"CQuarnSrchPutGenType(0,_thisEvnt,7)", false, 1, -12345.0, 0, 0},
        {"CQuarnSrchPutPosType(2,_thisEvnt,12)", true, 0, -12345.0, 0, 12},
        {"CQuarnSrchPutPosType(0,_thisEvnt,12)", false, 1, -12345.0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ArraySet s(kNoteInfoNotes, std::string("#func1:") + c.call);
        ASSERT_EQ(s.loaded, 0);
        if (!c.fingering)
            s.Note(3)->DeleteFngrInfo();
        EXPECT_EQ(s.Call(1, 3), c.result);
        EXPECT_DOUBLE_EQ(s.Val(1), c.val1);
        // A note whose record was deleted must not be looked into, so the stored values are
        // compared only when a record is there.
        if (const CQuarnFngrInfo* f = s.Note(3)->GetFngrInfo()) {
            EXPECT_EQ(f->GetGen(), c.gen);
            EXPECT_EQ(f->GetPos(), c.pos);
        }
    }
    // The string of a note on the second track.
    ArraySet s(kNoteInfoNotes, "#func1:CQuarnSrchGetGen(_thisEvnt,&_val1)\n#func2:CQuarnSrchGetPos(_thisEvnt,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    // A negative position set directly on the record is read as -3, unlike the -1 written by a
    // rule above, which was stored as 255.
    s.Note(9)->GetFngrInfo()->SetPos(-3);
    EXPECT_EQ(s.CallUpTo(2, 9), 0);
    EXPECT_DOUBLE_EQ(s.Val(1), 1.0);
    EXPECT_DOUBLE_EQ(s.Val(2), -3.0);
}

// A formula that reads the current note keeps its result across the
// functions of a search list that leave the notes as they are, and reads
// afresh once one has changed a note, or where its read marked an error,
// so that each function reading it reports the error again. The lists run
// twice: the first run writes each output for the first time, which tells
// every kept result.
TEST(SrchNoteInfo, AFormulaOfTheNoteIsReadAfreshAfterTheNoteChanges)
{
    ArraySet moved(kNoteInfoNotes, "#val1:_thisEvnt.Gen + 0\n#func1:CQuarnSrchCopy(_val1,&_val2)\n"
                                   "#func2:CQuarnSrchPutGen(_thisEvnt,5)\n#func3:CQuarnSrchCopy(_val1,&_val3)\n"
                                   "#func4:CQuarnSrchValMore(_val1,4,&_val4)\n#func5:CQuarnSrchCopy(_val1,&_val5)");
    ASSERT_EQ(moved.loaded, 0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The previous run left 5 on the note, so the string is put back to 0 to give function 1
        // an older value to read. Functions 4 and 5 follow with no change in between and must
        // agree with what function 3 read.
        moved.Note(3)->GetFngrInfo()->SetGen(0);
        ASSERT_EQ(moved.eng.Set(1)->Search(moved.Note(3)), 0);
        EXPECT_EQ(moved.Val(2), 0) << "the string before";
        EXPECT_EQ(moved.Val(3), 5) << "the string written in between";
        EXPECT_EQ(moved.Val(4), 1);
        EXPECT_EQ(moved.Val(5), 5);
    }

    // The formula reads, through another, a value written between two of
    // its reads.
    ArraySet written(kNoteInfoNotes, "#func1:CQuarnSrchCopy(_val6,&_val3)\n#func2:CQuarnSrchCopy(_thisEvnt.Key,&_val2)\n"
                                     "#val1:_thisEvnt.Key + _val2\n#val6:_val1 * 2\n"
                                     "#func3:CQuarnSrchCopy(_val6,&_val4)");
    ASSERT_EQ(written.loaded, 0);
    const double keys[] = {60, 62, 64};
    // The notes must be searched in this order on one set, because _val2 keeps the previous note's
    // key until function 2 writes it.
    for (DWORD note = 1; note <= 3; ++note) {
        SCOPED_TRACE(note);
        ASSERT_EQ(written.eng.Set(1)->Search(written.Note(note)), 0);
        // Function 1 reads the formula while _val2 is still old, and function 3 after it holds
        // this note's key. For note 2 that is 2 * (62 + 60) = 244 first and 2 * (62 + 62) = 248
        // afterwards. For note 1 the unwritten _val2 counts as 0 in the formula, giving 120. A
        // result kept from the first read would make both outputs equal.
        EXPECT_EQ(written.Val(3), 2 * (keys[note - 1] + (note > 1 ? keys[note - 2] : 0)));
        EXPECT_EQ(written.Val(4), 4 * keys[note - 1]);
    }

    ArraySet marked(kNoteInfoNotes, "#val1:_thisEvnt.Gen + 0\n#func1:CQuarnSrchCopy(_val1,&_val2)\n"
                                    "#func2:CQuarnSrchInt(_val1,&_val3)\n#func3:CQuarnSrchCopy(_val1,&_val4)");
    ASSERT_EQ(marked.loaded, 0);
    marked.Note(3)->DeleteFngrInfo();
    int reports = 0;
    marked.eng.Set(1)->SetReport([&](const CExString&, const CExString&, const CExString&, const CExString&) { ++reports; });
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The count is cleared for each run, so the second run must reach three reports by itself
        // and cannot pass on those of the first.
        reports = 0;
        ASSERT_EQ(marked.eng.Set(1)->Search(marked.Note(3)), 0);
        EXPECT_EQ(reports, 3) << "a note without fingering, read by three functions";
        EXPECT_EQ(marked.Note(3)->GetErr(1), 1);
    }
}

TEST(SrchNoteInfo, ReadsTheCleanUpFlags)
{
    ArraySet s(kNoteInfoNotes, "#func1:CQuarnSrchGetGracedFlg(_thisEvnt,&_val1)\n"
                               "#func2:CQuarnSrchGetPbWhitenFlg(_thisEvnt,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    EXPECT_EQ(s.CallUpTo(2, 1), 0);
    EXPECT_DOUBLE_EQ(s.Val(1), 0.0);
    EXPECT_DOUBLE_EQ(s.Val(2), 0.0);
    // The flags are changed on the note between two calls of the same loaded set, so the second
    // pass must read them from the note again.
    s.Note(1)->SetGraced(1);
    s.Note(1)->SetPbWhiten(1);
    EXPECT_EQ(s.CallUpTo(2, 1), 0);
    EXPECT_DOUBLE_EQ(s.Val(1), 1.0);
    EXPECT_DOUBLE_EQ(s.Val(2), 1.0);
}

TEST(SrchNoteInfo, RegistersCarryValuesFromOneSetToTheNext)
{
    // Set 1 prepares a key in register 2 for every note; set 2 reads it back
    // and swaps it in.
    SearchEngine eng;
    // Both sets use the name _val1 for different things, a formula in set 1 and an output in set
    // 2, so the register is what carries the key across. Set 2 reads the register before swapping,
    // as the swap overwrites it with the old key.
    ASSERT_EQ(eng.Load(Work(kNoteInfoNotes), "#set:1\n"
                                             "#val1:_thisEvnt.Key+12\n"
                                             "#func1:CQuarnSrchPutNoteInfo(_thisEvnt,2,_val1)\n"
                                             "#prob:1\n"
                                             "#set:2\n"
                                             "#func1:CQuarnSrchGetNoteInfo(_thisEvnt,2,&_val1)\n"
                                             "#func2:CQuarnSrchNoteInfoSwapKey(_thisEvnt,2,&_val2)\n"
                                             "#prob:_val2"),
              0);
    const auto runs = eng.Run(2);
    for (DWORD no : {1u, 2u, 3u, 9u}) {
        SCOPED_TRACE(no);
        const NoteRun r = SearchEngine::Of(runs, no);
        EXPECT_DOUBLE_EQ(r.prob, 1.0);
        // After the swap the register holds the old key and the note the raised one. For w1, set 1
        // stores 60 + 12 = 72, and the swap leaves 60 in the register and 72 as the key.
        EXPECT_EQ(eng.Evnt(no)->GetNoteInfo(2) + 12, eng.Evnt(no)->GetPost1());
        EXPECT_DOUBLE_EQ(r.Val(1), eng.Evnt(no)->GetPost1());
    }
}
