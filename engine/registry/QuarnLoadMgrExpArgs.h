#pragma once
// The table-driven text reader: a class's reader is its list of argument
// kinds, in the order of its parameter text and of its constructor after
// block and number. The class table's row names it:
//
//   Read<CQuarnExpTimeSft, Evnts, Long>
//
// Every argument is taken one token at a time. An event list is its count,
// "{" and the references; a name is the text up to the next ",", "(", ")",
// "{" or "}" without its double quotes and must be followed by ",". Any
// other argument but the last must be followed by something: by "," it is
// converted and range-checked, by anything else it is skipped and keeps its
// start value (0, a measure not given). The last argument is always
// converted (an empty token reads as 0) and nothing after it is looked at.
// A skipped measure or end makes the reader create nothing and answer 0; a
// skipped StartMeas answers 1. Skips, a missing last number, surplus
// arguments and numbers beyond 32 bits are allowed, as rule output and
// listings rely on them, and each is posted as a warning.

#include "engine/expressions/ExpDebug.h"
#include "engine/expressions/QuarnExpBlk.h"
#include "engine/registry/QuarnExpClassRow.h"
#include "engine/registry/QuarnLoadArgs.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/work/QuarnMeas.h"

#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>

namespace QuarnArg {

enum class Form { Number, Real, List, NewList, Name, Meas, StartMeas, End };

template <class T, LONG Low, LONG High>
struct Num {
    static constexpr Form kForm = Form::Number;
    using Value = T;
    static constexpr LONG kLow = Low;
    static constexpr LONG kHigh = High;
};

using Byte = Num<BYTE, 0, 255>;
using Char = Num<signed char, -128, 127>;
using Short = Num<short, -32768, 32767>;
using Word = Num<WORD, 0, 65535>;
using ULong = Num<DWORD, 0, INT32_MAX>;
using Long = Num<LONG, INT32_MIN, INT32_MAX>;

struct Double {
    static constexpr Form kForm = Form::Real;
    using Value = double;
};

// A reader's own list: short-lived and mostly of one or a few events.
struct ShortList : CQuarnWrkEvntList {
    ShortList() : CQuarnWrkEvntList(2) {}
};

// The events of the work the list names.
struct Evnts {
    static constexpr Form kForm = Form::List;
    using Value = ShortList;
};

// New events for numbers the work does not hold yet.
struct NewEvnts {
    static constexpr Form kForm = Form::NewList;
    using Value = ShortList;
};

struct Name {
    static constexpr Form kForm = Form::Name;
    using Value = CExString;
};

struct MeasArg {
    CQuarnMeas meas;
    bool bSet = false;
};

// A measure position (creates nothing when skipped).
struct Meas {
    static constexpr Form kForm = Form::Meas;
    using Value = MeasArg;
};

// A measure position the class cannot do without (fails when skipped).
struct StartMeas {
    static constexpr Form kForm = Form::StartMeas;
    using Value = MeasArg;
};

struct EndArg {
    CQuarnMeas meas;
    DWORD width = 0;
    bool bSet = false;
    bool bMeas = false;
};

// An end measure (a token holding "/") or a length in ticks: the class is
// made with its measure form or its length form accordingly.
struct End {
    static constexpr Form kForm = Form::End;
    using Value = EndArg;
};

} // namespace QuarnArg

