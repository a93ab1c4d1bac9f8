#include "engine/rules/QuarnLoadMgr.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulCache.h"
#include "engine/rules/QuarnRulUtil.h"
#include "engine/work/QuarnProgress.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {
const char* const kTitle = "表現ﾙｰﾙの読込み中にｴﾗｰが発生しました。";

bool IsCommentOrEmpty(const CExString& line) { return line.empty() || line[0] == ';'; }
} // namespace

void CQuarnLoadMgr::Report(const char* title, const char* msg, const char* op, const CExString& detail) const
{
    if (m_report)
        m_report(CExString(title), CExString(msg), CExString(op), detail);
}

CExString CQuarnLoadMgr::SetLabel(int setNo) const
{
    return setNo == -1 ? CExString("ｾｯﾄ番号 = 未定義") : CExString(FormatC("ｾｯﾄ番号 = %d", setNo));
}

// The lines of a lent text while they are loaded: where each line the
// loader holds came from, so that it goes back to its place whenever the
// loader is done with it.
class CQuarnLoadMgr::LentLines {
public:
    // The text's lines become work, the expansion, as they lie; the text
    // keeps an empty place for each.
    LentLines(CExStringList& text, CExStringList& work) : m_text(text), m_at(text.size())
    {
        work.swap(text);
        text.resize(work.size());
        std::iota(m_at.begin(), m_at.end(), size_t{0});
    }
    // Gives back the lines an extraction took from the work, found at the
    // places in it that taken names; the work no longer holds them.
    void GiveBack(CExStringList& lines, const std::vector<size_t>& taken)
    {
        for (size_t k = 0; k < taken.size(); ++k)
            m_text[m_at[taken[k]]] = std::move(lines[k]);
        // The places of the lines the work still holds close up, as the
        // work's lines did.
        size_t kept = 0, next = 0;
        for (size_t i = 0; i < m_at.size(); ++i) {
            if (next < taken.size() && taken[next] == i) {
                ++next;
                continue;
            }
            m_at[kept++] = m_at[i];
        }
        m_at.resize(kept);
    }
    // Gives back what the work holds.
    void GiveBackAll(CExStringList& work)
    {
        for (size_t i = 0; i < work.size(); ++i)
            m_text[m_at[i]] = std::move(work[i]);
    }

private:
    CExStringList& m_text;
    // The place in the text of each line of the work.
    std::vector<size_t> m_at;
};

int CQuarnLoadMgr::LoadRul(const CExStringList& lines)
{
    // Nothing to load into is a failure the facade must see.
    if (!m_pRul)
        return 1;
    m_pRul->Clear();
    CExStringList work;
    CExString errLine, why;
    if (const int r = CQuarnRulUtil::Expand(lines, CExString(), &work, &errLine, &why)) {
        Report(kTitle, "includeﾌｧｲﾙを展開中でｴﾗｰが発生しました。", "LoadRul", CExString(errLine + "   (" + why + ")"));
        return r;
    }
    return LoadRulLines(work, nullptr);
}

int CQuarnLoadMgr::LoadRul(CExStringList& lines)
{
    if (!m_pRul || !CQuarnRulUtil::ExpandsToItself(lines))
        return LoadRul(std::as_const(lines));
    m_pRul->Clear();
    CExStringList work;
    LentLines lent(lines, work);
    const int r = LoadRulLines(work, &lent);
    lent.GiveBackAll(work);
    return r;
}

// Every return leaves each line of the expansion in work, or given back
// where the lines are lent.
int CQuarnLoadMgr::LoadRulLines(CExStringList& work, LentLines* lent)
{
    std::vector<size_t> taken;
    std::vector<size_t>* const takenAt = lent ? &taken : nullptr;
    CExString cur;
    CExStringList block;
    CQuarnRulUtil::GetRulInit(&work, &block, &cur, takenAt);
    const bool first = !block.empty();
    if (first)
        LoadRulInit(0, block);
    if (lent)
        lent->GiveBack(block, taken);
    block.clear();
    CQuarnRulUtil::GetRulInit(&work, &block, &cur, takenAt);
    if (!block.empty())
        LoadRulInit(first ? 1 : 0, block);
    if (lent)
        lent->GiveBack(block, taken);
    CExStringList subs;
    CQuarnRulUtil::GetRulSub(&work, &subs, &cur, takenAt);
    const int subsLoaded = subs.empty() ? 0 : LoadRulSubAll(subs);
    if (lent)
        lent->GiveBack(subs, taken);
    if (subsLoaded)
        return subsLoaded;
    if (const int r = SetProcNest())
        return r;
    // Blank lines and comments that stayed behind are no rule-set lines.
    if (std::all_of(work.begin(), work.end(), IsCommentOrEmpty))
        return 1;
    bool failed = false;
    int counter = 0;
    CExStringList group;
    // The places in work of the group's lines, where they go back to.
    std::vector<size_t> groupAt;
    const auto loadGroup = [&] {
        failed |= LoadRulSet(group) != 0;
        if (lent)
            for (size_t k = 0; k < group.size(); ++k)
                work[groupAt[k]] = std::move(group[k]);
        group.clear();
        groupAt.clear();
    };
    // The lines go on into their groups: nothing else reads the expansion.
    for (size_t i = 0; i < work.size(); ++i) {
        CExString& line = work[i];
        if (++counter > 50) {
            if (m_pProgress)
                m_pProgress->UpdateProgress(0);
            counter = 0;
        }
        if (IsCommentOrEmpty(line))
            continue;
        if (OpensWith(line, "#set:") && !group.empty())
            loadGroup();
        group.push_back(std::move(line));
        if (lent)
            groupAt.push_back(i);
    }
    if (!group.empty())
        loadGroup();
    return failed ? 1 : 0;
}

