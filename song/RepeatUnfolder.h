#pragma once
// Plays out a song's repeat structure before it is written: the repeat
// marks of the first block of the first track (repeat signs, endings, segno
// and dal segno, da capo, fine, coda, measure repeats) become a list of
// jumps snapped to bar lines, and the events are copied segment by segment
// into a linear list. A song without marks is copied unchanged. Owns its
// jump list; refers to the document it reads marks and meters from.

#include "platform/WinTypes.h"
#include "song/SongEvent.h"

#include <cstdint>
#include <vector>

class CEventSortList;
class CVolantrixDoc;

// Where playing leaves (from) and resumes (to); only the low 8 bits of the
// kind count.
struct JumpNode {
    LONG kind = 0;
    LONG from = 0;
    LONG to = 0;
};

// Events whose time lies in [from, to) are copied with time + shift.
struct UnfoldSegment {
    LONG from = 0;
    LONG to = 0;
    int64_t shift = 0;
};

class CRepeatUnfolder {
public:
    explicit CRepeatUnfolder(const CVolantrixDoc* doc = nullptr) : m_pDoc(doc) {}

    // A meta event of exactly 8 bytes 7F 43 00 02 kind x param y.
    static BOOL IsRepeatMark(const SongEventRecord& rec);

    // Builds the jump list and puts the cursor on the first jump whose from
    // is not before startTick. FALSE when the document is missing, has no
    // track, its first track has no block, or the structure would unfold
    // into an unreasonable number of jumps.
    BOOL BuildJumps(LONG startTick, const CVolantrixDoc* doc);
    // 0 when no jump is left; else from and to of the jump and 2 for a fine
    // (the cursor stays on it) or 1 (the cursor moves on).
    int NextJump(LONG& from, LONG& to);
    // The current jump when its from is below limit (2 for a fine, else 1);
    // 0 otherwise.
    int PeekJump(LONG limit, JumpNode& node) const;
    const std::vector<JumpNode>& GetJumps() const { return m_jumps; }

    // The segments that the unfolding copies, in playing order.
    BOOL BuildSegments(std::vector<UnfoldSegment>& out);
    // Copies source into target played out; FALSE when the jumps cannot be
    // built or a copy fails.
    BOOL CopyUnfolded(const CEventSortList& source, CEventSortList& target);
    // Appends copies of the events of source in [from, to), with time +
    // offset - from, to target; notes sounding past `to` end there.
    static BOOL CopySegment(LONG from, LONG to, int64_t offset, const CEventSortList& source, CEventSortList& target);
    // The length a note starting at time keeps when its segment ends at
    // `to`: cut to end there, at least 1.
    static LONG CutLength(LONG time, LONG length, LONG to);

private:
    struct Mark {
        LONG time;
        BYTE kind;
        BYTE param;
    };

    LONG SongStart(const CVolantrixDoc& doc) const;
    void ClearBrackets();
    void FlushBrackets(std::vector<JumpNode>& work) const;
    LONG SnapToBar(const CVolantrixDoc& doc, LONG tick) const;
    void CollectJumps(const std::vector<Mark>& marks, const CVolantrixDoc& doc, std::vector<JumpNode>& work);
    BOOL ResolveJumps(std::vector<JumpNode>& work);

    static constexpr int PassCount = 7;

    std::vector<JumpNode> m_jumps;
    const CVolantrixDoc* m_pDoc = nullptr;
    LONG m_repeatStart = 0;
    LONG m_songStart = 0;
    LONG m_repeatJumps = 1;
    int m_bracketCount = 0;
    int m_endCount = 0;
    BYTE m_bracketMask[PassCount] = {};
    LONG m_passStart[PassCount] = {};
    LONG m_passEnd[PassCount] = {};
    size_t m_cursor = 0;
};
