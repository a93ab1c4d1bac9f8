// A copy of a compiled rule refers to its own data throughout: the rule
// cache hands copies to later channels, and a reference left to the
// source's data would read a rule that has gone.

#include "SearchFixture.h"

#include "engine/rules/QuarnRulSub.h"
#include "engine/rules/QuarnSrchSubRoutine.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace search_test;

namespace copy_test {
namespace {

// Every datum the elements, relations, parameters and calls of a rule's sets
// and subroutines refer to, by kind and number, and whether it is a datum of
// the set the reference lies in.
std::string References(const CQuarnRul& rul)
{
    std::ostringstream out;
    const CQuarnRulSet* owner = nullptr;
    const auto datum = [&](const CQuarnRulData* d) {
        if (!d) {
            out << " -";
            return;
        }
        out << " " << d->GetClassNameA() << d->GetDataNo() << (d->GetRulSet() == owner ? "" : "(foreign)");
    };
    std::function<void(const CQuarnRulElmList&)> list = [&](const CQuarnRulElmList& elms) {
        for (const auto& e : elms) {
            datum(e ? e->GetRulData() : nullptr);
            if (e && e->GetRulElmList()) {
                out << " (";
                list(*e->GetRulElmList());
                out << " )";
            }
        }
    };
    const auto set = [&](const CQuarnRulSet& s) {
        owner = &s;
        out << s.GetClassNameA() << " " << s.GetSetNo() << "\n prob";
        list(s.GetDataVal()->GetRulElmList());
        out << "\n searched";
        list(s.GetDataSrchd()->GetRulElmList());
        for (UINT k = 0; k < 20; ++k) {
            if (const CQuarnRulDataVal* v = s.GetDataVal(k)) {
                out << "\n val" << k;
                list(v->GetRulElmList());
            }
            if (const CQuarnRulDataEvnt* ev = s.GetDataEvnt(k)) {
                out << "\n evnt" << k;
                datum(ev->GetDataEvnt());
            }
        }
        for (const CQuarnSrchEvnt* f : s.GetSrchEvntList()) {
            out << "\n " << f->GetClassNameA();
            if (const auto* call = dynamic_cast<const CQuarnSrchSubRoutine*>(f)) {
                list(call->GetRulElmInList());
                list(call->GetRulElmOutList());
                out << " if";
                datum(call->GetCondition());
                continue;
            }
            std::vector<const CQuarnRulElm*> elms;
            f->GetRulElmList(elms);
            for (const CQuarnRulElm* e : elms)
                datum(e ? e->GetRulData() : nullptr);
        }
        for (const CQuarnRulExpEvnt* call : s.GetRulExpEvntList()) {
            out << "\n exp";
            list(call->GetRulElmList());
            out << " if";
            datum(call->GetRulDataVal());
        }
        out << "\n";
    };
    for (const auto& sub : rul.GetRulSubList()) {
        set(*sub);
        for (UINT k = 0; k < 20; ++k) {
            if (const CQuarnRulDataIn* in = sub->GetDataIn(k)) {
                out << " in" << k;
                datum(in->GetData());
            }
            if (const CQuarnRulDataOut* o = sub->GetDataOut(k)) {
                out << " out" << k;
                datum(o->GetData());
            }
        }
        out << "\n";
    }
    for (const auto& s : rul.GetRulSetList())
        set(*s);
    return out.str();
}

} // namespace
} // namespace copy_test

// A copy refers to its own data wherever its source referred to the
// source's: in formulas and their groups, relations, every kind of operand,
// subroutine parameters, calls with their conditions and expression calls
// with theirs.
TEST(RuleCopy, EveryDatumACopyRefersToIsItsOwn)
{
    const std::string text =
        "#init:\n#procNest:1\n#sub:1\n#in1:_val3\n#in2:_evnt1\n#val4:(_val3*2)+_evnt1.Key\n#out1:_val4\n"
        "#sub:2\n#in1:_vary1\n#out1:_vary1\n"
        "#set:1\n#evnt1:_thisEvnt.Pre\n#evnt2:_evnt1.Next\n#val2:1\n#val6:(_evnt2.Velo-(_val2*3))/2\n"
        "#searched:_evnt1\n"
        "#func1:CQuarnSrchLim(_evnt1.Key,0,61,&_val5)\n#func2:CQuarnSrchCopy(_val6,&_val7)\n"
        "#func3:CQuarnSrchClrAllArrayEvnt()\n#func4:CQuarnSrchPutArrayEvntChord(_thisEvnt,0,&_val8)\n"
        "#func5:CQuarnSrchGetArrayEvntAry(&_ary1,&_val9)\n#sub1:_val2(_val5,_thisEvnt,&_val1)\n"
        "#str1:1/2/0\n#func6:CQuarnSrchMeasToMeas(_str1,&_val10)\n"
        "#exp2:CQuarnExpOut(1,&_vary2)\n#sub2(_vary2,&_vary3)\n"
        "#prob:exv3:_val1/1000\n#exp1:nSrch:_val7:CQuarnExpNote(1{_evnt1},_val5)\n"
        "#set:2\n#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)\n#prob:_val1*0.5\n";
    SearchEngine eng;
    eng.LoadWork(Work("w1:1/1/0, Note, 64, 240\nw2:1/2/0, Note, 60, 240\n"));
    auto source = std::make_unique<CQuarnRul>(&eng.wrk, nullptr);
    source->SetExpRegistry(&eng.reg);
    CQuarnLoadMgr loader(&eng.wrk, source.get());
    ASSERT_EQ(loader.LoadRul(Lines(text)), 0);
    const std::string refs = copy_test::References(*source);
    ASSERT_EQ(refs.find("(foreign)"), std::string::npos) << refs;
    CQuarnRul copy(&eng.wrk, nullptr);
    copy.SetExpRegistry(&eng.reg);
    ASSERT_EQ(copy.CopyFrom(*source), 0);
    EXPECT_EQ(copy_test::References(copy), refs);
}
