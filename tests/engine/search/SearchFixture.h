#pragma once
// Shared fixtures of the search-function tests. A SearchEngine holds a work
// read from a few lines of work text and a rule read from a few lines of rule
// text (the real loaders), with every search family entered in the factory.
//
// Two ways to exercise a function:
//  - Run(set): every rule set runs over the note-ons of the selected tracks in
//    event-number order, as the driver's default walk does (searched flags
//    are honoured and probabilities stored as it goes), and what the chosen
//    set left behind is recorded per note-on: its probability, every val,
//    evnt and str datum, the error texts its functions recorded and the
//    note-on's error mark.
//  - Call(set, func, event): one "#func" statement of a loaded set is called
//    directly with a chosen current event; Read(set) then gives its data.
// Tests that need events the work text cannot express (controllers, pitch
// bends, other velocities, notes without fingering) add or change them with
// AddEvnt / Evnt after loading.

#include "engine/rules/QuarnSrchUtil.h"
#include "engine/rules/RulFixture.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkTrk.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace search_test {

using rules_test::Lines;
using rules_test::Work;

// One note-on's view of a rule set after the set ran for it.
struct NoteRun {
    DWORD evntNo = 0;
    bool ran = false;          // false when the note-on was marked searched for the set
    double prob = 0.0;         // the probability stored on the note-on for the set
    LONG errMark = 0;          // the note-on's error mark for the set
    std::string errors;        // "f<no>:<text>" per function that left an error text, joined by " "
    std::map<UINT, double> val;
    std::map<UINT, long long> evnt;  // event number, -1 for a datum without event
    std::map<UINT, std::string> str;

    double Val(UINT n) const { auto it = val.find(n); return it == val.end() ? -12345.0 : it->second; }
    long long Evnt(UINT n) const { auto it = evnt.find(n); return it == evnt.end() ? -12345 : it->second; }
    std::string Str(UINT n) const { auto it = str.find(n); return it == str.end() ? "<none>" : it->second; }
};

class SearchEngine : public rules_test::Engine {
public:
    SearchEngine() { RegisterAllSearchFunctions(); }

    // Loads the work text (a whole listing, see rules_test::Work for the
    // usual head) and the rule text; 0 when both loaded without failure.
    int Load(const std::string& work, const std::string& rule)
    {
        const int w = LoadWork(work);
        const int r = LoadRule(rule);
        return w || r ? 1 : 0;
    }

    CQuarnRulSet* Set(int setNo) { return rul.GetBySetNo(setNo); }

    // The set's data and error text as they stand now.
    NoteRun Read(int setNo)
    {
        NoteRun out;
        CQuarnRulSet* set = Set(setNo);
        if (!set)
            return out;
        if (CQuarnWrkEvnt* e = set->GetWrkEvnt()) {
            out.evntNo = e->GetEvntNo();
            out.errMark = e->GetErr(static_cast<UINT>(setNo));
            out.prob = e->GetProb(static_cast<UINT>(setNo));
        }
        for (UINT k = 0; k < kMaxData; ++k) {
            if (const CQuarnRulDataVal* v = set->GetDataVal(k))
                out.val[k] = v->GetData();
            if (const CQuarnRulDataEvnt* d = set->GetDataEvnt(k)) {
                const CQuarnWrkEvnt* e = d->GetEvnt(0);
                out.evnt[k] = e ? static_cast<long long>(e->GetEvntNo()) : -1;
            }
            if (const CQuarnRulDataStr* s = set->GetDataStr(k))
                out.str[k] = s->GetData();
        }
        return out;
    }

    // Runs the rule over every note-on and records what set setNo left.
    std::vector<NoteRun> Run(int setNo)
    {
        std::vector<NoteRun> runs;
        driver.Clear();
        CQuarnRulSet* target = Set(setNo);
        if (!target)
            return runs;
        std::string errors;
        target->SetReport([&errors](const CExString&, const CExString&, const CExString&, const CExString& detail) {
            AppendError(errors, detail);
        });
        const DWORD size = static_cast<DWORD>(wrk.GetEvntPosArray()->size());
        for (DWORD no = 0; no < size; ++no) {
            CQuarnWrkEvnt* e = wrk.GetEvntInEvntPosArray(no, 1);
            if (!e || !e->GetSelTrk() || !e->IsNoteOn())
                continue;
            for (const auto& set : rul.GetRulSetList()) {
                const int n = set->GetSetNo();
                const bool skipped = e->GetSearch(static_cast<UINT>(n)) != 0;
                errors.clear();
                driver.SetPrmExp(e, static_cast<UINT>(n));
                if (set.get() != target)
                    continue;
                NoteRun r = skipped ? NoteRun{} : Read(setNo);
                r.evntNo = no;
                r.ran = !skipped;
                r.prob = e->GetProb(static_cast<UINT>(n));
                r.errMark = e->GetErr(static_cast<UINT>(n));
                r.errors = errors;
                runs.push_back(std::move(r));
            }
        }
        target->SetReport(nullptr);
        return runs;
    }

    // The run of one note-on, found by event number (a default NoteRun when absent).
    static NoteRun Of(const std::vector<NoteRun>& runs, DWORD evntNo)
    {
        for (const auto& r : runs)
            if (r.evntNo == evntNo)
                return r;
        return NoteRun{};
    }

