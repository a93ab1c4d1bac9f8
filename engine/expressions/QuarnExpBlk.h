#pragma once
// An expression block: the expressions of one work block, in the order they
// were made, and the expression texts the rule side leaves for the block
// (an init script's "#exp" texts). It owns both. It belongs to an expression
// track, or stands alone as the conversion block into which the expression
// manager gathers the expressions of a whole tree.
//
// Gathering (CopyExp into a conversion block) only borrows the tree's
// expressions: they wait in the block's gathered list, which is meant to be
// replaced at once by owned, re-linked copies (SortExp with a work, or
// ReLinkExp). The passes run the owned list.

#include "engine/expressions/QuarnExpEvnt.h"
#include "engine/expressions/QuarnExpListOps.h"
#include "engine/work/ExString.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CQuarnExp;
class CQuarnExpTrk;
class CQuarnWrk;
class CQuarnWrkBlk;
class IQuarnPasn;
class IQuarnProgress;

using CQuarnExpEvntList = OwnedPtrList<CQuarnExpEvnt>;
using CQuarnExpEvntRefList = RefPtrList<CQuarnExpEvnt>;

class CQuarnExpBlk {
    using Where = QuarnExpListOps::Where;

public:
    CQuarnExpBlk(CQuarnExpTrk* pOwner, DWORD blkNo) : m_pOwner(pOwner), m_ulBlkNo(blkNo) {}
    virtual ~CQuarnExpBlk() = default;
    CQuarnExpBlk(const CQuarnExpBlk&) = delete;
    // Name, then copies of the other's expressions (same numbers, same work
    // events: not re-linked) and of its non-empty texts. Expressions are
    // copied only when this block lies in a tree; number and linked work
    // block stay.
    CQuarnExpBlk& operator=(const CQuarnExpBlk& other);

    // --- Text ---
    void ClearEvntStrList() { m_lstStr.clear(); }
    // "BLK:<no>", then every expression's line; stops at and answers the
    // first failing expression's code.
    int GetStrList(CExStringList& list) const;
    // "BLK:<no>", then every non-empty stored text as "e<counter>:<text>",
    // counting on across blocks.
    int OutStrList(int& counter, CExStringList& list) const;

    // --- Expression list ---
    int GetCount() const { return m_lstEvnt.GetCount(); }
    POSITION GetHeadPos() const { return m_lstEvnt.GetHeadPosition(); }
    POSITION GetTailPos() const { return m_lstEvnt.GetTailPosition(); }
    POSITION GetPos(int index) const { return m_lstEvnt.FindIndex(index); }
    int GetNext(POSITION& pos, CQuarnExpEvnt** ppEvnt) const;
    CQuarnExpEvnt* GetNext(POSITION& pos) const { return m_lstEvnt.GetNext(pos); }
    int GetPrev(POSITION& pos, CQuarnExpEvnt** ppEvnt) const;
    CQuarnExpEvnt* GetPrev(POSITION& pos) const { return m_lstEvnt.GetPrev(pos); }
    int Get(int index, CQuarnExpEvnt** ppEvnt) const;
    int Get(POSITION pos, CQuarnExpEvnt** ppEvnt) const;
    CQuarnExpEvnt* Get(int index) const;
    CQuarnExpEvnt* Get(POSITION pos) const { return pos ? m_lstEvnt.GetAt(pos) : nullptr; }
    // Inserts take the expression over, make this block its owner, set its
    // list position and register it in the tree's event-position array (a
    // block outside a tree registers nothing). Each answers the new position,
    // none for no expression.
    POSITION AddHead(std::unique_ptr<CQuarnExpEvnt> pEvnt) { return Insert(Where::Head, nullptr, std::move(pEvnt)); }
    POSITION AddTail(std::unique_ptr<CQuarnExpEvnt> pEvnt) { return Insert(Where::Tail, nullptr, std::move(pEvnt)); }
    POSITION InsertAfter(POSITION pos, std::unique_ptr<CQuarnExpEvnt> pEvnt)
    {
        return Insert(Where::After, pos, std::move(pEvnt));
    }
    POSITION InsertBefore(POSITION pos, std::unique_ptr<CQuarnExpEvnt> pEvnt)
    {
        return Insert(Where::Before, pos, std::move(pEvnt));
    }
    POSITION Find(const CQuarnExpEvnt* pEvnt, POSITION start = nullptr) const { return m_lstEvnt.Find(pEvnt, start); }
    // Unlinking hands the expression to the caller and drops its registration.
    std::unique_ptr<CQuarnExpEvnt> Remove(POSITION pos);
    std::unique_ptr<CQuarnExpEvnt> Remove(const CQuarnExpEvnt* pEvnt, POSITION start = nullptr);
    CQuarnExpEvntList RemoveAll();
    int GetEvntList(CQuarnExpEvntList** ppList);
    CQuarnExpEvntList* GetEvntList() { return &m_lstEvnt; }
    const CQuarnExpEvntList* GetEvntList() const { return &m_lstEvnt; }
    int GetEvntStrList(CExStringList** ppList);
    CExStringList* GetEvntStrList() { return &m_lstStr; }
    const CExStringList* GetEvntStrList() const { return &m_lstStr; }
    // The expressions gathered into this block, borrowed from their tree.
    const CQuarnExpEvntRefList& GetGatherList() const { return m_lstGather; }
    void Gather(CQuarnExpEvnt* pEvnt) { m_lstGather.AddTail(pEvnt); }

