// The Detail pages and parameter blocks of the arpeggio sets 125 and 153 and
// of the cutting-mute sets 133, 136, 138 and 144. The execution values of
// the mute (length, brightness, resonance, release) live in the chord-count
// section but every mute page edits them, since set 134 serves every mute.
// Page rows are addressed from 0 here, as the pages of these sets lay them
// out.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditPage.h"

namespace {

using G = CRuleSmithDataStroke;

// One pass over a set's block, writing the members into it or reading them
// back, field by field in block order. The first field that does not fit
// stops the pass; a BOOL and an int are both four bytes but a BOOL is read
// from its first byte only, so each field names its kind.
class BlockPass {
public:
    // Hands over the output pointer and leaves the input null; the flag set here decides which of
    // the two Field uses, so the null one is not touched.
    static BlockPass Writer(int len, BYTE** block) { return BlockPass(true, len, block, nullptr); }
    static BlockPass Reader(int len, const BYTE* block) { return BlockPass(false, len, nullptr, block); }

    // Each typed call pairs the put and get of one kind, so a field cannot be written as one type
    // and read back as another. Returning the pass lets a block be listed as one chain.
    BlockPass& Bool(BOOL& v) { return Field(G::PutPrmBool, G::GetPrmBool, v); }
    BlockPass& Int(int& v) { return Field(G::PutPrmInt, G::GetPrmInt, v); }
    BlockPass& Short(short& v) { return Field(G::PutPrmShort, G::GetPrmShort, v); }
    BlockPass& ULong(ULONG& v) { return Field(G::PutPrmULong, G::GetPrmULong, v); }
    BlockPass& Char(signed char& v) { return Field(G::PutPrmChar, G::GetPrmChar, v); }
    BlockPass& Double(double& v) { return Field(G::PutPrmDouble, G::GetPrmDouble, v); }
    // Gives 0 when every field fitted and 1 when one did not. Fields handled before the failure
    // keep their effect: a reader that stops halfway has already overwritten the earlier members.
    int Result() const { return m_failed ? 1 : 0; }

private:
    BlockPass(bool writing, int len, BYTE** out, const BYTE* in) : m_writing(writing), m_len(len), m_out(out), m_in(in)
    {
    }

    // The put and get functions are passed in as template arguments because their signatures
    // differ with the field type: put takes the value, get takes the address to fill.
    template <class T, class Put, class Get>
    BlockPass& Field(Put put, Get get, T& v)
    {
        // Once m_failed is set no further put or get is made, so a long chain needs no test
        // between its fields. The helpers receive the address of m_pos, which carries the place in
        // the block from one field to the next.
        if (!m_failed)
            m_failed = (m_writing ? put(&m_pos, m_len, m_out, v) : get(&m_pos, m_len, m_in, &v)) != 0;
        return *this;
    }

