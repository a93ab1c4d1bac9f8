#pragma once
// The base class of every expression function: the object a rule set's
// "#exp" line becomes for one note-on. It lives in an expression block
// (CQuarnExpBlk) and changes the work data when one of the four conversion
// passes reaches it. The base keeps what every expression shares: its owner
// and list position, its event number (the key of the tree's event-position
// array), the form of its position, its error state, the tone-generator
// parts it needs and the part-assignment record through which it reaches
// the work blocks it writes into ("mid" work blocks). It owns nothing.
//
// Class identity is a name string: every class answers ClassName() with its
// own name, and the registry's single table (CQuarnExpUtil) maps the name
// to the argument signature, the copier, the parameter-text writer and the
// text reader. A new class overrides ClassName, the passes it acts in and,
// where it keeps work-event lists, ReLinkWrkEvntList; then it adds its row.

#include "engine/work/ExString.h"
#include "engine/work/QuarnExpErrSink.h"
#include "platform/WinTypes.h"

#include <cstddef>

class CQuarnExpBlk;
class CQuarnPasnData;
class CQuarnWrk;
class CQuarnWrkBlk;

class CQuarnExpEvnt : public CQuarnExpErrSink {
public:
    // Forms of the position a class keeps (the event type).
    enum : BYTE { kTypeNone = 0, kTypeMeas = 1, kTypeTime = 2, kTypeOther = 3 };

    static constexpr const char* kClassName = "CQuarnExpEvnt";

    CQuarnExpEvnt() = default;
    CQuarnExpEvnt(CQuarnExpBlk* pOwner, DWORD evntNo) : m_pOwner(pOwner), m_ulEvntNo(evntNo) {}
    ~CQuarnExpEvnt() override = default;
    CQuarnExpEvnt(const CQuarnExpEvnt&) = delete;
    // Expressions come from pools by size (see the .cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // Copies event type, TgNeed and the part-assignment record only: owner,
    // list position, event number, error kind and error stay the target's.
    CQuarnExpEvnt& operator=(const CQuarnExpEvnt& other);

    // --- Class identity ---
    virtual const char* ClassName() const { return kClassName; }
    void GetClassNameA(CExString* pName) const;
    CExString GetClassNameA() const { return ClassName(); }

    // --- Place in the tree ---
    POSITION GetPosEvnt() const { return m_posEvnt; }
    void SetPosEvnt(POSITION pos) { m_posEvnt = pos; }
    // The own list position, the owner block's position in its track and the
    // track's position in the tree; what cannot be reached stays unchanged.
    void GetPos(POSITION* pTrk, POSITION* pBlk, POSITION* pEvnt) const;
    int GetOwner(CQuarnExpBlk** ppBlk) const;
    CQuarnExpBlk* GetOwner() const { return m_pOwner; }
    void SetOwner(CQuarnExpBlk* pBlk) { m_pOwner = pBlk; }

    // --- Re-pointing into another work (after a copy) ---
    // The matched work events; the base holds none and answers 0.
    virtual int ReLinkWrkEvntList(CQuarnWrk* pWrk) { return 0; }
    // A second event list; the base answers 0.
    virtual int ReLinkWrkEvntList2(CQuarnWrk* pWrk) { return 0; }
    // Entry 0 of the part-assignment record: the block with the same block
    // number in the target's track whose song track number is that of the
    // entry's track. 0 when done or nothing to do; 1 without record or
    // target, or when the target lacks the track or block (entry unchanged).
    // The record is shared: every expression pointing to it follows.
    virtual int ReLinkWrkBlk(CQuarnWrk* pWrk);

    // --- Text ---
    // Appends the text line "e<no>:<class>( <param>, <param> )"; 0, or the
    // registry's code (nothing appended) when it cannot write the parameters.
    virtual int GetStrList(CExStringList& list) const;
    // Posts the text line to the engine message list as an event line.
    void SetErrMsgList() const;

    // --- Fields ---
    DWORD GetEvntNo() const { return m_ulEvntNo; }
    void SetEvntNo(DWORD no) { m_ulEvntNo = no; }
    BYTE GetEvntType() const { return m_byEvntType; }
    void SetEvntType(BYTE type) { m_byEvntType = type; }
    LONG GetError() const { return m_iError; }
    void SetError(LONG code) { m_iError = code; }
    WORD GetTgNeed() const { return m_wTgNeed; }
    void SetTgNeed(WORD n) { m_wTgNeed = n; }
    int GetPasnData(CQuarnPasnData** ppData) const;
    CQuarnPasnData* GetPasnData() const { return m_pPasnData; }
    void SetPasnData(CQuarnPasnData* pData) { m_pPasnData = pData; }

    // --- Work blocks of the part assignment ---
    // A new track (part mode as CQuarnWrk::NewTrk takes it) and block in the
    // work of blk, registered as mid work block index; none when blk has no
    // work or no track or block is free.
    CQuarnWrkBlk* NewMidWrkBlk(int index, BYTE partMode, CQuarnWrkBlk* blk);
    // The same, registered as common layer block index used by blk.
    CQuarnWrkBlk* NewMidCommonWrkBlk(int index, BYTE partMode, CQuarnWrkBlk* blk);
    // The record's entry (none without record or past its end); the
    // out-parameter form answers 1 whatever it finds.
    int GetMidWrkBlk(int index, CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* GetMidWrkBlk(int index) const;
    void SetMidWrkBlk(int index, CQuarnWrkBlk* pBlk);
    // The common record's entry, through record and part assignment.
    int GetMidCommonWrkBlk(int index, CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* GetMidCommonWrkBlk(int index) const;
    void SetMidCommonWrkBlk(int index, CQuarnWrkBlk* pLayer, CQuarnWrkBlk* pSrc);
    void EntryMidCommonWrkBlk(int index, CQuarnWrkBlk* pSrc);
    // The work holding mid work block 0.
    int GetMidWrk(CQuarnWrk** ppWrk) const;
    CQuarnWrk* GetMidWrk() const;
    // The work holding the owner block's linked work block.
    int GetWrk(CQuarnWrk** ppWrk) const;
    CQuarnWrk* GetWrk() const;

    // --- The four conversion passes; the base does nothing and answers 0 ---
    virtual int ConvToWrk() { return 0; }
    virtual int ConvToWrkCombine() { return 0; }
    virtual int ConvToWrk2() { return 0; }
    virtual int ConvToWrk3() { return 0; }

protected:
    // Hands the four failure texts to DispErrMsg when the error kind is 0.
    void Report(const char* title, const char* message, const char* function, const CExString& detail = "");
    // The same under the first-stage editing title.
    void ReportStage1(const char* message, const char* function, const CExString& detail = "");

private:
    CQuarnExpBlk* m_pOwner = nullptr;
    POSITION m_posEvnt = nullptr;
    DWORD m_ulEvntNo = 0;
    BYTE m_byEvntType = kTypeNone;
    LONG m_iError = 0;
    WORD m_wTgNeed = 1;
    CQuarnPasnData* m_pPasnData = nullptr;
};
