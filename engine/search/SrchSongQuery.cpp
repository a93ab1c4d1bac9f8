/*
 * Answers questions about positions, the master track, programs, tracks and library files, and
 * writes the answers to output data. Functions read their inputs first, collecting failures in
 * result, then resolve the outputs, and ask the work data or the host only when result is still 0.
 * Most write a default on failure, so a rule does not go on with an old value. The tempo,
 * signature and chord queries run through Ask, the byte-valued ones by way of AskBytes, and the
 * two elapsed-time queries through Since.
 */
#include "engine/search/SrchSongQuery.h"

#include "engine/rules/QuarnRulDataStr.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/search/QuarnSrchHost.h"
#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkTrk.h"
#include "platform/CRuntime.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace {

// The installed host when it has a host song.
const IQuarnSrchHost* Host()
{
    // Stricter than GetCurrent: a host that is installed but has no song counts as none. The
    // program and file queries below call GetCurrent directly, as they do not require a song.
    const IQuarnSrchHost* h = IQuarnSrchHost::GetCurrent();
    return h && h->HasHost() ? h : nullptr;
}

// The work track a note lies on, or none.
const CQuarnWrkTrk* TrkOf(const CQuarnWrkEvnt* e)
{
    // A note outside a block, or a block outside a track, gives null, so callers must check the
    // result.
    const CQuarnWrkBlk* blk = e ? e->GetOwner() : nullptr;
    return blk ? blk->GetOwner() : nullptr;
}

} // namespace

// --- Position texts ---

int CQuarnSrchMeasPart::ReadPart(int which) const
{
    // The whole text is parsed whichever part is wanted, so a text with a bad tick fails for the
    // measure too. With measure 3, beat 2 and tick 120 parsed, which = 1 gives 2.
    int result = 0;
    CExString text = InText(1, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    double v = 0.0;
    if (result == 0) {
        ULONG pos[3] = {0, 0, 0};
        // A text that does not parse fails without a record.
        if (CQuarnUtil::GetMeas(&text, &pos[0], &pos[1], &pos[2]) != 0)
            result = 1;
        else
            v = static_cast<double>(pos[which]);
    }
    Put(out, v);
    return result;
}

int CQuarnSrchMeasToMeas::Search() { return ReadPart(0); }
int CQuarnSrchMeasToBeat::Search() { return ReadPart(1); }
int CQuarnSrchMeasToTick::Search() { return ReadPart(2); }

int CQuarnSrchTimeToMeas::GetMeas(LONGLONG time, ULONG* meas, ULONG* beat, ULONG* tick) const
{
    // Missing work data is reported as 1, the same code as a failed conversion, so callers need
    // only one check.
    return Wrk() ? Wrk()->GetEvntMeas(time, meas, beat, tick) : 1;
}

int CQuarnSrchTimeToMeas::GetTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* time) const
{
    return Wrk() ? Wrk()->GetEvntTime(meas, beat, tick, time) : 1;
}

int CQuarnSrchTimeToMeas::Search()
{
    int result = 0;
    const double t = InNum(1, result);
    CQuarnRulDataStr* out = nullptr;
    // The output here is a text, so it is looked up directly instead of through OutNum, and the
    // failing operand has to be recorded by hand.
    if (GetRulDataStr(GetRulElmO(1), &out) != 0) {
        SetErrInfo(GetRulElmO(1));
        result = 1;
    }
    CExString text;
    if (result == 0) {
        ULONG m = 0, b = 0, k = 0;
        // A negative time fails without a record.
        if (t < 0.0)
            result = 1;
        else if ((result = GetMeas(Ticks(SrchTrunc32(t)), &m, &b, &k)) == 0)
            text = FormatC("%d/%d/%d", static_cast<int>(m), static_cast<int>(b), static_cast<int>(k));
    }
    // On failure text is still empty, so the output is cleared instead of keeping an earlier
    // position.
    if (out)
        out->SetData(text);
    return result;
}

int CQuarnSrchTimeFromMeas::Search()
{
    // Converts the note's time to a measure, then that measure back to its starting time, and
    // takes the difference. For a note at 2000 in a measure that starts at 1920 the answer is 80.
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    double v = 0.0;
    if (result == 0) {
        ULONG m = 0, b = 0, k = 0;
        LONGLONG start = 0;
        result = GetMeas(e->GetTime(), &m, &b, &k);
        if (result == 0)
            result = GetTime(m, 1, 0, &start);
        if (result == 0) {
            // On 32 bits, as the ticks into the measure never need more.
            const LONG into = static_cast<LONG>(static_cast<uint32_t>(e->GetTime()) - static_cast<uint32_t>(start));
            // A start that lies after the note would give a negative distance; it is written as 0.
            v = into > 0 ? static_cast<double>(into) : 0.0;
        }
    }
    Put(out, v);
    return result;
}

// --- The master track ---