    // --- Place and links ---
    // The out-parameter form answers 1 always.
    int GetOwner(CQuarnExpTrk** ppTrk) const;
    CQuarnExpTrk* GetOwner() const { return m_pOwner; }
    void SetOwner(CQuarnExpTrk* pTrk) { m_pOwner = pTrk; }
    // The tree through the owner track.
    int GetExp(CQuarnExp** ppExp) const;
    CQuarnExp* GetExp() const;
    DWORD GetBlkNo() const { return m_ulBlkNo; }
    void SetBlkNo(DWORD no) { m_ulBlkNo = no; }
    int GetBlkName(CExString* pName) const;
    const CExString& GetBlkName() const { return m_strBlkName; }
    void SetBlkName(const CExString& name) { m_strBlkName = name; }
    POSITION GetPosBlk() const { return m_posBlk; }
    void SetPosBlk(POSITION pos) { m_posBlk = pos; }
    int GetWrkBlk(CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* GetWrkBlk() const { return m_pWrkBlk; }
    void SetWrkBlk(CQuarnWrkBlk* pBlk) { m_pWrkBlk = pBlk; }
    void SetProcDialog(IQuarnProgress* pProc) { m_pProc = pProc; }
    IQuarnProgress* GetProcDialog() const { return m_pProc; }
    // Registers an expression in the tree; 1 when the block has no tree.
    int SetEvntPos(CQuarnExpEvnt* pEvnt);
    int GetEvntNum() const { return m_lstEvnt.GetCount(); }

    // Deletes expressions and texts and lets go of gathered ones.
    void Clear();
    void ClearEvntList();
    // Copies of the other block's expressions (see the assignment).
    void CopyEvntList(const CQuarnExpEvntList& src);
    void DeleteEvntList() { ClearEvntList(); }
    void CopyEvntStrList(const CExStringList& src);
    void DeleteEvntStrList() { ClearEvntStrList(); }

    // --- Conversion ---
    // Each pass runs every owned expression in order as the current
    // expression, whatever earlier ones answered; ConvToWrk and
    // ConvToWrkCombine store a nonzero code in the expression. Answers the
    // last nonzero code, or 0.
    int ConvToWrk();
    int ConvToWrkCombine();
    int ConvToWrk2();
    int ConvToWrk3();
    // Gives every expression one new part-assignment record holding the
    // linked work block; 1 without linked block or part assignment.
    int PasnExp(IQuarnPasn* pPasn);
    // Gathers the expressions, in order, into the target's gathered list.
    // Answers 1 (the result is not used).
    int CopyExp(CQuarnExpBlk* pTarget);
    // Orders the expressions by the first name of the list naming their
    // class, keeping their order within a class; unnamed classes come last,
    // each reported and given error kind 0. Sorts in place (positions and
    // registrations follow).
    int SortExp(const CExStringList& classNames);
    // The same order over everything the block holds (owned, then
    // gathered), each replaced by a copy re-linked to the work; the old
    // owned expressions are deleted. 1 without work.
    int SortExp(const CExStringList& classNames, CQuarnWrk* pWrk);
    // The same without ordering.
    int ReLinkExp(CQuarnWrk* pWrk);

private:
    POSITION Insert(Where where, POSITION at, std::unique_ptr<CQuarnExpEvnt> pEvnt);
    // Runs one pass over every expression; a failing one does not stop it.
    // Each class with failures is posted once as a warning naming the pass,
    // how many of its expressions failed and the first of them.
    int RunPass(int (CQuarnExpEvnt::*pass)(), const char* passName, bool bStoreError);
    // Replaces everything the block holds by re-linked copies, in order.
    int CopyInto(const std::vector<CQuarnExpEvnt*>& order, CQuarnWrk* pWrk);
    // Owned, then gathered expressions: what the copies are made from.
    std::vector<CQuarnExpEvnt*> Sources() const;
    bool IsRegistered(const CQuarnExpEvnt* pEvnt) const;

    CQuarnExpTrk* m_pOwner;
    POSITION m_posBlk = nullptr;
    CQuarnExpEvntList m_lstEvnt;
    CQuarnExpEvntRefList m_lstGather;
    CExStringList m_lstStr;
    DWORD m_ulBlkNo;
    CExString m_strBlkName;
    CQuarnWrkBlk* m_pWrkBlk = nullptr;
    IQuarnProgress* m_pProc = nullptr;
};
