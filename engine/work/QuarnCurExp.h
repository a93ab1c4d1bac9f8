#pragma once
// The current expression: the one whose conversion pass is running. Failing
// toolbox operations hand their failure texts to it while its error kind is
// 0 (CQuarnWrkUtil::DispErrMsg). Process-wide state of the one engine
// thread, kept in one small holder so that it can move into the engine's
// conversion context unchanged; not owned.
//
// The expression blocks set it around each pass call with the guard, which
// clears it again however the call ends.

#include "engine/work/QuarnExpErrSink.h"

class CQuarnCurExp {
public:
    CQuarnCurExp() = delete;

    static CQuarnExpErrSink* Get();
    static void Set(CQuarnExpErrSink* pExp);
};

// Makes an expression the current one for its own lifetime.
class CQuarnCurExpGuard {
public:
    explicit CQuarnCurExpGuard(CQuarnExpErrSink* pExp) { CQuarnCurExp::Set(pExp); }
    ~CQuarnCurExpGuard() { CQuarnCurExp::Set(nullptr); }
    CQuarnCurExpGuard(const CQuarnCurExpGuard&) = delete;
    CQuarnCurExpGuard& operator=(const CQuarnCurExpGuard&) = delete;
};