    // Calls "#func<funcNo>" of set setNo with event evntNo as the current
    // event (no event when it does not exist); returns Search's result, or
    // -1 when the set or the function is missing.
    int Call(int setNo, UINT funcNo, DWORD evntNo)
    {
        CQuarnRulSet* set = Set(setNo);
        CQuarnSrchEvnt* f = set ? set->GetSrchEvnt(funcNo) : nullptr;
        if (!f)
            return -1;
        set->SetWrkEvnt(Evnt(evntNo));
        set->ClearErrInfo();
        return f->Search();
    }

    // The error text the set holds now (after Call).
    std::string ErrText(int setNo)
    {
        CQuarnRulSet* set = Set(setNo);
        return set ? std::string(set->GetErrInfo()) : std::string();
    }

    // Adds an event to block blkNo of track trkNo at its place in time
    // order, registered under event number no.
    CQuarnWrkEvnt* AddEvnt(DWORD trkNo, DWORD blkNo, DWORD no, LONGLONG time, BYTE status, BYTE post1, BYTE post2,
                           LONGLONG gate = 0)
    {
        CQuarnWrkTrk* trk = wrk.Get(trkNo);
        CQuarnWrkBlk* blk = trk ? trk->Get(blkNo) : nullptr;
        if (!blk)
            return nullptr;
        auto e = std::make_unique<CQuarnWrkEvnt>(blk, no);
        e->SetStatus(status);
        e->SetPost1(post1);
        e->SetPost2(post2);
        e->SetGateTime(gate);
        e->SetTime(time, 1);
        CQuarnWrkEvnt* raw = e.get();
        return blk->Sort(std::move(e), 1) ? raw : nullptr;
    }

    // Selects or deselects a work track.
    void Select(DWORD trkNo, int selected)
    {
        if (CQuarnWrkTrk* trk = wrk.Get(trkNo))
            trk->SetSelTrk(selected);
    }

private:
    static constexpr UINT kMaxData = 256;

    static void AppendError(std::string& errors, const CExString& detail)
    {
        // The report's detail names the function ("ｲﾍﾞﾝﾄ番号 = <no> (") and
        // the bad operand ("ﾙｰﾙ・ﾃﾞｰﾀ = <text>  ").
        const std::string d = detail;
        const std::string noKey = "ｲﾍﾞﾝﾄ番号 = ", dataKey = "ﾙｰﾙ・ﾃﾞｰﾀ = ";
        std::string no, text;
        if (const auto p = d.find(noKey); p != std::string::npos)
            no = d.substr(p + noKey.size(), d.find(' ', p + noKey.size()) - (p + noKey.size()));
        if (const auto p = d.find(dataKey); p != std::string::npos) {
            const auto from = p + dataKey.size();
            const auto end = d.find("  ", from);
            text = d.substr(from, end == std::string::npos ? std::string::npos : end - from);
        }
        if (!errors.empty())
            errors += " ";
        errors += "f" + no + ":" + text;
    }
};

// What one direct call left behind.
struct CallResult {
    int loaded = 1;      // 0 when work and rule text loaded without failure
    int result = -1;     // Search's result
    std::string err;     // the set's error text after the call
    NoteRun data;        // the set's data (errMark: the current event's mark)
};

// Loads the work and one rule set "#set:1" made of setLines and "#prob:1",
// lets prepare change the loaded engine, then calls "#func<func>" with
// event cur as the current event.
inline CallResult CallOnce(const std::string& work, const std::string& setLines, DWORD cur,
                           const std::function<void(SearchEngine&)>& prepare = {}, UINT func = 1)
{
    SearchEngine eng;
    CallResult out;
    out.loaded = eng.Load(work, "#set:1\n" + setLines + "\n#prob:1");
    if (prepare)
        prepare(eng);
    out.result = eng.Call(1, func, cur);
    out.err = eng.ErrText(1);
    out.data = eng.Read(1);
    return out;
}

// Builds a registered class through the factory with empty elements (the
// shape a failed operand leaves); null when the name cannot be built.
inline std::unique_ptr<CQuarnSrchEvnt> BuildEmpty(CQuarnRulSet* set, const char* name, UINT no = 1)
{
    int inNum = 0, outNum = 0;
    int in[CQuarnSrchUtil::kMaskSlots] = {}, out[CQuarnSrchUtil::kMaskSlots] = {};
    if (CQuarnSrchUtil::GetArgmentInfo(CExString(name), &inNum, in, &outNum, out))
        return nullptr;
    std::vector<const CQuarnRulElm*> elms(static_cast<size_t>(inNum + outNum), nullptr);
    std::unique_ptr<CQuarnSrchEvnt> f;
    CQuarnSrchUtil::MakeEvnt(set, CExString(name), no, elms, &f);
    return f;
}

// Two part tracks whose event numbers interleave: track 1 holds w1 and w3,
// track 2 holds w2 and w4 (on the second string).
inline std::string TwoTracks()
{
    return Work("w1:1/1/0, Note, 60, 240\nw3:2/1/0, Note, 64, 240\n") +
           "TRK:2, ch2, port0\nBLK:0, Normal\nw2:1/2/0, Note, 62, 240\nw4:3/1/0, Note, 67, 240\n";
}

} // namespace search_test
