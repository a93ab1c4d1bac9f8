// The reader of work text: "TRK:", "BLK:" and event lines ("w<n>:m/b/t, Note,
// 60, 240"), of which notes, time signatures and key signatures are read.

#include "engine/rules/QuarnLoadMgr.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

namespace {

// Neither '/' nor '=' is a delimiter, so a position such as 1/2/0 and a parameter such as port1 or
// name="x" each come out as one token and are split later.
const char* const kDelims = ":,(){}";

// A whole non-negative decimal number.
bool WholeDecimal(const CExString& text, LONG* out)
{
    // Testing the first character turns away an empty text and a sign before the conversion; out
    // is left untouched on failure.
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    CExString rest;
    const LONG v = text.GetLong(&rest, 10);
    if (!rest.empty() || v < 0)
        return false;
    *out = v;
    return true;
}

// A whole decimal number with an optional sign.
bool WholeSigned(const CExString& text, LONG* out)
{
    if (text.empty())
        return false;
    CExString rest;
    const LONG v = text.GetLong(&rest, 10);
    if (!rest.empty())
        return false;
    *out = v;
    return true;
}

// The number after a keyword in a track parameter ("ch10", "port1").
bool ParamNumber(const CExString& token, size_t keyLen, DWORD* out)
{
    CExString rest;
    const LONG v = CExString(token.substr(keyLen)).GetLong(&rest, 10);
    return CQuarnUtil::LimitDWORD(v, out) == 0;
}

// With a start position of 0, rfind can match only at the beginning and does not search the rest
// of the string.
bool StartsWith(const CExString& s, const char* p) { return s.rfind(p, 0) == 0; }

} // namespace

// The work is emptied before the list is looked at, so an empty list returns 1 and leaves a
// cleared work. A line that fails is reported and the reading goes on: the result is 1 if one or
// more lines failed, with the others still loaded.
int CQuarnLoadMgr::LoadWrk(const CExStringList& lines)
{
    if (!m_pWrk)
        return 1;
    m_pWrk->Clear();
    m_pWrk->ChangeEvntNo(0);
    if (lines.empty())
        return 1;
    m_pCurTrk = nullptr;
    m_pCurBlk = nullptr;
    // Starts one below zero so that the first track with a non-zero number raises it to 0.
    m_iGen = -1;
    int result = 0;
    for (const CExString& line : lines) {
        // Only a copy is prepared, so the report shows the line as it was given.
        CExString prepared = line;
        prepared.EraseSpaceOutDQ();
        if (LoadWrkLine(prepared)) {
            Report("音符ﾃﾞｰﾀの読込み中にｴﾗｰが発生しました。", "指定したｲﾍﾞﾝﾄの内容に誤りがあります。", "LoadWrk", line);
            result = 1;
        }
    }
    return result;
}

int CQuarnLoadMgr::LoadWrkLine(const CExString& line)
{
    if (line.empty())
        return 1;
    CExString rest;
    const CExString tok = line.GetToken(&rest, kDelims);
    // Tested before the colon, as a comment line need not contain one.
    if (!tok.empty() && tok[0] == ';')
        return 0;
    // The remainder still begins with the delimiter that ended the token; the readers below rely
    // on this to tell which one it was.
    if (rest.empty() || rest[0] != ':')
        return 1;
    if (tok == "TRK")
        return LoadTrkLine(rest);
    if (tok == "BLK")
        return LoadBlkLine(rest);
    if (!tok.empty() && tok[0] == 'w')
        return LoadEvntLine(tok, rest);
    return 1;
}

