/*
 * Cuts a stretch of the manager's main work into a work of its own and writes the outcome back.
 * Devide fills the own work first and the expression skeleton second, because the expression
 * tracks and blocks are linked to tracks and blocks of the own work; each step then refreshes its
 * text listing. Going back, Merge assigns whole events to their counterparts, while MergeWrk
 * carries over rule results only. The dividing and merging steps return 0 on success and 1 when an
 * object they need is absent.
 */
#include "engine/rules/QuarnTimeInfo.h"

#include "engine/rules/QuarnLoadMgrSep.h"
#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnTimeExp.h"
#include "engine/rules/QuarnTimeMgr.h"
#include "engine/work/QuarnWrk.h"
#include "platform/CRuntime.h"

// Without a manager, or with one that has no expression data, m_pExp stays null, and Devide and
// Merge return 1 until SetExp supplies some.
CQuarnTimeInfo::CQuarnTimeInfo(CQuarnTimeMgr* mgr) : m_pMgr(mgr), m_pWrk(std::make_unique<CQuarnWrk>())
{
    if (mgr && mgr->GetExp())
        m_pExp = mgr->GetExp()->NewEmpty();
    // The rule is built over the own work, so the work must exist by now.
    m_pRul = std::make_unique<CQuarnRul>(m_pWrk.get(), nullptr);
    if (CQuarnRul* main = mgr ? mgr->GetRul() : nullptr) {
        m_pRul->SetRul(main);
        if (main->GetCEditor())
            m_pRul->SetCEditor(main->GetCEditor());
        // A range's rule text names the same expression classes.
        m_pRul->SetExpRegistry(main->GetExpRegistry());
    }
}

// The rule refers to the own work, so it goes first.
CQuarnTimeInfo::~CQuarnTimeInfo()
{
    m_pRul.reset();
    // DevideExp links expression tracks and blocks to the own work, so this data also goes before
    // the work.
    m_pExp.reset();
    m_pWrk.reset();
}

CQuarnTimeInfo& CQuarnTimeInfo::operator=(const CQuarnTimeInfo& other)
{
    if (this == &other)
        return *this;
    m_llTimeS = other.m_llTimeS;
    m_llTimeE = other.m_llTimeE;
    Replace(other.m_strWrk, m_strWrk);
    Replace(other.m_strExp, m_strExp);
    Replace(other.m_strRul, m_strRul);
    return *this;
}

void CQuarnTimeInfo::ClearStrList(CExStringList* list)
{
    if (list)
        list->clear();
}

void CQuarnTimeInfo::CopyStrList(const CExStringList* source, CExStringList* target)
{
    // With source and target the same, the loop would append to the very list it is walking.
    if (!source || !target || source == target)
        return;
    for (const CExString& line : *source)
        if (!line.empty())
            target->push_back(line);
}

void CQuarnTimeInfo::Replace(const CExStringList& source, CExStringList& target)
{
    // This test must come before the clear, which would otherwise empty the source too.
    if (&source == &target)
        return;
    target.clear();
    CopyStrList(&source, &target);
}

CQuarnWrk* CQuarnTimeInfo::MainWrk() const { return m_pMgr ? m_pMgr->GetWrk() : nullptr; }

std::unique_ptr<CQuarnWrk> CQuarnTimeInfo::SetWrk(std::unique_ptr<CQuarnWrk> wrk)
{
    // The swap leaves the previous work in the parameter, which hands it to the caller. Only the
    // work changes here: the rule and the expression links set up over the previous one are not
    // touched.
    std::swap(m_pWrk, wrk);
    return wrk;
}

std::unique_ptr<IQuarnTimeExp> CQuarnTimeInfo::SetExp(std::unique_ptr<IQuarnTimeExp> exp)
{
    std::swap(m_pExp, exp);
    return exp;
}

std::unique_ptr<CQuarnRul> CQuarnTimeInfo::SetRul(std::unique_ptr<CQuarnRul> rul)
{
    std::swap(m_pRul, rul);
    return rul;
}

// --- Division ---

int CQuarnTimeInfo::Devide(int)
{
    if (!m_pWrk || !m_pExp)
        return 1;
    // After a failure here both texts and the create flag keep their former state, although the
    // own work may already have been cleared.
    if (const int r = DevideWrk(m_llTimeS, m_llTimeE))
        return r;
    m_strWrk.clear();
    m_pWrk->GetStrList(m_strWrk, CQuarnWrkEvnt::kNoSetNo, 0);
    if (const int r = DevideExp())
        return r;
    m_strExp.clear();
    m_pExp->GetStrList(m_strExp);
    m_iCreate = 0;
    return 0;
}

