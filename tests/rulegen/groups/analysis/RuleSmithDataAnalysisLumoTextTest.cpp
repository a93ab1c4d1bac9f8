// What the layer-assignment sets, the join gate and the velocity-curve
// subroutine write, and when they write nothing.

#include "AnalysisFixture.h"

#include <gtest/gtest.h>

using namespace analysis_test;

namespace {

// Compares the rule text written for sets 451, 445 and 294 and for subroutine 24 with expected
// statements, without running any of it. The constants hold the fixed statements, and Join puts
// them around the lines that depend on a parameter. Each test fills in the parameter set before it
// calls Generate, because the text is written from the values found at that call. Objects without
// an owner are called directly, to pin what is written when there is no parameter set to read.
const std::vector<std::string> kEvaLumo = {
    "#set:451",
    "#name:evaLumo",
    "#dir:0",
    "#val1:60 + 1",
    "#func1:CQuarnSrchValLess(_thisEvnt.Velo, _val1, &_val2)",
    "#val3:75 + 1",
    "#func2:CQuarnSrchValLess(_thisEvnt.Velo, _val3, &_val4)",
    "#val5:_val4 * (1 - _val2)",
    "#val6:90 + 1",
    "#func3:CQuarnSrchValLess(_thisEvnt.Velo, _val6, &_val7)",
    "#val8:_val7 * (1 - _val4)",
    "#val9:105 + 1",
    "#func4:CQuarnSrchValLess(_thisEvnt.Velo, _val9, &_val10)",
    "#val11:_val10 * (1 - _val7)",
    "#val12:120 + 1",
    "#func5:CQuarnSrchValLess(_thisEvnt.Velo, _val12, &_val13)",
    "#val14:_val13 * (1 - _val10)",
    "#val15:127 + 1",
    "#func6:CQuarnSrchValLess(_thisEvnt.Velo, _val15, &_val16)",
    "#val17:_val16 * (1 - _val13)",
    "#val20:128 + 1",
    "#func8:CQuarnSrchValLess(_thisEvnt.Velo, _val20, &_val21)",
    "#val22:_val21 * (1 - _val16)",
    "#val24:128 + 1",
    "#func9:CQuarnSrchValLess(_thisEvnt.Velo, _val24, &_val25)",
    "#val26:_val25 * (1 - _val21)",
    "#val28:128 + 1",
    "#func10:CQuarnSrchValLess(_thisEvnt.Velo, _val28, &_val29)",
    "#val30:_val29 * (1 - _val25)",
    "#val18:_val5 + (2 * _val8) + (3 * _val11) + (4 * _val14) + (5 * _val17) + (6 * _val22) + (7 * _val26) + (8 * "
    "_val30)",
    "#prob:_val18",
    "#func7:CQuarnSrchPutNoteInfo(_thisEvnt, 6, _val18)",
};
// Set 445 is split in two because the lines between head and tail, _val2 (the switch) and _val3
// (the layer code), are the ones that vary with the parameters.
const std::vector<std::string> kExecLumoHead = {
    "#set:445",
    "#name:ExecLumo",
    "#dir:0",
};
// The code already in register 6 is read first, so that SelSw can put it back when _val2 is 0;
// with _val2 at 1 the code in _val3 replaces it.
const std::vector<std::string> kExecLumoTail = {
    "#prob:1",
    "#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)",
    "#func2:CQuarnSrchSelSw(_val2, _val1, _val3, &_val4)",
    "#func3:CQuarnSrchPutNoteInfoType(1, _thisEvnt, 6, _val4)",
};
// Both notes need bit 7 of register 9, this one also bit 8 and the next one bit 23; a missing bit
// ends the set at its Break, before #prob is reached. The new length is the distance between the
// onsets less 5, and it goes into register 1 only when it is itself above 5: onsets 100 ticks
// apart give 95, onsets 6 apart give 1 and the old length stays.
const std::vector<std::string> kCombiGate = {
    "#set:294",
    "#name:LumoCombiGate",
    "#dir:0",
    "#val3:5",
    "#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val2)",
    "#func2:CQuarnSrchBreak( _val2)",
    "#func3:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val5)",
    "#func4:CQuarnSrchBreak( _val5)",
    "#evnt1:_thisEvnt.Next",
    "#func5:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 7, &_val7)",
    "#func6:CQuarnSrchBreak( _val7)",
    "#func7:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 23, &_val8)",
    "#func8:CQuarnSrchBreak( _val8)",
    "#func9:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val4)",
    "#func10:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val1)",
    "#val9:_val1 - _val4 - _val3",
    "#func11:CQuarnSrchValMore(_val9, _val3, &_val10)",
    "#func12:CQuarnSrchPutNoteInfoType( _val10, _thisEvnt, 1, _val9)",
    "#prob:1",
    "#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LumoCombiGate\", _val9)",
    "#func13:CQuarnSrchProbWrkNext2( 294, _thisEvnt, &_evnt2, &_val6)",
    "#val11:1 - _val6",
    "#exp2:_val11:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoCombiGate_***\", 294)",
};
// The two %d lines are replaced by the break point before comparing. From there up the curve is a
// parabola ending at 127: with break point 100/40, velocity 120 gives 40 + 87 / 729 * 400, about
// 87.7. A break point at 127 would make the divisor 0, so _val12 then selects the factor 0.
const std::vector<std::string> kCurveHead = {
    "#sub:24",
    "#name:SubLumoVeloCurve",
    "#in1:_val3",
    "#val6:1",
    "#val7:127",
    "#val8:1",
    "#val9:127",
    "#val10:%d",
    "#val11:%d",
    "#val13:(_val11 - _val8) * (_val7 - _val6) / (_val9 - _val8) + _val6",
    "#val14:_val3 -_val10",
    "#func7:CQuarnSrchValLess(_val14, 0, &_val15)",
    "#func10:CQuarnSrchValCmp(_val7, _val10, 0, &_val12)",
    "#val22:(_val7 - _val13) / ((_val7 - _val10) * (_val7 - _val10))",
    "#func11:CQuarnSrchSelSw(_val12, _val22, 0, &_val16)",
    "#val17:_val13 + (_val16 * (_val3 - _val10) * (_val3 - _val10))",
};
// A straight line from 1/1 to the break point: with 100/40, velocity 50 gives 40 - 39 / 99 * 50,
// about 20.3. When the break point lies at 1 the divisor is 0, and _val23 selects the slope 0
// instead.
const std::vector<std::string> kCurveLinear = {
    "#func12:CQuarnSrchValCmp(_val10, _val6, 0, &_val23)",
    "#val24:(_val13 - _val6) / (_val10 - _val6)",
    "#func13:CQuarnSrchSelSw(_val23, _val24, 0, &_val18)",
    "#val19:_val13 - (_val18 * (_val10 - _val3))",
};
// Same end points as the linear form, but rising with the square of the distance from 1: with
// 100/40, velocity 50 gives 1 + 39 / 9801 * 2401, about 10.6.
const std::vector<std::string> kCurveQuadratic = {
    "#func12:CQuarnSrchValCmp(_val10, _val6, 0, &_val23)",
    "#val24:(_val13 - _val6) / ((_val10 - _val6) * (_val10 - _val6))",
    "#func13:CQuarnSrchSelSw(_val23, _val24, 0, &_val18)",
    "#val19:_val8 + (_val18 * (_val3 - _val6) * (_val3 - _val6))",
};
// _val15 is 1 just for velocities below the break point, so the break point itself takes the upper
// form. The fraction is dropped before the result is limited to 1..127.
const std::vector<std::string> kCurveTail = {
    "#func8:CQuarnSrchSelSw(_val15, _val17, _val19, &_val20)",
    "#func9:CQuarnSrchInt(_val20, &_val21)",
    "#val4:(_val21 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8",
    "#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)",
    "#out1:_val5",
};

// Keeps the order of the parts, which matters because the tests compare whole statement lists,
// position by position.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Set 451 depends on the slots only for whether it is written at all; its velocity bounds are the
// same for any slot in use.
TEST(RuleSmithDataAnalysisLumoText, VelocityLayersAreWrittenWhileSomeSlotIsInUse)
{
    CRuleSmithParamSet set;
    UseSlots(set.Lumo(), {{9, 1, 127}});
    const Written w = Generate(set, 451);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.lines, kEvaLumo);
    EXPECT_EQ(w.name, "evaLumo");

