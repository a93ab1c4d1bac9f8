/*
 * Gives search functions their shared operand handling: taking over or copying elements at
 * construction, reading numbers, texts, events and typed data out of them, and recording failures.
 * A number read takes a direct path for a value datum or a written constant and a separate one for
 * an event member. The reads only answer 0 or 1; OutVal and InOtherNumber add the error text and
 * raise the caller's result. Error texts go to the rule set, while error marks go to an event
 * datum or to a work event.
 */
#include "engine/rules/QuarnSrchEvnt.h"

#include "engine/rules/QuarnRulDataAry.h"
#include "engine/rules/QuarnRulDataStr.h"
#include "engine/rules/QuarnRulDataVAry.h"
#include "engine/rules/QuarnRulDataVal.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/work/QuarnFngrInfo.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <iterator>
#include <string_view>

// A derived function's own members go first: the elements are asked for
// now, so that they come in meanwhile.
CQuarnSrchEvnt::~CQuarnSrchEvnt() { PrefetchRulElms(m_elm); }

// Every argument adds exactly one entry to m_elm, a null one included, because GetRulElmI and
// GetRulElmO find operands by position. With two inputs and one output, output 1 is m_elm[2];
// skipping a null input would shift every operand behind it.
CQuarnSrchEvnt::CQuarnSrchEvnt(CQuarnRulSet* set, UINT no, std::initializer_list<const CQuarnRulElm*> in,
                               std::initializer_list<const CQuarnRulElm*> out)
    : m_pRulSet(set), m_ulEvntNo(no), m_iInNum(static_cast<int>(in.size())), m_iOutNum(static_cast<int>(out.size()))
{
    m_elm.reserve(in.size() + out.size());
    for (auto list : {in, out})
        for (const CQuarnRulElm* e : list) {
            // The hand-over is asked before copying, so an element made for this function alone is
            // moved, not duplicated. If the same pointer is passed twice, the first pass takes the
            // element and the second finds its slot emptied. It then copies *e, which is still
            // alive because m_elm owns it by now.
            std::unique_ptr<CQuarnRulElm> given = CQuarnSrchElmHandOver::Take(e);
            m_elm.push_back(given ? std::move(given)
                                  : e ? std::make_unique<CQuarnRulElm>(*e) : std::make_unique<CQuarnRulElm>());
        }
}

// Searches only the innermost hand-over standing; an outer one is not consulted. The emptied slot
// stays in the list, so the list keeps its size and the caller can still walk it, but must expect
// nulls.
std::unique_ptr<CQuarnRulElm> CQuarnSrchElmHandOver::Take(const CQuarnRulElm* e)
{
    if (!s_open || !e)
        return nullptr;
    for (std::unique_ptr<CQuarnRulElm>& owned : s_open->m_elms)
        if (owned.get() == e)
            return std::move(owned);
    // An element the list does not own stays with its owner; the constructor sees the null and
    // makes a copy.
    return nullptr;
}

