#pragma once
// The driver of the rule language. It runs a loaded rule over the note-ons
// of one part's work data: runs the init scripts, lets every rule set
// compute a probability per note-on (stored on the event), then draws per
// set which note-ons keep the set's expression. Only the kept note-ons have
// their expression texts turned into expressions and their exv flags
// raised. Points to work, rule, expression side and progress host without
// owning them; the progress host is optional.

#include "engine/work/ExString.h"
#include "engine/work/QuarnSetHeld.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CQuarnPrmExp;
class CQuarnRul;
class CQuarnRulInit;
class CQuarnRulSet;
class CQuarnTimeInfo;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;
class CQuarnWrkTrk;
class IQuarnCreExpTarget;
class IQuarnProgress;

class CQuarnCreExpMgr {
public:
    CQuarnCreExpMgr(CQuarnWrk* wrk, IQuarnCreExpTarget* exp, CQuarnRul* rul);
    virtual ~CQuarnCreExpMgr();

    void Get(CQuarnWrk** wrk, IQuarnCreExpTarget** exp, CQuarnRul** rul, CQuarnTimeInfo** info) const;
    void Set(CQuarnWrk* wrk, IQuarnCreExpTarget* exp, CQuarnRul* rul, CQuarnTimeInfo* info);
    CQuarnWrk* GetWrk() const { return m_pWrk; }
    IQuarnCreExpTarget* GetExp() const { return m_pExp; }
    CQuarnRul* GetRul() const { return m_pRul; }
    CQuarnTimeInfo* GetTimeInfo() const { return m_pTimeInfo; }
    void SetWrk(CQuarnWrk* wrk) { m_pWrk = wrk; }
    void SetExp(IQuarnCreExpTarget* exp) { m_pExp = exp; }
    void SetRul(CQuarnRul* rul) { m_pRul = rul; }
    void SetTimeInfo(CQuarnTimeInfo* info) { m_pTimeInfo = info; }
    void SetProcDialog(IQuarnProgress* host) { m_pHost = host; }
    // Whether the texts of debug records are kept whole on the note-ons,
    // as the listing of the kept expressions shows them (the default). Else
    // a debug record whose text reads back without a notice is kept as its
    // class name alone: the expression side makes none of them in a run,
    // and a text such a record keeps says nothing. Most texts a run keeps
    // are such records.
    void KeepDebugTexts(bool whole) { m_bWholeDebug = whole; }

    // The whole run: clear, init scripts, probability pass, selection pass.
    int Create();
    // Per-event values, expression texts and the rule's run-time data.
    int Clear();
    int ClearWrk(int flag);
    int ClearExp();
    int ClearRul();
    int CalcProb();
    int CreExpByProb();
    // Stores a probability; a value that is not finite is stored as 0.
    int SetProb(CQuarnWrkEvnt* e, UINT setNo, double prob);
    // Runs the set of that number for one note-on.
    int SetPrmExp(CQuarnWrkEvnt* e, UINT setNo);
    // The text listing of the expressions the kept note-ons carry.
    int OutExpStrList(CExStringList& out);
    // Builds the event's record of a set from its stored texts.
    int DoOutExpEvnt(CQuarnWrkEvnt* e, int setNo);

private:
    // Create's steps after the clear.
    int CreateAll();
    // Lets go of what only the run reads, once it ended.
    void ReleaseRunScratch();
    int CreateExp(const CQuarnRulInit& init);
    int WalkWrk(int direction, CQuarnRulSet* set);
    // WalkWrk's steps over the first size numbers from the walk's place
    // `from` on (0 to size - 1, in walk order), looking every number up;
    // tickedFrom: the progress counted the event at `from` already.
    int WalkWrkFrom(int direction, CQuarnRulSet* set, DWORD size, unsigned long from, int& counter,
                    bool tickedFrom);
    int WalkBlocks(int direction, CQuarnRulSet& set);
    int AllSetsStep(CQuarnWrkEvnt* e);
    int SetStep(CQuarnWrkEvnt* e, CQuarnRulSet& set);
    // mass: the sum of the set's probabilities over all note-ons.
    int Draw(CQuarnRulSet& set, double mass);
    int OutExp(CQuarnRulSet& set);
    // The probability sums by set number over all note-ons, and per set the
    // note-ons of the selected tracks the draw and output steps act on.
    std::vector<double> CollectCandidates();
    void TickVisited(size_t blocks, UINT lastVisited) const;
    // Turns a kept note-on's texts into expressions.
    int CreateKeptExp(CQuarnWrkEvnt* e, const CQuarnRulSet& set);
    void Tick(int& counter) const;
    // Tick, count times over (counter from 0 to 100), up to a call of the
    // host after which the notes of the walk no longer stand: count is
    // then the ticks made. Whether it called the host.
    bool Ticks(int& counter, unsigned long& count) const;
    // DoOutExpEvnt; take moves the texts into the record instead of copying.
    int OutExpEvnt(CQuarnWrkEvnt* e, int setNo, bool take);

