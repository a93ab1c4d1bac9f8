/*
 * Reads, tests, writes and swaps the numbered information registers of a work event for rule
 * statements, and reaches its fingering record and two of its flags. The calls resolve their
 * operands first, with a shared result collecting read failures. For a single register a gate then
 * decides: a negative gate lets the access run, while zero or more ends the call with that number
 * as its result. Calls with an output write it on failure too, mostly through Reply, so a later
 * statement does not meet an old number there. The register readers and writers are templates
 * whose two parameters select the operand layout, with or without a leading switch and a bit
 * number.
 */
#include "engine/search/SrchNoteInfo.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/rules/SrchCalc.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The bit must lie in 0 to 31, because shifting a 32-bit value by more is undefined in C++. The
// unsigned 1 keeps bit 31 clear of the sign.
uint32_t MaskOf(LONG bit) { return 1u << static_cast<uint32_t>(bit); }

// Works on the unsigned pattern, so a negative register can be tested too. A register of 5 with
// bit 2 gives 5 & 4 = 4, hence true.
bool BitOf(const CQuarnWrkEvnt* e, LONG reg, LONG bit)
{
    return (static_cast<uint32_t>(e->GetNoteInfo(reg)) & MaskOf(bit)) != 0;
}

// Reads the whole register, changes one bit and writes it back, so the other 31 bits survive. With
// a register of 5, setting bit 1 stores 7, and clearing bit 0 after that stores 6.
void PutBit(CQuarnWrkEvnt* e, LONG reg, LONG bit, bool on)
{
    const uint32_t v = static_cast<uint32_t>(e->GetNoteInfo(reg));
    e->SetNoteInfo(reg, static_cast<LONG>(on ? v | MaskOf(bit) : v & ~MaskOf(bit)));
}

// The answer of a reader that resolved its output: the computed value when
// the access runs (gate -1), else 0.0; the call's result.
template <class Value>
int Reply(CQuarnRulDataVal* out, int gate, int result, Value value)
{
    double v = 0.0;
    // The value is passed as a callable so that it runs only behind an open gate; the callers'
    // lambdas dereference the event, which may be null when the gate is closed. A gate of 0 gives
    // 0.0 with a successful result, a gate of 1 gives 0.0 with a failure.
    if (gate < 0) {
        v = value();
    } else {
        result = gate;
    }
    if (out)
        out->SetData(v);
    return result;
}

} // namespace

// --- Reading and testing registers ---

template <bool Typed, bool WithBit>
int CQuarnSrchGetNoteInfo::Access() const
{
    // Two ways lead to the same three operands: the stored form when it stands for this layout,
    // else the general input readers. Both fetch the output before the gate is asked, so that a
    // refused access can still write 0.0.
    int result = 0;
    NoteReg r;
    CQuarnRulDataVal* out = nullptr;
    if (m_form.Stand(*this, Typed, WithBit, false, true)) {
        r = m_form.Read(Typed, WithBit, result);
        out = m_form.Out();
    } else {
        r = InNoteReg(Typed, WithBit, result);
        out = OutNum(1, result);
    }
    return Reply(out, NoteRegGate(r, Typed, WithBit, result), result, [&] {
        if constexpr (WithBit)
            return BitOf(r.e, r.reg, r.bit) ? 1.0 : 0.0;
        return static_cast<double>(r.e->GetNoteInfo(r.reg));
    });
}

// Inputs 1 and 2 are the event and the register number, so the operands of the test start at input
// 3. With one extra there is no input 4 to read; y is then 0.0 and the one-limit tests ignore it.
int CQuarnSrchGetNoteInfo::Compare(int extras, const std::function<bool(double, double, double)>& test) const
{
    int result = 0;
    const NoteReg r = InNoteReg(false, false, result);
    const double x = InNum(3, result);
    const double y = extras > 1 ? InNum(4, result) : 0.0;
    CQuarnRulDataVal* out = OutNum(1, result);
    return Reply(out, NoteRegGate(r, false, false, result), result,
                 [&] { return test(r.e->GetNoteInfo(r.reg), x, y) ? 1.0 : 0.0; });
}