template <class Query>
int CQuarnSrchMstrQuery::Ask(int outputs, const double* start, Query query) const
{
    // The query runs only with a valid time and a host song. With a valid time but no song the
    // call succeeds with the start values, so a rule cannot tell that case from a real answer.
    int result = 0;
    const double t = InNum(1, result);
    std::array<CQuarnRulDataVal*, 4> out{};
    std::array<double, 4> v{};
    // Every output is resolved before result is tested, so one bad output does not keep the others
    // from being written. The arrays hold four entries, which is the upper limit for outputs.
    for (int k = 0; k < outputs; ++k) {
        out[k] = OutNum(k + 1, result);
        v[k] = start[k];
    }
    if (result == 0) {
        // A negative time fails without a record; without a host song the
        // outputs keep their starting values.
        if (t < 0.0)
            result = 1;
        else if (const IQuarnSrchHost* host = Host())
            result = query(static_cast<DWORD>(SrchTrunc32(t)), *host, v.data());
    }
    // After a failed query v holds whatever the query stored there, not necessarily the start
    // values.
    for (int k = 0; k < outputs; ++k)
        Put(out[k], v[k]);
    return result;
}

int CQuarnSrchMstrTempo::Search()
{
    static const double start[] = {120.0};
    return Ask(1, start, [](DWORD t, const IQuarnSrchHost& host, double* v) {
        // Preset to the same 120 as the start value, in case the host returns without setting it.
        WORD bpm = 120;
        const int r = host.GetCurTempo(t, &bpm);
        v[0] = bpm;
        return r;
    });
}

int CQuarnSrchMstrTempo2::Search()
{
    static const double start[] = {120.0, 0.0};
    return Ask(2, start, [](DWORD t, const IQuarnSrchHost& host, double* v) {
        WORD bpm = 120;
        // Fills the second output, which is 0 when no host song is there to ask.
        DWORD at = 0;
        const int r = host.GetCurTempo(t, &bpm, &at);
        v[0] = bpm;
        v[1] = at;
        return r;
    });
}

template <int N, class Get>
int CQuarnSrchMstrQuery::AskBytes(Get get, const double* start) const
{
    // N must not exceed 4, the size of both this table and the byte buffer below.
    static const double zero[4] = {0.0, 0.0, 0.0, 0.0};
    if (!start)
        start = zero;
    return Ask(N, start, [&](DWORD t, const IQuarnSrchHost& host, double* v) {
        // Once the host is asked, these bytes replace the start values whatever code it returns;
        // the start values stand only when the query is not made.
        BYTE b[4] = {0, 0, 0, 0};
        const int r = get(host, t, b);
        for (int k = 0; k < N; ++k)
            v[k] = b[k];
        return r;
    });
}

int CQuarnSrchMstrMeter::Search()
{
    // 4/4 also without a host song: every caller divides by the bar's length.
    static const double fourFour[2] = {4.0, 2.0};
    // The second number is the denominator as a power of two, as in a MIDI time signature: 2
    // stands for 4, since 2 * 2 = 4.
    return AskBytes<2>([](const IQuarnSrchHost& h, DWORD t, BYTE* b) { return h.GetCurBeat(t, &b[0], &b[1]); },
                       fourFour);
}

int CQuarnSrchMstrKey::Search()
{
    return AskBytes<2>([](const IQuarnSrchHost& h, DWORD t, BYTE* b) { return h.GetCurKey(t, &b[0], &b[1]); });
}

int CQuarnSrchMstrChord::Search()
{
    // No start values are passed, so without a host song all four outputs are 0.
    return AskBytes<4>(
        [](const IQuarnSrchHost& h, DWORD t, BYTE* b) { return h.GetCurChord(t, &b[0], &b[1], &b[2], &b[3]); });
}

template <class Query>
int CQuarnSrchMstrSince::Since(Query query) const
{
    // Works from a note instead of a time operand, so it needs no check for a negative time.
    // Without a host song it succeeds with 0.
    int result = 0;
    CQuarnWrkEvnt* e = InEvnt(1, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    double v = 0.0;
    if (result == 0)
        if (const IQuarnSrchHost* host = Host()) {
            LONGLONG since = 0;
            result = query(*host, e->GetTime(), &since);
            v = static_cast<double>(since);
        }
    Put(out, v);
    return result;
}

int CQuarnSrchMstrGetTimeFromMeter::Search()
{
    return Since([](const IQuarnSrchHost& h, LONGLONG t, LONGLONG* s) { return h.GetTimeFromMeter(t, s); });
}

int CQuarnSrchMstrGetTimeFromKey::Search()
{
    return Since([](const IQuarnSrchHost& h, LONGLONG t, LONGLONG* s) { return h.GetTimeFromKey(t, s); });
}

// --- Programs, tracks and files ---

int CQuarnSrchProNum::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    // All three are resolved before the test, so that a bad note operand sets each usable output
    // to 0.
    CQuarnRulDataVal* out[3] = {OutNum(1, result), OutNum(2, result), OutNum(3, result)};
    if (result != 0) {
        for (CQuarnRulDataVal* o : out)
            Put(o, 0.0);
        return result;
    }
    // A channel the table does not hold leaves the outputs as they were.
    const CQuarnWrkTrk* trk = TrkOf(e);
    const IQuarnSrchHost* host = IQuarnSrchHost::GetCurrent();
    // The table is keyed by port and channel in one number, port * 256 + channel: port 1, channel
    // 3 gives 259. A missing track or host takes the same exit as an unknown channel.
    BYTE pro = 0, msb = 0, lsb = 0;
    if (!trk || !host || host->GetOrigiCh(trk->GetPort() * 256 + trk->GetCh(), &pro, &msb, &lsb) != 0)
        return 1;
    Put(out[0], pro);
    Put(out[1], msb);
    Put(out[2], lsb);
    return 0;
}

