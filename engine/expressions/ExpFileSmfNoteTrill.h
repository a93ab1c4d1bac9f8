#pragma once
// Trills and turns from phrase-library pattern files. Tril3 plays each
// matched note as a front figure (FrontTime ticks from its start, its own
// pattern file), a trill body (the pattern of FileName repeated) and a back
// figure (BackTime ticks before start + Time, its own file). Turn2 fits its
// pattern exactly into Time on each matched note. Tril2 and Turn keep their
// parameters for the rule texts and the listing, but the conversion does
// not support them: their first pass fails and their second keeps the
// notes. Role codes, diatonic neighbours and the all-or-nothing rule are
// those of the ornament base.

#include "engine/expressions/ExpFileSmfNote.h"

// The three file names and two section lengths Tril2 and Tril3 share.
class CQuarnExpFileSmfNoteTrillFiles : public CQuarnExpFileSmfNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteTrillFiles";

    CQuarnExpFileSmfNoteTrillFiles(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc,
                                   const char* frontFile, const char* bodyFile, const char* backFile, DWORD time,
                                   DWORD frontTime, DWORD backTime, signed char temp, signed char upShift,
                                   signed char downShift)
        : CQuarnExpFileSmfNote(pOwner, evntNo, pSrc, bodyFile, time, temp, upShift, downShift),
          m_strFrontFileName(frontFile), m_strBackFileName(backFile), m_ulFrontTime(frontTime),
          m_ulBackTime(backTime)
    {
    }
    CQuarnExpFileSmfNoteTrillFiles& operator=(const CQuarnExpFileSmfNoteTrillFiles& other) = default;
    const char* ClassName() const override { return kClassName; }

    DWORD GetFrontTime() const { return m_ulFrontTime; }
    DWORD GetBackTime() const { return m_ulBackTime; }
    int GetFrontFileName(CExString* pName) const;
    CExString GetFrontFileName() const { return m_strFrontFileName; }
    int GetBackFileName(CExString* pName) const;
    CExString GetBackFileName() const { return m_strBackFileName; }
    void SetFrontTime(DWORD t) { m_ulFrontTime = t; }
    void SetBackTime(DWORD t) { m_ulBackTime = t; }
    void SetFrontFileName(const CExString& name) { m_strFrontFileName = name; }
    void SetFrontFileName(const char* name) { m_strFrontFileName = CExString(name); }
    void SetBackFileName(const CExString& name) { m_strBackFileName = name; }
    void SetBackFileName(const char* name) { m_strBackFileName = CExString(name); }
    CExString GetFrontPathName() const;
    CExString GetBackPathName() const;

private:
    CExString m_strFrontFileName;
    CExString m_strBackFileName;
    DWORD m_ulFrontTime = 0;
    DWORD m_ulBackTime = 0;
};

class CQuarnExpFileSmfNoteTril2 : public CQuarnExpFileSmfNoteTrillFiles {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteTril2";

    CQuarnExpFileSmfNoteTril2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                              const char* frontFile = nullptr, const char* bodyFile = nullptr,
                              const char* backFile = nullptr, DWORD time = 0, DWORD frontTime = 0, DWORD backTime = 0,
                              BYTE frontType = 0, BYTE type = 0, BYTE backType = 0, signed char temp = 0,
                              signed char upShift = 0, signed char downShift = 0)
        : CQuarnExpFileSmfNoteTrillFiles(pOwner, evntNo, pSrc, frontFile, bodyFile, backFile, time, frontTime,
                                         backTime, temp, upShift, downShift),
          m_byFrontType(frontType), m_byType(type), m_byBackType(backType)
    {
    }
    CQuarnExpFileSmfNoteTril2& operator=(const CQuarnExpFileSmfNoteTril2& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetFrontType() const { return m_byFrontType; }
    BYTE GetType() const { return m_byType; }
    BYTE GetBackType() const { return m_byBackType; }
    void SetFrontType(BYTE t) { m_byFrontType = t; }
    void SetType(BYTE t) { m_byType = t; }
    void SetBackType(BYTE t) { m_byBackType = t; }

    // Not supported: 1, nothing made.
    int ConvToWrk() override;
    // Nothing to delete: 0.
    int ConvToWrk2() override { return 0; }

private:
    BYTE m_byFrontType = 0;
    BYTE m_byType = 0;
    BYTE m_byBackType = 0;
};

class CQuarnExpFileSmfNoteTril3 : public CQuarnExpFileSmfNoteTrillFiles {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteTril3";

    CQuarnExpFileSmfNoteTril3(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                              const char* frontFile = nullptr, const char* bodyFile = nullptr,
                              const char* backFile = nullptr, DWORD time = 0, DWORD frontTime = 0, DWORD backTime = 0,
                              signed char temp = 0, signed char upShift = 0, signed char downShift = 0)
        : CQuarnExpFileSmfNoteTrillFiles(pOwner, evntNo, pSrc, frontFile, bodyFile, backFile, time, frontTime,
                                         backTime, temp, upShift, downShift)
    {
    }
    CQuarnExpFileSmfNoteTril3& operator=(const CQuarnExpFileSmfNoteTril3& other) = default;
    const char* ClassName() const override { return kClassName; }

    int ConvToWrk() override;
    // The three files must exist and load; a section of 0 ticks is left
    // out, and a body of no length (FrontTime + BackTime not below Time)
    // fails the note before anything is made.
    int CreWrkSmfNoteTril3();
    // Figure form: the whole pattern scaled into the length from start; the
    // first (bFirst) or last note made is handed out. A length of 0 makes
    // nothing and succeeds.
    int InsertNoteTril3(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE key, BYTE velo,
                        LONGLONG start, LONGLONG length, int bFirst, CQuarnWrkEvnt** ppNote);
    // Body form: the pattern repeated over the length; it begins away from
    // the front figure's last pitch and never ends on the back figure's
    // first pitch.
    int InsertNoteTril3(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE key, BYTE velo,
                        LONGLONG start, LONGLONG length, const CQuarnWrkEvnt* pFront, const CQuarnWrkEvnt* pBack);
};

class CQuarnExpFileSmfNoteTurn : public CQuarnExpFileSmfNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteTurn";

    CQuarnExpFileSmfNoteTurn(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                             const char* fileName = nullptr, DWORD time = 0, BYTE type = 0, signed char temp = 0,
                             signed char upShift = 0, signed char downShift = 0)
        : CQuarnExpFileSmfNote(pOwner, evntNo, pSrc, fileName, time, temp, upShift, downShift), m_byType(type)
    {
    }
    CQuarnExpFileSmfNoteTurn& operator=(const CQuarnExpFileSmfNoteTurn& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    void SetType(BYTE t) { m_byType = t; }

    // Not supported: 1, nothing made.
    int ConvToWrk() override;
    // Nothing to delete: 0.
    int ConvToWrk2() override { return 0; }

private:
    BYTE m_byType = 0;
};

class CQuarnExpFileSmfNoteTurn2 : public CQuarnExpFileSmfNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteTurn2";
    using CQuarnExpFileSmfNote::CQuarnExpFileSmfNote;
    CQuarnExpFileSmfNoteTurn2& operator=(const CQuarnExpFileSmfNoteTurn2& other) = default;
    const char* ClassName() const override { return kClassName; }

    int ConvToWrk() override;
    int CreWrkSmfNoteTurn2();
    // The whole pattern scaled into Time from the note's start.
    int InsertNoteTurn2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE key, BYTE velo,
                        LONGLONG time);
};