int CQuarnSrchGetNoteInfo::Search() { return Access<false, false>(); }
int CQuarnSrchGetNoteInfoBit::Search() { return Access<false, true>(); }
int CQuarnSrchGetNoteInfoType::Search() { return Access<true, false>(); }
int CQuarnSrchGetNoteInfoBitType::Search() { return Access<true, true>(); }

// Centre, width and limits are used as they stand, without truncation.
int CQuarnSrchNoteInfoValCmp::Search()
{
    // The sign of the width does not matter and both ends belong to the window: centre 60 with
    // width -5 accepts 55 to 65.
    return Compare(2, [](double v, double centre, double width) {
        return centre - std::fabs(width) <= v && v <= centre + std::fabs(width);
    });
}

int CQuarnSrchNoteInfoValLess::Search()
{
    // The limit itself fails here as well as in the opposite test below, so a register equal to
    // the limit is neither less nor more.
    return Compare(1, [](double v, double limit, double) { return v < limit; });
}

int CQuarnSrchNoteInfoValMore::Search()
{
    return Compare(1, [](double v, double limit, double) { return v > limit; });
}

int CQuarnSrchNoteInfoTimeFromMeas::Search()
{
    int result = 0;
    const NoteReg r = InNoteReg(false, false, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    int gate = NoteRegGate(r, false, false, result);
    LONGLONG start = 0;
    if (gate < 0) {
        // The bar line is that of the event's own start, not of the register.
        const CQuarnWrk* wrk = Wrk();
        ULONG meas = 0, beat = 0, tick = 0;
        // The order of the tests matters: the work sequence must exist before it is asked, and the
        // first call fills the measure that the second turns into the time of its beat 1, tick 0.
        // A negative register, or a failure of either call, closes the gate with 1.
        if (r.e->GetNoteInfo(r.reg) < 0 || !wrk || wrk->GetEvntMeas(r.e->GetTime(), &meas, &beat, &tick) != 0 ||
            wrk->GetEvntTime(meas, 1, 0, &start) != 0)
            gate = 1;
    }
    return Reply(out, gate, result, [&] {
        // A register before the bar line counts as 0. With the bar line at 1920, a register of
        // 2000 gives 80 and one of 1900 gives 0.
        return static_cast<double>(std::max<LONGLONG>(r.e->GetNoteInfo(r.reg) - start, 0));
    });
}

// --- Writing registers ---

template <bool Typed, bool WithBit>
int CQuarnSrchPutNoteInfo::Store() const
{
    int result = 0;
    NoteReg r;
    double v = 0.0;
    if (m_form.Stand(*this, Typed, WithBit, true, false)) {
        r = m_form.Read(Typed, WithBit, result);
        v = m_form.Value(Typed, WithBit);
    } else {
        r = InNoteReg(Typed, WithBit, result);
        // The value follows the register operands, so its input number moves with the layout: 3
        // for the plain form, 4 with either a switch or a bit number, 5 with both.
        v = InNum(3 + (Typed ? 1 : 0) + (WithBit ? 1 : 0), result);
    }
    const int gate = NoteRegGate(r, Typed, WithBit, result);
    // There is no output to fill, so the gate itself is the answer. A gate of 0 leaves the
    // register as it was and still reports success.
    if (gate >= 0)
        return gate;
    // In the bit forms any value other than 0.0 sets the bit, even 0.5, as the value is not
    // truncated first. The whole-register forms store the truncated number.
    if constexpr (WithBit)
        PutBit(r.e, r.reg, r.bit, v != 0.0);
    else
        r.e->SetNoteInfo(r.reg, SrchTrunc32(v));
    return 0;
}

int CQuarnSrchPutNoteInfo::Search() { return Store<false, false>(); }
int CQuarnSrchPutNoteInfoBit::Search() { return Store<false, true>(); }
int CQuarnSrchPutNoteInfoType::Search() { return Store<true, false>(); }
int CQuarnSrchPutNoteInfoBitType::Search() { return Store<true, true>(); }

// --- Swapping registers with event fields ---

namespace {

using Swap = int (*)(CQuarnWrkEvnt*, int);

// Kinds 0 to 3 of the array swap: start time, gate time, key, velocity.
constexpr Swap kSwaps[] = {&CQuarnWrkUtil::SwapOnTime, &CQuarnWrkUtil::SwapGateTime, &CQuarnWrkUtil::SwapNote,
                           &CQuarnWrkUtil::SwapVelo};

} // namespace

// The swap runs inside the condition, behind the gate and the note test, because it changes the
// event and must not touch a refused one. A nonzero return from it turns the answer into 0.0 with
// result 1.
#define VX_NOTE_SWAP(Name, Kind, NoteOnly)                                                             \
    int Name::Search()                                                                                 \
    {                                                                                                  \
        int result = 0;                                                                                \
        const NoteReg r = InNoteReg(false, false, result);                                             \
        CQuarnRulDataVal* out = OutNum(1, result);                                                     \
        int gate = NoteRegGate(r, false, false, result);                                               \
        if (gate < 0 && ((NoteOnly && !r.e->IsNoteOn()) || kSwaps[Kind](r.e, r.reg) != 0))            \
            gate = 1;                                                                                  \
        return Reply(out, gate, result, [] { return 1.0; });                                          \
    }

// Only the start time may be swapped on an event that is not a note-on; the other three fields
// require one.
VX_NOTE_SWAP(CQuarnSrchNoteInfoSwapOnTime, 0, false)
VX_NOTE_SWAP(CQuarnSrchNoteInfoSwapDur, 1, true)
VX_NOTE_SWAP(CQuarnSrchNoteInfoSwapKey, 2, true)
VX_NOTE_SWAP(CQuarnSrchNoteInfoSwapVelo, 3, true)

#undef VX_NOTE_SWAP

int CQuarnSrchSwapArrayEvntNoteInfo::Search()
{
    int result = 0;
    const LONG kind = InInt(1, result);
    const LONG reg = InInt(2, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    const CQuarnRul* rul = Rul();
    // The register number is checked here because this call does not pass through NoteRegGate. A
    // kind outside 0 to 3 is not refused here, but makes every note in the loop fail.
    if (result || !rul || reg < 0 || reg > 9) {
        Put(out, 0.0);
        return 1;
    }
    // The output says whether every swap went through; the result is that
    // of the last note handled.
    double done = 1.0;
    // Stays 1 when the loop meets no note-on, while the output then remains 1.0. Swap results of
    // 0, 1, 0 over three notes end with output 0.0 and result 0.
    result = 1;
    const int tail = rul->GetTailElmNoRulDataEvnt();
    // The tail is the last index, not a count, so it is included; a negative tail skips the loop.
    for (int i = 0; i <= tail; ++i) {
        const CQuarnRulDataEvnt* d = rul->GetRulDataEvnt(static_cast<UINT>(i));
        CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        if (!e || !e->IsNoteOn())
            continue;
        result = kind >= 0 && kind <= 3 ? kSwaps[kind](e, reg) : 1;
        if (result)
            done = 0.0;
    }
    Put(out, done);
    return result;
}

// --- Fingering record and flags ---

#define VX_NOTE_FLAG(Name, Value, NeedsFngr)                                                           \
    int Name::Search()                                                                                 \
    {                                                                                                  \
        int result = 0;                                                                                \
        const CQuarnWrkEvnt* e = InEvnt(1, result);                                                    \
        CQuarnRulDataVal* out = OutNum(1, result);                                                     \
        const int gate = result ? 1 : (NeedsFngr && !e->GetFngrInfo() ? 1 : -1);                       \
        return Reply(out, gate, result, [&] { return static_cast<double>(Value); });                  \
    }

// The second argument is pasted into a lambda and uses the macro's local e. The last one asks for
// a fingering record first, without which the first two would dereference null; the two flags need
// only the event.
VX_NOTE_FLAG(CQuarnSrchGetGen, e->GetFngrInfo()->GetGen(), true)
VX_NOTE_FLAG(CQuarnSrchGetPos, e->GetFngrInfo()->GetPos(), true)
VX_NOTE_FLAG(CQuarnSrchGetGracedFlg, e->GetGraced(), false)
VX_NOTE_FLAG(CQuarnSrchGetPbWhitenFlg, e->GetPbWhiten(), false)

#undef VX_NOTE_FLAG

namespace {

// Writes the fingering field of a read event; a switch of 0 skips the
// write only after the record was found.
int PutFngr(CQuarnWrkEvnt* e, double on, double value, int result, bool gen)
{
    // A failed read must be tested before the event is touched. A missing record then fails the
    // call even when the switch is 0.
    CQuarnFngrInfo* f = result ? nullptr : e->GetFngrInfo();
    if (!f)
        return 1;
    if (on == 0.0)
        return 0;
    // Both fields keep only the low 8 bits of the truncated number: 257 is stored as 1 and -1 as
    // 255.
    const LONG v = SrchTrunc32(value);
    if (gen)
        f->SetGen(static_cast<BYTE>(v));
    else
        f->SetPos(v & 0xFF);
    return 0;
}

} // namespace

int CQuarnSrchPutGen::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvnt(1, result);
    // The constant 1.0 takes the place of the switch operand that the typed forms read.
    return PutFngr(e, 1.0, InNum(2, result), result, true);
}

int CQuarnSrchPutPos::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvnt(1, result);
    return PutFngr(e, 1.0, InNum(2, result), result, false);
}

