#include "engine/rules/QuarnRulData.h"

#include <cassert>

#include "engine/rules/QuarnRulDataEvnt.h"
#include "engine/rules/QuarnRulDataExv.h"
#include "engine/rules/QuarnRulDataStr.h"
#include "engine/rules/QuarnRulDataVal.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <type_traits>

namespace {

// The formula being worked out for keeping (or being made), restored when
// its evaluation ends, also by an exception: a reader left behind would be
// told of writes after it is gone.
class ReaderScope {
public:
    ReaderScope(const CQuarnRulDataVal*& slot, const CQuarnRulDataVal* reader) : m_slot(slot), m_outer(slot) { slot = reader; }
    ~ReaderScope() { m_slot = m_outer; }
    ReaderScope(const ReaderScope&) = delete;
    ReaderScope& operator=(const ReaderScope&) = delete;

private:
    const CQuarnRulDataVal*& m_slot;
    const CQuarnRulDataVal* m_outer;
};

} // namespace

const char* CQuarnRulData::ClassNameOf(RulDataKind kind)
{
    switch (kind) {
    case RulDataKind::Evnt: return "CQuarnRulDataEvnt";
    case RulDataKind::Ary: return "CQuarnRulDataAry";
    case RulDataKind::VAry: return "CQuarnRulDataVAry";
    case RulDataKind::VEvnt: return "CQuarnRulDataVEvnt";
    case RulDataKind::Str: return "CQuarnRulDataStr";
    case RulDataKind::Val: return "CQuarnRulDataVal";
    case RulDataKind::Srchd: return "CQuarnRulDataSrchd";
    case RulDataKind::Exv: return "CQuarnRulDataExv";
    case RulDataKind::In: return "CQuarnRulDataIn";
    case RulDataKind::Out: return "CQuarnRulDataOut";
    }
    return "";
}

const char* CQuarnRulData::GetClassNameA() const { return ClassNameOf(m_kind); }

CQuarnWrkEvnt* CQuarnRulData::GetCurEvnt() const { return m_pRulSet ? m_pRulSet->GetWrkEvnt() : nullptr; }

int CQuarnRulData::GetCurSetNo() const { return m_pRulSet ? m_pRulSet->GetSetNo() : -1; }

void CQuarnRulData::MarkErr(int value) const
{
    ++s_marks;
    if (!m_pRulSet)
        return;
    const int setNo = m_pRulSet->GetSetNo();
    CQuarnWrkEvnt* cur = m_pRulSet->GetWrkEvnt();
    // A formula over a missing note marks the note again at every read: a
    // mark the note holds already is left as it stands, which is what
    // storing it again would leave.
    if (cur && setNo >= 0 && (value == 0 || cur->GetErr(setNo) != value))
        cur->SetErr(setNo, value);
}

int CQuarnRulData::ReadErr() const
{
    if (!m_pRulSet)
        return 0;
    const int setNo = m_pRulSet->GetSetNo();
    CQuarnWrkEvnt* cur = m_pRulSet->GetWrkEvnt();
    return cur && setNo >= 0 ? cur->GetErr(setNo) : 0;
}

bool CQuarnRulData::ReadNumber(const CQuarnRulElm& elm, double& out, bool groups)
{
    const double f = elm.GetSignFactor();
    if (CQuarnRulData* d = elm.GetRulData()) {
        const BYTE type = elm.GetDataType();
        switch (d->Kind()) {
        case RulDataKind::Val:
            if (type != kElmWhole)
                return false;
            out = static_cast<CQuarnRulDataVal*>(d)->GetData() * f;
            return true;
        case RulDataKind::Exv:
            if (type != kElmWhole)
                return false;
            out = static_cast<CQuarnRulDataExv*>(d)->GetData() * f;
            return true;
        case RulDataKind::Evnt: {
            double v = 0.0;
            if (!static_cast<CQuarnRulDataEvnt*>(d)->GetMember(type, elm.GetData(), v))
                return false;
            out = v * f;
            return true;
        }
        default:
            return false;
        }
    }
    if (const CQuarnRulElmList* group = groups ? elm.GetRulElmList() : nullptr) {
        out = CQuarnRulDataVal::Evaluate(group) * f;
        return true;
    }
    if (elm.GetDataType() != kElmWhole)
        return false;
    out = elm.GetData() * f;
    return true;
}