    bool m_writing;
    int m_len;
    BYTE** m_out;
    const BYTE* m_in;
    int m_pos = 0;
    bool m_failed = false;
};

// One list serves both directions, which keeps writer and reader in the same layout. The order
// here is the block's format: moving, adding in the middle or retyping a field makes existing
// blocks read back wrongly. The pass comes by value, so each call works on its own position,
// starting at 0.
int Arp3Fields(G& g, BlockPass pass)
{
    return pass.Bool(g.m_bArp3)
        .Int(g.m_iArp3Div1)
        .Int(g.m_iArp3Div2)
        .Int(g.m_iArp3Gap)
        .Short(g.m_sArp3Velo1)
        .Short(g.m_sArp3Velo2)
        .Short(g.m_sArp3Velo3)
        .Short(g.m_sArp3VeloBs)
        .ULong(g.m_ulArp3Rng)
        .Char(g.m_cArp3SwChord)
        .Char(g.m_cArp3SwKeyRng)
        .Char(g.m_cArp3SwQntz)
        .Double(g.m_dArp3Rng)
        .Double(g.m_dArp3MinDur)
        .Result();
}

// Laid out like the three-note block but with a fourth velocity ahead of m_sArp4VeloBs, so from
// there on the offsets differ and the two lists cannot be shared.
int Arp4Fields(G& g, BlockPass pass)
{
    return pass.Bool(g.m_bArp4)
        .Int(g.m_iArp4Div1)
        .Int(g.m_iArp4Div2)
        .Int(g.m_iArp4Gap)
        .Short(g.m_sArp4Velo1)
        .Short(g.m_sArp4Velo2)
        .Short(g.m_sArp4Velo3)
        .Short(g.m_sArp4Velo4)
        .Short(g.m_sArp4VeloBs)
        .ULong(g.m_ulArp4Rng)
        .Char(g.m_cArp4SwChord)
        .Char(g.m_cArp4SwKeyRng)
        .Char(g.m_cArp4SwQntz)
        .Double(g.m_dArp4Rng)
        .Double(g.m_dArp4MinDur)
        .Result();
}

// Holds just the switch and the mode. The execution values that the first mute page also edits are
// not here; they are stored with the block of Mute2Fields.
int Mute1Fields(G& g, BlockPass pass) { return pass.Bool(g.m_bCutMute).Char(g.m_cCutMuteMode).Result(); }

// Carries the settings of the second mute together with the execution values common to the mute
// pages, from m_ulCutMute2Dur to m_sCutMute2EgRt. Reading this block therefore replaces what
// another mute page may have put there.
int Mute2Fields(G& g, BlockPass pass)
{
    return pass.Bool(g.m_bCutMute2)
        .Char(g.m_cCutMute2Mode)
        .Char(g.m_cCutMute2ModBase)
        .Char(g.m_cCutMute2Mod0)
        .Char(g.m_cCutMute2Mod1)
        .Char(g.m_cCutMute2Mod2)
        .Char(g.m_cCutMute2Mod3)
        .ULong(g.m_ulCutMute2Div)
        .ULong(g.m_ulCutMute2Dur)
        .Short(g.m_sCutMute2Lpf)
        .Short(g.m_sCutMute2Reso)
        .Short(g.m_sCutMute2EgRt)
        .Char(g.m_cCutMute2Rnd)
        .Result();
}

// Steps 17 to 24 came later than the doubles and follow them in the block.
int Mute3Fields(G& g, BlockPass pass)
{
    // The returned reference is dropped without loss, because the calls act on pass itself and a
    // failure stays recorded in it until Result at the end.
    pass.Bool(g.m_bCutMute3).Char(g.m_cCutMute3Mode);
    // The steps are separate members, so they are listed by address; nothing relies on how they
    // lie in memory. The order of the list is the order in the block.
    signed char* early[] = {&g.m_cCutMute3Rthm1,  &g.m_cCutMute3Rthm2,  &g.m_cCutMute3Rthm3,  &g.m_cCutMute3Rthm4,
                            &g.m_cCutMute3Rthm5,  &g.m_cCutMute3Rthm6,  &g.m_cCutMute3Rthm7,  &g.m_cCutMute3Rthm8,
                            &g.m_cCutMute3Rthm9,  &g.m_cCutMute3Rthm10, &g.m_cCutMute3Rthm11, &g.m_cCutMute3Rthm12,
                            &g.m_cCutMute3Rthm13, &g.m_cCutMute3Rthm14, &g.m_cCutMute3Rthm15, &g.m_cCutMute3Rthm16};
    for (signed char* step : early)
        pass.Char(*step);
    pass.Double(g.m_dCutMute3Div1).Double(g.m_dCutMute3Div2).Double(g.m_dCutMute3Rnd).Double(g.m_dCutMute3GrpTime);
    signed char* late[] = {&g.m_cCutMute3Rthm17, &g.m_cCutMute3Rthm18, &g.m_cCutMute3Rthm19, &g.m_cCutMute3Rthm20,
                           &g.m_cCutMute3Rthm21, &g.m_cCutMute3Rthm22, &g.m_cCutMute3Rthm23, &g.m_cCutMute3Rthm24};
    for (signed char* step : late)
        pass.Char(*step);
    // This Result speaks for the whole block. If the fifth step did not fit, for example, the
    // doubles, the late steps and these two are all passed over and 1 comes back.
    return pass.Char(g.m_cCutMute3Start).Char(g.m_cCutMute3End).Result();
}

// The randomness field stored here is m_dCutMute4Rnd, while the page and the rule text use
// m_dQedStrokeMuteRnd.
int Mute4Fields(G& g, BlockPass pass)
{
    return pass.Bool(g.m_bCutMute4)
        .Char(g.m_cCutMute4Mode)
        .Char(g.m_cCutMute4Tbl)
        .Char(g.m_cCutMute4TblMod)
        .Double(g.m_dCutMute4Div1)
        .Double(g.m_dCutMute4Div2)
        .Double(g.m_dCutMute4Rnd)
        .Double(g.m_dCutMute4GrpTime)
        .Result();
}

// A row's value into an integer member: cut toward zero and held to the int
// range, then narrowed to the member's width.
template <class T>
void Whole(T& member, double value)
{
    // 3.9 becomes 3 and -3.9 becomes -3. The saturation guards the int range, not the member's:
    // 300 sent to a signed char arrives as 44, so a row's value has to fit the member it is meant
    // for.
    member = static_cast<T>(SaturateToInt32(value));
}

// The row is not checked here, so callers must pass one that exists on the page; a negative row
// would turn into a huge index.
double Exp(const CRuleSmithEditPage* page, int row) { return page->m_exp[static_cast<size_t>(row)].value; }
double Srch(const CRuleSmithEditPage* page, int row) { return page->m_srch[static_cast<size_t>(row)].value; }

// The mute's execution values, on the rows each page keeps them in.
void TakeExecValues(G& g, double dur, double lpf, double reso, double egRt)
{
    // These four members are shared by the mute pages, so whichever page is taken last decides the
    // values for all of them.
    Whole(g.m_ulCutMute2Dur, dur);
    Whole(g.m_sCutMute2Lpf, lpf);
    Whole(g.m_sCutMute2Reso, reso);
    Whole(g.m_sCutMute2EgRt, egRt);
}

} // namespace