// A wrong entry here is worse than a missing one: an unlisted function is merely treated as
// changing events, while a listed one that does change them would leave arithmetic relying on
// stale readings.
bool CQuarnSrchEvnt::KeepsEvents(const char* className)
{
    // Sorted for the search below. Every name here was read for what it
    // writes; a function not listed is taken to change events.
    static constexpr std::string_view kKeepers[] = {
        "CQuarnSrchBreak",
        "CQuarnSrchCcExist",
        "CQuarnSrchCcMaxMin",
        "CQuarnSrchCcNonCycle",
        "CQuarnSrchCopy",
        "CQuarnSrchDurCmp",
        "CQuarnSrchDurCont",
        "CQuarnSrchDurLess",
        "CQuarnSrchDurMore",
        "CQuarnSrchFrac",
        "CQuarnSrchGetAfctCc",
        "CQuarnSrchGetAfctPb",
        "CQuarnSrchGetBit",
        "CQuarnSrchGetGen",
        "CQuarnSrchGetGlobal",
        "CQuarnSrchGetGracedFlg",
        "CQuarnSrchGetNoteInfo",
        "CQuarnSrchGetNoteInfoBit",
        "CQuarnSrchGetNoteInfoBitType",
        "CQuarnSrchGetNoteInfoType",
        "CQuarnSrchGetPbWhitenFlg",
        "CQuarnSrchGetPos",
        "CQuarnSrchHarmoNext",
        "CQuarnSrchHarmoPre",
        "CQuarnSrchHarmoWrkNext",
        "CQuarnSrchHarmoWrkPre",
        "CQuarnSrchInt",
        "CQuarnSrchIsChord",
        "CQuarnSrchIsEvnt",
        "CQuarnSrchIsNext",
        "CQuarnSrchIsPre",
        "CQuarnSrchIsSameEvnt",
        "CQuarnSrchIsWrkNext",
        "CQuarnSrchIsWrkPre",
        "CQuarnSrchKeyCmp",
        "CQuarnSrchKeyLess",
        "CQuarnSrchKeyMore",
        "CQuarnSrchKeySummit",
        "CQuarnSrchLim",
        "CQuarnSrchMeasToBeat",
        "CQuarnSrchMeasToMeas",
        "CQuarnSrchMeasToTick",
        "CQuarnSrchMstrGetTimeFromKey",
        "CQuarnSrchMstrGetTimeFromMeter",
        "CQuarnSrchMstrMeter",
        "CQuarnSrchMstrTempo",
        "CQuarnSrchNoteInfoSwing",
        "CQuarnSrchNoteInfoValCmp",
        "CQuarnSrchNoteInfoValLess",
        "CQuarnSrchNoteInfoValMore",
        "CQuarnSrchOffTimeCmp",
        "CQuarnSrchOffTimeLess",
        "CQuarnSrchOffTimeMore",
        "CQuarnSrchOnTimeCmp",
        "CQuarnSrchOnTimeLess",
        "CQuarnSrchOnTimeMore",
        "CQuarnSrchPbExist",
        "CQuarnSrchPbMaxMin",
        "CQuarnSrchPbNonCycle",
        "CQuarnSrchPow",
        "CQuarnSrchPreRest",
        "CQuarnSrchPutBit",
        "CQuarnSrchPutNoteInfo",
        "CQuarnSrchPutNoteInfoBit",
        "CQuarnSrchPutNoteInfoBitType",
        "CQuarnSrchPutNoteInfoType",
        "CQuarnSrchRem",
        "CQuarnSrchRnd",
        "CQuarnSrchSelSw",
        "CQuarnSrchSelType",
        "CQuarnSrchSetSearched",
        "CQuarnSrchSetSearchedThis",
        "CQuarnSrchSwing",
        "CQuarnSrchTime",
        "CQuarnSrchTimeToMeas",
        "CQuarnSrchValCmp",
        "CQuarnSrchValLess",
        "CQuarnSrchValMore",
        "CQuarnSrchValToHexStr",
        "CQuarnSrchVeloCmp",
        "CQuarnSrchVeloLess",
        "CQuarnSrchVeloMore",
        "CQuarnSrchWrkPreRest",
        "CQuarnSrchWrkTime",
    };
    // binary_search needs this order, and a name out of place could be missed silently, so the
    // build fails instead. A name goes before any longer name it begins: GetNoteInfo stands before
    // GetNoteInfoBit.
    static_assert(std::is_sorted(std::begin(kKeepers), std::end(kKeepers)));
    // A null name answers false, the same as an unlisted one.
    return className && std::binary_search(std::begin(kKeepers), std::end(kKeepers), std::string_view(className));
}

// Appends without clearing, so that GetRulElmList can put the outputs behind the inputs in one
// list.
void CQuarnSrchEvnt::GetInRulElmList(std::vector<const CQuarnRulElm*>& list) const
{
    for (int k = 1; k <= m_iInNum; ++k)
        list.push_back(GetRulElmI(k));
}

void CQuarnSrchEvnt::GetOutRulElmList(std::vector<const CQuarnRulElm*>& list) const
{
    for (int k = 1; k <= m_iOutNum; ++k)
        list.push_back(GetRulElmO(k));
}