// A list evaluated once, as a definition is read: its terms laid out for the
// one read.
double CQuarnRulDataVal::Evaluate(const CQuarnRulElmList* list)
{
    if (!list)
        return 0.0;
    std::vector<Term> terms;
    AppendTerms(*list, terms);
    std::vector<Step> steps;
    AppendSteps(terms.data(), terms.data() + terms.size(), steps, 0, nullptr, 0);
    bool steady = true;
    return Run(steps.data(), steps.data() + steps.size(), steady);
}

void CQuarnRulDataVal::AppendTerms(const CQuarnRulElmList& list, std::vector<Term>& out)
{
    // No precedence: each operator is applied as it comes, the one written
    // after the previous term that gave a number. Every term laid out here
    // gives one.
    BYTE op = kOpNone;
    bool first = true;
    for (const auto& e : list) {
        if (!e)
            continue;
        Term t;
        t.data = nullptr;
        t.span = 0;
        t.factor = e->GetSignFactor();
        t.number = e->GetData();
        t.type = e->GetDataType();
        t.op = e->GetSign();
        if (const CQuarnRulData* d = e->GetRulData()) {
            t.data = d;
            switch (d->Kind()) {
            case RulDataKind::Val:
                if (t.type != kElmWhole)
                    continue;
                t.kind = Term::Kind::Val;
                break;
            case RulDataKind::Exv:
                if (t.type != kElmWhole)
                    continue;
                t.kind = Term::Kind::Exv;
                break;
            case RulDataKind::Evnt:
                // An event without a member gives no number, whatever the
                // event.
                switch (t.type) {
                case kElmTime: t.kind = Term::Kind::Time; break;
                case kElmDur: t.kind = Term::Kind::Dur; break;
                case kElmKey: t.kind = Term::Kind::Key; break;
                case kElmVelo: t.kind = Term::Kind::Velo; break;
                case kElmProb:
                case kElmCre:
                    t.kind = t.type == kElmProb ? Term::Kind::Prob : Term::Kind::Out;
                    t.span = static_cast<UINT>(SaturateToInt32(t.number));
                    break;
                default:
                    if (!CQuarnRulDataEvnt::IsMemberCode(t.type))
                        continue;
                    t.kind = Term::Kind::Member;
                    break;
                }
                break;
            default:
                continue;
            }
        } else if (e->GetRulElmList()) {
            t.kind = Term::Kind::Group;
        } else {
            if (t.type != kElmWhole)
                continue;
            t.kind = Term::Kind::Number;
            t.number *= t.factor;
        }
        if (first) {
            t.join = Term::Join::Take;
            first = false;
        } else {
            switch (op) {
            case kOpAdd: t.join = Term::Join::Add; break;
            case kOpSub: t.join = Term::Join::Sub; break;
            case kOpMul: t.join = Term::Join::Mul; break;
            case kOpDiv: t.join = Term::Join::Div; break;
            default: t.join = Term::Join::Drop; break;
            }
        }
        op = t.op;
        out.push_back(t);
        if (t.kind == Term::Kind::Group) {
            // The group's own terms follow it.
            const size_t at = out.size() - 1;
            AppendTerms(*e->GetRulElmList(), out);
            out[at].span = static_cast<UINT>(out.size() - at - 1);
        }
    }
}

namespace {

// The five arithmetic joins, Drop (the operator is none of them: the term
// is read and its number passed over), and Push: the step opens a group of
// its own and is its first term (see FoldGroups).
constexpr int kJoins = 7;
constexpr int kPush = 6;

constexpr int CodeOf(int kind, int join) { return kind * kJoins + join; }

// Formulas read as terms laid out in line up to this many deep, and into
// no more steps than this: a formula read by many others, each read by
// many more, would otherwise be laid out again and again.
constexpr int kMaxInlineDepth = 4;
constexpr size_t kMaxInlineSteps = 64;

} // namespace