// Without a page the members keep their values. The velocities are cut to whole numbers, while the
// range and the shortest duration stay doubles.
void CRuleSmithDataStroke::PageToPrm3NoteArp(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    m_bArp3 = page->m_iTitleFlag;
    Whole(m_sArp3Velo1, Exp(page, 0));
    Whole(m_sArp3Velo2, Exp(page, 1));
    Whole(m_sArp3Velo3, Exp(page, 2));
    Whole(m_sArp3VeloBs, Exp(page, 3));
    m_dArp3Rng = Srch(page, 0);
    m_dArp3MinDur = Srch(page, 1);
    // Search row 2 is passed over, so the switches begin at row 3. The divisions, the gap and
    // m_ulArp3Rng are not taken from the page and keep what they had.
    Whole(m_cArp3SwChord, Srch(page, 3));
    Whole(m_cArp3SwKeyRng, Srch(page, 4));
    Whole(m_cArp3SwQntz, Srch(page, 5));
    if (m_pCommon)
        m_pCommon->m_dCommonDivArp = Srch(page, 6);
}

// Differs from the three-note page in the extra velocity, which moves the m_sArp4VeloBs value to
// row 4. The search rows are the same.
void CRuleSmithDataStroke::PageToPrm4NoteArp(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    m_bArp4 = page->m_iTitleFlag;
    Whole(m_sArp4Velo1, Exp(page, 0));
    Whole(m_sArp4Velo2, Exp(page, 1));
    Whole(m_sArp4Velo3, Exp(page, 2));
    Whole(m_sArp4Velo4, Exp(page, 3));
    Whole(m_sArp4VeloBs, Exp(page, 4));
    m_dArp4Rng = Srch(page, 0);
    m_dArp4MinDur = Srch(page, 1);
    Whole(m_cArp4SwChord, Srch(page, 3));
    Whole(m_cArp4SwKeyRng, Srch(page, 4));
    Whole(m_cArp4SwQntz, Srch(page, 5));
    // The arpeggio division belongs to the common group, which may be absent. Both arpeggio pages
    // write this one member, so the later page wins.
    if (m_pCommon)
        m_pCommon->m_dCommonDivArp = Srch(page, 6);
}

void CRuleSmithDataStroke::PageToPrmCutMute1(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    m_bCutMute = page->m_iTitleFlag;
    Whole(m_cCutMuteMode, Srch(page, 0));
    // This page keeps the execution values on its first four exp rows, in the order length,
    // brightness, resonance, release.
    TakeExecValues(*this, Exp(page, 0), Exp(page, 1), Exp(page, 2), Exp(page, 3));
}

void CRuleSmithDataStroke::PageToPrmCutMute2(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    m_bCutMute2 = page->m_iTitleFlag;
    Whole(m_cCutMute2Mode, Srch(page, 0));
    Whole(m_cCutMute2ModBase, Srch(page, 1));
    Whole(m_cCutMute2Mod0, Srch(page, 2));
    Whole(m_cCutMute2Mod1, Srch(page, 3));
    Whole(m_cCutMute2Mod2, Srch(page, 4));
    Whole(m_cCutMute2Mod3, Srch(page, 5));
    Whole(m_ulCutMute2Div, Srch(page, 6));
    TakeExecValues(*this, Exp(page, 0), Exp(page, 1), Exp(page, 2), Exp(page, 3));
    // Follows the four execution values on the exp side, hence row 4, although it belongs to the
    // second mute alone.
    Whole(m_cCutMute2Rnd, Exp(page, 4));
}

