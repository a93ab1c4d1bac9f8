#pragma once
// One row of the binary-record table: an expression class by name, its
// identification (kind, sub-kind, version; version 0 stands for the two-byte
// ID of the deletion record) and three operations made from its payload's
// field list: writing the payload of an expression, making a new expression
// from a payload, and rewriting a payload's event numbers. Rows of classes
// not built yet carry the identification only: their records can be neither
// made nor read.
//
// A row is written once as its field list, in payload order, which is also
// the order of the class's constructor arguments after block and number:
//
//   Rec<CQuarnExpKeySft, L, B<&CQuarnExpKeySft::GetShift>>(3, 1, 1)
//
// Fields: B 8-bit, W 16-bit, D 32-bit, Q 64-bit quantities (Q sign- or
// zero-extends a 32-bit getter by its type; QLow keeps only the low 32 bits
// when read back), S a string, L the matched event list (GetWrkEvntList), L2
// a second list of new events (GetWrkEvntList2).

#include "engine/expressions/QuarnExpBlk.h"
#include "engine/work/ExString.h"
#include "engine/work/QuarnDatExpEvnt.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

class CQuarnExpEvnt;

// A payload being read: the bytes, the position, the end, and the work in
// which event numbers are resolved (none when the block has no linked work).
struct CQuarnDatCursor {
    const BYTE* buf = nullptr;
    int pos = 0;
    int end = 0;
    CQuarnWrk* wrk = nullptr;
};

struct CQuarnDatExpRow {
    // Appends the payload of an expression of the row's class; 0 or 1.
    using Encoder = int (*)(const CQuarnExpEvnt& exp, CQuarnDatExpEvnt* rec);
    // Makes the expression at the end of the block; 0 (also when the fields
    // say to make nothing) or 1.
    using Decoder = int (*)(CQuarnDatCursor& in, CQuarnExpBlk* blk, DWORD no);
    // Appends the payload again with the lists' numbers moved to the new
    // work; 0 or 1.
    using Renumberer = int (*)(CQuarnDatCursor& in, CQuarnDatExpEvnt* out, const CQuarnWrk* newWrk,
                               const CQuarnWrk* oldWrk);

    const char* name = nullptr;
    BYTE kind = 0;
    BYTE sub = 0;
    BYTE ver = 0;
    Encoder encode = nullptr;
    Decoder decode = nullptr;
    // None for a payload without event lists: it needs no rewriting.
    Renumberer renumber = nullptr;
    // The class's record is empty by design: no ID, no payload.
    bool empty = false;

    int IdLen() const { return ver == 0 ? 2 : 3; }
};

