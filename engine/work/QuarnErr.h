#pragma once
// The engine's message list: status lines of the conversion steps, error
// messages and the text lines of offending events, together with the engine
// error dialog and the flag that allows showing it. The state lives in the
// current engine context (CQuarnContext); Clear starts a fresh list, dialog
// and flag, and until the first Clear (and after Delete) every operation does
// nothing.

#include "engine/work/ExString.h"
#include "engine/work/QuarnErrDlg.h"
#include "engine/work/QuarnErrMsg.h"

#include <functional>
#include <memory>

class CQuarnErr {
public:
    using DlgFactory = std::function<std::unique_ptr<CQuarnErrDlg>()>;

    CQuarnErr() = delete;

    static void Clear();
    static void Delete();

    // Appends an error message (kind 3), or a message of the given kind.
    static void Set(const CExString& content, const CExString& cls, const CExString& func, const CExString& detail);
    static void Set(BYTE kind, const CExString& content, const CExString& cls, const CExString& func,
                    const CExString& detail);
    // Appends a warning (a status line, which does not make the run fail)
    // unless the last message is the same warning: one bad file named by many
    // notes is reported once, not once per note.
    static void SetWarning(const CExString& content, const CExString& cls, const CExString& func,
                           const CExString& detail);
    // 1 when some message is an error message or an event line.
    static int IsError();
    // The last message of the list; nothing is written when there is none.
    static void Get(CExString* content, CExString* cls, CExString* func, CExString* detail);
    static void Get(BYTE* kind, CExString* content, CExString* cls, CExString* func, CExString* detail);
    static void Get(CExString* text);
    // Empties list and appends the content of every status and event line in
    // posting order; 0, or 1 without message list.
    static int GetMsgStrList(CExStringList* list);
    static int GetMsgCount();

    // Shows the dialog with the text and icon type when showing is allowed
    // and takes the check box back into the show flag.
    static void DoModalErrDlg(const CExString& text, UINT type);
    static int IsDispErrDlg();
    static void DispErrDlg(int flag);
    static CQuarnErrDlg* GetErrDlg();

    // What Clear makes the dialog from. By default a text dialog that writes
    // to standard error; the application installs its window.
    static void SetDlgFactory(DlgFactory factory);

protected:
    static void DeleteErrDlg();
    static void ClearMsgList();
    static void DeleteMsgList();
};
