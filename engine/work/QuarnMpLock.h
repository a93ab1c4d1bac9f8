#pragma once
// A scoped edit of the host song: while the object lives, the song has an
// open edit, so the changes the engine writes through the host interface
// land together; mode 1 makes that edit one undo step named "Auto
// Articulation". The edit is closed when the object is deleted, also when
// the host refused to open it. Owns the task-allocated undo name; the host
// interface is not owned.

#include "host/PLIXManager.h"

class CQuarnMpLock {
public:
    static constexpr const char16_t* kUndoName = u"Auto Articulation";
    static constexpr const char* kLockFailed = "Failed to acquire client data.\nProblem may be another plug-in application.";

    // Opens the edit; a refusal (negative result) is posted to the engine
    // message list.
    CQuarnMpLock(CPLIXManager* host, int mode);
    virtual ~CQuarnMpLock();
    CQuarnMpLock(const CQuarnMpLock&) = delete;
    CQuarnMpLock& operator=(const CQuarnMpLock&) = delete;

    // What the host answered when the edit was opened.
    LONG GetResult() const { return m_lResult; }
    int GetMode() const { return m_iMode; }

private:
    CPLIXManager* m_pHost;
    int m_iMode;
    LONG m_lResult = 0;
    char16_t* m_pUndoName = nullptr;
};
