// The Detail pages and parameter blocks of the phrase thinning (set 281),
// the let-ring stretch (265), the bass line (173, whose block also holds
// set 174's limit) and the chord thinning (280). The thinning and stretch
// pages also edit Common members, so without a Common group they change
// nothing.

#include "rulegen/groups/stroke/RuleSmithStrokePrmBlock.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using G = CRuleSmithDataStroke;
using stroke_prm::BlockPass;
using stroke_prm::Exp;
using stroke_prm::Srch;
using stroke_prm::Whole;

// Writer and Reader run through this one list, so its order is the layout of the block: moving or
// inserting a field shifts the ones after it for blocks already stored. The Common members set on
// the page are not part of it.
int PhraseMabikiFields(G& g, BlockPass pass)
{
    return pass.Bool(g.m_bPhraseMabiki)
        .Bool(g.m_bPhraseMabikiDelNoteSw)
        .Bool(g.m_bPhraseMabikiLowstSw)
        .Bool(g.m_bPhraseMabikiLastChordSw)
        .ULong(g.m_ulPhraseMabikiRythmGen1)
        .ULong(g.m_ulPhraseMabikiRythmGen2)
        .ULong(g.m_ulPhraseMabikiRythmGen3)
        .ULong(g.m_ulPhraseMabikiRythmGen4)
        .ULong(g.m_ulPhraseMabikiRythmGen5)
        .ULong(g.m_ulPhraseMabikiRythmGen6)
        .Double(g.m_dPhraseMabikiDiv)
        .Char(g.m_cPhraseMabikiStart)
        .Char(g.m_cPhraseMabikiEnd)
        .Result();
}

int PhraseStretchFields(G& g, BlockPass pass)
{
    return pass.Bool(g.m_bPhraseStretchGen).Char(g.m_cPhraseStretchGenHiGen).ULong(g.m_ulPhraseStretchGenMaxDur).Result();
}

int BaseLineFields(G& g, BlockPass pass)
{
    return pass.Bool(g.m_bBaseLine).Char(g.m_cBaseLineGen).Double(g.m_dBaseLinePhs).Result();
}

// The order differs from that of the page, where the four velocities come first; here they
// alternate with the durations. The two orders are independent, and this one fixes the block.
int CutMabikiFields(G& g, BlockPass pass)
{
    return pass.Bool(g.m_bCutMabiki)
        .Double(g.m_dCutMabikiVelo1)
        .Double(g.m_dCutMabikiVelo2)
        .Double(g.m_dCutMabikiDur)
        .Double(g.m_dCutMabikiVelo3)
        .Double(g.m_dCutMabikiDur2)
        .Double(g.m_dCutMabikiVelo4)
        .Double(g.m_dCutMabikiRel)
        .Result();
}

} // namespace

// Search row 3 holds the thinning unit in ticks; it becomes a share of the
// Common group time, which a time of 0 cannot take.
void CRuleSmithDataStroke::PageToPrmPhraseMabiki(CRuleSmithEditPage* page)
{
    // The check comes before the first assignment, so without a Common group even the title flag
    // keeps its old value.
    if (!page || !m_pCommon)
        return;
    m_bPhraseMabiki = page->m_iTitleFlag;
    m_pCommon->m_dCommonDivBeat = Srch(page, 1);
    m_pCommon->m_dCommonMulRest = Srch(page, 2);
    // With 240 ticks on the page and a group time of 960 the share is 0.25, and MakePhraseMabiki
    // multiplies it back to 240. Because the share is kept and not the ticks, a group time changed
    // later to 1920 gives a unit of 480. With a group time of 0 the earlier share stays.
    if (m_pCommon->m_ulCommonGrpTime != 0)
        m_dPhraseMabikiDiv = Srch(page, 3) / static_cast<double>(m_pCommon->m_ulCommonGrpTime);
    Whole(m_bPhraseMabikiDelNoteSw, Exp(page, 1));
    Whole(m_bPhraseMabikiLowstSw, Exp(page, 2));
    Whole(m_bPhraseMabikiLastChordSw, Exp(page, 3));
    // Expression rows 11 to 16 hold the patterns of strings 0 to 5, and row 17 is not read. A set
    // bit means the string is struck at that position.
    for (signed char s = 0; s < 6; ++s) {
        ULONG word = 0;
        Whole(word, Exp(page, 11 + s));
        SetPhraseMabikiRythmGen(s, word);
    }
    Whole(m_cPhraseMabikiStart, Exp(page, 18));
    Whole(m_cPhraseMabikiEnd, Exp(page, 19));
}

