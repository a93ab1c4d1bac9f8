// The data side of the hammer-on rule items: defaults, copies, the stored
// layouts and the parameter page and block of the editing path.

#include "rulegen/groups/hammering/HamRule.h"

#include "platform/Archive.h"
#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/framework/RuleTextFormat.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleTextNotice.h"

#include <cstdarg>

// --- Text ----------------------------------------------------------------------------

void CHamText::Put(std::string_view line)
{
    // The line is appended as it stands, so a percent sign needs no doubling here, unlike in PutF.
    m_text += line;
    m_text += '\n';
}

void CHamText::PutF(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    RuleTextAppendV(m_text, fmt, args);
    va_end(args);
    m_text += '\n';
}

// --- Common part ---------------------------------------------------------------------

void CHamRule::Serialize(Archive& ar)
{
    // The item kinds replace this through CHamRuleOf; it applies to a bare CHamRule, whose
    // SerializeV1 reads nothing.
    if (ar.IsLoading())
        SerializeV1(ar);
}

int CHamRule::Variant() const
{
    switch (m_iMode) {
    case 1:
        return 1;
    case 2: {
        // The owner is the rule-parameter set, the only owner there is.
        auto* owner = static_cast<CRuleSmithParamSet*>(m_pOwner);
        // The owner is tested before its layer table is asked, so an item that is not yet in a
        // parameter set can still be queried.
        return owner && owner->Lumo().IsHammer() ? 2 : 0;
    }
    default:
        return 0;
    }
}

// Replaces whatever the string held, so it has to come before any other line of the set. The
// pointer must not be null.
void CHamRule::Begin(std::string* text, const char* name, int dir, const char* comment) const
{
    *text = "\n\n";
    // The writer only refers to the caller's string. It may go out of scope here, and the caller
    // continues with a writer of its own on the same string.
    CHamText w(*text);
    w.PutF("#set:%d", m_iSetNo);
    w.PutF("; %s", comment);
    w.PutF("#name:%s", name);
    w.PutF("#dir:%d", dir);
}

// The caller picks the function, event, value and expression numbers; they must be free in the
// set, or they would overwrite its own registers.
void CHamRule::PutDebug(CHamText& w, int func, int evnt, int foundVal, int notVal, int exp) const
{
    w.Put("; the last note the set takes carries a marker for the expression listing");
    w.PutF("#func%d:CQuarnSrchProbWrkNext2( %d, _thisEvnt, &_evnt%d, &_val%d)", func, m_iSetNo, evnt, foundVal);
    // Inverts the search result into the switch of the expression: with a further note found, 1
    // becomes 0 and no marker is written; with none, 0 becomes 1.
    w.PutF("#val%d:1 - _val%d", notVal, foundVal);
    w.PutF("#exp%d:_val%d:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***last %s***\", %d)", exp, notVal,
           m_strName.c_str(), m_iSetNo);
}

double CHamRule::Num(double value, const char* name) { return FiniteRuleValue(value, name, "CHamRule"); }

// Reads m_pCommon without a test, so a caller must have made sure that there is a Common group.
double CHamRule::CommonMulIntvl() const { return Num(m_pCommon->m_dCommonMulIntvl, "m_dCommonMulIntvl"); }

// --- Set 12 --------------------------------------------------------------------------

void CHamGeneral::Init()
{
    // The base comes first, so that the values below stand whatever it sets. The constructor runs
    // this too, which makes these the values of a new item.
    CHamRule::Init();
    m_iSetNo = 12;
    m_bOn = 1;
    m_dPro = 100.0;
    // The limit is exclusive: 4 allows steps of up to 3 semitones.
    m_sKey = 4;
    m_dDiv = 0.8;
    m_bProhibitOnBeat = 0;
}

void CHamGeneral::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    page->SetSrchNum(0, m_dPro, 100, 0, 1, "Probability");
    page->SetSrchNum(1, m_sKey, 24, 1, 1, "KeyRange");
    page->SetSrchNum(2, m_dDiv, 1000, 0, 0.01, "Interval");
    // These three values belong to the Common group, not to the item, so an edit here reaches
    // every item sharing that group. Without the group, slots 3 to 5 are left unset.
    if (m_pCommon) {
        page->SetSrchNum(3, m_pCommon->m_dCommonMulIntvl, 1000, 0, 0.01, "MulIntvl");
        page->SetSrchNum(4, m_pCommon->m_dCommonMulNFast, 1000, 0, 0.01, "MulNFast");
        page->SetSrchNum(5, m_pCommon->m_dCommonMulGap, 1000, 0, 0.01, "MulGap");
    }
    // The cast keeps the low 8 bits of the BOOL, so the flag should be 0 or 1; 256 would show as
    // off.
    page->SetExpOnOff(0, static_cast<BYTE>(m_bProhibitOnBeat), "ProhibitOnBeat");
}

