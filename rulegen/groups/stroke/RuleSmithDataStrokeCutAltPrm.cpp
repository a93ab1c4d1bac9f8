// The group's routing of Detail pages and parameter blocks to the sets that
// have them, and the page and block of the strum section, which set 145
// stands for: the judgement, the performance and the quantising of the strum
// all keep their parameters here.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"

namespace {

using G = CRuleSmithDataStroke;

// Calls op on each field of the block in block order and stops at the first
// that answers 1. Every int of the section is a BOOL.
template <class Group, class Op>
int ForEachCutAltField(Group& g, Op op)
{
    // The chain runs from left to right and short-circuits, so the order of the members is the
    // layout of the block, and one list serves both the writer and the reader. A member moved,
    // added or dropped here shifts the fields behind it, and blocks stored before then read
    // differently. The member's type picks the overload of op, so a changed type can change the
    // layout too.
    return op(g.m_bCut1) || op(g.m_cCut1Mode) || op(g.m_sCut1DnSft) || op(g.m_dCut1DnStrk) || op(g.m_dCut1DnCrv) ||
           op(g.m_sCut1UpSft) || op(g.m_dCut1UpStrk) || op(g.m_dCut1UpCrv) || op(g.m_cCut1LowComb) ||
           op(g.m_cCut1LongSw) || op(g.m_dCut1LongGrp) || op(g.m_dCut1LongStrk) || op(g.m_dCut1Strech) ||
           op(g.m_cCut1TempoSw) || op(g.m_sCut1SDnVeloUndu) || op(g.m_sCut1SDnVeloHi) || op(g.m_sCut1SDnVeloOfst) ||
           op(g.m_sCut1SUpVeloUndu) || op(g.m_sCut1SUpVeloHi) || op(g.m_sCut1SUpVeloOfst) ||
           op(g.m_sCut1SDnVeloUndu2) || op(g.m_sCut1SDnVeloHi2) || op(g.m_sCut1SDnVeloOfst2) ||
           op(g.m_sCut1SUpVeloUndu2) || op(g.m_sCut1SUpVeloHi2) || op(g.m_sCut1SUpVeloOfst2) || op(g.m_dCut1Div2) ||
           op(g.m_cCut1TriplSw) || op(g.m_cCut1VeloModeSw) || op(g.m_dCut1AltTime) || op(g.m_sCut1RashVelo) ||
           op(g.m_dCut1RashSpeed) || op(g.m_bCut1DelNoteFlg) || op(g.m_dCut1SpeedVeloScl1) ||
           op(g.m_dCut1SpeedVeloScl2) || op(g.m_bCut1SpeedRnd) || op(g.m_bQtzCutAlt) || op(g.m_dQtzCutAltTime) ||
           op(g.m_bQedChkStrok) || op(g.m_dQedStrokSpeed) || op(g.m_dQedStrokStrength) || op(g.m_dQedStrokUndu) ||
           op(g.m_dQedStrokLong) || op(g.m_dQedStrokSpeedL)
        ? 1
        : 0;
}

// Op is handed over by value, but pos points to an int of the caller, so the copy works on the
// same offset and it carries from field to field.
struct BlockWriter {
    int* pos;
    int len;
    BYTE** block;
    int operator()(BOOL v) const { return G::PutPrmBool(pos, len, block, v); }
    int operator()(signed char v) const { return G::PutPrmChar(pos, len, block, v); }
    int operator()(short v) const { return G::PutPrmShort(pos, len, block, v); }
    int operator()(double v) const { return G::PutPrmDouble(pos, len, block, v); }
};

// The members come in by non-const reference, so an overload must match the member's exact type: a
// float or an unsigned char would not compile here, while the writer would quietly convert it.
struct BlockReader {
    int* pos;
    int len;
    const BYTE* block;
    int operator()(BOOL& v) const { return G::GetPrmBool(pos, len, block, &v); }
    int operator()(signed char& v) const { return G::GetPrmChar(pos, len, block, &v); }
    int operator()(short& v) const { return G::GetPrmShort(pos, len, block, &v); }
    int operator()(double& v) const { return G::GetPrmDouble(pos, len, block, &v); }
};

// A row's value into an integer member: cut toward zero and held to the int
// range, then narrowed as the member's width keeps it.
template <class T>
void Cut(T& member, double value)
{
    // The narrowing keeps the low bits and does not clamp: 200 lands in a signed char as -56, and
    // 40000 in a short as -25536. A row therefore has to stay within the range of its member.
    member = static_cast<T>(SaturateToInt32(value));
}

// Sets 94, 95 and 240 to 248 share the Lumo bass page and block.
bool IsLumoBassSet(int setNo) { return setNo == 94 || setNo == 95 || (setNo >= 240 && setNo <= 248); }

} // namespace

