// The parameter-text writers of the set-up expressions. A position is
// written as measure/beat/tick (event type 1) or as the low 32 bits of its
// time (event type 2); any other event type writes no position.

#include "engine/expressions/ExpInit.h"
#include "engine/registry/QuarnExpParamText.h"
#include "engine/registry/QuarnExpUtil.h"

using QuarnExpParamText::Params;
using QuarnExpParamText::Write;

namespace {

// Shared by the set-up writers that place their data at a position instead of on matched events.
// It returns nothing, so a caller cannot tell from it whether a position was written.
void Position(Params& p, const CQuarnExpInit* exp)
{
    // The measure object is held by pointer and tested before it is dereferenced. A measure-type
    // expression without one writes no position, and the next value takes that place. For the time
    // type, the cast to DWORD keeps the low 32 bits and LONG makes them signed, so 3000000000 is
    // written as -1294967296.
    if (exp->GetEvntType() == CQuarnExpEvnt::kTypeMeas && exp->GetMeasObj())
        p.Meas(*exp->GetMeasObj());
    else if (exp->GetEvntType() == CQuarnExpEvnt::kTypeTime)
        p.Num(static_cast<LONG>(static_cast<DWORD>(exp->GetTime())));
}

// Track and block number, then the position.
template <class T>
void AtPosition(Params& p, const T* exp)
{
    p.Num(exp->GetTrkNo()).Num(exp->GetBlkNo());
    Position(p, exp);
}

// The model ID is optional, but the test on bModel is made at run time. GetModelID must therefore
// exist in T even where the caller passes false, as the Xg writers do.
template <class T>
void Texts(Params& p, const T* exp, bool bModel)
{
    if (bModel)
        p.Quoted(exp->GetModelID());
    p.Quoted(exp->GetPrmAdrs()).Quoted(exp->GetPrmData());
}

} // namespace

int CQuarnExpUtil::GetExpInitPbRangeParam(const CQuarnExpInitPbRange* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        // Num returns the Params it was called on, so Type is already written when Position
        // receives the writer. The range comes last and keeps that place whether or not a position
        // was written.
        Position(p.Num(exp->GetType()), exp);
        p.Num(exp->GetRange());
        return true;
    });
}

int CQuarnExpUtil::GetExpInitPbRange2Param(const CQuarnExpInitPbRange2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        // Type precedes the track and block numbers here, and the position comes between them and
        // the range.
        AtPosition(p.Num(exp->GetType()), exp);
        p.Num(exp->GetRange());
        return true;
    });
}

// Matched events replace the position, so GetTime is written with a plain Num and without the
// 32-bit casts used in Position.
int CQuarnExpUtil::GetExpInitPbRange3Param(const CQuarnExpInitPbRange3* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetTime()).Num(exp->GetRange()), true); });
}

// Bank MSB, bank LSB and program number follow the position. For bank 1/2 and program 40, the text
// ends in 1, 2, 40.
int CQuarnExpUtil::GetExpInitProParam(const CQuarnExpInitPro* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        Position(p, exp);
        p.Num(exp->GetBsMsb()).Num(exp->GetBsLsb()).Num(exp->GetProgNo());
        return true;
    });
}

// Adds track and block number in front of the layout of the first program writer.
int CQuarnExpUtil::GetExpInitPro2Param(const CQuarnExpInitPro2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        AtPosition(p, exp);
        p.Num(exp->GetBsMsb()).Num(exp->GetBsLsb()).Num(exp->GetProgNo());
        return true;
    });
}

// Takes the event list in place of a position and puts GetTime ahead of the bank and program
// values.
int CQuarnExpUtil::GetExpInitPro3Param(const CQuarnExpInitPro3* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        return p.Evnts(exp) &&
               (p.Num(exp->GetTime()).Num(exp->GetBsMsb()).Num(exp->GetBsLsb()).Num(exp->GetProgNo()), true);
    });
}

int CQuarnExpUtil::GetExpInitPrmChangeParam(const CQuarnExpInitPrmChange* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        Position(p, exp);
        Texts(p, exp, true);
        return true;
    });
}

int CQuarnExpUtil::GetExpInitPrmChange2Param(const CQuarnExpInitPrmChange2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        AtPosition(p, exp);
        Texts(p, exp, true);
        return true;
    });
}

int CQuarnExpUtil::GetExpInitPrmChange3Param(const CQuarnExpInitPrmChange3* exp, CExStringList* list)
{
    // Num hands its writer on to Texts, so the time precedes the quoted texts. Texts returns
    // nothing, hence the comma and true to complete the && chain.
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (Texts(p.Num(exp->GetTime()), exp, true), true); });
}

// Mirrors the first parameter-change writer but passes false, so the address follows the position
// without a model ID.
int CQuarnExpUtil::GetExpInitPrmChangeXgParam(const CQuarnExpInitPrmChangeXg* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        Position(p, exp);
        Texts(p, exp, false);
        return true;
    });
}

int CQuarnExpUtil::GetExpInitPrmChangeXg2Param(const CQuarnExpInitPrmChangeXg2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        AtPosition(p, exp);
        Texts(p, exp, false);
        return true;
    });
}

int CQuarnExpUtil::GetExpInitPrmChangeXg3Param(const CQuarnExpInitPrmChangeXg3* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (Texts(p.Num(exp->GetTime()), exp, false), true); });
}

// The position is the whole text. With an event type other than measure or time nothing is
// written, and the lambda still reports success.
int CQuarnExpUtil::GetExpInitXginitParam(const CQuarnExpInitXginit* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        Position(p, exp);
        return true;
    });
}

// Track and block number are written in every case, so this text has two values even when the
// position is absent.
int CQuarnExpUtil::GetExpInitXginit2Param(const CQuarnExpInitXginit2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        AtPosition(p, exp);
        return true;
    });
}
