// The expression-text framework of the loader: lines, tracks, blocks, the
// class dispatch and the event-list items.

#include "engine/registry/QuarnLoadMgrExp.h"

#include "engine/expressions/QuarnExp.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/registry/QuarnLoadArgs.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnWrk.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// "/" is not among these, so a measure such as 3/1/0 stays one token, which GetMeas relies on.
// Blanks are missing too, because LoadExp strips them before a line is cut.
const char* const kExpDelims = ":,(){}";

// With 0 as the search position rfind can only match at the front, so the rest of the text is not
// scanned.
bool StartsWith(const CExString& s, const char* p) { return s.rfind(p, 0) == 0; }

// The number after a keyword of a track line ("ch3", "port1"): not
// negative, low 8 bits kept.
bool TrkParam(const CExString& token, size_t keyLen, LONG* pOut)
{
    CExString rest;
    const LONG v = CExString(token.substr(keyLen)).GetLong(&rest, 10);
    // The sign is tested before the mask: -1 & 0xFF would give 255 and pass as a valid number.
    // Larger numbers wrap, so "port256" gives 0 and "ch257" gives 1.
    if (v < 0)
        return false;
    *pOut = v & 0xFF;
    return true;
}

// The class table's row of a class name, null for a name it lacks. The
// texts of a rule name a few classes over and over: the row of each is kept
// in a slot picked by its name's length and last two letters (which set the
// classes a voice uses most apart), and a name found there is compared once
// instead of being hashed and looked up. The table's rows never change, and
// the engine runs on one thread.
const CQuarnExpClassRow* FindRow(std::string_view cls)
{
    struct Slot {
        std::string_view name;
        const CQuarnExpClassRow* row = nullptr;
    };
    static std::array<Slot, 16> slots;
    // A shorter name has no second-last letter, and size() - 2 would wrap around, so it goes
    // straight to the table.
    if (cls.size() < 2)
        return CQuarnExpUtil::Find(cls);
    const auto last = static_cast<unsigned char>(cls.back());
    const auto before = static_cast<unsigned char>(cls[cls.size() - 2]);
    // Example: a name of 20 letters ending in "el" gives 20 + 3 * 108 + 5 * 101 = 849, and 849 %
    // 16 picks slot 1. Names that share a slot simply replace each other.
    Slot& slot = slots[(cls.size() + 3 * last + 5 * before) % slots.size()];
    if (slot.row && slot.name == cls)
        return slot.row;
    const CQuarnExpClassRow* row = CQuarnExpUtil::Find(cls);
    // Only names the table has are kept. The slot views the row's own name, not cls, which points
    // into the caller's text and may be gone by the next call.
    if (row)
        slot = {row->name, row};
    return row;
}

} // namespace

CQuarnLoadMgrExp::CQuarnLoadMgrExp(CQuarnWrk* wrk, CQuarnExp* exp, CQuarnRul* rul)
    : CQuarnLoadMgr(wrk, rul), m_pExp(nullptr)
{
    CQuarnExpUtil::Register();
    // m_pExp starts as null, so SetExp finds no earlier expression data to leave and only attaches
    // this loader to the new one.
    SetExp(exp);
    if (rul)
        rul->SetExpRegistry(&CQuarnExpUtil::Registry());
}

CQuarnLoadMgrExp::~CQuarnLoadMgrExp() { SetExp(nullptr); }

// Keeps the pointer and the reader link in step: the old expression data is let go before the new
// one is taken, and null only lets go. The reader is cleared only if it is still this loader, so
// another one set since then stays in place.
void CQuarnLoadMgrExp::SetExp(CQuarnExp* exp)
{
    if (m_pExp && m_pExp->GetReader() == this)
        m_pExp->SetReader(nullptr);
    m_pExp = exp;
    if (m_pExp)
        m_pExp->SetReader(this);
}

// --- Lines ---