    // No slot in use: nothing written, the text of before kept.
    ASSERT_EQ(Generate(set, 30).result, 0);
    // Set 30 was generated just before, so its number and text show that the refused call left the
    // earlier result untouched.
    UseSlots(set.Lumo(), {});
    const Written none = Generate(set, 451);
    EXPECT_EQ(none.result, 1);
    EXPECT_EQ(none.no, 30);
    EXPECT_EQ(Statements(none.text)[0], "#set:30");

    // Without an owner the set is written all the same.
    CRuleSmithDataAnalysis lone;
    EXPECT_EQ(lone.GenerateSet(451), 0);
    EXPECT_EQ(Statements(*lone.GetRuleText()), kEvaLumo);
}

// A chosen kind with no slot moves to the nearest lower kind in use, and upward only if there is
// none: with kinds 6 and 9 in use, 8 becomes 6 although 9 is closer, and 3 also becomes 6. The
// expected _val3 is the layer code of the kind reached, such as 4 for kind 9.
TEST(RuleSmithDataAnalysisLumoText, TheLayerChosenByHandMovesOntoALayerTheVoiceHas)
{
    struct Case {
        const char* name;
        int flag;
        int execVal;
        std::initializer_list<Slot> slots;
        const char* val2;
        const char* val3;
    };
    const Case cases[] = {
        {"kind in use", 1, 9, {{6, 1, 127}, {9, 1, 127}}, "#val2:1", "#val3:4"},
        {"downward to dead", 1, 8, {{6, 1, 127}, {9, 1, 127}}, "#val2:1", "#val3:1"},
        {"upward when none lower", 1, 3, {{6, 1, 127}, {9, 1, 127}}, "#val2:1", "#val3:1"},
        {"switched off", 0, 9, {{6, 1, 127}, {9, 1, 127}}, "#val2:0", "#val3:4"},
        {"strings legato", 1, 16, {{16, 1, 127}}, "#val2:1", "#val3:10"},
        {"a vocal syllable has no code", 1, 44, {{44, 1, 127}}, "#val2:1", "#val3:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.Lumo().SetExecFlag(c.flag);
        set.Lumo().SetExecVal(static_cast<BYTE>(c.execVal));
        UseSlots(set.Lumo(), c.slots);
        const Written w = Generate(set, 445);
        EXPECT_EQ(w.result, 0);
        // The switched-off case still expects code 4 in _val3; it has no effect there, since _val2
        // is 0.
        EXPECT_EQ(w.lines, Join({kExecLumoHead, {c.val2, c.val3}, kExecLumoTail}));
        EXPECT_EQ(set.Lumo().GetExecVal(), c.execVal) << "the table keeps the choice";
    }

    // The switch is on here, so it is the lack of slots alone that stops the set.
    CRuleSmithParamSet empty;
    empty.Lumo().SetExecFlag(1);
    UseSlots(empty.Lumo(), {});
    EXPECT_EQ(Generate(empty, 445).result, 1);

    // With no owner both values are 0, so the written set leaves the layer codes of the notes as
    // they are.
    CRuleSmithDataAnalysis lone;
    EXPECT_EQ(lone.GenerateSet(445), 0);
    EXPECT_EQ(Statements(*lone.GetRuleText()), Join({kExecLumoHead, {"#val2:0", "#val3:0"}, kExecLumoTail}));
}

// The second text check spells the Japanese characters as UTF-8 bytes, so it does not depend on
// how the compiler reads this source file, as the comparison with kCombiGate does.
TEST(RuleSmithDataAnalysisLumoText, TheJoinGateKeepsItsDebugTextByteForByte)
{
    CRuleSmithParamSet set;
    const Written w = Generate(set, 294);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.lines, kCombiGate);
    EXPECT_EQ(w.name, "LumoCombiGate");
    // The debug text in UTF-8 bytes.
    EXPECT_NE(w.text.find("\"***\xE3\x81\x93\xE3\x81\x93\xE3\x81\xBE\xE3\x81\xA7LumoCombiGate_***\""),
              std::string::npos);
}

