#pragma once
// The engine loader's separation step and its companions: spreading the
// notes of the selected work tracks over up to twelve layer tracks by the
// string number of their fingering, with the set-up events before the first
// note, the controllers the part plays from its first note on (every layer
// follows them as the part's one channel did), programs, channels and
// ports; and copying and assigning the work data for the conversion core.
// Static operations over a loader's main work data; nothing here owns the
// objects it is given.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

class CQuarnLoadMgr;
class CQuarnPrefSep;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;
class CQuarnWrkTrk;
class IQuarnSepChTable;
class IQuarnSepPortMap;

class CQuarnLoadMgrSep {
public:
    static constexpr int kMaxLayer = 12;

    CQuarnLoadMgrSep() = delete;

    // Whether the separated work holds copies of the main work's events or
    // the events themselves, which the main work then no longer holds (the
    // core's work, replaced by the separated one, is read no more).
    enum class MainEvnts { Kept, Taken };

    // Rebuilds target from the loader's main work. 1 (target untouched) when
    // the main work, the separation preferences, the default block name or
    // the target is missing, or when the target is the main work itself.
    // The port map and both channel tables may be missing. Taken, the
    // target is the same as made of copies, and the main work keeps only
    // the events the separation gives no string (a voice set before any
    // other event of its part).
    static int Separate(const CQuarnLoadMgr& loader, const IQuarnSepPortMap* ports, const CQuarnPrefSep* sep,
                        const CExString* defBlkName, CQuarnWrk* target, const IQuarnSepChTable* ch1,
                        const IQuarnSepChTable* ch2, MainEvnts events = MainEvnts::Kept);
    // The highest string number below 12 among all events of the work, 0 when none.
    static BYTE GetMaxGenNo(const CQuarnWrk* wrk);
    // Track 0 with its block 0 copied into target as the master part (channel
    // -2, port -1, same event numbers), made the target's measure block. The
    // time ranges copy the origin block identifier too.
    static void CopyWrkTrkMstr(const CQuarnWrk* from, CQuarnWrk* target, bool withOrgBlkId);
    // Layer tracks numbered from counter for slots 0 .. count-1 (at most 12);
    // the counter ends one past the last.
    static void AssignWrkTrk(const CQuarnWrk* from, CQuarnWrk* target, CQuarnWrkTrk** trks, CQuarnWrkBlk** blks,
                             const CQuarnPrefSep* sep, const CExString* defBlkName, int count, int& counter);
    // The conversion core's copy of the main work into second, with its
    // fingering switch; 1 without either.
    static int CopyWrk(const CQuarnWrk* main, CQuarnWrk* second);
    // The same, second made of the main work's own events, which the main
    // work no longer holds (CQuarnWrk::TakeForCore).
    static int TakeWrk(CQuarnWrk* main, CQuarnWrk* second);
    static int AssignWrk(CQuarnWrk* second);

    // Building blocks shared with the time ranges.
    // A new track appended to target; none when it cannot be made.
    static CQuarnWrkTrk* AppendTrk(CQuarnWrk* target, DWORD trkNo, DWORD ch, DWORD port);
    static CQuarnWrkBlk* AppendBlk(CQuarnWrkTrk* trk, DWORD blkNo);
    // A copy of src under src's number, appended (or placed in time order)
    // and registered in the block's work.
    static CQuarnWrkEvnt* CopyEvnt(const CQuarnWrkEvnt* src, CQuarnWrkBlk* to, bool inTimeOrder);
    // The event at `at` moved from its block into `to` in time order, its
    // entry in the work it leaves gone; none when it cannot be.
    static CQuarnWrkEvnt* TakeEvnt(CQuarnWrkBlk* from, POSITION at, CQuarnWrkBlk* to);
};