int CQuarnLoadMgr::LoadTrkLine(const CExString& text)
{
    CExString rest;
    const CExString numTok = text.GetToken(&rest, kDelims);
    CExString unused;
    ULONG trkNo = 0;
    if (CQuarnUtil::LimitULong(numTok.GetLong(&unused, 10), &trkNo))
        return 1;
    DWORD ch = CQuarnWrkTrk::kNoCh, port = CQuarnWrkTrk::kNoPort;
    // At most two parameters are read. One that is neither ch nor port is passed over but uses up
    // one of the two turns.
    for (int i = 0; i < 2 && !rest.empty(); ++i) {
        CExString after;
        const CExString p = rest.GetToken(&after, kDelims);
        rest = after;
        if (StartsWith(p, "ch")) {
            DWORD v = 0;
            // Channels are counted from 1 in the text and from 0 in the track: ch10 is stored as
            // 9. A low byte of 0 is refused, since subtracting 1 would wrap round to the largest
            // DWORD.
            if (!ParamNumber(p, 2, &v) || (v & 0xFF) == 0)
                return 1;
            ch = (v & 0xFF) - 1;
        } else if (StartsWith(p, "port")) {
            DWORD v = 0;
            if (!ParamNumber(p, 4, &v))
                return 1;
            port = v & 0xFF;
        }
    }
    auto trk = std::make_unique<CQuarnWrkTrk>(m_pWrk, trkNo, ch, port);
    m_pCurTrk = trk.get();
    m_pWrk->AddTail(std::move(trk));
    // Until the new track gets its own BLK line there is no current block, so an event line is
    // refused instead of landing in the block of the track before.
    m_pCurBlk = nullptr;
    // Counts tracks in order of appearance, not by their number: tracks 0, 5 and 7 leave it at -1,
    // 0 and 1.
    if (trkNo != 0)
        ++m_iGen;
    return 0;
}

// The block is made only after the whole line has been checked, so a refused line leaves the
// current block as it was.
int CQuarnLoadMgr::LoadBlkLine(const CExString& text)
{
    CExString rest;
    const CExString numTok = text.GetToken(&rest, kDelims);
    LONG blkNo = 0;
    CExString tail;
    blkNo = numTok.GetLong(&tail, 10);
    if (numTok.empty() || blkNo < 0 || (rest.empty() && !tail.empty()))
        return 1;
    BYTE mode = 0;
    CExString name;
    while (!rest.empty()) {
        CExString after;
        const CExString p = rest.GetToken(&after, kDelims);
        rest = after;
        // The index in this table is the stored mode, so the order matters: Drum is 1 and DrumS4
        // is 5. If several modes are given, the last one counts.
        static const char* const modes[] = {"Normal", "Drum", "DrumS1", "DrumS2", "DrumS3", "DrumS4"};
        bool isMode = false;
        for (BYTE m = 0; m < 6; ++m)
            if (p == modes[m]) {
                mode = m;
                isMode = true;
            }
        if (isMode)
            continue;
        // A value without a double quote at both ends gives an empty name, not an error.
        if (p.size() > 6 && StartsWith(p, "name=")) {
            CExString v = p.substr(5);
            name = v.size() >= 2 && v.front() == '"' && v.back() == '"' ? CExString(v.substr(1, v.size() - 2))
                                                                       : CExString();
        } else if (p.size() > 6 && (StartsWith(p, "posTrk") || StartsWith(p, "posBlk"))) {
            // Host positions belong to the process that wrote the listing: they
            // are checked for form but never turned back into positions.
            const size_t eq = p.find('=');
            // For posTrk0=0x1F the equals sign is at 7, 0x follows at 8, and at least one digit
            // must stand from 10 on. The index between keyword and equals sign may be left out.
            if (eq == CExString::npos || p.compare(eq + 1, 2, "0x") != 0 || eq + 3 >= p.size())
                return 1;
            const CExString index = p.substr(6, eq - 6);
            LONG i = 0;
            if (!index.empty() && !WholeDecimal(index, &i))
                return 1;
            CExString hexRest;
            CExString(p.substr(eq + 3)).GetLong(&hexRest, 16);
            if (!hexRest.empty())
                return 1;
        }
    }
    if (!m_pCurTrk)
        return 1;
    auto blk = std::make_unique<CQuarnWrkBlk>(m_pCurTrk, static_cast<DWORD>(blkNo));
    blk->SetPartMode(mode);
    blk->SetBlkName(name);
    CQuarnWrkBlk* raw = blk.get();
    m_pCurTrk->AddTail(std::move(blk));
    m_pCurBlk = raw;
    // Only the first block 0 of track 0 becomes the measure block; a later one does not replace
    // it.
    if (m_pCurTrk->GetTrkNo() == 0 && blkNo == 0 && !m_pWrk->GetMeasBlk())
        m_pWrk->SetMeasBlk(raw);
    return 0;
}