template <class K>
bool CQuarnLoadMgrExp::ReadArg(CQuarnLoadArgs& args, bool bLast, const CQuarnExpBlk* blk, typename K::Value* pValue,
                               unsigned* pNotes, bool bKeep) const
{
    using QuarnArg::Form;
    if constexpr (K::kForm == Form::List || K::kForm == Form::NewList) {
        DWORD count = 0;
        if (!args.ListCount(&count))
            return false;
        // New events are made as the list is read: it is always kept.
        const int r = K::kForm == Form::List ? LoadWrkEvntList(args, count, bKeep ? pValue : nullptr, WrkOf(blk))
                                             : LoadWrkEvntList2(args, count, pValue, WrkOf(blk));
        return r == 0 && (bLast || !args.Rest().empty());
    } else if constexpr (K::kForm == Form::Name) {
        return ReadName(args, bKeep ? pValue : nullptr);
    } else {
        std::string_view tok;
        switch (TakeArg(args, bLast, &tok, pNotes)) {
        case Take::Bad: return false;
        case Take::Skip: return true;
        case Take::Convert: break;
        }
        if constexpr (K::kForm == Form::Number) {
            LONG v = 0;
            if (!ConvertLong(tok, &v, pNotes) || v < K::kLow || v > K::kHigh)
                return false;
            *pValue = static_cast<typename K::Value>(v);
            return true;
        } else if constexpr (K::kForm == Form::Real) {
            return ConvertDouble(tok, pValue);
        } else if constexpr (K::kForm == Form::End) {
            return ConvertEnd(tok, &pValue->meas, &pValue->width, &pValue->bMeas, pNotes) && (pValue->bSet = true);
        } else {
            return CQuarnLoadArgs::ParseMeas(tok, &pValue->meas) && (pValue->bSet = true);
        }
    }
}

namespace QuarnArg {

// What the constructor takes for an argument of kind K: an event list is
// the reader's own, taken over by the expression.
template <class K, bool bEndMeas>
decltype(auto) Pass(typename K::Value& v)
{
    if constexpr (K::kForm == Form::List || K::kForm == Form::NewList)
        return CQuarnExpEvntsIn::Take(&v);
    else if constexpr (K::kForm == Form::Name)
        return v.c_str();
    else if constexpr (K::kForm == Form::Meas || K::kForm == Form::StartMeas)
        return &v.meas;
    else if constexpr (K::kForm == Form::End) {
        if constexpr (bEndMeas)
            return &v.meas;
        else
            return v.width;
    } else
        return static_cast<typename K::Value>(v);
}

// A measure or end argument that was skipped.
template <class K>
bool Skipped(const typename K::Value& v)
{
    if constexpr (K::kForm == Form::Meas || K::kForm == Form::StartMeas || K::kForm == Form::End)
        return !v.bSet;
    else
        return false;
}

template <class K>
bool EndIsMeas(const typename K::Value& v)
{
    if constexpr (K::kForm == Form::End)
        return v.bMeas;
    else
        return false;
}

} // namespace QuarnArg

template <class T, class... K>
int CQuarnLoadMgrExp::LoadExpArgs(std::string_view cls, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    using namespace QuarnArg;
    static_assert(sizeof...(K) > 0);
    if (text.empty() || !blk)
        return 1;
    CQuarnLoadArgs args(text);
    std::tuple<typename K::Value...> values;
    unsigned notes = 0;
    bool ok = true, missing = false, endMeas = false;
    // A debug record a conversion reads is checked and posts its notices,
    // but nothing is made of it: its events and label are not kept. Most
    // texts a conversion's rule run writes are such records.
    const bool keep = m_bDebug || !std::is_base_of_v<CQuarnExpDebug, T>;
    std::apply(
        [&](auto&... v) {
            size_t i = 0;
            ((ok = ok && ReadArg<K>(args, ++i == sizeof...(K), blk, &v, &notes, keep)), ...);
            ((ok = ok && !(K::kForm == Form::StartMeas && Skipped<K>(v))), ...);
            ((missing = missing || Skipped<K>(v)), ...);
            ((endMeas = endMeas || EndIsMeas<K>(v)), ...);
        },
        values);
    if (!ok)
        return 1;
    if (!missing && keep) {
        auto make = [&]<bool bEndMeas>() {
            std::apply([&](auto&... v) { blk->AddTail(std::make_unique<T>(blk, no, Pass<K, bEndMeas>(v)...)); },
                       values);
        };
        if constexpr (((K::kForm == Form::End) || ...)) {
            if (endMeas)
                make.template operator()<true>();
            else
                make.template operator()<false>();
        } else {
            make.template operator()<false>();
        }
    }
    PostLenient(notes, cls, no, text);
    return 0;
}

// The reader of a class as its row in the class table names it.
template <class T, class... K>
inline constexpr CQuarnExpClassRow::Reader Read = &CQuarnLoadMgrExp::LoadExpArgs<T, K...>;
