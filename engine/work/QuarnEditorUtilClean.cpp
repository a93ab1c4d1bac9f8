// The clean-ups that prepare a read channel for the rules: grace-note
// marking, pitch-bend whitening, and one of the two controller clean-ups.

#include "engine/work/QuarnEditorUtil.h"

#include "engine/work/DelGrace.h"
#include "engine/work/PbWhiten.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnPrefSetting.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "engine/work/QuarnXgPart.h"

#include <array>

namespace {

// The walk of both controller clean-ups: every event of every block of the
// tracks after the master track; keep(track, event) decides.
template <class Keep>
int CleanTracks(CQuarnWrk* wrk, Keep keep)
{
    for (CQuarnWrkTrk* trk : *wrk->GetTrkList()) {
        if (trk->GetTrkNo() == 0)
            continue;
        for (CQuarnWrkBlk* blk : *trk->GetBlkList()) {
            // StartBlock comes before the first event of each block, so what the filter remembers
            // between events starts from a known state.
            keep.StartBlock(*trk);
            for (POSITION pos = blk->GetHeadPos(); pos;) {
                // GetNext moves pos on before the event can be deleted, so the walk never
                // continues from a deleted entry.
                CQuarnWrkEvnt* e = blk->GetNext(pos);
                if (!keep(*trk, *e))
                    CQuarnWrkUtil::DelEvnt(e);
            }
        }
    }
    return 0;
}

bool IsXgParam(const CQuarnWrkEvnt& e, BYTE param)
{
    return e.GetStatus() == 0xF0 && CQuarnXgPart::IsParam(e.GetData(), e.GetDataLen(), CQuarnXgPart::kAnyDevice,
                                                          CQuarnXgPart::kAtLeast6, param);
}

bool IsCc(const CQuarnWrkEvnt& e, BYTE ctrl) { return e.GetStatus() == 0xB0 && e.GetPost1() == ctrl; }

// What KeepCont keeps: the performance controllers after the first note-on,
// without set-up material and the sound controllers the target voice sets.
class CKeepMod {
public:
    CKeepMod(LONGLONG firstNoteOn, BOOL pbExist, int category, int voiceKind, char lumoBrass)
        : m_llFirstNoteOn(firstNoteOn), m_bPbExist(pbExist)
    {
        // For a voice kind other than 2 the four flags stay false and the sound controllers
        // survive. With kind 2, category 3 and lumoBrass 1, attack and cutoff go while resonance
        // and release stay; category 5 drops all four.
        if (voiceKind != 2)
            return;
        m_bAttack = category == 2 || category == 3 || category == 4 || category == 5;
        m_bCutoff = category == 5 || (category == 3 && lumoBrass == 1);
        m_bResonance = m_bRelease = category == 5;
    }
    // 127/127 is the MIDI null parameter, so a data entry that comes before any select in the
    // block is not taken for a bend range.
    void StartBlock(const CQuarnWrkTrk&) { m_byMsb = m_byLsb = 127; }

    // The controllers of a selected track that go wherever they stand: none
    // of them is a condition the block keeps, and none tells how another
    // event is read.
    bool DropsAlways(BYTE ctrl) const
    {
        return (!m_bPbExist && ctrl == 1) || (m_bAttack && ctrl == 73) || (m_bCutoff && ctrl == 74) ||
               (m_bResonance && ctrl == 71) || (m_bRelease && ctrl == 72) || ctrl == 65 || ctrl == 126;
    }