// The four routers of this group list the same set numbers. A new set needs its case in each of
// them, or its page could be edited while its values never reach the block. Recompute is passed on
// just to the sets whose page method takes it.
void CRuleSmithDataStroke::PageToPrm(int setNo, CRuleSmithEditPage* page, int recompute)
{
    // Eleven set numbers lead to one page, so the range is tested before the switch instead of
    // being spelled out as cases.
    if (IsLumoBassSet(setNo))
        return PageToPrmLumoBass(page, recompute);
    switch (setNo) {
    case 125: PageToPrm3NoteArp(page); break;
    case 133: PageToPrmCutMute1(page); break;
    case 136: PageToPrmCutMute2(page); break;
    case 138: PageToPrmCutMute3(page, recompute); break;
    case 144: PageToPrmCutMute4(page); break;
    case 145: PageToPrmEvaCutAlt1(page, recompute); break;
    case 153: PageToPrm4NoteArp(page); break;
    case 173: PageToPrmEvaBaseGen(page); break;
    case 233: PageToPrmCutMuteDead(page, recompute); break;
    case 234: PageToPrmCutMuteMute(page, recompute); break;
    case 235: PageToPrmCutMuteHarmo(page, recompute); break;
    case 236: PageToPrmCutMuteTap(page, recompute); break;
    case 237: PageToPrmLumoHarmoByDur(page, recompute); break;
    case 238: PageToPrmLumoMuteByDur(page, recompute); break;
    case 239: PageToPrmLumoTap2_4(page, recompute); break;
    case 258: PageToPrmLumoSlapClean(page, recompute); break;
    case 259: PageToPrmLumoDistMuteByDur(page, recompute); break;
    case 265: PageToPrmPhraseStretchGen(page); break;
    case 280: PageToPrmCutMabiki(page, recompute); break;
    case 281: PageToPrmPhraseMabiki(page); break;
    // A set without a page leaves all members as they are, and the caller gets no sign of it.
    default: break;
    }
}

// The opposite direction of PageToPrm, with no recompute flag, since the members are the source
// here. For set 145 the call does nothing.
void CRuleSmithDataStroke::PrmToPage(int setNo, CRuleSmithEditPage* page)
{
    if (IsLumoBassSet(setNo))
        return PrmToPageLumoBass(page);
    switch (setNo) {
    case 125: PrmToPage3NoteArp(page); break;
    case 133: PrmToPageCutMute1(page); break;
    case 136: PrmToPageCutMute2(page); break;
    case 138: PrmToPageCutMute3(page); break;
    case 144: PrmToPageCutMute4(page); break;
    case 145: PrmToPageEvaCutAlt1(page); break;
    case 153: PrmToPage4NoteArp(page); break;
    case 173: PrmToPageEvaBaseGen(page); break;
    case 233: PrmToPageCutMuteDead(page); break;
    case 234: PrmToPageCutMuteMute(page); break;
    case 235: PrmToPageCutMuteHarmo(page); break;
    case 236: PrmToPageCutMuteTap(page); break;
    case 237: PrmToPageLumoHarmoByDur(page); break;
    case 238: PrmToPageLumoMuteByDur(page); break;
    case 239: PrmToPageLumoTap2_4(page); break;
    case 258: PrmToPageLumoSlapClean(page); break;
    case 259: PrmToPageLumoDistMuteByDur(page); break;
    case 265: PrmToPagePhraseStretchGen(page); break;
    case 280: PrmToPageCutMabiki(page); break;
    case 281: PrmToPagePhraseMabiki(page); break;
    default: break;
    }
}

