// The parameter-text writers of the trills and turns: the matched events,
// then the parameters in constructor order as signed decimal numbers (tick
// counts as signed 32-bit values).

#include "engine/expressions/ExpArrayTrill.h"
#include "engine/expressions/ExpArrayTurn.h"
#include "engine/registry/QuarnExpParamText.h"
#include "engine/registry/QuarnExpUtil.h"

using QuarnExpParamText::Params;
using QuarnExpParamText::Write;

namespace {

// Front, FrontTime, Back, BackTime.
void Ornaments(Params& p, const CQuarnExpArrayTrill* exp)
{
    // Each ornament kind is followed by its own time. Front 1 with 60 and Back 2 with 90 give 1,
    // 60, 2, 90.
    p.Num(exp->GetFront()).Num32(exp->GetFrontTime()).Num(exp->GetBack()).Num32(exp->GetBackTime());
}

} // namespace

int CQuarnExpUtil::GetExpArrayTrill1Param(const CQuarnExpArrayTrill1* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        // TrillTime 120, TrillNote 62 and DownNote 59 are written as 120, 62, 59, and the four
        // ornament values follow.
        p.Num32(exp->GetTrillTime()).Num(exp->GetTrillNote()).Num(exp->GetDownNote());
        Ornaments(p, exp);
        return true;
    });
}

int CQuarnExpUtil::GetExpArrayTrill2Param(const CQuarnExpArrayTrill2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        // Where the first trill form gives two notes, this one gives Temp and two shifts. The
        // ornament values thus start one place later, at the fifth number after the events.
        p.Num32(exp->GetTrillTime()).Num(exp->GetTemp()).Num(exp->GetUpShift()).Num(exp->GetDownShift());
        Ornaments(p, exp);
        return true;
    });
}

// Takes the common turn class, as GetExpArrayTurn456Param does. The compiler cannot catch a wrong
// pairing, so the caller has to choose the writer that fits the expression.
int CQuarnExpUtil::GetExpArrayTurn123Param(const CQuarnExpArrayTurn* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        return p.Evnts(exp) && (p.Num(exp->GetType()).Num(exp->GetUpNote()).Num(exp->GetDownNote()), true);
    });
}

int CQuarnExpUtil::GetExpArrayTurn456Param(const CQuarnExpArrayTurn* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        // Four numbers follow the events here and three in the other turn writer, because Temp is
        // inserted after Type and shifts replace the notes.
        p.Num(exp->GetType()).Num(exp->GetTemp()).Num(exp->GetUpShift()).Num(exp->GetDownShift());
        return true;
    });
}