void CQuarnSrchEvnt::GetRulElmList(std::vector<const CQuarnRulElm*>& list) const
{
    // Cleared here because the two calls below only append.
    list.clear();
    GetInRulElmList(list);
    GetOutRulElmList(list);
}

// Writes out only on success, so a caller's earlier value survives a failed read. The sign factor
// is applied here: a value of 5 with a factor of -1 reads as -5.
int CQuarnSrchEvnt::GetDatumData(const CQuarnRulElm* elm, double& out)
{
    if (!elm)
        return 1;
    // A value datum read whole is by far the most common operand, a
    // constant the next: their reads stay apart from an event member's,
    // which would otherwise make every read save the registers the member's
    // read needs.
    switch (elm->GetNumberRead()) {
    // The cast rests on GetNumberRead alone; the datum's kind is not checked again. Val must
    // therefore be answered only for an element that holds a value datum.
    case CQuarnRulElm::NumberRead::Val:
        out = static_cast<CQuarnRulDataVal*>(elm->GetRulData())->GetData() * elm->GetSignFactor();
        return 0;
    case CQuarnRulElm::NumberRead::Number:
        out = elm->GetData() * elm->GetSignFactor();
        return 0;
    case CQuarnRulElm::NumberRead::Other:
        break;
    }
    return GetOtherData(elm, out);
}

// Reads a member of the event an event datum designates, or a constant that GetNumberRead did not
// class as a plain number. Any other datum, such as a text or an array, answers 1.
int CQuarnSrchEvnt::GetOtherData(const CQuarnRulElm* elm, double& out)
{
    const double f = elm->GetSignFactor();
    if (CQuarnRulData* d = elm->GetRulData()) {
        if (d->Kind() == RulDataKind::Evnt) {
            auto* ed = static_cast<CQuarnRulDataEvnt*>(d);
            const BYTE code = elm->GetDataType();
            // Codes below kElmTime are not read as number members, so they are refused before the
            // event is looked up.
            if (code < kElmTime)
                return 1;
            CQuarnWrkEvnt* e = ed->GetEvnt(1);
            double v = 0.0;
            // The member goes to a local first, which leaves out untouched when there is no event
            // or the member cannot be read.
            if (!e || !ed->ReadMember(e, code, elm->GetData(), v))
                return 1;
            out = v * f;
            return 0;
        }
        return 1;
    }
    if (!elm->IsNumberConst())
        return 1;
    out = elm->GetData() * f;
    return 0;
}

// Accepts a text datum read whole or a text written in the statement. A text datum is passed on
// even when empty, while an empty written text answers 1, since then the element carries no text
// at all.
int CQuarnSrchEvnt::GetData(const CQuarnRulElm* elm, CExString& out)
{
    if (!elm)
        return 1;
    if (CQuarnRulData* d = elm->GetRulData()) {
        if (d->Kind() != RulDataKind::Str || elm->GetDataType() != kElmWhole)
            return 1;
        out = static_cast<CQuarnRulDataStr*>(d)->GetData();
        return 0;
    }
    if (elm->GetRulElmList() || elm->GetDataType() != kElmWhole || elm->GetStrData().empty())
        return 1;
    out = elm->GetStrData();
    return 0;
}

// Clears *out first, so it is null whenever 1 is returned. The navigation may leave an error mark
// when it finds no event; GetWrkEvntQuiet is the form that takes it back.
int CQuarnSrchEvnt::GetWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out)
{
    *out = nullptr;
    CQuarnRulDataEvnt* ed = elm ? CQuarnRulDataEvnt::RelationOf(*elm) : nullptr;
    if (!ed)
        return 1;
    *out = ed->Navigate(elm->GetDataType(), 1);
    return *out ? 0 : 1;
}

