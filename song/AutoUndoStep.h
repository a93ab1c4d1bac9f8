#pragma once
// An undo step that a change through the host interface opens for itself
// when no step is open, and closes when it goes out of scope. Inside an
// open step (a write edit, or a step a plug-in opened) it does nothing, so
// the change joins that step. Refers to the document; owns nothing.

#include "song/VolantrixDoc.h"

#include <string>

class CAutoUndoStep {
public:
    explicit CAutoUndoStep(CVolantrixDoc* doc) : m_pDoc(doc) {}
    ~CAutoUndoStep() { End(); }
    CAutoUndoStep(const CAutoUndoStep&) = delete;
    CAutoUndoStep& operator=(const CAutoUndoStep&) = delete;

    // The name is made into a string only when the step is opened: inside an
    // open step every change would pay for one it never uses.
    void Start(const char* name)
    {
        if (!m_started && m_pDoc->GetEditDepth() < 1)
            m_started = m_pDoc->OpenUndoStep(name) != FALSE;
    }
    void End()
    {
        if (m_started) {
            m_started = false;
            m_pDoc->CloseUndoStep();
        }
    }

private:
    CVolantrixDoc* m_pDoc;
    bool m_started = false;
};
