#pragma once
// What the rule sets leave on one work event: per rule-set number a search
// mark, a probability, an output and an error value, expression texts and a
// parameter record; per exv number an exv value. Owns all of them. Each kind
// has its own size, grown in steps of five slots; a slot reads as filled once
// a value went in, until the kind is cleared.
//
// The rule run walks every note-on once per rule set, and so revisits each
// event's results as many times as there are sets. What one set leaves on
// one event sits in one 32-byte row (numbers in place, their filled marks as
// bits of the row), and the rows of one set number lie together in a table
// of their own, one row per store, by the store's number: a set's pass over
// the note-ons reads its rows one after the other, as the stores were made,
// where rows kept by event would cross a page every few note-ons. A store
// knows which tables hold a row of its own: a mask of the set numbers below
// 64, and a list for the others. Only sets that left something have a row (a
// probability of 0 is not stored). Texts and records, which only firing and
// kept note-ons carry, hang off the row in a holder, the texts packed (a list
// of them is made only when one is asked for by address): a list of one text
// costs two allocations of its own. Stores, table chunks and text holders
// come from pools that hand out memory in address order. A clear of every
// kind the rows hold, as each run begins with, visits none of them: the
// store counts its clears, and marks made before the last count as none.
// Sizes are counted apart from the memory behind them: a kind grown for a 0
// that is never stored takes no row.

#include "engine/work/ExString.h"
#include "engine/work/ExTextPack.h"
#include "engine/work/QuarnSetHeld.h"
#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CQuarnPrmExp;
class SlotPool;

class CQuarnWrkEvntRes {
public:
    enum Kind : BYTE { kExv, kSearch, kProb, kOut, kErr, kText, kPrm, kKindCount };
    // Highest slot count a kind may reach; growing beyond counts as no memory.
    static constexpr UINT kMaxSlots = 1u << 20;

    // Throws std::bad_alloc when no store number is left.
    CQuarnWrkEvntRes();
    ~CQuarnWrkEvntRes();
    CQuarnWrkEvntRes(const CQuarnWrkEvntRes&) = delete;
    CQuarnWrkEvntRes& operator=(const CQuarnWrkEvntRes&) = delete;
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    UINT GetSize(Kind kind) const { return m_aSize[kind]; }
    int GetExist(Kind kind) const;
    // The value of a filled slot, else null. Long kinds: exv, search, out, err.
    // In line, as the row look-up they make: a set's run reads a note's
    // results again and again.
    [[gnu::always_inline]] LONG* GetLong(Kind kind, UINT n) const
    {
        if (n >= m_aSize[kind])
            return nullptr;
        if (kind == kExv)
            return GetExv(n);
        Row* row = RowAt(n);
        if (!Has(row, kind))
            return nullptr;
        return kind == kSearch ? &row->search : (kind == kOut ? &row->out : &row->err);
    }
    [[gnu::always_inline]] double* GetProb(UINT n) const
    {
        Row* row = n < m_aSize[kProb] ? RowAt(n) : nullptr;
        return Has(row, kProb) ? &row->prob : nullptr;
    }
    // The slot's texts as a list, made from the packed texts the first time
    // (it then stays as long as the slot's holder); throws std::bad_alloc
    // when memory for the list runs out.
    CExStringList* GetText(UINT n) const;
    // Whether slot n is filled, without making its list.
    bool HasText(UINT n) const;
    CQuarnPrmExp* GetPrm(UINT n) const;

    // Appends the numbers of the kind's filled slots, lowest first: a copy
    // of a kind visits the rows the store has, where asking slot by slot
    // looks up a row in every set's table.
    void AppendFilled(Kind kind, std::vector<UINT>& slots) const;

    // Appends what each set holds of a probability, an output and a record,
    // for every set that holds any of them (the others read 0 and false), in
    // no particular order of sets: one visit to each row, where asking set by
    // set looks each row up three times.
    void AppendHeld(std::vector<CQuarnSetHeld>& held) const;

    // Asks the processor for row n, or the place it takes once made, ahead
    // of a visit a few steps later.
    void PrefetchPlace(UINT n) const;

    // Makes slot n addressable; false when n is kMaxSlots or more.
    bool GrowFor(Kind kind, UINT n);
    // The Set and Fill forms take an addressable slot and throw
    // std::bad_alloc when memory for its row runs out.
    void SetLong(Kind kind, UINT n, LONG value);
    void SetProb(UINT n, double value);
    // SetProb where the value is not 0 or the slot is filled, else nothing;
    // answers whether the slot held a probability above 0 before.
    bool StoreProb(UINT n, double value);
    // Slot n holds the lines that are not empty, filled from now on (also
    // when none is left).
    void PutText(UINT n, const CExStringList& lines);
    // The texts of a filled slot, moved out: the slot stays filled and empty.
    // Nothing for an empty slot.
    CExTextPack TakeText(UINT n);
    // Takes the record; none empties the slot.
    void SetPrm(UINT n, std::unique_ptr<CQuarnPrmExp> pPrm);
    // Empties the kind and leaves it no slots; the rows stay for the next
    // run. Texts and records cleared are freed when their set fills the
    // slot again, has its record taken off, or with the store.
    void Clear(Kind kind);
    // Clear for every kind whose bit 1 << kind is set in kinds, visiting each
    // row once.
    void ClearKinds(unsigned kinds);

private:
    struct Aux;
    struct ExvGroup;