namespace {
// The event Navigate(code) finds from a datum that holds its event, or from
// one relation to a datum that does; null where it finds none or would walk
// further. Nothing is marked on the way.
CQuarnWrkEvnt* FoundAtOnce(const CQuarnRulDataEvnt& ed, BYTE code)
{
    // With the event held, the answer is that event or a single step from it. Even a null step is
    // final here, and the caller falls back to the full navigation.
    if (CQuarnWrkEvnt* held = ed.HeldEvnt())
        return code == kElmEvnt ? held : CQuarnRulDataEvnt::Step(held, code);
    // Looks one relation further and no more: a related datum that holds no event itself gives
    // null.
    const CQuarnRulDataEvnt* rel = ed.GetDataEvnt();
    CQuarnWrkEvnt* root = rel ? rel->HeldEvnt() : nullptr;
    if (!root)
        return nullptr;
    // The datum's own event is its relation's step, which the datum keeps
    // while the events hold still.
    if (code == kElmEvnt)
        return ed.GetEvnt(0);
    return CQuarnRulDataEvnt::Step(root, code);
}
} // namespace

int CQuarnSrchEvnt::GetWrkEvntQuiet(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const
{
    // A read that finds its event marks nothing: a mark is made only where
    // a step finds none, and no later step finds one from there. Most reads
    // find theirs from a datum holding its event, and need not look at the
    // operand's mark first.
    if (const CQuarnRulDataEvnt* ed = elm ? CQuarnRulDataEvnt::RelationOf(*elm) : nullptr)
        if (CQuarnWrkEvnt* e = FoundAtOnce(*ed, elm->GetDataType())) {
            *out = e;
            return 0;
        }
    // The operand's mark is remembered so that only a mark made by this read is undone. If it was
    // 0 and the failed read made it 1, it goes back to 0; if it was already set, it stays.
    const int before = GetErrInfo(elm);
    const std::uint64_t marks = CQuarnRulData::MarkCount();
    const int r = GetWrkEvnt(elm, out);
    // Only a mark made on the way can have changed the operand's; most
    // events are found without one.
    if (before == 0 && CQuarnRulData::MarkCount() != marks && GetErrInfo(elm) == 1)
        SetErrInfo(elm, 0);
    return r;
}

namespace {
// Unlike GetWrkEvnt, leaves *out unwritten on failure, so callers must initialise their pointer or
// test the result. The cast is static, so kind has to be the one that belongs to T.
template <class T>
int TypedDatum(const CQuarnRulElm* elm, RulDataKind kind, T** out)
{
    CQuarnRulData* d = elm ? elm->GetRulData() : nullptr;
    if (!d || d->Kind() != kind)
        return 1;
    *out = static_cast<T*>(d);
    return 0;
}
} // namespace

// The datum's value is not read here. The caller keeps val and multiplies its current value by k
// later, so a form worked out once follows the datum as it changes. A written 3 with factor -1
// gives a null val and k = -3. On false neither output is written.
bool CQuarnSrchEvnt::NumberForm(const CQuarnRulElm* elm, const CQuarnRulDataVal*& val, double& k)
{
    if (!elm)
        return false;
    switch (elm->GetNumberRead()) {
    case CQuarnRulElm::NumberRead::Val:
        val = static_cast<const CQuarnRulDataVal*>(elm->GetRulData());
        k = elm->GetSignFactor();
        return true;
    case CQuarnRulElm::NumberRead::Number:
        val = nullptr;
        k = elm->GetData() * elm->GetSignFactor();
        return true;
    case CQuarnRulElm::NumberRead::Other: break;
    }
    return false;
}

int CQuarnSrchEvnt::GetRulDataVal(const CQuarnRulElm* elm, CQuarnRulDataVal** out)
{
    return TypedDatum(elm, RulDataKind::Val, out);
}
int CQuarnSrchEvnt::GetRulDataStr(const CQuarnRulElm* elm, CQuarnRulDataStr** out)
{
    return TypedDatum(elm, RulDataKind::Str, out);
}
int CQuarnSrchEvnt::GetRulDataEvnt(const CQuarnRulElm* elm, CQuarnRulDataEvnt** out)
{
    return TypedDatum(elm, RulDataKind::Evnt, out);
}
int CQuarnSrchEvnt::GetRulDataAry(const CQuarnRulElm* elm, CQuarnRulDataAry** out)
{
    return TypedDatum(elm, RulDataKind::Ary, out);
}
int CQuarnSrchEvnt::GetRulDataVAry(const CQuarnRulElm* elm, CQuarnRulDataVAry** out)
{
    return TypedDatum(elm, RulDataKind::VAry, out);
}

// Builds the name by which the operand appears in the set's error text: value datum 7 becomes
// "val7", and a written 12 with factor -1 becomes "-12".
void CQuarnSrchEvnt::SetErrInfo(const CQuarnRulElm* elm) const
{
    if (!m_pRulSet || !elm)
        return;
    CExString text;
    if (CQuarnRulData* d = elm->GetRulData()) {
        switch (d->Kind()) {
        case RulDataKind::Val: text = FormatC("val%u", d->GetDataNo()); break;
        case RulDataKind::Str: text = FormatC("str%u", d->GetDataNo()); break;
        case RulDataKind::Ary: text = FormatC("ary%u", d->GetDataNo()); break;
        case RulDataKind::VAry: text = FormatC("vary%u", d->GetDataNo()); break;
        // Returns instead of breaking, because going on would replace the set's present error text
        // with an empty one.
        case RulDataKind::Evnt: return;
        default: break;
        }
    } else if (!elm->GetRulElmList() && elm->GetDataType() == kElmWhole) {
        text = !elm->GetStrData().empty()
                   ? elm->GetStrData()
                   : CExString(FormatC("%d", SaturateToInt32(elm->GetData() * elm->GetSignFactor())));
    }
    // An operand that fits none of the forms above, such as one with an element list, arrives here
    // with text still empty.
    m_pRulSet->SetErrInfo(text);
}

// Operands that are not event data are ignored, so callers need not check the kind first.
void CQuarnSrchEvnt::SetErrInfo(const CQuarnRulElm* elm, int code) const
{
    CQuarnRulData* d = elm ? elm->GetRulData() : nullptr;
    if (d && d->Kind() == RulDataKind::Evnt)
        static_cast<CQuarnRulDataEvnt*>(d)->SetErrInfo(code);
}

void CQuarnSrchEvnt::SetErrInfo(const CExString& text) const
{
    if (m_pRulSet)
        m_pRulSet->SetErrInfo(text);
}

void CQuarnSrchEvnt::SetErrInfo(CQuarnWrkEvnt* e) const
{
    // The set number selects the mark on the event. A negative one is turned away before the cast,
    // where -1 would become a huge unsigned number.
    if (e && m_pRulSet && m_pRulSet->GetSetNo() >= 0)
        e->SetErr(static_cast<UINT>(m_pRulSet->GetSetNo()), 1);
}

void CQuarnSrchEvnt::SetErrInfo() const
{
    if (!m_pRulSet || !m_pRulSet->GetDataEvnt())
        return;
    // The current event may be missing; the overload called here ignores a null.
    SetErrInfo(m_pRulSet->GetDataEvnt()->GetEvnt(1));
}

// Answers 0 both for an unmarked event datum and for an operand that has no event datum, so 0
// alone does not tell them apart.
int CQuarnSrchEvnt::GetErrInfo(const CQuarnRulElm* elm) const
{
    CQuarnRulData* d = elm ? elm->GetRulData() : nullptr;
    if (!d || d->Kind() != RulDataKind::Evnt)
        return 0;
    return static_cast<CQuarnRulDataEvnt*>(d)->GetErrInfo();
}

// The caller must test for null before writing. result is touched only on failure, so a function
// can resolve several outputs in turn and still return 1 if one of them failed.
CQuarnRulDataVal* CQuarnSrchEvnt::OutVal(const CQuarnRulElm* elm, int& result) const
{
    CQuarnRulDataVal* v = nullptr;
    if (GetRulDataVal(elm, &v) != 0) {
        SetErrInfo(elm);
        result = 1;
        return nullptr;
    }
    return v;
}

// Never resets result to 0, so it has to be initialised by the caller and gathers failures over
// several inputs.
bool CQuarnSrchEvnt::InOtherNumber(const CQuarnRulElm* elm, double& v, int& result) const
{
    if (GetDatumData(elm, v) == 0)
        return true;
    // For an event member this records no text; the failure then shows only in result.
    SetErrInfo(elm);
    result = 1;
    return false;
}
