#pragma once
// The ordered list of time ranges of a song over the engine's main work
// data, expression data and rule. It always holds at least its default
// range, which covers the whole song with the general rule type; a range's
// own data are built by division and copied back by merging. Owns the
// ranges; the main objects are the engine's.

#include "engine/rules/QuarnTimeData.h"
#include "engine/rules/QuarnTimeInfo.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CQuarnRul;
class CQuarnWrk;
class IQuarnTimeExp;

class CQuarnTimeMgr {
public:
    static constexpr LONGLONG kEndOfSong = 0x7FFFFFFFFFFFFFFF;

    CQuarnTimeMgr(CQuarnWrk* wrk, IQuarnTimeExp* exp, CQuarnRul* rul);
    CQuarnTimeMgr(const CQuarnTimeMgr&) = delete;
    CQuarnTimeMgr& operator=(const CQuarnTimeMgr&) = delete;
    virtual ~CQuarnTimeMgr();

    // Back to the single default range.
    void Clear() { Initialize(); }
    void Initialize();
    int GetCount() const { return static_cast<int>(m_list.size()); }
    // The range at the index is cleared, then given the values.
    int Set(int index, LONGLONG start, LONGLONG end, int rulType, const CExString& fileName);
    int AddTail(LONGLONG start, LONGLONG end, int rulType, const CExString& fileName);
    int Remove(int index);
    // 1 for a bad index or a missing out-parameter.
    int Get(int index, LONGLONG* start, LONGLONG* end, int* rulType, CExString* fileName) const;
    int GetTimeInfo(int index, CQuarnTimeInfo** out) const;
    CQuarnTimeInfo* GetTimeInfo(int index) const;
    // One numbered line per range with a display line.
    int GetInfoStrList(CExStringList& out) const;

    void SetWrk(CQuarnWrk* wrk) { m_pWrk = wrk; }
    void SetExp(IQuarnTimeExp* exp) { m_pExp = exp; }
    void SetRul(CQuarnRul* rul) { m_pRul = rul; }
    CQuarnWrk* GetWrk() const { return m_pWrk; }
    IQuarnTimeExp* GetExp() const { return m_pExp; }
    CQuarnRul* GetRul() const { return m_pRul; }

    // Replaces the range list by the edit records; changed tells whether any
    // range was added, edited or dropped. Always 0.
    int Edit(const std::vector<CQuarnTimeData*>* records, int* changed);
    // Each range's operation in list order; the first failure is returned,
    // 1 without ranges.
    int Devide();
    int Merge(int flag);
    int MergeWrk(int flag);
    int MergeExp();

protected:
    void ClearTimeInfoList() { m_list.clear(); }
    // Takes the ranges of the edited list in its order; ranges left out of
    // it are deleted (and set changed).
    void EditTimeInfoList(std::vector<CQuarnTimeInfo*>& order, std::vector<std::unique_ptr<CQuarnTimeInfo>>& created,
                          int* changed);

private:
    std::unique_ptr<CQuarnTimeInfo> NewRange(LONGLONG start, LONGLONG end, int rulType,
                                             const CExString& fileName);
    template <class Op>
    int ForEachRange(Op op) const;
    bool Holds(const CQuarnTimeInfo* info) const;

    CQuarnWrk* m_pWrk;
    IQuarnTimeExp* m_pExp;
    CQuarnRul* m_pRul;
    std::vector<std::unique_ptr<CQuarnTimeInfo>> m_list;
};
