/*
 * Carries values over a subroutine call, choosing the transfer by the kind of the bound datum.
 * Input goes from the caller's operand to the bound datum, output from the bound datum to the one
 * the operand names. Both directions return 1 with nothing stored when the parameter is unbound or
 * the kinds do not fit. Arrays are copied entry by entry, so each side keeps entries of its own.
 */
#include "engine/rules/QuarnRulDataParam.h"

#include "engine/rules/QuarnRulDataAry.h"
#include "engine/rules/QuarnRulDataStr.h"
#include "engine/rules/QuarnRulDataVAry.h"
#include "engine/rules/QuarnRulDataVal.h"

int CQuarnRulDataIn::SetData(const CQuarnRulElm& elm) const
{
    if (!m_pBound)
        return 1;
    CQuarnRulData* src = elm.GetRulData();
    switch (m_pBound->Kind()) {
    case RulDataKind::Val: {
        double v = 0.0;
        // A failed read returns before the store, so the bound datum keeps its earlier value.
        if (!ReadNumber(elm, v, false))
            return 1;
        static_cast<CQuarnRulDataVal*>(m_pBound)->SetData(v);
        return 0;
    }
    case RulDataKind::Str: {
        CExString s;
        if (!ReadString(elm, s))
            return 1;
        static_cast<CQuarnRulDataStr*>(m_pBound)->SetData(s);
        return 0;
    }
    case RulDataKind::Evnt: {
        CQuarnWrkEvnt* e = nullptr;
        if (!ReadEvnt(elm, e))
            return 1;
        // The operand is resolved here, so the bound datum holds an event and no relation; one
        // that is not a note-on is stored as none, still with 0 returned.
        static_cast<CQuarnRulDataEvnt*>(m_pBound)->SetEvnt(e, 1);
        return 0;
    }
    case RulDataKind::Ary:
        if (!src || src->Kind() != RulDataKind::Ary)
            return 1;
        static_cast<CQuarnRulDataAry*>(m_pBound)->CopyFrom(*static_cast<CQuarnRulDataAry*>(src));
        return 0;
    case RulDataKind::VAry:
        if (!src || src->Kind() != RulDataKind::VAry)
            return 1;
        static_cast<CQuarnRulDataVAry*>(m_pBound)->CopyFrom(*static_cast<CQuarnRulDataVAry*>(src));
        return 0;
    default:
        return 1;
    }
}

int CQuarnRulDataOut::SetData(const CQuarnRulElm& elm) const
{
    CQuarnRulData* dst = elm.GetRulData();
    if (!m_pBound || !dst)
        return 1;
    // Only numbers and texts need a whole operand; events and arrays are stored whatever code it
    // carries.
    const bool whole = elm.GetDataType() == kElmWhole;
    switch (m_pBound->Kind()) {
    case RulDataKind::Val: {
        const double v = static_cast<CQuarnRulDataVal*>(m_pBound)->GetData();
        if (dst->Kind() != RulDataKind::Val || !whole)
            return 1;
        static_cast<CQuarnRulDataVal*>(dst)->SetData(v);
        return 0;
    }
    case RulDataKind::Str:
        if (dst->Kind() != RulDataKind::Str || !whole)
            return 1;
        static_cast<CQuarnRulDataStr*>(dst)->SetData(static_cast<CQuarnRulDataStr*>(m_pBound)->GetData());
        return 0;
    case RulDataKind::Evnt: {
        // Read before the kind test with its report on, so an empty bound datum marks its error
        // even when dst is refused.
        CQuarnWrkEvnt* e = static_cast<CQuarnRulDataEvnt*>(m_pBound)->GetEvnt(1);
        if (dst->Kind() != RulDataKind::Evnt)
            return 1;
        static_cast<CQuarnRulDataEvnt*>(dst)->SetEvnt(e, 1);
        return 0;
    }
    case RulDataKind::Ary:
        if (dst->Kind() != RulDataKind::Ary)
            return 1;
        static_cast<CQuarnRulDataAry*>(dst)->CopyFrom(*static_cast<CQuarnRulDataAry*>(m_pBound));
        return 0;
    case RulDataKind::VAry:
        if (dst->Kind() != RulDataKind::VAry)
            return 1;
        static_cast<CQuarnRulDataVAry*>(dst)->CopyFrom(*static_cast<CQuarnRulDataVAry*>(m_pBound));
        return 0;
    default:
        return 1;
    }
}
