// The Detail pages and parameter blocks of the Lumo tap, slap, mute and
// harmonics sets and of the Lumo bass family, which the edit dialogs reach
// through their set numbers. The pages are filled by the editor's own
// defaults; nothing goes back to them.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/stroke/RuleSmithStrokePrmBlock.h"

using stroke_prm::BlockPass;
using stroke_prm::Exp;
using stroke_prm::Srch;
using stroke_prm::Whole;

namespace {

// The Lumo bass page numbers its slots from 1: the twenty Exp rows, then
// the ten Search rows.
double Slot(const CRuleSmithEditPage* page, int slot)
{
    const int rows = CRuleSmithEditPage::kExpRows;
    return slot <= rows ? Exp(page, slot - 1) : Srch(page, slot - rows - 1);
}

// Two of the bass switches keep only the low byte of the row, as a signed
// char, so 255 reads as -1 (on) and 256 as 0 (off).
BOOL LowByte(double value) { return static_cast<signed char>(SaturateToInt32(value)); }

int LumoTap2_4Block(CRuleSmithDataStroke& g, BlockPass pass)
{
    return pass.Bool(g.m_bLumoTap24)
        .ULong(g.m_ulLumoTap24Dur)
        .Char(g.m_cLumoTap24Key)
        .Double(g.m_dLumoTap24VeloMul)
        .Bool(g.m_bLumoTap24ExvCc)
        .Double(g.m_dLumoTap24VeloMin)
        .ULong(g.m_ulLumoTap24ExcArea)
        .Result();
}

// The slap, distortion-mute and mute sections: a switch, a length share, a
// velocity or key, and a base note value, in that order.
struct DurFields {
    BOOL CRuleSmithDataStroke::*on;
    double CRuleSmithDataStroke::*len;
    signed char CRuleSmithDataStroke::*value;
    ULONG CRuleSmithDataStroke::*grpTime;
};
using S = CRuleSmithDataStroke;
constexpr DurFields kSlapClean = {&S::m_bLumoSlapClean, &S::m_dLumoSlapCleanLen, &S::m_cLumoSlapCleanVelo,
                                  &S::m_ulLumoSlapCleanGrpTime};
constexpr DurFields kDistMute = {&S::m_bLumoDistMuteByDur, &S::m_dLumoDistMuteLen, &S::m_cLumoDistMuteKey,
                                 &S::m_ulLumoDistMuteGrpTime};
constexpr DurFields kMuteDur = {&S::m_bLumoMuteDur, &S::m_dLumoMuteDurLen, &S::m_cLumoMuteDurVelo,
                                &S::m_ulLumoMuteDurGrpTime};

int DurBlock(S& g, const DurFields& f, BlockPass pass)
{
    return pass.Bool(g.*f.on).Double(g.*f.len).Char(g.*f.value).ULong(g.*f.grpTime).Result();
}

void DurPage(S& g, const DurFields& f, const CRuleSmithEditPage* page)
{
    if (!page)
        return;
    g.*f.on = page->m_iTitleFlag;
    g.*f.len = Exp(page, 0);
    Whole(g.*f.value, Exp(page, 1));
    Whole(g.*f.grpTime, Exp(page, 2));
}

int LumoHarmoByDurBlock(CRuleSmithDataStroke& g, BlockPass pass)
{
    return pass.Bool(g.m_bLumoHarmoDur)
        .Double(g.m_dLumoHarmoDurLen)
        .Double(g.m_dLumoHarmoDurVeloMul)
        .Char(g.m_cLumoHarmoDurWave)
        .Result();
}

int LumoBassBlock(CRuleSmithDataStroke& g, BlockPass pass)
{
    return pass.Bool(g.m_bLumoBass)
        .Double(g.m_dLumoBassSwingRatio)
        .Double(g.m_dLumoBassStopRatio)
        .ULong(g.m_ulLumoBassMaxMuteLen)
        .Bool(g.m_bLumoBassPullSw)
        .Bool(g.m_bLumoBassSlapSw)
        .Char(g.m_cLumoSlapDeadVelo)
        .Char(g.m_cLumoFngrDeadVeloFng)
        .Char(g.m_cLumoFngrDeadVeloOpn)
        .Bool(g.m_bLumoJumpDeadSw)
        .Char(g.m_cLumoFngrDumpVelo)
        .Char(g.m_cLumoJumpKeyCond)
        .Char(g.m_cLumoSlapDeadKey)
        .Bool(g.m_bLumoSlapDeadKey)
        .Double(g.m_dLumoBassSwingPairDiv)
        .Result();
}

} // namespace