int CRuleSmithDataStroke::PutPrmBlock(int setNo, int len, BYTE** block)
{
    if (IsLumoBassSet(setNo))
        return PutPrmBlockLumoBass(len, block);
    switch (setNo) {
    case 125: return PutPrmBlock3NoteArp(len, block);
    case 133: return PutPrmBlockCutMute1(len, block);
    case 136: return PutPrmBlockCutMute2(len, block);
    case 138: return PutPrmBlockCutMute3(len, block);
    case 144: return PutPrmBlockCutMute4(len, block);
    case 145: return PutPrmBlockEvaCutAlt1(len, block);
    case 153: return PutPrmBlock4NoteArp(len, block);
    case 173: return PutPrmBlockEvaBaseGen(len, block);
    case 233: return PutPrmBlockCutMuteDead(len, block);
    case 234: return PutPrmBlockCutMuteMute(len, block);
    case 235: return PutPrmBlockCutMuteHarmo(len, block);
    case 236: return PutPrmBlockCutMuteTap(len, block);
    case 237: return PutPrmBlockLumoHarmoByDur(len, block);
    case 238: return PutPrmBlockLumoMuteByDur(len, block);
    case 239: return PutPrmBlockLumoTap2_4(len, block);
    case 258: return PutPrmBlockLumoSlapClean(len, block);
    case 259: return PutPrmBlockLumoDistMuteByDur(len, block);
    case 265: return PutPrmBlockPhraseStretchGen(len, block);
    case 280: return PutPrmBlockCutMabiki(len, block);
    case 281: return PutPrmBlockPhraseMabiki(len, block);
    // A set without a block answers 1, the same value that set 145 gives when a field stops its
    // walk, so the caller cannot tell the two cases apart.
    default: return 1;
    }
}

int CRuleSmithDataStroke::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    if (IsLumoBassSet(setNo))
        return GetPrmBlockLumoBass(len, block);
    switch (setNo) {
    case 125: return GetPrmBlock3NoteArp(len, block);
    case 133: return GetPrmBlockCutMute1(len, block);
    case 136: return GetPrmBlockCutMute2(len, block);
    case 138: return GetPrmBlockCutMute3(len, block);
    case 144: return GetPrmBlockCutMute4(len, block);
    case 145: return GetPrmBlockEvaCutAlt1(len, block);
    case 153: return GetPrmBlock4NoteArp(len, block);
    case 173: return GetPrmBlockEvaBaseGen(len, block);
    case 233: return GetPrmBlockCutMuteDead(len, block);
    case 234: return GetPrmBlockCutMuteMute(len, block);
    case 235: return GetPrmBlockCutMuteHarmo(len, block);
    case 236: return GetPrmBlockCutMuteTap(len, block);
    case 237: return GetPrmBlockLumoHarmoByDur(len, block);
    case 238: return GetPrmBlockLumoMuteByDur(len, block);
    case 239: return GetPrmBlockLumoTap2_4(len, block);
    case 258: return GetPrmBlockLumoSlapClean(len, block);
    case 259: return GetPrmBlockLumoDistMuteByDur(len, block);
    case 265: return GetPrmBlockPhraseStretchGen(len, block);
    case 280: return GetPrmBlockCutMabiki(len, block);
    case 281: return GetPrmBlockPhraseMabiki(len, block);
    // An unknown set also answers 1 on reading, and no member has been touched by then.
    default: return 1;
    }
}