// Reads the slots by the numbers PrmToPage gave them, so the two must change together. The on flag
// is not on the page and keeps its value.
void CHamGeneral::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    m_dPro = page->m_srch[0].value;
    // The page holds doubles, and converting one outside the integer range is undefined in C++, so
    // it is saturated first. The short is meant for small key ranges.
    m_sKey = static_cast<short>(SaturateToInt32(page->m_srch[1].value));
    m_dDiv = page->m_srch[2].value;
    // The same test as in PrmToPage, so slots that were not filled are not read back.
    if (m_pCommon) {
        m_pCommon->m_dCommonMulIntvl = page->m_srch[3].value;
        m_pCommon->m_dCommonMulNFast = page->m_srch[4].value;
        m_pCommon->m_dCommonMulGap = page->m_srch[5].value;
    }
    m_bProhibitOnBeat = SaturateToInt32(page->m_exp[0].value);
}

// --- Set 17 --------------------------------------------------------------------------

void CHamOnTril::Init()
{
    CHamRule::Init();
    m_iSetNo = 17;
    m_bOn = 1;
    m_sKey = 4;
    m_dDiv = 0.51;
}

void CHamOnTril::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    // Without a probability, the key range moves up to slot 0 here, where CHamGeneral has it in
    // slot 1.
    page->SetSrchNum(0, m_sKey, 24, 1, 1, "KeyRange");
    page->SetSrchNum(1, m_dDiv, 1000, 0, 0.01, "Movement");
    if (m_pCommon)
        page->SetSrchNum(2, m_pCommon->m_dCommonMulIntvl, 1000, 0, 0.01, "MulIntvl");
}

void CHamOnTril::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    m_sKey = static_cast<short>(SaturateToInt32(page->m_srch[0].value));
    m_dDiv = page->m_srch[1].value;
    if (m_pCommon)
        m_pCommon->m_dCommonMulIntvl = page->m_srch[2].value;
}

// --- Set 18 --------------------------------------------------------------------------

void CHamOffTril::Init()
{
    CHamRule::Init();
    m_iSetNo = 18;
    // Off by default, unlike the other trill set, number 17.
    m_bOn = 0;
    m_dDiv = 0.51;
}

// --- Set 33 --------------------------------------------------------------------------

void CHamCroma::Init()
{
    CHamRule::Init();
    m_iSetNo = 33;
    m_bOn = 1;
    // Editing this changes what is stored and shown, not the steps of the set.
    m_sKey = 3;
    m_dDiv = 0.51;
    m_bProhibitOnBeat = 0;
}

void CHamCroma::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    page->SetSrchNum(0, m_sKey, 24, 1, 1, "KeyRange");
    page->SetSrchNum(1, m_dDiv, 1000, 0, 0.01, "Movement");
    if (m_pCommon)
        page->SetSrchNum(2, m_pCommon->m_dCommonMulIntvl, 1000, 0, 0.01, "MulIntvl");
    // The expression slots are numbered apart from the search slots, so this is slot 0 again.
    page->SetExpOnOff(0, static_cast<BYTE>(m_bProhibitOnBeat), "ProhibitOnBeat");
}

void CHamCroma::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    m_sKey = static_cast<short>(SaturateToInt32(page->m_srch[0].value));
    m_dDiv = page->m_srch[1].value;
    // Writes to the same shared multiple as the pages of sets 12 and 17.
    if (m_pCommon)
        m_pCommon->m_dCommonMulIntvl = page->m_srch[2].value;
    m_bProhibitOnBeat = SaturateToInt32(page->m_exp[0].value);
}

// --- Set 53 --------------------------------------------------------------------------

void CDoubleHam::Init()
{
    CHamRule::Init();
    m_iSetNo = 53;
    m_bOn = 1;
    m_sKey = 3;
}

void CDoubleHam::PrmToPage(CRuleSmithEditPage* page)
{
    // No Common value appears on this page, so the page pointer is the only thing to test.
    if (page)
        page->SetSrchNum(0, m_sKey, 24, 1, 1, "KeyRange");
}

void CDoubleHam::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (page)
        m_sKey = static_cast<short>(SaturateToInt32(page->m_srch[0].value));
}

// --- Set 442 -------------------------------------------------------------------------

void CExecHam::Init()
{
    CHamRule::Init();
    m_iSetNo = 442;
    m_bOn = 0;
    // Sets m_iVal of the base, which StoredFields lists as the second stored field. It is separate
    // from m_bOn: the set can be on while the execution switch is off.
    SetExec(0);
}

void CExecHam::PrmToPage(CRuleSmithEditPage* page)
{
    // Slot 19 must match the one PageToPrm reads. The page shows the execution switch alone, not
    // the on flag.
    if (page)
        page->SetExpOnOff(19, static_cast<BYTE>(GetExec()), "Exec");
}

void CExecHam::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (page)
        SetExec(SaturateToInt32(page->m_exp[19].value));
}