namespace QuarnDatField {

template <class M>
struct Getter;
template <class C, class R>
struct Getter<R (C::*)() const> {
    using Result = std::remove_cvref_t<R>;
};
template <auto Get>
using ResultOf = typename Getter<decltype(Get)>::Result;

// A list as the record writes it: the plain event list behind a list
// member, whatever the class keeps it in.
inline const CQuarnWrkEvntList* Plain(const CQuarnWrkEvntList* list) { return list; }
template <class List>
const CQuarnWrkEvntList* Plain(const List* list)
{
    return list ? &list->Get() : nullptr;
}

// Whether a listed event of the old work has its counterpart in the new.
inline const CQuarnWrkEvnt* Counterpart(const CQuarnWrkEvnt* e, const CQuarnWrk* newWrk)
{
    const CQuarnWrkEvnt* seq = e ? e->GetSeqWrkEvnt() : nullptr;
    const CQuarnWrkBlk* blk = seq ? seq->GetOwner() : nullptr;
    const CQuarnWrkTrk* trk = blk ? blk->GetOwner() : nullptr;
    return trk && trk->GetOwner() == newWrk ? seq : nullptr;
}

inline void WriteNos(const std::vector<DWORD>& nos, CQuarnDatExpEvnt* out)
{
    // A renumbered list is never longer than the one read (at most 255).
    const BYTE count = static_cast<BYTE>(nos.size());
    out->WriteBuffer(&count, 1);
    for (DWORD no : nos)
        out->SetVarLenQnt(no);
}

template <auto Get>
struct B {
    using Value = ResultOf<Get>;
    static constexpr bool kList = false;
    template <class T>
    static int Put(const T& e, CQuarnDatExpEvnt* rec)
    {
        rec->SetVarLenQnt(static_cast<BYTE>((e.*Get)()));
        return 0;
    }
    static int Read(CQuarnDatCursor& in, Value* v)
    {
        BYTE b = 0;
        CQuarnDatExpEvnt::GetVarLenQnt(in.buf, &in.pos, in.end, &b);
        *v = static_cast<Value>(b);
        return 0;
    }
    static Value Arg(Value& v) { return v; }
    static int Renumber(CQuarnDatCursor& in, CQuarnDatExpEvnt* out, const CQuarnWrk*, const CQuarnWrk*)
    {
        BYTE b = 0;
        CQuarnDatExpEvnt::GetVarLenQnt(in.buf, &in.pos, in.end, &b);
        out->SetVarLenQnt(b);
        return 0;
    }
};

template <auto Get>
struct W {
    using Value = ResultOf<Get>;
    static constexpr bool kList = false;
    template <class T>
    static int Put(const T& e, CQuarnDatExpEvnt* rec)
    {
        rec->SetVarLenQnt(static_cast<WORD>((e.*Get)()));
        return 0;
    }
    static int Read(CQuarnDatCursor& in, Value* v)
    {
        WORD w = 0;
        CQuarnDatExpEvnt::GetVarLenQnt(in.buf, &in.pos, in.end, &w);
        *v = static_cast<Value>(w);
        return 0;
    }
    static Value Arg(Value& v) { return v; }
    static int Renumber(CQuarnDatCursor& in, CQuarnDatExpEvnt* out, const CQuarnWrk*, const CQuarnWrk*)
    {
        WORD w = 0;
        CQuarnDatExpEvnt::GetVarLenQnt(in.buf, &in.pos, in.end, &w);
        out->SetVarLenQnt(w);
        return 0;
    }
};

// D and Q are read back as one 64-bit quantity: Wide gives the value a
// field of the getter's type stands for, as the 64-bit writer takes it.
template <class R>
LONGLONG Wide(LONGLONG raw)
{
    if constexpr (sizeof(R) >= 8)
        return raw;
    else if constexpr (std::is_signed_v<R>)
        return static_cast<LONGLONG>(static_cast<int32_t>(static_cast<uint32_t>(raw)));
    else
        return static_cast<LONGLONG>(static_cast<uint32_t>(raw));
}

template <auto Get, bool bQ>
struct Wide64 {
    using Value = ResultOf<Get>;
    static constexpr bool kList = false;
    template <class T>
    static int Put(const T& e, CQuarnDatExpEvnt* rec)
    {
        if constexpr (bQ)
            rec->SetVarLenQnt(static_cast<LONGLONG>((e.*Get)()));
        else
            rec->SetVarLenQnt(static_cast<DWORD>((e.*Get)()));
        return 0;
    }
    static int Read(CQuarnDatCursor& in, Value* v)
    {
        LONGLONG raw = 0;
        CQuarnDatExpEvnt::GetVarLenQnt(in.buf, &in.pos, in.end, &raw);
        *v = static_cast<Value>(Wide<Value>(raw));
        return 0;
    }
    static Value Arg(Value& v) { return v; }
    // Written again with the 64-bit writer: a D field, below 2^32, comes out
    // as the same bytes.
    static int Renumber(CQuarnDatCursor& in, CQuarnDatExpEvnt* out, const CQuarnWrk*, const CQuarnWrk*)
    {
        LONGLONG raw = 0;
        CQuarnDatExpEvnt::GetVarLenQnt(in.buf, &in.pos, in.end, &raw);
        out->SetVarLenQnt(Wide<std::conditional_t<bQ, Value, DWORD>>(raw));
        return 0;
    }
};

template <auto Get>
using D = Wide64<Get, false>;
template <auto Get>
using Q = Wide64<Get, true>;

// A 64-bit field written whole but read back as its low 32 bits, the upper
// ones 0.
template <auto Get>
struct QLow : Wide64<Get, true> {
    using Value = ResultOf<Get>;
    static int Read(CQuarnDatCursor& in, Value* v)
    {
        LONGLONG raw = 0;
        CQuarnDatExpEvnt::GetVarLenQnt(in.buf, &in.pos, in.end, &raw);
        *v = static_cast<Value>(static_cast<uint32_t>(raw));
        return 0;
    }
};

// A string field; an empty string read back means the class makes nothing.
template <auto Get>
struct S {
    using Value = std::vector<char>;
    static constexpr bool kList = false;
    template <class T>
    static int Put(const T& e, CQuarnDatExpEvnt* rec)
    {
        const auto& text = (e.*Get)();
        const std::string_view sv(text);
        return rec->SetBuffer(sv.data(), sv.size());
    }
    static int Read(CQuarnDatCursor& in, Value* v)
    {
        CQuarnDatExpEvnt::GetString(in.buf, &in.pos, in.end, v);
        v->push_back('\0');
        return v->size() > 1 ? 0 : 2;
    }
    static const char* Arg(Value& v) { return v.data(); }
    static int Renumber(CQuarnDatCursor& in, CQuarnDatExpEvnt* out, const CQuarnWrk*, const CQuarnWrk*)
    {
        std::vector<char> text;
        CQuarnDatExpEvnt::GetString(in.buf, &in.pos, in.end, &text);
        return out->SetBuffer(text.data() ? text.data() : "", text.size());
    }
};

// A decoder's own list: short-lived and mostly of one or a few events.
struct ShortList : CQuarnWrkEvntList {
    ShortList() : CQuarnWrkEvntList(2) {}
};

// The matched events.
struct L {
    using Value = ShortList;
    static constexpr bool kList = true;
    template <class T>
    static int Put(const T& e, CQuarnDatExpEvnt* rec)
    {
        return rec->SetBuffer(Plain(e.GetWrkEvntList()));
    }
    static int Read(CQuarnDatCursor& in, Value* v)
    {
        return CQuarnDatExpEvnt::GetWrkEvntList(in.wrk, in.buf, &in.pos, in.end, v);
    }
    static const CQuarnWrkEvntList* Arg(Value& v) { return &v; }
    // Numbers the old work lacks drop out; the others take their
    // counterpart's number when they have one in the new work.
    static int Renumber(CQuarnDatCursor& in, CQuarnDatExpEvnt* out, const CQuarnWrk* newWrk, const CQuarnWrk* oldWrk)
    {
        std::vector<DWORD> nos, moved;
        CQuarnDatExpEvnt::GetEvntNoList(in.buf, &in.pos, in.end, &nos);
        if (!oldWrk)
            return 1;
        for (DWORD no : nos)
            if (const CQuarnWrkEvnt* e = oldWrk->GetEvntInEvntPosArray(no, 0)) {
                const CQuarnWrkEvnt* seq = Counterpart(e, newWrk);
                moved.push_back(seq ? seq->GetEvntNo() : e->GetEvntNo());
            }
        WriteNos(moved, out);
        return 0;
    }
};

// Events a class makes itself: the numbers the work does not hold yet, each
// given a new empty event of its own registered in the work.
struct L2 {
    using Value = ShortList;
    static constexpr bool kList = true;
    template <class T>
    static int Put(const T& e, CQuarnDatExpEvnt* rec)
    {
        return rec->SetBuffer(Plain(e.GetWrkEvntList2()));
    }
    static int Read(CQuarnDatCursor& in, Value* v)
    {
        return CQuarnDatExpEvnt::GetWrkEvntList2(in.wrk, in.buf, &in.pos, in.end, v);
    }
    static const CQuarnWrkEvntList* Arg(Value& v) { return &v; }
    // Only the numbers the old work lacks stay (as decoding would make new
    // events for them, which have no counterpart); the old work gets none.
    static int Renumber(CQuarnDatCursor& in, CQuarnDatExpEvnt* out, const CQuarnWrk*, const CQuarnWrk* oldWrk)
    {
        std::vector<DWORD> nos, kept;
        CQuarnDatExpEvnt::GetEvntNoList(in.buf, &in.pos, in.end, &nos);
        if (!oldWrk)
            return 1;
        for (DWORD no : nos)
            if (!oldWrk->GetEvntInEvntPosArray(no, 0))
                kept.push_back(no);
        WriteNos(kept, out);
        return 0;
    }
};

} // namespace QuarnDatField