// Takes 20 rows of m_exp and 10 of m_srch, so the page must hold at least that many. The rows
// follow the page and not the block, so a row's number says nothing about its field's place in
// ForEachCutAltField.
void CRuleSmithDataStroke::PageToPrmEvaCutAlt1(CRuleSmithEditPage* page, int recompute)
{
    // Without a page the method leaves before CalcQedPrm as well, so the old parameters stay
    // whole.
    if (!page)
        return;
    // Rows are counted from 1, as the page shows them.
    auto exp = [page](int row) { return page->m_exp[static_cast<size_t>(row - 1)].value; };
    auto srch = [page](int row) { return page->m_srch[static_cast<size_t>(row - 1)].value; };
    // The section's switch comes from the page's title and not from a row, which is why row 1
    // already holds a velocity value.
    m_bCut1 = page->m_iTitleFlag;
    Cut(m_sCut1SDnVeloUndu, exp(1));
    Cut(m_sCut1SDnVeloHi, exp(2));
    Cut(m_sCut1SDnVeloOfst, exp(3));
    Cut(m_sCut1SUpVeloUndu, exp(4));
    Cut(m_sCut1SUpVeloHi, exp(5));
    Cut(m_sCut1SUpVeloOfst, exp(6));
    Cut(m_cCut1LongSw, exp(7));
    m_dCut1LongGrp = exp(8);
    m_dCut1LongStrk = exp(9);
    m_dCut1Strech = exp(10);
    // A fraction below 1 switches the flag off, as 0.5 is cut to 0, while 2 is stored as 2 and not
    // brought down to 1.
    Cut(m_bCut1DelNoteFlg, exp(11));
    m_dCut1SpeedVeloScl1 = exp(12);
    m_dCut1SpeedVeloScl2 = exp(13);
    Cut(m_bCut1SpeedRnd, exp(14));
    Cut(m_cCut1TriplSw, exp(15));
    Cut(m_cCut1VeloModeSw, exp(16));
    Cut(m_sCut1RashVelo, exp(17));
    m_dCut1RashSpeed = exp(18);
    Cut(m_bQtzCutAlt, exp(19));
    m_dQtzCutAltTime = exp(20);
    // From here on the values come from the second list, whose rows count from 1 again: srch(1) is
    // a different row from exp(1).
    Cut(m_cCut1Mode, srch(1));
    m_dCut1AltTime = srch(2);
    m_dCut1Div2 = srch(3);
    Cut(m_cCut1TempoSw, srch(4));
    Cut(m_sCut1DnSft, srch(5));
    m_dCut1DnStrk = srch(6);
    m_dCut1DnCrv = srch(7);
    Cut(m_sCut1UpSft, srch(8));
    m_dCut1UpStrk = srch(9);
    m_dCut1UpCrv = srch(10);
    // This stands after the last row so that it runs on the new values and not on a mixture of old
    // and new.
    CalcQedPrm();
    // The reset depends on the caller's flag and comes after CalcQedPrm, so where both change a
    // member, the reset has the last word.
    if (recompute)
        ResetQedPrm();
}

// The page is filled by the editor's own defaults; nothing comes back.
void CRuleSmithDataStroke::PrmToPageEvaCutAlt1(CRuleSmithEditPage*) {}

int CRuleSmithDataStroke::PutPrmBlockEvaCutAlt1(int len, BYTE** block)
{
    // Each call starts at offset 0. If a field answers 1, the walk ends there and the fields
    // behind it are not written.
    int pos = 0;
    return ForEachCutAltField(*this, BlockWriter{&pos, len, block});
}

int CRuleSmithDataStroke::GetPrmBlockEvaCutAlt1(int len, const BYTE* block)
{
    // The offset starts at 0 as in the writer. There is no rollback: when a field answers 1, those
    // before it have already been read into the members and those behind it keep their old values.
    int pos = 0;
    return ForEachCutAltField(*this, BlockReader{&pos, len, block});
}