int CQuarnLoadMgr::LoadRulSet(const CExStringList& group)
{
    if (!m_pWrk || !m_pRul)
        return 1;
    auto set = std::make_unique<CQuarnRulSet>(m_pRul, m_pWrk, CQuarnRulSet::ForLoad::Made);
    // A copy of a set kept for the same lines is what they compile to here;
    // only whether its number is taken depends on the sets loaded before.
    // One that does not copy whole is compiled afresh.
    const CQuarnRulCache::Text lines(group);
    const CQuarnRulSet* kept = m_pRulCache ? m_pRulCache->FindSet(lines, *m_pRul) : nullptr;
    const bool copied = kept && set->CopyFrom(*kept) == 0;
    if (kept && !copied)
        set = std::make_unique<CQuarnRulSet>(m_pRul, m_pWrk, CQuarnRulSet::ForLoad::Made);
    int dup = 0;
    if (copied) {
        dup = set->GetSetNo() != -1 && m_pRul->GetBySetNo(set->GetSetNo()) ? 1 : 0;
    } else if (const int r = set->Load(group, &dup)) {
        Report(kTitle, "There are some error in a specific RuleSet.", "LoadRulSet", SetLabel(set->GetSetNo()));
        return r;
    }
    if (dup) {
        Report(kTitle, "The same number can't be use for Set/Sub No.", "LoadRulSet", SetLabel(set->GetSetNo()));
        return 1;
    }
    if (!copied && m_pRulCache && m_pRulCache->SetCompiledBefore(lines))
        m_pRulCache->KeepSet(lines, *set, *m_pRul);
    m_pRul->AddTail(std::move(set));
    return 0;
}

int CQuarnLoadMgr::LoadRulSetUpdate(const CExStringList& group)
{
    if (!m_pWrk || !m_pRul)
        return 1;
    auto set = std::make_unique<CQuarnRulSet>(m_pRul, m_pWrk, CQuarnRulSet::ForLoad::Made);
    int dup = 0;
    if (const int r = set->Load(group, &dup)) {
        Report(kTitle, "指定したﾙｰﾙ・ｾｯﾄの内容に誤りがあります。", "LoadRulSetUpdate", SetLabel(set->GetSetNo()));
        return r;
    }
    if (m_pRul->RemoveRulSetNo(set->GetSetNo()) == 0)
        m_pRul->AddTail(std::move(set));
    return 0;
}

int CQuarnLoadMgr::RemoveRulSet(int setNo) { return m_pRul ? m_pRul->RemoveRulSetNo(setNo) : 1; }

int CQuarnLoadMgr::LoadRulSub(const CExStringList& block)
{
    if (!m_pWrk || !m_pRul)
        return 1;
    auto sub = std::make_unique<CQuarnRulSub>(m_pRul, m_pWrk, CQuarnRulSet::ForLoad::Made);
    if (const int r = sub->Load(block)) {
        const int no = sub->GetSubNo();
        Report(kTitle, "指定したﾙｰﾙ・ｻﾌﾞﾙｰﾁﾝの内容に誤りがあります。", "LoadRulSub",
               no == -1 ? CExString("ｻﾌﾞﾙｰﾁﾝ番号 = 未定義") : CExString(FormatC("ｻﾌﾞﾙｰﾁﾝ番号 = %d", no)));
        return r;
    }
    m_pRul->AddSubTail(std::move(sub));
    return 0;
}

int CQuarnLoadMgr::LoadRulInit(int index, const CExStringList& block)
{
    CQuarnRulInit* init = m_pRul ? m_pRul->GetInit(index) : nullptr;
    if (!m_pWrk || !init)
        return 1;
    if (const int r = init->Load(block)) {
        Report(kTitle, "指定した中間表現ﾙｰﾙ・初期設定の内容に誤りがあります。", "LoadRulInit", CExString());
        return r;
    }
    return 0;
}

int CQuarnLoadMgr::LoadRulSubAll(const CExStringList& blocks)
{
    if (!m_pWrk || !m_pRul)
        return 1;
    bool failed = false;
    int last = 0;
    CExStringList block;
    for (const CExString& line : blocks) {
        if (IsCommentOrEmpty(line))
            continue;
        if (OpensWith(line, "#sub:") && !block.empty()) {
            last = LoadRulSub(block);
            failed |= last != 0;
            block.clear();
        }
        block.push_back(line);
    }
    if (!block.empty()) {
        last = LoadRulSub(block);
        failed |= last != 0;
    }
    return failed ? (last ? last : 1) : 0;
}

int CQuarnLoadMgr::SetProcNest()
{
    if (!m_pRul)
        return 1;
    const CQuarnRulInit* a = m_pRul->GetInit(0);
    const CQuarnRulInit* b = m_pRul->GetInit(1);
    const bool fa = a && a->GetProcNestFlag(), fb = b && b->GetProcNestFlag();
    if (fa && fb)
        return 1;
    const CQuarnRulInit* from = fa ? a : (fb ? b : nullptr);
    m_pRul->SetProcNestFlag(1);
    m_pRul->SetProcNest(from ? from->GetProcNest() : 0);
    m_pRul->SetDirection(from ? from->GetDirection() : 0);
    return 0;
}