int CQuarnLoadMgrExp::LoadExp(const CExStringList& lines)
{
    if (!m_pExp || !GetWrk() || !GetRul())
        return 1;
    GetWrk()->ResetAllEvntPos();
    GetRul()->SetEvntCount(0);
    m_pExp->Clear();
    // Tested after the resets, so an empty list still leaves an empty tree although it answers 1.
    if (lines.empty())
        return 1;
    CQuarnExpTrk* trk = nullptr;
    CQuarnExpBlk* blk = nullptr;
    int result = 0;
    // trk and blk carry over from line to line: a TRK line sets the track for the BLK lines after
    // it, and a BLK line the block for the "e" lines. A failing line is noted and the loop goes
    // on.
    for (const CExString& line : lines) {
        CExString prepared = line;
        prepared.EraseSpace();
        if (const int r = LoadExpEvnt(prepared, &trk, &blk))
            result = r;
    }
    return result;
}

int CQuarnLoadMgrExp::LoadExpEvnt(const CExString& line, CQuarnExpTrk** ppTrk, CQuarnExpBlk** ppBlk)
{
    if (line.empty() || !ppTrk || !ppBlk)
        return 1;
    CExString rest;
    const CExString tok = line.GetToken(&rest, kExpDelims);
    // A line starting with ";" is a remark. It is accepted before the ":" test, since it need not
    // hold one.
    if (!tok.empty() && tok[0] == ';')
        return 0;
    if (rest.empty() || rest[0] != ':')
        return 1;
    if (tok == "TRK")
        return LoadTrkText(rest, ppTrk, ppBlk);
    if (tok == "BLK")
        return LoadBlkText(rest, *ppTrk, ppBlk);
    // Example: "e12:Abc(3,4)" gives no = 12 and leaves ":Abc(3,4)" for the class dispatch. Without
    // a current track and block the line fails.
    if (!tok.empty() && tok[0] == 'e') {
        LONG no = 0;
        if (!CQuarnLoadArgs::ParseCount(std::string_view(tok).substr(1), &no) || !*ppTrk || !*ppBlk)
            return 1;
        // rest still starts with ":", so the dispatch's failure for an empty text cannot occur
        // here, and a skipped expression leaves the line a success.
        return LoadExpEvnt(rest, static_cast<DWORD>(no), *ppTrk, *ppBlk) ? 1 : 0;
    }
    return 1;
}

int CQuarnLoadMgrExp::LoadTrkText(const CExString& text, CQuarnExpTrk** ppTrk, CQuarnExpBlk** ppBlk)
{
    if (!m_pExp)
        return 1;
    CExString rest, unused;
    const CExString numTok = text.GetToken(&rest, kExpDelims);
    const LONG trkNo = numTok.GetLong(&unused, 10);
    if (numTok.empty() || trkNo < 0)
        return 1;
    LONG ch = CQuarnExpTrk::kNoCh, port = CQuarnExpTrk::kNoPort;
    // At most two parameters are read, in either order. A word that is neither "ch" nor "port" is
    // passed over but uses up one of the two turns.
    for (int i = 0; i < 2 && !rest.empty(); ++i) {
        CExString after;
        const CExString p = rest.GetToken(&after, kExpDelims);
        rest = after;
        LONG v = 0;
        if (StartsWith(p, "ch")) {
            // Channels are written from 1 and stored from 0: "ch3" becomes 2. Zero is refused,
            // also when the mask makes it, as for "ch256". Ports are stored as written.
            if (!TrkParam(p, 2, &v) || v == 0)
                return 1;
            ch = v - 1;
        } else if (StartsWith(p, "port")) {
            if (!TrkParam(p, 4, &v))
                return 1;
            port = v;
        }
    }
    auto trk = std::make_unique<CQuarnExpTrk>(m_pExp, static_cast<DWORD>(trkNo), ch, port);
    // The raw pointer is taken before the tree receives the track. The caller's current block is
    // then cleared, so an "e" line fails until a BLK line opens a block in this track.
    CQuarnExpTrk* raw = trk.get();
    m_pExp->AddTail(std::move(trk));
    *ppTrk = raw;
    *ppBlk = nullptr;
    if (CQuarnWrk* wrk = GetWrk()) {
        // A work track already there is linked as it is; the channel and port read here go only
        // into a newly made one.
        CQuarnWrkTrk* wrkTrk = wrk->Get(static_cast<DWORD>(trkNo));
        if (!wrkTrk) {
            auto made = std::make_unique<CQuarnWrkTrk>(wrk, static_cast<DWORD>(trkNo), static_cast<DWORD>(ch),
                                                       static_cast<DWORD>(port));
            wrkTrk = made.get();
            wrk->AddTail(std::move(made));
        }
        raw->SetWrkTrk(wrkTrk);
    }
    return 0;
}