// Each section's page: the title switch, then the members in block order on
// the Exp rows from the first.
void CRuleSmithDataStroke::PageToPrmLumoTap2_4(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    m_bLumoTap24 = page->m_iTitleFlag;
    Whole(m_ulLumoTap24Dur, Exp(page, 0));
    Whole(m_cLumoTap24Key, Exp(page, 1));
    m_dLumoTap24VeloMul = Exp(page, 2);
    Whole(m_bLumoTap24ExvCc, Exp(page, 3));
    m_dLumoTap24VeloMin = Exp(page, 4);
    Whole(m_ulLumoTap24ExcArea, Exp(page, 5));
}

void CRuleSmithDataStroke::PageToPrmLumoSlapClean(CRuleSmithEditPage* page, int) { DurPage(*this, kSlapClean, page); }
void CRuleSmithDataStroke::PageToPrmLumoDistMuteByDur(CRuleSmithEditPage* page, int)
{
    DurPage(*this, kDistMute, page);
}
void CRuleSmithDataStroke::PageToPrmLumoMuteByDur(CRuleSmithEditPage* page, int) { DurPage(*this, kMuteDur, page); }

// The harmonics page also carries the Common gap factor, on the first
// Search row.
void CRuleSmithDataStroke::PageToPrmLumoHarmoByDur(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    m_bLumoHarmoDur = page->m_iTitleFlag;
    m_dLumoHarmoDurLen = Exp(page, 0);
    m_dLumoHarmoDurVeloMul = Exp(page, 1);
    Whole(m_cLumoHarmoDurWave, Exp(page, 2));
    if (m_pCommon)
        m_pCommon->m_dCommonMulGap = Srch(page, 0);
}

void CRuleSmithDataStroke::PageToPrmLumoBass(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    m_bLumoBass = page->m_iTitleFlag;
    Whole(m_bLumoBassPullSw, Slot(page, 1));
    Whole(m_bLumoBassSlapSw, Slot(page, 2));
    Whole(m_cLumoSlapDeadVelo, Slot(page, 3));
    Whole(m_cLumoFngrDeadVeloFng, Slot(page, 4));
    Whole(m_cLumoFngrDeadVeloOpn, Slot(page, 5));
    m_bLumoJumpDeadSw = LowByte(Slot(page, 7));
    Whole(m_cLumoFngrDumpVelo, Slot(page, 8));
    m_bLumoSlapDeadKey = LowByte(Slot(page, 11));
    Whole(m_cLumoSlapDeadKey, Slot(page, 12));
    m_dLumoBassSwingRatio = Slot(page, 21);
    m_dLumoBassStopRatio = Slot(page, 22);
    Whole(m_ulLumoBassMaxMuteLen, Slot(page, 23));
    m_dLumoBassSwingPairDiv = Slot(page, 24);
    Whole(m_cLumoJumpKeyCond, Slot(page, 25));
}

void CRuleSmithDataStroke::PrmToPageLumoTap2_4(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageLumoSlapClean(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageLumoDistMuteByDur(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageLumoMuteByDur(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageLumoHarmoByDur(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageLumoBass(CRuleSmithEditPage*) {}

int CRuleSmithDataStroke::PutPrmBlockLumoTap2_4(int len, BYTE** block)
{
    return LumoTap2_4Block(*this, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockLumoTap2_4(int len, const BYTE* block)
{
    return LumoTap2_4Block(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockLumoSlapClean(int len, BYTE** block)
{
    return DurBlock(*this, kSlapClean, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockLumoSlapClean(int len, const BYTE* block)
{
    return DurBlock(*this, kSlapClean, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockLumoDistMuteByDur(int len, BYTE** block)
{
    return DurBlock(*this, kDistMute, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockLumoDistMuteByDur(int len, const BYTE* block)
{
    return DurBlock(*this, kDistMute, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockLumoMuteByDur(int len, BYTE** block)
{
    return DurBlock(*this, kMuteDur, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockLumoMuteByDur(int len, const BYTE* block)
{
    return DurBlock(*this, kMuteDur, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockLumoHarmoByDur(int len, BYTE** block)
{
    return LumoHarmoByDurBlock(*this, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockLumoHarmoByDur(int len, const BYTE* block)
{
    return LumoHarmoByDurBlock(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockLumoBass(int len, BYTE** block)
{
    return LumoBassBlock(*this, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockLumoBass(int len, const BYTE* block)
{
    return LumoBassBlock(*this, BlockPass::Reader(len, block));
}