void CRuleSmithDataStroke::PageToPrmPhraseStretchGen(CRuleSmithEditPage* page)
{
    if (!page || !m_pCommon)
        return;
    m_bPhraseStretchGen = page->m_iTitleFlag;
    Whole(m_cPhraseStretchGenHiGen, Exp(page, 1));
    Whole(m_ulPhraseStretchGenMaxDur, Exp(page, 2));
    // Writes into the Common group and not into this object, so the gap is missing from the
    // stretch block.
    m_pCommon->m_dCommonCnstGap = Exp(page, 3);
}

void CRuleSmithDataStroke::PageToPrmEvaBaseGen(CRuleSmithEditPage* page)
{
    // Only the page is needed here, as no Common member is touched.
    if (!page)
        return;
    m_bBaseLine = page->m_iTitleFlag;
    Whole(m_cBaseLineGen, Srch(page, 0));
    m_dBaseLinePhs = Srch(page, 1);
}

void CRuleSmithDataStroke::PageToPrmCutMabiki(CRuleSmithEditPage* page, int recompute)
{
    if (!page)
        return;
    m_bCutMabiki = page->m_iTitleFlag;
    m_dCutMabikiVelo1 = Srch(page, 0);
    m_dCutMabikiVelo2 = Srch(page, 1);
    m_dCutMabikiVelo3 = Srch(page, 2);
    m_dCutMabikiVelo4 = Srch(page, 3);
    // Row 4 is skipped, and rows 5 to 7 are not in the order of the block: the second duration
    // comes last, after m_dCutMabikiRel.
    m_dCutMabikiDur = Srch(page, 5);
    m_dCutMabikiRel = Srch(page, 6);
    m_dCutMabikiDur2 = Srch(page, 7);
    // Called after the last assignment, so that anything it takes from these members is the page's
    // new value. It runs on each accepted page, while ResetQedPrm depends on recompute.
    CalcQedPrm();
    if (recompute)
        ResetQedPrm();
}

// The pages are filled by the editor's own defaults; nothing comes back.
void CRuleSmithDataStroke::PrmToPagePhraseMabiki(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPagePhraseStretchGen(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageEvaBaseGen(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageCutMabiki(CRuleSmithEditPage*) {}

int CRuleSmithDataStroke::PutPrmBlockPhraseMabiki(int len, BYTE** block)
{
    return PhraseMabikiFields(*this, BlockPass::Writer(len, block));
}
// Reading overwrites the members through the same field list, which is why the list takes the
// object by non-const reference even for writing.
int CRuleSmithDataStroke::GetPrmBlockPhraseMabiki(int len, const BYTE* block)
{
    return PhraseMabikiFields(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockPhraseStretchGen(int len, BYTE** block)
{
    return PhraseStretchFields(*this, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockPhraseStretchGen(int len, const BYTE* block)
{
    return PhraseStretchFields(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockEvaBaseGen(int len, BYTE** block)
{
    return BaseLineFields(*this, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockEvaBaseGen(int len, const BYTE* block)
{
    return BaseLineFields(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockCutMabiki(int len, BYTE** block)
{
    return CutMabikiFields(*this, BlockPass::Writer(len, block));
}
// Fills the members only; CalcQedPrm and ResetQedPrm are called on the page path and not from
// here.
int CRuleSmithDataStroke::GetPrmBlockCutMabiki(int len, const BYTE* block)
{
    return CutMabikiFields(*this, BlockPass::Reader(len, block));
}
