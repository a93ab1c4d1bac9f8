#pragma once
// One message of the engine's message list: its kind (1 status line,
// 2 warning, 3 error message, 5 event line; 0 when cleared) and four texts.
// A warning is kept for whoever reads the list; it is neither an error nor
// a line of the step log.

#include "engine/work/ExString.h"

class CQuarnErrMsg {
public:
    enum : BYTE { kNone = 0, kStatus = 1, kWarning = 2, kError = 3, kEvntLine = 5 };

    CQuarnErrMsg() = default;
    virtual ~CQuarnErrMsg() = default;

    // Stores the texts and makes the message an error message.
    void Set(const CExString& content, const CExString& cls, const CExString& func, const CExString& detail);
    void Set(BYTE kind, const CExString& content, const CExString& cls, const CExString& func,
             const CExString& detail);
    void Get(CExString* content, CExString* cls, CExString* func, CExString* detail) const;
    void Get(BYTE* kind, CExString* content, CExString* cls, CExString* func, CExString* detail) const;
    // The labelled form shown in the error dialog, lines separated by CR alone.
    void Get(CExString* text) const;
    void Clear();

    BYTE GetKind() const { return m_byKind; }
    void SetKind(BYTE kind) { m_byKind = kind; }

private:
    BYTE m_byKind = kNone;
    CExString m_strContent;
    CExString m_strClass;
    CExString m_strFunction;
    CExString m_strDetail;
};