    CQuarnWrk* m_pWrk;
    IQuarnCreExpTarget* m_pExp;
    CQuarnRul* m_pRul;
    CQuarnTimeInfo* m_pTimeInfo = nullptr;
    IQuarnProgress* m_pHost = nullptr;
    int m_iExpCount = 0;
    bool m_bWholeDebug = true;
    // The master flag each fired note-on reported with its texts, per set
    // and event number.
    std::unordered_map<const CQuarnRulSet*, std::vector<uint8_t>> m_master;

    // A note-on of a selected track, in walk order: blk counts the blocks of
    // the selected tracks from 0, idx the events of that block from 1.
    struct Note {
        CQuarnWrkEvnt* e;
        UINT blk;
        UINT idx;
    };
    // A note-on that a set's draw or output step acts on: one with a
    // positive probability, an out mark or a record of the set; note is its
    // place in m_notes. Whether it is marked out and holds a record of the
    // set is followed here from the walk on, so the output step reads the
    // event's results only for what it keeps: only the draw and output
    // steps of its own set change either. Every set has a list of these,
    // each as long as the note-ons the set fired on, so the event and its
    // place in the walk are kept once per note-on, not once per set.
    struct Candidate {
        double p;
        UINT note;
        bool out;
        bool prm;
        // The draw stored its mark, a 1, which the output step keeps as it is.
        bool marked = false;
        // Whether the draw acts on it.
        bool InDraw() const { return p > 0.0; }
        // Whether the output step acts on it.
        bool ReachesOutput() const { return out || prm; }
    };
    // The events of a candidate list by place, for fetching ahead: those of
    // the candidates a step acts on (acts is InDraw or ReachesOutput), null
    // for the others, whose fetch would only take memory's time from the
    // ones the step reads.
    auto CandidateEvnts(const std::vector<Candidate>& cands, bool (Candidate::*acts)() const) const
    {
        return [this, &cands, acts](size_t k) -> CQuarnWrkEvnt* {
            const Candidate& c = cands[k];
            return (c.*acts)() ? m_notes[c.note].e : nullptr;
        };
    }
    // The note-ons of the selected tracks by number, as a walk over the
    // work's events by number steps on them, and the events the walk finds
    // up to each, itself included (the progress counts them). Kept while
    // the events by number, their numbers, statuses and the tracks'
    // selection stand: every set's walk steps on the same notes, and the
    // walks found them among all the work's events, set after set.
    struct WalkNote {
        CQuarnWrkEvnt* e;
        unsigned long no;
        unsigned long found;
    };
    struct WalkNotes {
        const std::vector<CQuarnWrkEvnt*>* byNo = nullptr;
        uint64_t place = 0;
        uint64_t evnts = 0;
        std::vector<WalkNote> notes;
        // The numbers of the events found, lowest first.
        std::vector<DWORD> foundNos;
    };
    // The notes of a walk over the work, made again when what they were
    // read from changed; none when the work keeps no events by number.
    const WalkNotes* NotesToWalk();
    // Whether the notes of the walk still stand.
    bool WalkStands() const;
    WalkNotes m_walk;
    // The note-ons of the selected tracks, in walk order.
    std::vector<Note> m_notes;
    // Per set number, in walk order; kept across runs for their memory.
    std::vector<std::vector<Candidate>> m_cands;
    // What one note-on's sets hold, read once per note-on.
    std::vector<CQuarnSetHeld> m_held;
    // Events of each block of the selected tracks, in walk order.
    std::vector<UINT> m_blkSizes;
    // What a walk over the selected tracks answers when it reaches the end.
    int m_iWalkEnd = 1;
    CExString m_strExpText;
    // The texts of the note-on a set fired on last, reused for the next.
    CExStringList m_texts;
};