// Takes the page in full before anything is derived from it. A nonzero recompute also resets the
// quick-edit values at the end.
void CRuleSmithDataStroke::PageToPrmCutMute3(CRuleSmithEditPage* page, int recompute)
{
    if (!page)
        return;
    m_bCutMute3 = page->m_iTitleFlag;
    Whole(m_cCutMute3Mode, Srch(page, 0));
    m_dCutMute3Div1 = Srch(page, 1);
    m_dCutMute3Div2 = Srch(page, 2);
    // The randomness goes to the quick-edit member, which the fourth mute page writes too;
    // m_dCutMute3Rnd is left as it was.
    m_dQedStrokeMuteRnd = Srch(page, 3);
    m_dCutMute3GrpTime = Srch(page, 4);
    // The exp side of this page is taken up by the rhythm, so the execution values come from the
    // search rows here.
    TakeExecValues(*this, Srch(page, 5), Srch(page, 6), Srch(page, 7), Srch(page, 8));
    // Rows 0 to 7 and 10 to 17 hold the first sixteen steps; rows 9 and 19
    // the repeated range.
    for (int row = 0; row < 8; ++row) {
        // SetCutMute3Rthm takes a step by index from 0. Row 2 gives step index 2 and row 12 gives
        // index 10, so one turn of the loop fills a step in each half. Steps 17 to 24 are not
        // touched.
        signed char step = 0;
        Whole(step, Exp(page, row));
        SetCutMute3Rthm(static_cast<UINT>(row), step);
        Whole(step, Exp(page, row + 10));
        SetCutMute3Rthm(static_cast<UINT>(row + 8), step);
    }
    Whole(m_cCutMute3Start, Exp(page, 9));
    Whole(m_cCutMute3End, Exp(page, 19));
    // Runs after the members have been taken, so whatever it derives rests on the new page and not
    // on the previous one.
    CalcQedMuteGrpTime();
    if (recompute)
        ResetQedPrm();
}

void CRuleSmithDataStroke::PageToPrmCutMute4(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    m_bCutMute4 = page->m_iTitleFlag;
    Whole(m_cCutMute4Mode, Srch(page, 0));
    m_dCutMute4Div1 = Srch(page, 1);
    m_dCutMute4Div2 = Srch(page, 2);
    m_dCutMute4GrpTime = Srch(page, 3);
    Whole(m_cCutMute4Tbl, Exp(page, 0));
    Whole(m_cCutMute4TblMod, Exp(page, 1));
    m_dQedStrokeMuteRnd = Exp(page, 2);
    // The execution values sit on exp rows 10 to 13 here, well apart from the template rows at the
    // top.
    TakeExecValues(*this, Exp(page, 10), Exp(page, 11), Exp(page, 12), Exp(page, 13));
}

// The pages are filled by the editor's own defaults; nothing comes back.
void CRuleSmithDataStroke::PrmToPage3NoteArp(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPage4NoteArp(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageCutMute1(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageCutMute2(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageCutMute3(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageCutMute4(CRuleSmithEditPage*) {}

// The put and get methods from here on differ just in the field list and the direction. They
// return 0 when the whole block fitted, 1 otherwise.
int CRuleSmithDataStroke::PutPrmBlock3NoteArp(int len, BYTE** block)
{
    return Arp3Fields(*this, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlock3NoteArp(int len, const BYTE* block)
{
    return Arp3Fields(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlock4NoteArp(int len, BYTE** block)
{
    return Arp4Fields(*this, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlock4NoteArp(int len, const BYTE* block)
{
    return Arp4Fields(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockCutMute1(int len, BYTE** block)
{
    return Mute1Fields(*this, BlockPass::Writer(len, block));
}
// Leaves the execution values alone, so they come back when the block of the second mute is read.
int CRuleSmithDataStroke::GetPrmBlockCutMute1(int len, const BYTE* block)
{
    return Mute1Fields(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockCutMute2(int len, BYTE** block)
{
    return Mute2Fields(*this, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockCutMute2(int len, const BYTE* block)
{
    return Mute2Fields(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockCutMute3(int len, BYTE** block)
{
    return Mute3Fields(*this, BlockPass::Writer(len, block));
}
// A block that ends after the doubles returns 1, yet the switch, the mode, the first sixteen steps
// and the doubles have been taken over by then.
int CRuleSmithDataStroke::GetPrmBlockCutMute3(int len, const BYTE* block)
{
    return Mute3Fields(*this, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockCutMute4(int len, BYTE** block)
{
    return Mute4Fields(*this, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockCutMute4(int len, const BYTE* block)
{
    return Mute4Fields(*this, BlockPass::Reader(len, block));
}