    // One set's results on one store: a filled mark per kind, by bit
    // 1 << kind, kListed while the store lists the row among its own, and
    // from bit 8 up the store's count of clears when the marks were made
    // (marks made before the last clear count as none).
    struct Row {
        double prob;
        LONG search;
        LONG out;
        LONG err;
        uint32_t filled;
        Aux* aux;
    };
    static constexpr uint32_t kListed = 1u << 7;

    // The rows of one set number, by store number, in chunks of kChunkRows
    // rows made when a store first lists its row there and freed when no
    // store lists one in them any more. A row no store lists is all zero.
    class RowTable {
    public:
        static constexpr UINT kChunkRows = 64;

        Row* At(UINT no) const
        {
            const UINT c = no / kChunkRows;
            return c < m_chunks.size() && m_chunks[c] ? m_chunks[c] + no % kChunkRows : nullptr;
        }
        // At for a row a store lists: its chunk is there.
        Row* AtListed(UINT no) const { return m_chunks[no / kChunkRows] + no % kChunkRows; }
        // The row, its chunk made when there is none; throws std::bad_alloc.
        Row& Take(UINT no);
        void List(UINT no) { ++m_listed[no / kChunkRows]; }
        // Zeroes the row a store no longer lists.
        void Unlist(UINT no);

        // The table of set n, if any row was ever made in it. Read for every
        // row looked up: a plain pointer and count, with no guard of a first
        // use to pass.
        static RowTable* Of(UINT n) { return n < s_count ? s_tables[n] : nullptr; }
        // Throws std::bad_alloc.
        static RowTable& Make(UINT n);

    private:
        static SlotPool& Chunks();
        // By set number. Never destroyed, as the pools.
        static std::vector<RowTable*>& All();
        // What All() holds, as Make left it.
        static inline RowTable* const* s_tables = nullptr;
        static inline std::size_t s_count = 0;

        std::vector<Row*> m_chunks;
        std::vector<UINT> m_listed; // rows listed per chunk
    };

    // Set numbers below this one are listed in m_uLowRows.
    static constexpr UINT kLowRows = 64;
    // Width of the count of clears, kept in each row's marks as well.
    static constexpr int kClearBits = 24;
    static constexpr int kClearsShift = 32 - kClearBits;
    static constexpr UINT kMaxClears = (1u << kClearBits) - 1;

    // Row n of this store, if it has one.
    [[gnu::always_inline]] Row* RowAt(UINT n) const
    {
        if (n < kLowRows)
            return m_uLowRows >> n & 1 ? RowTable::Of(n)->AtListed(m_uNo) : nullptr;
        const RowTable* table = RowTable::Of(n);
        Row* row = table ? table->At(m_uNo) : nullptr;
        return row && (row->filled & kListed) ? row : nullptr;
    }
    // Exv slot n below the kind's size, if filled.
    LONG* GetExv(UINT n) const;
    // Row n, made (empty) when there is none; with was, the row's marks as
    // they read before (0 for a row made or not current).
    Row& TakeRow(UINT n, uint32_t* was = nullptr);
    // Marks the row as holding a value of the kind, and the store as having
    // a row that may.
    void Mark(Row& row, Kind kind);
    Row& FillRow(UINT n, Kind kind);
    // Calls fn(n, row) for every row of this store, row n.
    template <class Fn>
    void ForEachRow(Fn fn) const;
    void ReserveExv(UINT n);
    // The marks of a listed row that holds nothing since the last clear.
    uint32_t Fresh() const;
    // Whether the row's marks were made since the last clear.
    bool IsCurrent(const Row& row) const { return row.filled >> kClearsShift == m_uClears; }
    // Whether the row holds a value of the kind.
    bool Has(const Row* row, Kind kind) const { return row && IsCurrent(*row) && (row->filled >> kind & 1); }
    // The row's holder of texts and a record, made when it has none.
    static Aux& MakeAux(Row& row);
    // Frees a row's holder, with what was cleared in it, once the row holds
    // neither texts nor a record.
    void DropAux(Row& row) const;

    ExvGroup* m_pExv = nullptr;
    std::unique_ptr<std::vector<UINT>> m_pHigh; // set numbers from kLowRows up with a row
    UINT m_uNo;                  // this store's row in every table
    UINT m_uExvCap = 0;          // slots, a multiple of 64
    UINT m_aSize[kKindCount] = {};
    UINT m_uClears : kClearBits = 0; // clears of every kind a row holds, modulo 2^kClearBits
    // Bit 1 << kind while a row may hold the kind.
    UINT m_uHeld : 32 - kClearBits = 0;
    // Bit n while set n below kLowRows has a row.
    uint64_t m_uLowRows = 0;
};