int CQuarnTimeInfo::CopyWrkTrkMstr()
{
    if (!m_pWrk || !MainWrk())
        return 1;
    CQuarnLoadMgrSep::CopyWrkTrkMstr(MainWrk(), m_pWrk.get(), true);
    return 0;
}

int CQuarnTimeInfo::DevideWrk(LONGLONG start, LONGLONG end)
{
    const CQuarnWrk* main = MainWrk();
    if (!m_pWrk || !main)
        return 1;
    // The work is cleared before the range is tested, so an empty or reversed range, such as 480
    // to 480, returns 1 and leaves no old events behind.
    m_pWrk->Clear();
    if (!(start < end))
        return 1;
    CopyWrkTrkMstr();
    for (const CQuarnWrkTrk* src : *main->GetTrkList()) {
        // Track 0 is passed over because CopyWrkTrkMstr has already brought the master part.
        if (src->GetTrkNo() == 0)
            continue;
        CQuarnWrkTrk* trk = CQuarnLoadMgrSep::AppendTrk(m_pWrk.get(), src->GetTrkNo(), src->GetCh(), src->GetPort());
        if (!trk)
            continue;
        trk->SetSelTrk(src->GetSelTrk());
        trk->SetTrkAttr(src->GetTrkAttr());
        trk->SetOrgTrkID(src->GetOrgTrkID());
        trk->SetOrgBlkID(src->GetOrgBlkID());
        for (const CQuarnWrkBlk* srcBlk : *src->GetBlkList()) {
            // The block is appended before its events are filtered, so a block with no event in
            // the stretch still exists for DevideExp to link to.
            CQuarnWrkBlk* blk = CQuarnLoadMgrSep::AppendBlk(trk, srcBlk->GetBlkNo());
            if (!blk)
                continue;
            if (!srcBlk->GetPosArray()->empty())
                blk->CopyPosArray(srcBlk->GetPosArray());
            // The end is exclusive so that adjoining ranges share no event: with 0 to 1920 and
            // 1920 to 3840, an event at 1920 goes to the second only.
            for (const CQuarnWrkEvnt* e : *srcBlk->GetEvntList())
                if (start <= e->GetTime() && e->GetTime() < end)
                    CQuarnLoadMgrSep::CopyEvnt(e, blk, false);
        }
    }
    return 0;
}

int CQuarnTimeInfo::DevideExp()
{
    const IQuarnTimeExp* main = m_pMgr ? m_pMgr->GetExp() : nullptr;
    if (!m_pExp || !m_pWrk || !main)
        return 1;
    m_pExp->Clear();
    std::vector<IQuarnTimeExp::TrkShape> shape;
    main->GetShape(shape);
    for (const auto& t : shape) {
        CQuarnWrkTrk* wrkTrk = m_pWrk->Get(static_cast<DWORD>(t.trkNo));
        // AddBlk appends to the track added last. If this track was refused, its blocks must be
        // skipped too, or they would land in the track before it.
        if (m_pExp->AddTrk(t.trkNo, t.ch, t.port, wrkTrk) != 0)
            continue;
        for (UINT b : t.blkNos)
            m_pExp->AddBlk(b, wrkTrk ? wrkTrk->Get(static_cast<DWORD>(b)) : nullptr);
    }
    return 0;
}

// --- Merging ---

int CQuarnTimeInfo::Merge(int)
{
    if (!m_pWrk || !m_pExp)
        return 1;
    return MergeExp();
}

// Works on the events of the own work and does not read the expression data. Counterparts are
// found by track, block and event number; whatever the main work lacks is passed over, and nothing
// is added to it.
int CQuarnTimeInfo::MergeExp(int)
{
    CQuarnWrk* main = MainWrk();
    if (!m_pWrk || !main)
        return 1;
    for (const CQuarnWrkTrk* trk : *m_pWrk->GetTrkList()) {
        const CQuarnWrkTrk* mainTrk = main->Get(trk->GetTrkNo());
        if (!mainTrk)
            continue;
        for (const CQuarnWrkBlk* blk : *trk->GetBlkList()) {
            const CQuarnWrkBlk* mainBlk = mainTrk->Get(blk->GetBlkNo());
            if (!mainBlk)
                continue;
            for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
                if (CQuarnWrkEvnt* target = mainBlk->GetByEvntNo(e->GetEvntNo()))
                    *target = *e;
        }
    }
    return 0;
}