template <int Kind>
double CQuarnRulDataVal::ReadStep(const Step& s, bool& steady)
{
    using K = Step::Kind;
    constexpr K kind = static_cast<K>(Kind);
    if constexpr (kind == K::Number) {
        return s.number;
    } else if constexpr (kind == K::Val) {
        return static_cast<const CQuarnRulDataVal*>(s.data)->Read(steady) * s.factor;
    } else if constexpr (kind == K::Exv) {
        steady = false;
        return static_cast<const CQuarnRulDataExv*>(s.data)->GetData() * s.factor;
    } else if constexpr (kind == K::Member) {
        steady = false;
        double v = 0.0;
        static_cast<const CQuarnRulDataEvnt*>(s.data)->GetMember(s.type, s.number, v);
        return v * s.factor;
    } else {
        // A member read straight from the event: a missing one reads 0 and
        // marks the error.
        steady = false;
        double v = 0.0;
        if (const CQuarnWrkEvnt* e = static_cast<const CQuarnRulDataEvnt*>(s.data)->GetEvnt(1)) {
            if constexpr (kind == K::Time)
                v = static_cast<double>(e->GetTime());
            else if constexpr (kind == K::Dur)
                v = static_cast<double>(e->GetGateTime());
            else if constexpr (kind == K::Key)
                v = e->GetPost1();
            else if constexpr (kind == K::Velo)
                v = e->GetPost2();
            else if constexpr (kind == K::Prob)
                v = e->GetProb(s.span);
            else
                v = e->GetOut(s.span);
        }
        return v * s.factor;
    }
}

namespace {

template <int Join>
[[gnu::always_inline]] inline void Apply(double& r, double v)
{
    if constexpr (Join == 0)
        r = v;
    else if constexpr (Join == 1)
        r += v;
    else if constexpr (Join == 2)
        r -= v;
    else if constexpr (Join == 3)
        r *= v;
    else if constexpr (Join == 4)
        r /= v;
}

void ApplyJoin(double& r, double v, int join)
{
    switch (join) {
    case 0: Apply<0>(r, v); break;
    case 1: Apply<1>(r, v); break;
    case 2: Apply<2>(r, v); break;
    case 3: Apply<3>(r, v); break;
    case 4: Apply<4>(r, v); break;
    default: break;
    }
}

} // namespace

double CQuarnRulDataVal::Run(const Step* s, const Step* end, bool& steady)
{
    using K = Step::Kind;
    // The results worked out before the groups now open; a group opened
    // deeper than these hold is run on its own (an open of its own, never
    // its first term, opens it: see FoldGroups).
    double outer[kOpen];
    int open = 0;
    double r = 0.0;
    // Each step's work ends in a jump of its own to the next step's: the
    // processor foretells the jump after each kind of step from what
    // followed it before, where a jump shared by every step was foretold
    // wrongly at most steps (a formula's run took a quarter of its time
    // there).
#define VX_STEP_ROW(KIND)                                                                              \
    &&read_##KIND##_0, &&read_##KIND##_1, &&read_##KIND##_2, &&read_##KIND##_3, &&read_##KIND##_4,       \
        &&read_##KIND##_5, &&push_##KIND,
    static const void* const kWork[] = {
        VX_STEP_ROW(Number) VX_STEP_ROW(Val) VX_STEP_ROW(Exv) VX_STEP_ROW(Time) VX_STEP_ROW(Dur)
        VX_STEP_ROW(Key) VX_STEP_ROW(Velo) VX_STEP_ROW(Prob) VX_STEP_ROW(Out) VX_STEP_ROW(Member)
        &&open_group, &&none, &&none, &&none, &&none, &&none, &&none,
        &&close_0, &&close_1, &&close_2, &&close_3, &&close_4, &&close_5, &&none,
        &&scale,
    };
#undef VX_STEP_ROW
    static_assert(sizeof(kWork) / sizeof(kWork[0]) == CodeOf(static_cast<int>(K::Scale), 0) + 1);
#define VX_STEP_GO                                                                                     \
    if (s == end)                                                                                      \
        return r;                                                                                      \
    assert(s->code < sizeof(kWork) / sizeof(kWork[0]));                                                \
    goto* kWork[s->code];
#define VX_STEP_NEXT                                                                                   \
    ++s;                                                                                               \
    VX_STEP_GO
    VX_STEP_GO
#define VX_STEP_READ(KIND, JOIN)                                                                       \
    read_##KIND##_##JOIN : Apply<JOIN>(r, ReadStep<static_cast<int>(K::KIND)>(*s, steady));            \
    VX_STEP_NEXT
#define VX_STEP_PUSH(KIND)                                                                             \
    push_##KIND : {                                                                                    \
        const double v = ReadStep<static_cast<int>(K::KIND)>(*s, steady);                              \
        outer[open++] = r;                                                                             \
        r = v;                                                                                         \
    }                                                                                                  \
    VX_STEP_NEXT
