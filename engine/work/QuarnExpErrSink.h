#pragma once
// What the work toolbox knows of an expression: its error kind and the sink
// its failure texts go to. The expression base class derives from it; the
// toolbox holds the running expression as this (see CQuarnCurExp), so the
// work data does not depend on the expression tree above it.

#include "engine/work/ExString.h"

class CQuarnExpErrSink {
public:
    CQuarnExpErrSink() = default;
    virtual ~CQuarnExpErrSink() = default;
    CQuarnExpErrSink(const CQuarnExpErrSink&) = delete;
    CQuarnExpErrSink& operator=(const CQuarnExpErrSink&) = delete;

    // 0: a failing step hands its four texts to DispErrMsg; any other
    // value: it returns its code without building texts.
    BYTE GetErrKind() const { return m_byErrKind; }
    void SetErrKind(BYTE kind) { m_byErrKind = kind; }

    // Failure texts handed here end here: only return codes reach callers.
    virtual void DispErrMsg(CExString title, CExString message, CExString function, CExString detail) {}

private:
    BYTE m_byErrKind = 0;
};