int CQuarnSrchPutGenType::Search()
{
    int result = 0;
    // The leading switch moves the event to input 2 and the value to input 3.
    const double on = InNum(1, result);
    CQuarnWrkEvnt* e = InEvnt(2, result);
    return PutFngr(e, on, InNum(3, result), result, true);
}

int CQuarnSrchPutPosType::Search()
{
    int result = 0;
    const double on = InNum(1, result);
    CQuarnWrkEvnt* e = InEvnt(2, result);
    return PutFngr(e, on, InNum(3, result), result, false);
}

void RegisterSrchNoteInfo()
{
    // The number given to MakeSrch is the count of inputs plus outputs and must match the
    // constructor of the class: two inputs and one output make 3 here. The string is the name
    // under which the class is entered, so it must match too.
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetNoteInfo", &MakeSrch<CQuarnSrchGetNoteInfo, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetNoteInfoBit", &MakeSrch<CQuarnSrchGetNoteInfoBit, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetNoteInfoType", &MakeSrch<CQuarnSrchGetNoteInfoType, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetNoteInfoBitType", &MakeSrch<CQuarnSrchGetNoteInfoBitType, 5>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutNoteInfo", &MakeSrch<CQuarnSrchPutNoteInfo, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutNoteInfoBit", &MakeSrch<CQuarnSrchPutNoteInfoBit, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutNoteInfoType", &MakeSrch<CQuarnSrchPutNoteInfoType, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutNoteInfoBitType", &MakeSrch<CQuarnSrchPutNoteInfoBitType, 5>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoteInfoValCmp", &MakeSrch<CQuarnSrchNoteInfoValCmp, 5>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoteInfoValLess", &MakeSrch<CQuarnSrchNoteInfoValLess, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoteInfoValMore", &MakeSrch<CQuarnSrchNoteInfoValMore, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoteInfoTimeFromMeas", &MakeSrch<CQuarnSrchNoteInfoTimeFromMeas, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoteInfoSwapOnTime", &MakeSrch<CQuarnSrchNoteInfoSwapOnTime, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoteInfoSwapDur", &MakeSrch<CQuarnSrchNoteInfoSwapDur, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoteInfoSwapKey", &MakeSrch<CQuarnSrchNoteInfoSwapKey, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoteInfoSwapVelo", &MakeSrch<CQuarnSrchNoteInfoSwapVelo, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSwapArrayEvntNoteInfo", &MakeSrch<CQuarnSrchSwapArrayEvntNoteInfo, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetGen", &MakeSrch<CQuarnSrchGetGen, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetPos", &MakeSrch<CQuarnSrchGetPos, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetGracedFlg", &MakeSrch<CQuarnSrchGetGracedFlg, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetPbWhitenFlg", &MakeSrch<CQuarnSrchGetPbWhitenFlg, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutGen", &MakeSrch<CQuarnSrchPutGen, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutPos", &MakeSrch<CQuarnSrchPutPos, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutGenType", &MakeSrch<CQuarnSrchPutGenType, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutPosType", &MakeSrch<CQuarnSrchPutPosType, 3>);
}