TEST(RuleSmithDataAnalysisLumoText, TheVelocityCurveHasALinearOrAQuadraticLowerPart)
{
    struct Case {
        BOOL linear;
        signed char in;
        signed char out;
        // A reference is enough, as the lists are constants that outlive the table.
        const std::vector<std::string>& lower;
    };
    const Case cases[] = {
        {1, 100, 40, kCurveLinear},
        {0, 100, 40, kCurveQuadratic},
        {1, -5, 127, kCurveLinear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.in) << "/" << int(c.out) << (c.linear ? " linear" : " quadratic"));
        CRuleSmithParamSet set;
        set.m_iVoiceKind = 2;
        set.Lumo().m_cVeloCrvBrkIn = c.in;
        set.Lumo().m_cVeloCrvBrkOut = c.out;
        set.Lumo().m_bVeloCrvLinear = c.linear;
        // The last argument asks for subroutine 24; there is also a set with that number.
        const Written w = Generate(set, 24, true);
        EXPECT_EQ(w.result, 0);
        std::vector<std::string> head = kCurveHead;
        // Positions 7 and 8 are the %d lines of kCurveHead, so inserting a statement before them
        // means changing these indexes. The break point is written as it stands, even when it is
        // negative.
        head[7] = "#val10:" + std::to_string(c.in);
        head[8] = "#val11:" + std::to_string(c.out);
        EXPECT_EQ(w.lines, Join({head, c.lower, kCurveTail}));
    }
}

// Voice kinds other than 2 still succeed and take the number and name of the subroutine, but the
// text is just two line breaks. Without an owner the call returns 1 with that same text.
TEST(RuleSmithDataAnalysisLumoText, TheVelocityCurveIsEmptyForOtherVoices)
{
    for (int voiceKind : {0, 1, 3}) {
        SCOPED_TRACE(voiceKind);
        CRuleSmithParamSet set;
        set.m_iVoiceKind = voiceKind;
        const Written w = Generate(set, 24, true);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.text, "\n\n");
        EXPECT_EQ(w.no, 24);
        EXPECT_EQ(w.name, "SubLumoVeloCurve");
    }
    CRuleSmithDataAnalysis lone;
    EXPECT_EQ(lone.MakeSubLumoVeloCurve(), 1);
    EXPECT_EQ(*lone.GetRuleText(), "\n\n");
}

} // namespace