    bool operator()(const CQuarnWrkTrk& trk, const CQuarnWrkEvnt& e)
    {
        const bool note = e.GetStatus() == 0x90;
        if (!trk.GetSelTrk())
            return note || e.GetVceSet();
        // The comparison includes the first note-on itself: with that at tick 1920, a controller
        // at 1920 goes and one at 1921 reaches the next tests. Notes are exempt; belonging to the
        // voice set does not save an event here.
        if (!note && e.GetTime() <= m_llFirstNoteOn)
            return false;
        if (e.GetStatus() == 0xB0 && DropsAlways(e.GetPost1()))
            return false;
        // Without pitch bends the events that set the bend range go too. The selects 101 and 100
        // stay, because a later data entry may belong to another parameter: after 101=0 and 100=0
        // the entry 6=12 is deleted, after 101=0 and 100=1 it is kept.
        if (!m_bPbExist) {
            if (IsCc(e, 101)) {
                m_byMsb = e.GetPost2();
                return true;
            }
            if (IsCc(e, 100)) {
                m_byLsb = e.GetPost2();
                return true;
            }
            if ((IsCc(e, 6) || IsCc(e, 38)) && m_byMsb == 0 && m_byLsb == 0)
                return false;
            if (IsXgParam(e, 0x23))
                return false;
        }
        if (m_bAttack && IsXgParam(e, 0x1A))
            return false;
        if (m_bCutoff && IsXgParam(e, 0x18))
            return false;
        if (m_bResonance && IsXgParam(e, 0x19))
            return false;
        if (m_bRelease && IsXgParam(e, 0x1C))
            return false;
        if (e.GetStatus() == 0xB0)
            return true;
        return !(IsXgParam(e, 0x05) || IsXgParam(e, 0x0C) || IsXgParam(e, 0x0D));
    }

private:
    LONGLONG m_llFirstNoteOn;
    BOOL m_bPbExist;
    bool m_bAttack = false;
    bool m_bCutoff = false;
    bool m_bResonance = false;
    bool m_bRelease = false;
    BYTE m_byMsb = 127;
    BYTE m_byLsb = 127;
};

// What no KeepCont keeps: notes and the voice set, with the voice set's
// pitch bends reduced to their part below one semitone.
class CKeepPB {
public:
    void StartBlock(const CQuarnWrkTrk& trk)
    {
        // The memory is per track: a new track starts afresh.
        if (&trk == m_pTrk)
            return;
        m_pTrk = &trk;
        // Two semitones hold until the track states another range. The zeros below let a data
        // entry without a preceding select count as a bend range, unlike the 127 start in
        // CKeepMod.
        m_range.fill(2);
        m_msb.fill(0);
        m_lsb.fill(0);
    }

    bool operator()(const CQuarnWrkTrk& trk, CQuarnWrkEvnt& e)
    {
        const int index = e.GetFngrInfo() ? e.GetFngrInfo()->GetGen() : -1;
        const bool valid = index >= 0 && index < CQuarnEditorUtil::kMaxChTrk;
        const auto i = static_cast<size_t>(valid ? index : 0);
        // The range has to be learnt before the verdict below, since the events that carry it are
        // themselves deleted unless they belong to the voice set.
        if (trk.GetSelTrk() && valid) {
            QuarnXgPart msg;
            if (IsCc(e, 100))
                m_lsb[i] = e.GetPost2();
            else if (IsCc(e, 101))
                m_msb[i] = e.GetPost2();
            else if (IsCc(e, 6) && m_msb[i] == 0 && m_lsb[i] == 0)
                m_range[i] = e.GetPost2();
            else if (e.GetStatus() == 0x20 && e.GetPost1() == 0 && e.GetPost2() == 0)
                m_range[i] = e.GetPost3();
            else if (e.GetStatus() == 0xF0 && CQuarnXgPart::IsParam(e.GetData(), e.GetDataLen(),
                                                                   CQuarnXgPart::kDevice10,
                                                                   CQuarnXgPart::kLongerThan6, 0x23, &msg))
                m_range[i] = msg.value;
        }
        // On a selected track a bend outside the voice set is deleted. One inside it is rewritten
        // in place with the range in force at this point of the walk; without a valid index no
        // range is known and its bytes stay as they are.
        if (trk.GetSelTrk() && e.GetStatus() == 0xE0) {
            if (!e.GetVceSet())
                return false;
            if (valid) {
                BYTE post1 = e.GetPost1(), post2 = e.GetPost2();
                CQuarnEditorUtil::ReducePitchBend(&post1, &post2, m_range[i]);
                e.SetPost1(post1);
                e.SetPost2(post2);
            }
            return true;
        }
        return e.GetStatus() == 0x90 || e.GetVceSet();
    }

private:
    const CQuarnWrkTrk* m_pTrk = nullptr;
    std::array<int, CQuarnEditorUtil::kMaxChTrk> m_range{};
    std::array<BYTE, CQuarnEditorUtil::kMaxChTrk> m_msb{};
    std::array<BYTE, CQuarnEditorUtil::kMaxChTrk> m_lsb{};
};

} // namespace