#define VX_STEP_READS(KIND)                                                                            \
    VX_STEP_READ(KIND, 0)                                                                              \
    VX_STEP_READ(KIND, 1)                                                                              \
    VX_STEP_READ(KIND, 2)                                                                              \
    VX_STEP_READ(KIND, 3)                                                                              \
    VX_STEP_READ(KIND, 4) VX_STEP_READ(KIND, 5) VX_STEP_PUSH(KIND)
#define VX_STEP_CLOSE(JOIN)                                                                            \
    close_##JOIN : {                                                                                   \
        const double v = r * s->factor;                                                                \
        r = outer[--open];                                                                             \
        Apply<JOIN>(r, v);                                                                             \
    }                                                                                                  \
    VX_STEP_NEXT
    VX_STEP_READS(Number)
    VX_STEP_READS(Val)
    VX_STEP_READS(Exv)
    VX_STEP_READS(Time)
    VX_STEP_READS(Dur)
    VX_STEP_READS(Key)
    VX_STEP_READS(Velo)
    VX_STEP_READS(Prob)
    VX_STEP_READS(Out)
    VX_STEP_READS(Member)
    VX_STEP_CLOSE(0)
    VX_STEP_CLOSE(1)
    VX_STEP_CLOSE(2)
    VX_STEP_CLOSE(3)
    VX_STEP_CLOSE(4)
    VX_STEP_CLOSE(5)
scale:
    r *= s->factor;
    VX_STEP_NEXT
open_group:
    if (open < kOpen) {
        outer[open++] = r;
        r = 0.0;
    } else {
        const Step* close = s + s->span;
        ApplyJoin(r, Run(s + 1, close, steady) * close->factor, close->code % kJoins);
        s = close;
    }
    VX_STEP_NEXT
none:
    VX_STEP_NEXT
#undef VX_STEP_CLOSE
#undef VX_STEP_READS
#undef VX_STEP_PUSH
#undef VX_STEP_READ
#undef VX_STEP_NEXT
#undef VX_STEP_GO
}

bool CQuarnRulDataVal::ReadsNote(const Term* t, const Term* end, int depth)
{
    for (; t != end; ++t) {
        switch (t->kind) {
        case Term::Kind::Number:
        case Term::Kind::Group:
            // A group's terms follow it.
            break;
        case Term::Kind::Val: {
            const auto* val = static_cast<const CQuarnRulDataVal*>(t->data);
            if (depth == 0)
                break;
            val->NoteMaker();
            if (val->m_bConst)
                break;
            const Row<Term> nested = val->Terms();
            if (ReadsNote(nested.data(), nested.data() + nested.size(), depth - 1))
                return true;
            break;
        }
        default: return true;
        }
    }
    return false;
}