int CQuarnLoadMgrExp::LoadBlkText(const CExString& text, CQuarnExpTrk* trk, CQuarnExpBlk** ppBlk)
{
    CExString rest;
    LONG blkNo = 0;
    // A BLK line before any successful TRK line fails here, because trk is still null.
    if (!CQuarnLoadArgs::ParseCount(std::string_view(text.GetToken(&rest, kExpDelims)), &blkNo) || !trk)
        return 1;
    auto blk = std::make_unique<CQuarnExpBlk>(trk, static_cast<DWORD>(blkNo));
    CQuarnExpBlk* raw = blk.get();
    trk->AddTail(std::move(blk));
    *ppBlk = raw;
    if (CQuarnWrkTrk* wrkTrk = trk->GetWrkTrk()) {
        // As with tracks, an existing work block is reused. The link matters later: WrkOf reaches
        // the work through it.
        CQuarnWrkBlk* wrkBlk = wrkTrk->Get(static_cast<DWORD>(blkNo));
        if (!wrkBlk) {
            auto made = std::make_unique<CQuarnWrkBlk>(wrkTrk, static_cast<DWORD>(blkNo));
            wrkBlk = made.get();
            wrkTrk->AddTail(std::move(made));
        }
        raw->SetWrkBlk(wrkBlk);
    }
    return 0;
}

// --- The class dispatch ---

CExString CQuarnLoadMgrExp::ArgsDetail(std::string_view cls, DWORD no, std::string_view args)
{
    return "ｸﾗｽ名 = " + std::string(cls) + ", ｲﾍﾞﾝﾄ番号 = " + std::to_string(no) + ", 引数 = " + std::string(args);
}

void CQuarnLoadMgrExp::PostSkip(const char* why, std::string_view cls, DWORD no, std::string_view args)
{
    CQuarnErr::Set(why, "CQuarnLoadMgr", "LoadExpEvnt", ArgsDetail(cls, no, args));
}

int CQuarnLoadMgrExp::LoadExpEvnt(const CExString& text, DWORD no, CQuarnExpTrk* trk, CQuarnExpBlk* blk)
{
    if (text.empty())
        return 1;
    // The class name, then the arguments from the delimiter that ends it.
    const std::string_view all(text);
    // Example: for ":Abc(3,4)" start is 1 and end is 4, so the class is "Abc" and the arguments
    // are "(3,4)", with the delimiter kept for the reader. Both are views into text and copy
    // nothing.
    const size_t start = CQuarnLoadArgs::Find(all, 0, false);
    const size_t end = CQuarnLoadArgs::Find(all, start, true);
    const std::string_view cls = all.substr(start, end - start);
    const std::string_view args = all.substr(end);
    const CQuarnExpClassRow* row = FindRow(cls);
    // A row without a reader is treated like an unknown class.
    if (!row || !row->reader) {
        PostSkip("未対応のｲﾍﾞﾝﾄが存在します。", cls, no, args);
        return 0;
    }
    // The null test comes first, so no reader is called without a block; that case is posted as an
    // argument error too.
    if (!blk || (this->*(row->reader))(cls, args, no, blk) != 0)
        PostSkip("ｲﾍﾞﾝﾄの引数に誤りがあります。", cls, no, args);
    return 0;
}

int CQuarnLoadMgrExp::LoadExpEvnt(const CExString& text, DWORD no, CQuarnExpBlk* blk, bool bDebug)
{
    if (!blk)
        return 1;
    // Back to making them however the read ends, a throw included.
    struct Restore {
        bool& flag;
        ~Restore() { flag = true; }
    } restore{m_bDebug};
    // When false, LoadExpArgs still checks a debug record and posts its warnings, but adds nothing
    // to the block.
    m_bDebug = bDebug;
    return LoadExpEvnt(text, no, blk->GetOwner(), blk);
}

// --- Pieces of the readers ---