int CQuarnEditorUtil::DelGrace(CQuarnWrk* wrk)
{
    // No view gives 0, but a setting that is missing or switched off gives 1, which ConvWrk_ch
    // takes as a failure. ConvWrk_ch therefore reads the setting itself and calls this only when
    // it is on.
    const IQuarnView* view = GetConvView();
    if (!view)
        return 0;
    const CQuarnPrefSetting* setting = view->GetPrefSetting();
    if (!setting || !setting->GetDelGrace())
        return 1;
    CDelGrace grace;
    grace.SetWrk(wrk);
    grace.SetMergine(static_cast<LONGLONG>(view->GetCommonGrpTime() * 0.2));
    grace.SetLongestGrace(70);
    grace.SetMaxGraceRatio(0.5);
    return grace.DelGrace();
}

int CQuarnEditorUtil::ProcWhiten(CQuarnWrk* wrk)
{
    CPbWhiten whiten;
    whiten.SetWrk(wrk);
    whiten.SetMinSpritTime(85);
    whiten.SetKeySftMargin(0.25);
    whiten.SetInputMargin(6);
    return whiten.WhitenPBtoKey();
}

namespace {

CKeepMod KeepModOfChannel(const CQuarnEditorMgr& mgr)
{
    const IQuarnView* view = CQuarnEditorUtil::GetConvView();
    return CKeepMod(mgr.GetFirstNoteOnTime(), view ? view->GetPbExist() : 0, view ? view->GetCategory() : 0,
                    view ? view->GetVoiceKind() : 0, view ? view->GetLumoBrass() : 0);
}

} // namespace

int CQuarnEditorUtil::DelWrkMod(CQuarnWrk* wrk)
{
    const CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!wrk || !mgr)
        return 1;
    return CleanTracks(wrk, KeepModOfChannel(*mgr));
}

std::bitset<128> CQuarnEditorUtil::DelWrkModDropsAlways()
{
    std::bitset<128> drops;
    // Without a manager the set stays empty and the read skips nothing. Otherwise the filter is
    // built just as in DelWrkMod, so the read leaves out only controllers that clean-up would
    // delete anyway.
    if (const CQuarnEditorMgr* mgr = GetEditorMgr()) {
        const CKeepMod keep = KeepModOfChannel(*mgr);
        for (BYTE ctrl = 0; ctrl < 128; ++ctrl)
            drops[ctrl] = keep.DropsAlways(ctrl);
    }
    return drops;
}

int CQuarnEditorUtil::DelWrkPB(CQuarnWrk* wrk)
{
    if (!wrk || !GetEditorMgr())
        return 1;
    return CleanTracks(wrk, CKeepPB());
}

void CQuarnEditorUtil::ReducePitchBend(BYTE* post1, BYTE* post2, int range)
{
    if (!post1 || !post2 || range == 0)
        return;
    // The 14-bit bend becomes a signed distance from the centre, whole semitones are taken off and
    // the rest is put back around 8192. With range 2 a step is 4096: bytes 0 and 112 give v =
    // 6144, q = 1 and r = 10240, stored as 0 and 80.
    const LONG v = (LONG(*post2) - 64) * 128 + *post1;
    const double step = 8192.0 / range;
    // The cast rounds toward zero, so a downward bend keeps a downward rest: at range 2, -6144
    // leaves -2048.
    const auto q = static_cast<LONG>(v / step);
    const auto m = static_cast<LONG>(q * step);
    const LONG r = v - m + 8192;
    *post1 = static_cast<BYTE>(r & 0x7F);
    *post2 = static_cast<BYTE>(r / 128);
}