// Unlike MergeExp, this looks the target up by event number across the main work, without matching
// track or block, and leaves out track 0. The only failure that can come back from MergeWrkEvnt
// here is a missing own rule, which shows at the first event matched, before anything is copied.
int CQuarnTimeInfo::MergeWrk(int flag, int)
{
    CQuarnWrk* main = MainWrk();
    if (!m_pWrk || !main)
        return 1;
    for (const CQuarnWrkTrk* trk : *m_pWrk->GetTrkList()) {
        if (trk->GetTrkNo() == 0)
            continue;
        for (const CQuarnWrkBlk* blk : *trk->GetBlkList())
            for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
                if (CQuarnWrkEvnt* target = main->GetEvntInEvntPosArray(e->GetEvntNo(), 1))
                    if (const int r = MergeWrkEvnt(e, target, flag))
                        return r;
    }
    return 0;
}

int CQuarnTimeInfo::MergeWrkEvnt(const CQuarnWrkEvnt* src, CQuarnWrkEvnt* dst, int flag) const
{
    if (!m_pRul || !src || !dst)
        return 1;
    // Cleared first, so that a source without slots also removes the target's old ones.
    dst->ClearPrmExpArray();
    if (src->GetPrmExpSlots())
        dst->CopyPrmExpArray(src->GetPrmExpSlots());
    // Results are kept per set number, and only the numbers of the own rule are carried over. If
    // that rule has sets 0 and 2, the target's results for set 1 stay as they were.
    for (const auto& set : m_pRul->GetRulSetList()) {
        // A negative number would turn into a huge index in the cast below: -1 becomes 4294967295.
        if (set->GetSetNo() < 0)
            continue;
        const auto n = static_cast<UINT>(set->GetSetNo());
        dst->SetSearch(n, src->GetSearch(n));
        dst->SetOut(n, src->GetOut(n));
        dst->SetExv(n, src->GetExv(n));
        dst->SetProb(n, src->GetProb(n));
        dst->SetErr(n, src->GetErr(n));
    }
    // If either event lacks fingering, the target keeps what it has.
    if (flag && dst->GetFngrInfo() && src->GetFngrInfo())
        dst->SetFngrInfo(src->GetFngrInfo());
    return 0;
}

// --- Clearing and display ---

void CQuarnTimeInfo::Clear()
{
    // The start and end times are not reset, so the range can be divided again after a clear.
    if (m_pWrk)
        m_pWrk->Clear();
    m_strWrk.clear();
    ClearExp();
    ClearRul();
}

void CQuarnTimeInfo::ClearExp()
{
    if (m_pExp)
        m_pExp->Clear();
    m_strExp.clear();
}

void CQuarnTimeInfo::ClearRul()
{
    if (m_pRul)
        m_pRul->Clear();
    m_strRul.clear();
    // The rule type, file name and create flag go with the rule, so ClearRul alone also resets the
    // create flag.
    m_iRulType = kRulGeneral;
    m_strRulFileName.clear();
    m_iCreate = 0;
}

CExString CQuarnTimeInfo::GetString() const
{
    if (!m_pWrk)
        return CExString();
    // A range never divided has no measure block: its times show as ticks.
    auto position = [this](LONGLONG t) {
        ULONG meas = 0, beat = 0, tick = 0;
        const std::string text =
            m_pWrk->GetEvntMeas(t, &meas, &beat, &tick) == 0
                ? FormatC("%d/%02d/%03d", static_cast<int>(meas), static_cast<int>(beat), static_cast<int>(tick))
                : FormatC("%lld", static_cast<long long>(t));
        // Right-aligned to eleven characters: measure 12, beat 3, tick 40 gives "12/03/040" with
        // two blanks in front. Longer text is not cut.
        return FormatC("%11s", text.c_str());
    };
    std::string line;
    // An empty or reversed range shows no times; the line then starts with the blanks before the
    // type word, which is itself empty for a type other than the two known ones.
    if (m_llTimeS < m_llTimeE)
        line = position(m_llTimeS) + " ～ " + position(m_llTimeE);
    const char* word = m_iRulType == kRulGeneral ? "汎用" : m_iRulType == kRulGuitar ? "ｷﾞﾀｰ" : "";
    line += std::string("  ") + word + "  ﾌｧｲﾙ名 = " + m_strRulFileName + "  create = " + (m_iCreate ? "1" : "0");
    return CExString(line);
}