void CQuarnRulDataVal::AppendSteps(const Term* t, const Term* end, std::vector<Step>& out, int inlineLeft,
                                   const CQuarnRulDataVal* const* around, int aroundCount)
{
    using K = Step::Kind;
    // A term that is no group is run as the step of the same kind, its join
    // as the join of the same number.
    static_assert(static_cast<int>(Term::Kind::Number) == static_cast<int>(K::Number) &&
                  static_cast<int>(Term::Kind::Member) == static_cast<int>(K::Member) &&
                  static_cast<int>(Term::Kind::Group) == static_cast<int>(K::Open));
    static_assert(static_cast<int>(Term::Join::Take) == 0 && static_cast<int>(Term::Join::Div) == 4 &&
                  static_cast<int>(Term::Join::Drop) == 5);
    const auto open = [&]() {
        out.push_back({nullptr, 1.0, 0.0, 0, 0, static_cast<BYTE>(CodeOf(static_cast<int>(K::Open), 0))});
        return out.size() - 1;
    };
    const auto close = [&](size_t at, const Term& term) {
        out[at].span = static_cast<UINT>(out.size() - at);
        out.push_back({nullptr, term.factor, 0.0, 0, 0,
                       static_cast<BYTE>(CodeOf(static_cast<int>(K::Close), static_cast<int>(term.join)))});
    };
    while (t != end) {
        const Term& term = *t++;
        if (term.kind == Term::Kind::Group) {
            const size_t at = open();
            AppendSteps(t, t + term.span, out, inlineLeft, around, aroundCount);
            t += term.span;
            close(at, term);
            continue;
        }
        if (term.kind == Term::Kind::Val && inlineLeft > 0) {
            // Read as a term, a formula gives what its terms give, times
            // the term's sign. One whose result is kept is read as it
            // stands; one that reads the note is worked out afresh at
            // nearly every read anyway, and is laid out here in line.
            const auto* val = static_cast<const CQuarnRulDataVal*>(term.data);
            val->NoteMaker();
            bool inside = false;
            for (int i = 0; i < aroundCount; ++i)
                inside = inside || around[i] == val;
            const Row<Term> nested = val->Terms();
            if (!val->m_bConst && !inside && ReadsNote(nested.data(), nested.data() + nested.size(), inlineLeft)) {
                const CQuarnRulDataVal* chain[kMaxInlineDepth + 1];
                std::copy(around, around + aroundCount, chain);
                chain[aroundCount] = val;
                const size_t mark = out.size();
                const size_t at = open();
                AppendSteps(nested.data(), nested.data() + nested.size(), out, inlineLeft - 1, chain,
                            aroundCount + 1);
                close(at, term);
                if (out.size() <= kMaxInlineSteps)
                    continue;
                out.resize(mark);
            }
        }
        out.push_back({term.data, term.factor, term.number, term.span, term.type,
                       static_cast<BYTE>(CodeOf(static_cast<int>(term.kind), static_cast<int>(term.join)))});
    }
}

// A group is run as its own result worked out apart and joined to the
// result so far at its close. The first group of a list (joined by taking
// it) needs no result apart: whatever the list had so far is taken over by
// the group's own first term, or is the 0 an empty group gives, so its
// steps are run in place and the sign applied after them (a factor of one
// changes no number a step gives). Any other group is opened by its first
// term, which takes its number as the group's first result, where an open
// of its own would set the result to 0 for the term to take over.
// Folds in place: what is written never lies past what is still to be read.
size_t CQuarnRulDataVal::FoldGroups(Step* steps, size_t from, size_t to, size_t w, int depth)
{
    using K = Step::Kind;
    constexpr int kOpenCode = CodeOf(static_cast<int>(K::Open), 0);
    size_t i = from;
    while (i != to) {
        if (steps[i].code != kOpenCode) {
            steps[w++] = steps[i++];
            continue;
        }
        const size_t close = i + steps[i].span;
        const Step end = steps[close];
        if (end.code % kJoins == 0) {
            w = FoldGroups(steps, i + 1, close, w, depth);
            if (end.factor != 1.0)
                steps[w++] = {nullptr, end.factor, 0.0, 0, 0, static_cast<BYTE>(CodeOf(static_cast<int>(K::Scale), 0))};
            i = close + 1;
            continue;
        }
        const size_t at = w;
        steps[w++] = steps[i];
        w = FoldGroups(steps, i + 1, close, w, depth + 1);
        // Only a group the run holds the outer result of opens with its
        // first term: a deeper one is run on its own (see Run).
        const Step& first = steps[at + 1];
        if (depth < kOpen && w > at + 1 && first.code / kJoins < static_cast<int>(K::Open) && first.code % kJoins == 0) {
            std::copy(steps + at + 1, steps + w, steps + at);
            --w;
            steps[at].code = static_cast<BYTE>(steps[at].code + kPush);
        } else {
            steps[at].span = static_cast<UINT>(w - at);
        }
        steps[w++] = end;
        i = close + 1;
    }
    return w;
}

bool CQuarnRulDataVal::ShapeOf(const CQuarnRulDataEvnt& cur, Shape& out) const
{
    // The shape is no formula's: the definitions it looks into are told so.
    ReaderScope maker(s_maker, nullptr);
    NoteMaker();
    out.m_count = 0;
    // A lone constant written by a statement is read as it stands at the read.
    if (m_bConst) {
        out.m_parts[0] = {this, 0.0, 1.0, 0, Shape::Kind::Const, kOpNone};
        out.m_count = 1;
        return true;
    }
    const Row<Term> terms = Terms();
    return AppendShape(terms.data(), terms.data() + terms.size(), cur, out, 0);
}