namespace QuarnDatRows {

template <class T, class... F>
int EncodeAs(const CQuarnExpEvnt& exp, CQuarnDatExpEvnt* rec)
{
    const T& e = static_cast<const T&>(exp);
    int r = 0;
    ((r = r ? r : F::Put(e, rec)), ...);
    return r;
}

template <class T, class... F>
int DecodeAs(CQuarnDatCursor& in, CQuarnExpBlk* blk, DWORD no)
{
    std::tuple<typename F::Value...> values;
    // Every field is read in payload order, whatever an earlier one gave:
    // 1 fails the record, 2 (an empty string) makes nothing.
    bool bad = false, makeNothing = false;
    auto note = [&](int r) {
        bad = bad || r == 1;
        makeNothing = makeNothing || r == 2;
    };
    std::apply([&](auto&... v) { (note(F::Read(in, &v)), ...); }, values);
    if (bad)
        return 1;
    if (!makeNothing)
        std::apply([&](auto&... v) { blk->AddTail(std::make_unique<T>(blk, no, F::Arg(v)...)); }, values);
    return 0;
}

template <class... F>
int RenumberAs(CQuarnDatCursor& in, CQuarnDatExpEvnt* out, const CQuarnWrk* newWrk, const CQuarnWrk* oldWrk)
{
    int r = 0;
    ((r |= F::Renumber(in, out, newWrk, oldWrk)), ...);
    return r;
}

} // namespace QuarnDatRows

// A class with a record form: its identification and its fields.
template <class T, class... F>
CQuarnDatExpRow Rec(BYTE kind, BYTE sub, BYTE ver)
{
    CQuarnDatExpRow row;
    row.name = T::kClassName;
    row.kind = kind;
    row.sub = sub;
    row.ver = ver;
    row.encode = &QuarnDatRows::EncodeAs<T, F...>;
    row.decode = &QuarnDatRows::DecodeAs<T, F...>;
    if constexpr ((F::kList || ...))
        row.renumber = &QuarnDatRows::RenumberAs<F...>;
    return row;
}

// A class whose records are written but never read back: decoding and
// renumbering refuse them.
inline CQuarnDatExpRow WriteOnly(CQuarnDatExpRow row)
{
    row.decode = nullptr;
    row.renumber = nullptr;
    return row;
}

// A class known by its identification only.
inline CQuarnDatExpRow Id(const char* name, BYTE kind, BYTE sub, BYTE ver)
{
    CQuarnDatExpRow row;
    row.name = name;
    row.kind = kind;
    row.sub = sub;
    row.ver = ver;
    return row;
}
