#pragma once
// The engine state that the parts of one conversion share: the message list
// and error dialog, the cache of phrase-library files and the library path,
// the random generator, the registered host documents, the timing trace, the
// working state of the host bridge, and the registrations through which the
// engine reaches what its owner set up for the conversion (editor manager,
// preferences, conversion driver, the search functions' song host).
//
// The engine facade owns one context and makes it current for its life; the
// static entry points of the engine (CQuarnErr, CQuarnCash, CQuarnUtil,
// CQuarnDebugMgr, CQuarnEditorUtil, IQuarnSrchHost) reach the state only
// through Current(). Without a current context a default one serves, so a
// tool that runs engine parts alone behaves as before.
//
// Owns the message list, dialog, cache, document records and trace file; the
// registered objects are not owned and are forgotten with the context. One
// thread: the current context is a plain pointer.
//
// A new member is one line in its group below, with the type forward-declared
// at the top when the header does not know it.

#include "engine/work/ExString.h"
#include "engine/work/QuarnErrDlg.h"
#include "engine/work/QuarnErrMsg.h"
#include "platform/PtrList.h"
#include "platform/Random15.h"
#include "platform/WinTypes.h"

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CQuarnEditorMgr;
class CQuarnExpErrSink;
class CQuarnPref;
class CQuarnSmfBuf;
class IQuarnEngine;
class IQuarnInteraction;
class IQuarnProgress;
class IQuarnSrchHost;
class IQuarnView;

class CQuarnContext {
public:
    CQuarnContext();
    // Closes the trace file; stops being current when it is.
    ~CQuarnContext();
    CQuarnContext(const CQuarnContext&) = delete;
    CQuarnContext& operator=(const CQuarnContext&) = delete;

    // The current context, or the default one when none is current.
    static CQuarnContext& Current();
    // Makes the context current (null: the default one again) and answers
    // the one that was current before (null for the default).
    static CQuarnContext* MakeCurrent(CQuarnContext* context);

    // --- Message list and error dialog (CQuarnErr) ---
    std::unique_ptr<OwnedPtrList<CQuarnErrMsg>> m_pErrList;
    std::unique_ptr<CQuarnErrDlg> m_pErrDlg;
    int m_iDispErrDlg = 1;
    std::function<std::unique_ptr<CQuarnErrDlg>()> m_errDlgFactory;

    // --- Phrase-library files (CQuarnCash, CQuarnUtil) ---
    std::unique_ptr<OwnedPtrList<CQuarnSmfBuf>> m_pSmfBufList;
    CExString m_strLibPath;

    // --- Random numbers (CQuarnUtil), seeded from the clock ---
    Random15 m_random;

    // --- Host documents served by the engine: document, window (CQuarnUtil) ---
    std::vector<std::pair<void*, void*>> m_documents;

    // --- Timing trace (CQuarnDebugMgr) ---
    std::FILE* m_pTraceFile = nullptr;
    DWORD m_dwTraceStart = 0;
    std::array<DWORD, 10> m_traceTotals{};

    // --- Registrations of the host bridge (CQuarnEditorUtil), not owned ---
    CQuarnEditorMgr* m_pEditorMgr = nullptr;
    CQuarnPref* m_pPref = nullptr;
    IQuarnProgress* m_pProgress = nullptr; // the progress hook; the driver when one is set
    IQuarnView* m_pView = nullptr;         // the conversion driver
    IQuarnEngine* m_pEngine = nullptr;     // the facade running the conversion
    IQuarnInteraction* m_pInteraction = nullptr; // who answers message boxes and dialogs

    // --- Working state of the host bridge's channel reading ---
    CExString m_strErrPos; // where the last read failed
    int m_bVeloMusi = 0;
    int m_bVeloLimit = 0;
    int m_nVelo = -1;
    BYTE m_byRpnMsb = 127; // RPN parameter selected on the host track being read
    BYTE m_byRpnLsb = 127;

    // --- The song host of the search functions (IQuarnSrchHost), not owned ---
    IQuarnSrchHost* m_pSrchHost = nullptr;

    // --- The expression converting itself at the moment (CQuarnCurExp), not owned ---
    CQuarnExpErrSink* m_pCurExpEvnt = nullptr;

    // --- The toolbox's fingering switch (CQuarnWrkUtil::GetFng/SetFng) ---
    int m_iFng = 0;
};

// A fresh context, current for the life of the scope; the context current
// before comes back afterwards. Tests make one per test.
class CQuarnContextScope {
public:
    CQuarnContextScope() : m_pPrev(CQuarnContext::MakeCurrent(&m_context)) {}
    ~CQuarnContextScope() { CQuarnContext::MakeCurrent(m_pPrev); }
    CQuarnContextScope(const CQuarnContextScope&) = delete;
    CQuarnContextScope& operator=(const CQuarnContextScope&) = delete;
    CQuarnContext& Get() { return m_context; }

private:
    CQuarnContext m_context;
    CQuarnContext* m_pPrev;
};