int CQuarnLoadMgr::LoadEvntLine(const CExString& token, const CExString& text)
{
    LONG no = 0;
    if (!WholeDecimal(token.substr(1), &no) || !m_pCurTrk || !m_pCurBlk)
        return 1;
    auto owned = std::make_unique<CQuarnWrkEvnt>(m_pCurBlk, static_cast<DWORD>(no));
    CQuarnWrkEvnt* evnt = owned.get();
    // An event of the measure block joins it before its fields are read, other events only once
    // the line has proved good. Until then owned holds the event and frees it on an early return,
    // so the code below works through evnt, as owned may already be empty.
    const bool inMeasBlk = m_pCurBlk == m_pWrk->GetMeasBlk();
    if (inMeasBlk)
        m_pCurBlk->AddTail(std::move(owned), 1);

    CExString rest;
    const CExString pos = text.GetToken(&rest, kDelims);
    if (pos.empty() || rest.empty())
        return 1;
    if (rest[0] == ',') {
        CExString p = pos, after;
        LONG v[3] = {};
        // All three parts must be whole numbers; a missing one gives an empty token, which
        // WholeDecimal refuses.
        for (LONG& x : v) {
            const CExString t = p.GetToken(&after, "/");
            if (!WholeDecimal(t, &x))
                return 1;
            p = after;
        }
        evnt->SetMeas(static_cast<ULONG>(v[0]), static_cast<ULONG>(v[1]), static_cast<ULONG>(v[2]));
    }
    CExString after;
    const CExString keyword = rest.GetToken(&after, kDelims);
    if (keyword.empty() || after.empty())
        return 1;
    BYTE status = 0, metaType = 0;
    // Without a comma after the keyword the status stays 0, which LoadEvntValues refuses.
    if (after[0] == ',') {
        if (CQuarnWrkUtil::GetEvntStatus(keyword, &status, &metaType))
            return 1;
        evnt->SetStatus(status);
    }
    if (LoadEvntValues(evnt, status, metaType, after))
        return 1;
    // The counter is still -1 while no track with a non-zero number has been read, so events up to
    // then get no fingering here.
    if (m_iGen >= 0)
        evnt->SetFngrInfo(0, static_cast<BYTE>(m_iGen & 0xFF), 0, 0);
    if (!inMeasBlk)
        m_pCurBlk->AddTail(std::move(owned), 1);
    return 0;
}

int CQuarnLoadMgr::LoadEvntValues(CQuarnWrkEvnt* evnt, BYTE status, BYTE metaType, const CExString& text)
{
    CExString rest = text, after;
    // Each call uses up one token, so the calls inside the conditions below must keep their order.
    auto next = [&]() {
        CExString t = rest.GetToken(&after, kDelims);
        rest = after;
        return t;
    };
    if (status == 0x90) {
        LONG note = 0, gate = 0;
        if (!CQuarnUtil::ConvNoteToValue(next(), &note, 127, 0) || note < 0 || note > 255)
            return 1;
        if (!WholeDecimal(next(), &gate))
            return 1;
        evnt->SetPost1(static_cast<BYTE>(note));
        evnt->SetGateTime(gate);
        // The text holds only pitch and length, so every note gets the same velocity of 64.
        evnt->SetPost2(64);
        return 0;
    }
    BYTE data[4] = {};
    if (status == 0xFF && metaType == 0x58) {
        LONG len = 0, num = 0;
        // The note length comes first in the text and the count of beats second, the reverse of
        // the order in which SetBeat takes them.
        if (!WholeDecimal(next(), &len) || len > 65535 || !WholeDecimal(next(), &num) || num > 255)
            return 1;
        CQuarnUtil::SetBeat(data, num, CQuarnUtil::GetBunbo(nullptr, len), len);
        evnt->SetMeta(0x58, data, 4);
        m_pCurBlk->SetCondPos(evnt);
        return 0;
    }
    if (status == 0xFF && metaType == 0x59) {
        LONG sf = 0;
        // The MIDI key signature counts flats as negative, so -3 means three flats; the limits are
        // those of a signed byte.
        if (!WholeSigned(next(), &sf) || sf < -128 || sf > 127)
            return 1;
        CQuarnUtil::SetMeter(data, sf, 0);
        evnt->SetMeta(0x59, data, 2);
        m_pCurBlk->SetCondPos(evnt);
        return 0;
    }
    return 1;
}
