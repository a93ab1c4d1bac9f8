#pragma once
// The least of the expression-function base class that the work-event
// toolbox needs: the error-kind byte and the failure sink. The expression
// functions extend it.

#include "engine/work/ExString.h"

class CQuarnExpEvnt {
public:
    CQuarnExpEvnt() = default;
    virtual ~CQuarnExpEvnt() = default;

    BYTE GetErrKind() const { return m_byErrKind; }
    void SetErrKind(BYTE kind) { m_byErrKind = kind; }

    // Failure texts handed here end here: only return codes reach callers.
    virtual void DispErrMsg(CExString title, CExString message, CExString function, CExString detail) {}

private:
    BYTE m_byErrKind = 0;
};