int CQuarnLoadMgrExp::GetMeas(CExString* text, ULONG* pMeas, ULONG* pBeat, ULONG* pTick)
{
    if (!text)
        return 1;
    // Example: "3/1/0,5" gives 3, 1 and 0 and leaves ",5". The text is replaced only on success,
    // so a failed call leaves it untouched.
    const std::string_view all(*text);
    const size_t end = all.find_first_of(kExpDelims);
    CQuarnMeas meas;
    if (!CQuarnLoadArgs::ParseMeas(all.substr(0, end), &meas))
        return 1;
    meas.Get(pMeas, pBeat, pTick);
    *text = end == all.npos ? CExString() : CExString(all.substr(end));
    return 0;
}

CQuarnWrk* CQuarnLoadMgrExp::WrkOf(const CQuarnExpBlk* blk) const
{
    const CQuarnWrkBlk* wrkBlk = blk ? blk->GetWrkBlk() : nullptr;
    CQuarnWrk* wrk = wrkBlk ? wrkBlk->GetWrk() : nullptr;
    return wrk ? wrk : GetWrk();
}

int CQuarnLoadMgrExp::LoadWrkEvntList(CQuarnLoadArgs& args, DWORD count, CQuarnWrkEvntList* list,
                                      const CQuarnWrk* wrk) const
{
    // The list goes to the expression whole: room for the events it names,
    // as a copy of it would reserve; at most 64 ahead, so a count written
    // wrong reserves no more than that.
    if (list && list->IsEmpty())
        list->Reserve(static_cast<int>(std::min<DWORD>(count, 64)));
    // count is an upper limit: with a count of 3, "w5:w6}" ends after two items. A count of 0
    // reads nothing and succeeds.
    for (DWORD i = 0; i < count; ++i) {
        std::string_view tok;
        LONG no = 0;
        CQuarnWrkEvnt* e = nullptr;
        // The order matters: the token is tested for being empty before its first letter is read,
        // and wrk for null before e is looked up.
        if (!args.Next(&tok) || tok.empty() || tok[0] != 'w' || !CQuarnLoadArgs::ParseCount(tok.substr(1), &no) ||
            !wrk || !(e = wrk->GetEvntInEvntPosArray(static_cast<DWORD>(no), 0)) || args.Rest().empty()) {
            if (list)
                list->RemoveAll();
            return 1;
        }
        if (list)
            list->AddTail(e);
        if (args.After() == '}')
            break;
    }
    return 0;
}

int CQuarnLoadMgrExp::LoadWrkEvntList(CExString* text, DWORD count, CQuarnWrkEvntList* list) const
{
    if (!text || !list)
        return 1;
    CQuarnLoadArgs args(*text);
    // The text moves on to whatever is left even when the list fails, unlike in GetMeas.
    const int r = LoadWrkEvntList(args, count, list, GetWrk());
    *text = CExString(args.Rest());
    return r;
}

int CQuarnLoadMgrExp::LoadWrkEvntList2(CQuarnLoadArgs& args, DWORD count, CQuarnWrkEvntList* list, CQuarnWrk* wrk) const
{
    if (!list)
        return 1;
    for (DWORD i = 0; i < count; ++i) {
        std::string_view tok;
        LONG no = 0;
        // Here a found event is the failure. The lookup passes 1 where LoadWrkEvntList passes 0,
        // so that only a live event counts as holding the number.
        bool ok = args.Next(&tok) && !tok.empty() && tok[0] == 'w' && CQuarnLoadArgs::ParseCount(tok.substr(1), &no) &&
                  wrk && !wrk->GetEvntInEvntPosArray(static_cast<DWORD>(no), 1) && !args.Rest().empty();
        if (ok) {
            // The work's entry owns the new event once it is registered.
            auto e = std::make_unique<CQuarnWrkEvnt>(nullptr, static_cast<DWORD>(no));
            // The event is released only after the work has accepted it; if registering fails, e
            // still owns it and deletes it.
            ok = wrk->SetEvntPos(e.get()) == 0;
            if (ok)
                list->AddTail(e.release());
        }
        if (!ok) {
            list->RemoveAll();
            return 1;
        }
        if (args.After() == '}')
            break;
    }
    return 0;
}

bool CQuarnLoadMgrExp::ReadEvntList(CQuarnLoadArgs& args, const CQuarnExpBlk* blk, CQuarnWrkEvntList* list) const
{
    DWORD count = 0;
    // The count must be read first, as it limits the items; if it fails, the list is left
    // untouched.
    return args.ListCount(&count) && LoadWrkEvntList(args, count, list, WrkOf(blk)) == 0;
}