int CQuarnSrchProNumOfLumo::Search()
{
    int result = 0;
    CQuarnRulDataVal* out[3] = {OutNum(1, result), OutNum(2, result), OutNum(3, result)};
    BYTE pro = 0, msb = 0, lsb = 0;
    const IQuarnSrchHost* host = IQuarnSrchHost::GetCurrent();
    // A missing host or voice is not a failure: the outputs become 0 and result reports only
    // trouble with the outputs themselves.
    if (!host || host->GetLumoVoice(&pro, &msb, &lsb) != 0)
        pro = msb = lsb = 0;
    Put(out[0], pro);
    Put(out[1], msb);
    Put(out[2], lsb);
    return result;
}

int CQuarnSrchSelTrk::Search()
{
    int result = 0;
    Put(OutNum(1, result), 0.0);
    return result;
}

int CQuarnSrchTrkSelected::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    const CQuarnWrkTrk* trk = result == 0 ? TrkOf(e) : nullptr;
    Put(out, Flag(trk && trk->GetSelTrk() != 0));
    // A note without a track fails although its operand was valid, and the output has already been
    // set to 0.
    return result == 0 && !trk ? 1 : result;
}

int CQuarnSrchTrkAttri::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    const CQuarnWrkTrk* trk = result == 0 ? TrkOf(e) : nullptr;
    Put(out, trk ? static_cast<double>(trk->GetTrkAttr()) : 0.0);
    // An attribute of 0 is also what a failure writes; only the return code tells the two apart.
    return result == 0 && !trk ? 1 : result;
}

int CQuarnSrchGetSmfSize::Search()
{
    int result = 0;
    const CExString name = InText(1, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    double v = 0.0;
    if (result == 0) {
        // A missing or unreadable file, or a name that would lead out of the
        // library folder, fails without a record.
        result = 1;
        // Starts from failure and turns to success only when an event was found. The host's reader
        // is preferred and the local one is the fallback; the list comes from the reader, so it is
        // used before ownReader goes out of scope.
        const IQuarnSrchHost* host = IQuarnSrchHost::GetCurrent();
        CQuarnFileIO ownReader;
        CQuarnFileIO* io = host && host->GetFileIO() ? host->GetFileIO() : &ownReader;
        const CQuarnFileIO::EvntList* list = io->Load(CQuarnUtil::GetLibFullPath(name)) ? io->GetEvntList() : nullptr;
        // A file that loads but holds no events stays a failure, since there is no last event to
        // take a time from.
        if (list && !list->IsEmpty()) {
            v = static_cast<double>(list->GetTail()->GetTime());
            result = 0;
        }
    }
    Put(out, v);
    return result;
}

void RegisterSrchSongQuery()
{
    // Each number is inputs plus outputs, so the chord query with one time and four results has 5.
    VX_SRCH_REGISTER(CQuarnSrchMeasToMeas, 2);
    VX_SRCH_REGISTER(CQuarnSrchMeasToBeat, 2);
    VX_SRCH_REGISTER(CQuarnSrchMeasToTick, 2);
    VX_SRCH_REGISTER(CQuarnSrchTimeToMeas, 2);
    VX_SRCH_REGISTER(CQuarnSrchTimeFromMeas, 2);
    VX_SRCH_REGISTER(CQuarnSrchMstrTempo, 2);
    VX_SRCH_REGISTER(CQuarnSrchMstrTempo2, 3);
    VX_SRCH_REGISTER(CQuarnSrchMstrMeter, 3);
    VX_SRCH_REGISTER(CQuarnSrchMstrKey, 3);
    VX_SRCH_REGISTER(CQuarnSrchMstrChord, 5);
    VX_SRCH_REGISTER(CQuarnSrchMstrGetTimeFromMeter, 2);
    VX_SRCH_REGISTER(CQuarnSrchMstrGetTimeFromKey, 2);
    VX_SRCH_REGISTER(CQuarnSrchProNum, 4);
    VX_SRCH_REGISTER(CQuarnSrchProNumOfLumo, 3);
    VX_SRCH_REGISTER(CQuarnSrchSelTrk, 1);
    VX_SRCH_REGISTER(CQuarnSrchTrkSelected, 2);
    VX_SRCH_REGISTER(CQuarnSrchTrkAttri, 2);
    VX_SRCH_REGISTER(CQuarnSrchGetSmfSize, 2);
}
