#pragma once
// What the parameter-text writers of every family share: one text per
// parameter appended to the list in argument order. Numbers are signed
// decimal (32-bit fields as signed 32-bit values), measure positions
// measure/beat/tick, texts in double quotes, event lists as the toolbox
// writes them ("2{:w12,:w15}") from the expression's work or, without one,
// its part-assignment work; a list that cannot be written is the writer's
// failure and ends it.

#include "engine/expressions/QuarnExpMatched.h"
#include "engine/work/ExString.h"
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnWrkUtil.h"

#include <string>

namespace QuarnExpParamText {

class Params {
public:
    explicit Params(CExStringList* list) : m_list(list) {}

    // An event list of the expression; false when it cannot be written.
    bool List(const CQuarnExpEvnt* exp, const CQuarnWrkEvntList* evnts)
    {
        const CQuarnWrk* wrk = exp->GetWrk() ? exp->GetWrk() : exp->GetMidWrk();
        CExString text;
        if (CQuarnWrkUtil::GetWrkEvntListParam(wrk, evnts, &text))
            return false;
        m_list->push_back(std::move(text));
        return true;
    }
    // The matched events.
    bool Evnts(const CQuarnExpMatched* exp)
    {
        const CQuarnExpWrkEvntList* evnts = exp->GetWrkEvntList();
        return List(exp, evnts ? &evnts->Get() : nullptr);
    }
    Params& Num(LONG v)
    {
        CExString text;
        text.SetLong(v, 10);
        m_list->push_back(std::move(text));
        return *this;
    }
    Params& Num32(DWORD v) { return Num(static_cast<LONG>(v)); }
    Params& Meas(const CQuarnMeas& m)
    {
        ULONG meas = 0, beat = 0, tick = 0;
        m.Get(&meas, &beat, &tick);
        m_list->push_back(CExString(std::to_string(meas) + "/" + std::to_string(beat) + "/" + std::to_string(tick)));
        return *this;
    }
    Params& Real(double v)
    {
        CExString text;
        text.SetDouble(v, 7);
        m_list->push_back(std::move(text));
        return *this;
    }
    Params& Quoted(const CExString& v)
    {
        m_list->push_back(CExString("\"" + v + "\""));
        return *this;
    }

private:
    CExStringList* m_list;
};

// Runs fill over a writer for the expression's list; 1 for no expression.
template <class T, class Fill>
int Write(const T* exp, CExStringList* list, Fill fill)
{
    if (!exp || !list)
        return 1;
    Params params(list);
    return fill(params) ? 0 : 1;
}

} // namespace QuarnExpParamText