namespace {
// Formulas read as terms deeper than this are not shaped.
constexpr int kMaxShapeDepth = 4;
} // namespace

bool CQuarnRulDataVal::AppendShape(const Term* t, const Term* end, const CQuarnRulDataEvnt& cur, Shape& out,
                                   int depth)
{
    BYTE op = kOpNone;
    while (t != end) {
        const Term& term = *t++;
        if (out.m_count == Shape::kMaxParts)
            return false;
        const int at = out.m_count++;
        Shape::Part& part = out.m_parts[at];
        part = {nullptr, term.number, term.factor, 0, Shape::Kind::Number, op};
        op = term.op;
        switch (term.kind) {
        case Term::Kind::Number:
            // The number already carries its factor.
            part.factor = 1.0;
            break;
        case Term::Kind::Val: {
            const auto* val = static_cast<const CQuarnRulDataVal*>(term.data);
            val->NoteMaker();
            if (val->m_bConst) {
                part.val = val;
                part.kind = Shape::Kind::Const;
                break;
            }
            // Read as a term, a formula gives what its terms give.
            if (depth == kMaxShapeDepth)
                return false;
            part.kind = Shape::Kind::Group;
            const Row<Term> nested = val->Terms();
            if (!AppendShape(nested.data(), nested.data() + nested.size(), cur, out, depth + 1))
                return false;
            out.m_parts[at].slot = static_cast<UINT>(out.m_count - at - 1);
            break;
        }
        case Term::Kind::Prob:
        case Term::Kind::Out:
            if (term.data != &cur)
                return false;
            part.kind = term.kind == Term::Kind::Prob ? Shape::Kind::Prob : Shape::Kind::Out;
            part.slot = term.span;
            break;
        case Term::Kind::Group:
            if (depth == kMaxShapeDepth)
                return false;
            part.kind = Shape::Kind::Group;
            if (!AppendShape(t, t + term.span, cur, out, depth + 1))
                return false;
            out.m_parts[at].slot = static_cast<UINT>(out.m_count - at - 1);
            t += term.span;
            break;
        default:
            return false;
        }
    }
    return true;
}

double CQuarnRulDataVal::Shape::Read(const CQuarnWrkEvnt& e) const
{
    // Most shapes are one probability stored on the note, the first part
    // read as it stands.
    if (m_count == 1 && m_parts[0].kind == Kind::Prob)
        return e.GetProb(m_parts[0].slot) * m_parts[0].factor;
    return Read(m_parts, m_parts + m_count, e);
}

// The arithmetic of a run of the steps, term for term.
double CQuarnRulDataVal::Shape::Read(const Part* p, const Part* end, const CQuarnWrkEvnt& e)
{
    double r = 0.0;
    for (bool first = true; p != end; first = false) {
        const Part& part = *p++;
        double v = 0.0;
        switch (part.kind) {
        case Kind::Number: v = part.number * part.factor; break;
        case Kind::Const: v = part.val->m_dConst * part.factor; break;
        case Kind::Prob: v = e.GetProb(part.slot) * part.factor; break;
        case Kind::Out: v = static_cast<double>(e.GetOut(part.slot)) * part.factor; break;
        case Kind::Group:
            v = Read(p, p + part.slot, e) * part.factor;
            p += part.slot;
            break;
        }
        if (first) {
            r = v;
            continue;
        }
        switch (part.op) {
        case kOpAdd: r += v; break;
        case kOpSub: r -= v; break;
        case kOpMul: r *= v; break;
        case kOpDiv: r /= v; break;
        default: break;
        }
    }
    return r;
}


