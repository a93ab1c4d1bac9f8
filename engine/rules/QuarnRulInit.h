#pragma once
// An init script: the set-up section of a rule text. It names expression
// calls to create once per run on given expression tracks and blocks, and
// how the driver nests its walk over rule sets and notes. A small tree:
// tracks hold blocks, blocks hold calls; every level owns the next.

#include "engine/rules/QuarnRulExpEvnt.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CQuarnRul;
class CQuarnRulInit;
class CQuarnRulInitTrk;

class CQuarnRulInitBlk {
public:
    CQuarnRulInitBlk(CQuarnRulInitTrk* owner, UINT no) : m_pOwner(owner), m_ulNo(no) {}
    CQuarnRulInitTrk* GetOwner() const { return m_pOwner; }
    UINT GetBlkNo() const { return m_ulNo; }
    const CExString& GetBlkName() const { return m_strName; }
    const std::vector<std::unique_ptr<CQuarnRulExpEvnt>>& GetEvntList() const { return m_calls; }
    CQuarnRulExpEvnt* Get(UINT no) const;
    void AddTail(std::unique_ptr<CQuarnRulExpEvnt> call) { m_calls.push_back(std::move(call)); }
    // 0 with the owning track's number and this block's number.
    int GetTrkNoBlkNo(UINT* trkNo, UINT* blkNo) const;
    // "BLK:<n>" and the text of every call.
    int GetStrList(CExStringList& out) const;

private:
    CQuarnRulInitTrk* m_pOwner;
    UINT m_ulNo;
    CExString m_strName;
    std::vector<std::unique_ptr<CQuarnRulExpEvnt>> m_calls;
};

class CQuarnRulInitTrk {
public:
    CQuarnRulInitTrk(CQuarnRulInit* owner, UINT no) : m_pOwner(owner), m_ulNo(no) {}
    CQuarnRulInit* GetOwner() const { return m_pOwner; }
    UINT GetTrkNo() const { return m_ulNo; }
    const CExString& GetTrkName() const { return m_strName; }
    const std::vector<std::unique_ptr<CQuarnRulInitBlk>>& GetBlkList() const { return m_blks; }
    CQuarnRulInitBlk* Get(UINT no) const;
    CQuarnRulInitBlk* AddTail(UINT no);
    // "TRK:<n>" and the listing of every block.
    int GetStrList(CExStringList& out) const;

private:
    CQuarnRulInit* m_pOwner;
    UINT m_ulNo;
    CExString m_strName;
    std::vector<std::unique_ptr<CQuarnRulInitBlk>> m_blks;
};

class CQuarnRulInit {
public:
    static constexpr UINT kUnset = 0xFFFFFFFF;

    explicit CQuarnRulInit(CQuarnRul* rul) : m_pRul(rul) {}
    CQuarnRulInit(const CQuarnRulInit&) = delete;
    CQuarnRulInit& operator=(const CQuarnRulInit&) = delete;
    virtual ~CQuarnRulInit() = default;

    const char* GetClassNameA() const { return "CQuarnRulInit"; }
    // Copies the processing nest and the tree (not the init number).
    void CopyFrom(const CQuarnRulInit& other);
    // Clears the script, then reads the lines; 0 when every line was accepted.
    int Load(const CExStringList& lines);
    void Clear();

    UINT GetInitNo() const { return m_ulInitNo; }
    void SetInitNo(UINT no) { m_ulInitNo = no; }
    int GetProcNestFlag() const { return m_iProcNestFlag; }
    int GetProcNest() const { return m_iProcNest; }
    int GetDirection() const { return m_iDirection; }
    void SetProcNestFlag(int v) { m_iProcNestFlag = v; }
    void SetProcNest(int v) { m_iProcNest = v; }
    void SetDirection(int v) { m_iDirection = v; }
    BYTE GetErrKind() const { return m_byErrKind; }
    void SetErrKind(BYTE v) { m_byErrKind = v; }

    int GetCount() const { return static_cast<int>(m_trks.size()); }
    const std::vector<std::unique_ptr<CQuarnRulInitTrk>>& GetTrkList() const { return m_trks; }
    CQuarnRulInitTrk* Get(UINT trkNo) const;
    UINT GetTrkNo(int index) const;
    UINT GetBlkNo(int trkIndex, int blkIndex) const;

private:
    int LoadLine(const CExString& line);
    int MakeProcNest(const CExString& rest);
    int MakeExpEvnt(UINT callNo, const CExString& rest);
    int CheckExpArgument(const CExString& args, int count, const int* masks) const;
    int MakeExpArgument(const CExString& args, CQuarnRulElmList& out) const;

    CQuarnRul* m_pRul;
    UINT m_ulInitNo = kUnset;
    std::vector<std::unique_ptr<CQuarnRulInitTrk>> m_trks;
    int m_iProcNestFlag = 0;
    int m_iProcNest = 0;
    int m_iDirection = 0;
    BYTE m_byErrKind = 0;
    // The current track and block while one section is read.
    UINT m_ulCurTrk = 0x7FFFFFFF;
    UINT m_ulCurBlk = 0x7FFFFFFF;
};