double CQuarnRulDataVal::ReadAfresh(bool& steady) const
{
    const std::uint64_t at = CQuarnRulEpoch::Now();
    const std::uint64_t still = CQuarnRulEpoch::Still();
    const std::uint64_t marks = MarkCount();
    // A run of the steps for keeping notes this formula with every datum
    // they read, which lists it for as long as it lives: once a run has
    // gone through, the steps' later runs have nothing left to note, until
    // they are made again.
    const Row<Step> steps = Steps();
    bool mine = true;
    double v;
    // A lone term that reads no other formula, the most common definition
    // by far (a member of the note, a result stored on it), has no reader
    // to note and is read in place.
    if (m_bLoneTerm) {
        v = Run(steps.data(), steps.data() + 1, mine);
    } else {
        ReaderScope scope(s_reader, m_bNoted ? nullptr : this);
        v = Run(steps.begin(), steps.end(), mine);
    }
    m_bNoted = true;
    if (!mine) {
        steady = false;
        m_unsteadyAt = at;
        Hold(v, at, still, marks);
    } else if (CQuarnRulEpoch::Now() == at) {
        m_dSteady = v;
        m_steadyAt = at;
    }
    return v;
}

// Read came here as no result is held for the count; the terms were made
// for the count, which an edit of any definition moves.
double CQuarnRulDataVal::ReadUnsteady() const
{
    const std::uint64_t at = CQuarnRulEpoch::Now();
    const std::uint64_t still = CQuarnRulEpoch::Still();
    const std::uint64_t marks = MarkCount();
    bool mine = true;
    double v;
    if (m_bLoneTerm) {
        v = Run(m_steps.data(), m_steps.data() + 1, mine);
    } else {
        ReaderScope scope(s_reader, nullptr);
        v = Run(m_steps.begin(), m_steps.end(), mine);
    }
    Hold(v, at, still, marks);
    return v;
}

void CQuarnRulDataVal::MakeTerms() const
{
    ReaderScope maker(s_maker, this);
    MakeRoom& room = RoomFor(s_makes);
    struct Deeper {
        Deeper() { ++s_makes; }
        ~Deeper() { --s_makes; }
    } deeper;
    std::vector<Term>& terms = room.terms;
    terms.clear();
    AppendTerms(m_def, terms);
    // The terms stand from here on: the formulas the make looks into may
    // read this one's, a formula read by one it reads among them.
    m_terms = {terms.data(), terms.data() + terms.size()};
    m_steps = {};
    m_termsAt = CQuarnRulEpoch::Edits();
    const bool derived = CQuarnRulDerived::On();
    if (derived)
        TakeInLoneTerms();
    m_bLoneTerm = derived && IsLoneTerm(m_terms);
    m_bNoted = false;
    std::vector<Step>& steps = room.steps;
    steps.clear();
    const CQuarnRulDataVal* self = this;
    AppendSteps(terms.data(), terms.data() + terms.size(), steps, derived ? kMaxInlineDepth : 0, &self, 1);
    if (derived)
        steps.resize(FoldGroups(steps.data(), 0, steps.size(), 0, 0));
    KeepMade(terms, steps);
}

CQuarnRulDataVal::MakeRoom& CQuarnRulDataVal::RoomFor(int depth)
{
    // Kept for the program's life, each with the room its largest make
    // took: references to a room stay good as deeper ones are added.
    static std::deque<MakeRoom>* const rooms = new std::deque<MakeRoom>;
    while (rooms->size() <= static_cast<size_t>(depth))
        rooms->emplace_back();
    return (*rooms)[static_cast<size_t>(depth)];
}

void CQuarnRulDataVal::KeepMade(const std::vector<Term>& terms, const std::vector<Step>& steps) const
{
    static_assert(sizeof(Term) % alignof(Step) == 0 && alignof(Term) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ &&
                  alignof(Step) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    static_assert(std::is_trivially_copyable_v<Term> && std::is_trivially_destructible_v<Term> &&
                  std::is_trivially_copyable_v<Step> && std::is_trivially_destructible_v<Step>);
    const size_t termBytes = terms.size() * sizeof(Term);
    const size_t bytes = termBytes + steps.size() * sizeof(Step);
    if (bytes > m_blockBytes) {
        m_block.reset(new std::byte[bytes]);
        m_blockBytes = bytes;
    }
    Term* t = reinterpret_cast<Term*>(m_block.get());
    Step* s = reinterpret_cast<Step*>(m_block.get() + termBytes);
    std::uninitialized_copy(terms.begin(), terms.end(), t);
    std::uninitialized_copy(steps.begin(), steps.end(), s);
    m_terms = {t, t + terms.size()};
    m_steps = {s, s + steps.size()};
}

// A formula read as a term whose definition is one term that reads no
// formula gives that term's number: read in its place, times the sign it is
// read with (a factor of one or minus one, so exactly), it saves the read
// of the formula, which reads the current note afresh anyway or keeps a
// constant. A lone constant written by a statement is read as a formula: a
// write changes it without an edit of any definition.
void CQuarnRulDataVal::TakeInLoneTerms() const
{
    for (Term& t : m_terms) {
        if (t.kind != Term::Kind::Val || t.data == this)
            continue;
        const auto* val = static_cast<const CQuarnRulDataVal*>(t.data);
        val->NoteMaker();
        if (val->m_bConst)
            continue;
        const Row<Term> inner = val->Terms();
        if (!IsLoneTerm(inner))
            continue;
        Term lone = inner.front();
        if (lone.kind == Term::Kind::Number)
            lone.number *= t.factor;
        else
            lone.factor *= t.factor;
        lone.join = t.join;
        lone.op = t.op;
        t = lone;
    }
}

void CQuarnRulDataVal::Hold(double v, std::uint64_t at, std::uint64_t still, std::uint64_t marks) const
{
    if (!still || CQuarnRulEpoch::Now() != at || MarkCount() != marks)
        return;
    m_dHeld = v;
    m_heldAt = at;
    m_heldStill = still;
}

void CQuarnRulDataVal::NoteReader() const
{
    const CQuarnRulSet* set = GetRulSet();
    if (!set || s_reader->GetRulSet() != set) {
        m_bReadAcross = true;
        m_lastReader = s_reader;
        return;
    }
    if (std::find(m_readers.begin(), m_readers.end(), s_reader) == m_readers.end())
        m_readers.push_back(s_reader);
    m_lastReader = s_reader;
}

void CQuarnRulDataVal::NoteMaker() const
{
    const CQuarnRulDataVal* maker = s_maker;
    if (maker == this)
        return;
    const CQuarnRulSet* set = GetRulSet();
    if (!maker || !set || maker->GetRulSet() != set) {
        m_bLookedAcross = true;
        return;
    }
    if (std::find(m_makers.begin(), m_makers.end(), maker) == m_makers.end())
        m_makers.push_back(maker);
}

bool CQuarnRulDataVal::TellMakers() const
{
    if (m_bLookedAcross)
        return false;
    std::vector<const CQuarnRulDataVal*> makers;
    makers.swap(m_makers);
    for (const CQuarnRulDataVal* m : makers) {
        // One made again since it was listed looked again, and is listed
        // again: whatever was made from it looked at it as it is now.
        if (m->m_termsAt == 0)
            continue;
        m->m_termsAt = 0;
        if (!m->TellMakers())
            return false;
    }
    return true;
}

void CQuarnRulDataVal::Changed() const
{
    if (m_bReadAcross) {
        CQuarnRulEpoch::Bump();
        return;
    }
    for (const CQuarnRulDataVal* r : m_readers)
        r->Forget();
}

// A result still kept or held was worked out from kept, held or constant
// results only, so a formula whose result is gone has no such result above
// it left to tell. A formula that reads the current note is a reader too:
// its first read at each count notes what it reads.
void CQuarnRulDataVal::Forget() const
{
    const std::uint64_t now = CQuarnRulEpoch::Now();
    if (m_steadyAt != now && !IsHeld(now))
        return;
    m_steadyAt = 0;
    m_heldStill = 0;
    Changed();
}

bool CQuarnRulData::ReadString(const CQuarnRulElm& elm, CExString& out)
{
    if (CQuarnRulData* d = elm.GetRulData()) {
        if (d->Kind() != RulDataKind::Str || elm.GetDataType() != kElmWhole)
            return false;
        out = static_cast<CQuarnRulDataStr*>(d)->GetData();
        return true;
    }
    if (elm.GetDataType() != kElmWhole)
        return false;
    if (!elm.GetStrData().empty())
        out = elm.GetStrData();
    else
        out = CExString(FormatC("%d", SaturateToInt32(elm.GetData() * elm.GetSignFactor())).c_str());
    return true;
}

bool CQuarnRulData::ReadEvnt(const CQuarnRulElm& elm, CQuarnWrkEvnt*& out)
{
    CQuarnRulDataEvnt* ed = CQuarnRulDataEvnt::RelationOf(elm);
    if (!ed)
        return false;
    out = ed->Navigate(elm.GetDataType(), 1);
    return true;
}
