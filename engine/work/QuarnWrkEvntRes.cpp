#include "engine/work/QuarnWrkEvntRes.h"

#include "engine/work/QuarnPrmExp.h"
#include "engine/work/RulRunPool.h"
#include "platform/SlotPool.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <type_traits>

// Texts and record of one set, made when a set leaves either.
struct CQuarnWrkEvntRes::Aux {
    std::unique_ptr<CQuarnPrmExp> prm;
    CExTextPack texts;
};

// One set's results: the set's number and a filled mark per kind, by bit
// 1 << kind.
struct CQuarnWrkEvntRes::Row {
    double prob;
    LONG search;
    LONG out;
    LONG err;
    uint32_t no : 24;
    uint32_t filled : 8;
    Aux* aux;
};

// 64 exv slots and their filled marks.
struct CQuarnWrkEvntRes::ExvGroup {
    uint64_t filled;
    LONG value[64];
};

namespace {

constexpr std::size_t kRowBytes = 32;
constexpr std::size_t kMaxPooledBytes = 8192;

constexpr std::size_t kExvGroupBytes = sizeof(uint64_t) + 64 * sizeof(LONG);

// Blocks of Sizes::Bytes(c) bytes for size class c, from one pool per class
// up to a few kilobytes and from the heap above; each Set has pools of its
// own.
template <class Sizes, int Set = 0>
class ClassBlocks {
public:
    static void* Allocate(int c) { return Pooled(c) ? Pool(c).Allocate() : ::operator new(Sizes::Bytes(c)); }
    static void Free(void* p, int c)
    {
        if (!p)
            return;
        if (Pooled(c))
            Pool(c).Free(p);
        else
            ::operator delete(p);
    }

private:
    static constexpr int kPools = 16;
    static bool Pooled(int c) { return c < kPools && Sizes::Bytes(c) <= kMaxPooledBytes; }
    static SlotPool& Pool(int c)
    {
        static SlotPool* pools[kPools] = {};
        if (!pools[c])
            pools[c] = NewRulRunPool(Sizes::Bytes(c));
        return *pools[c];
    }
};

// Exv groups double: an exv number names its slot directly.
struct ExvSizes {
    static std::size_t Bytes(int k) { return kExvGroupBytes << k; }
};

// Row blocks hold 4, 6, 8, 12, 16, 24, ... rows, each size a half or a
// third more than the one before: a store that grows one row at a time
// leaves at most a third of its block unused, where doubling would leave
// half.
struct RowSizes {
    static UINT RowsOf(int c) { return (c % 2 ? 6u : 4u) << (c / 2); }
    static std::size_t Bytes(int c) { return kRowBytes * RowsOf(c); }
    // The smallest class of at least `rows` rows.
    static int ClassFor(UINT rows)
    {
        int c = 0;
        while (RowsOf(c) < rows)
            ++c;
        return c;
    }
};

using ExvBlocks = ClassBlocks<ExvSizes>;
using RowBlocks = ClassBlocks<RowSizes>;
// The row blocks of stores that keep their size from run to run, taken anew
// in the order of the events.
using SettledRowBlocks = ClassBlocks<RowSizes, 1>;

SlotPool& StorePool()
{
    static SlotPool* const pool = NewRulRunPool(64);
    return *pool;
}

SlotPool& AuxPool()
{
    static SlotPool* const pool = NewRulRunPool(sizeof(void*) + sizeof(CExTextPack));
    return *pool;
}

int Log2(UINT pow2) { return std::countr_zero(pow2); }

// The bits of x, counted in registers: without a target that has the
// instruction, std::popcount is a library call, and a row look-up makes one.
int Bits(uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

} // namespace

void* CQuarnWrkEvntRes::operator new(std::size_t size)
{
    static_assert(sizeof(CQuarnWrkEvntRes) <= 64);
    return size <= 64 ? StorePool().Allocate() : ::operator new(size);
}

void CQuarnWrkEvntRes::operator delete(void* p, std::size_t size) noexcept
{
    if (size <= 64)
        StorePool().Free(p);
    else
        ::operator delete(p);
}

CQuarnWrkEvntRes::~CQuarnWrkEvntRes()
{
    static_assert(sizeof(Row) == kRowBytes && std::is_trivially_copyable_v<Row>);
    static_assert(sizeof(ExvGroup) == kExvGroupBytes);
    static_assert(sizeof(Aux) == sizeof(void*) + sizeof(CExTextPack));
    static_assert(kMaxSlots <= 1u << 24, "a row keeps its set number in 24 bits");
    for (UINT i = 0; i < m_uRowCount; ++i)
        if (Aux* aux = m_pRows[i].aux) {
            aux->~Aux();
            AuxPool().Free(aux);
        }
    FreeRows();
    if (m_pExv)
        ExvBlocks::Free(m_pExv, Log2(m_uExvCap / 64));
}

// A set's step asks for its row several times (to fetch it ahead, to read
// and to fill it): the common case, a number below kLowRows, is a count of
// bits, made where it is asked.
[[gnu::always_inline]] inline UINT CQuarnWrkEvntRes::RowIndex(UINT n) const
{
    if (n < kLowRows)
        return static_cast<UINT>(Bits(m_uLowRows & ((uint64_t(1) << n) - 1)));
    return HighRowIndex(n);
}

UINT CQuarnWrkEvntRes::HighRowIndex(UINT n) const
{
    // Rows of higher numbers follow those below kLowRows.
    const Row* first = m_pRows + Bits(m_uLowRows);
    const Row* last = m_pRows + m_uRowCount;
    return static_cast<UINT>(
        std::lower_bound(first, last, n, [](const Row& row, UINT no) { return row.no < no; }) - m_pRows);
}

CQuarnWrkEvntRes::Row* CQuarnWrkEvntRes::RowAt(UINT n) const
{
    if (n < kLowRows)
        return m_uLowRows >> n & 1 ? m_pRows + RowIndex(n) : nullptr;
    const UINT i = RowIndex(n);
    return i < m_uRowCount && m_pRows[i].no == n ? m_pRows + i : nullptr;
}

CQuarnWrkEvntRes::Row& CQuarnWrkEvntRes::TakeRow(UINT n)
{
    const UINT i = RowIndex(n);
    if (i < m_uRowCount && m_pRows[i].no == n)
        return m_pRows[i];
    if (m_uRowCount == m_uRowCap) {
        const int c = m_uRowCap ? RowSizes::ClassFor(m_uRowCap) + 1 : 0;
        auto* rows = static_cast<Row*>(RowBlocks::Allocate(c));
        if (m_uRowCount) {
            std::memcpy(rows, m_pRows, sizeof(Row) * i);
            std::memcpy(rows + i + 1, m_pRows + i, sizeof(Row) * (m_uRowCount - i));
        }
        FreeRows();
        m_pRows = rows;
        m_uRowCap = RowSizes::RowsOf(c);
        m_bSettled = false;
    } else {
        std::memmove(m_pRows + i + 1, m_pRows + i, sizeof(Row) * (m_uRowCount - i));
    }
    Row& row = m_pRows[i];
    row = Row{};
    row.no = n;
    ++m_uRowCount;
    if (n < kLowRows)
        m_uLowRows |= uint64_t(1) << n;
    return row;
}

void CQuarnWrkEvntRes::PrefetchPlace(UINT n) const
{
    if (!m_pRows)
        return;
    // Above kLowRows a row is found by a search over the rows, which a
    // fetch ahead must not wait on: their first is fetched, where the search
    // starts.
    const UINT i = n < kLowRows ? RowIndex(n) : static_cast<UINT>(Bits(m_uLowRows));
    __builtin_prefetch(m_pRows + std::min<UINT>(i, m_uRowCap - 1), 1);
}

int CQuarnWrkEvntRes::GetExist(Kind kind) const
{
    const UINT size = m_aSize[kind];
    int count = 0;
    if (kind == kExv) {
        for (UINT g = 0; g * 64 < std::min(size, m_uExvCap); ++g)
            count += std::popcount(m_pExv[g].filled);
        return count;
    }
    const uint32_t bit = 1u << kind;
    for (UINT i = 0; i < m_uRowCount && m_pRows[i].no < size; ++i)
        if (m_pRows[i].filled & bit)
            ++count;
    return count;
}

LONG* CQuarnWrkEvntRes::GetLong(Kind kind, UINT n) const
{
    if (n >= m_aSize[kind])
        return nullptr;
    if (kind == kExv) {
        if (n >= m_uExvCap)
            return nullptr;
        ExvGroup& g = m_pExv[n / 64];
        return g.filled >> (n % 64) & 1 ? &g.value[n % 64] : nullptr;
    }
    Row* row = RowAt(n);
    if (!row || !(row->filled & (1u << kind)))
        return nullptr;
    return kind == kSearch ? &row->search : (kind == kOut ? &row->out : &row->err);
}

double* CQuarnWrkEvntRes::GetProb(UINT n) const
{
    Row* row = n < m_aSize[kProb] ? RowAt(n) : nullptr;
    return row && (row->filled & (1u << kProb)) ? &row->prob : nullptr;
}

CExStringList* CQuarnWrkEvntRes::GetText(UINT n) const
{
    Row* row = n < m_aSize[kText] ? RowAt(n) : nullptr;
    return row && (row->filled & (1u << kText)) ? &row->aux->texts.List() : nullptr;
}

bool CQuarnWrkEvntRes::HasText(UINT n) const
{
    const Row* row = n < m_aSize[kText] ? RowAt(n) : nullptr;
    return row && (row->filled & (1u << kText));
}

CQuarnPrmExp* CQuarnWrkEvntRes::GetPrm(UINT n) const
{
    Row* row = n < m_aSize[kPrm] ? RowAt(n) : nullptr;
    return row && (row->filled & (1u << kPrm)) ? row->aux->prm.get() : nullptr;
}

bool CQuarnWrkEvntRes::GrowFor(Kind kind, UINT n)
{
    UINT& size = m_aSize[kind];
    if (n < size)
        return true;
    if (n >= kMaxSlots)
        return false;
    size += 5 * ((n + 1 - size + 4) / 5);
    return true;
}

void CQuarnWrkEvntRes::ReserveExv(UINT n)
{
    if (n < m_uExvCap)
        return;
    const UINT cap = std::max(64u, std::bit_ceil(n + 1));
    auto* groups = static_cast<ExvGroup*>(ExvBlocks::Allocate(Log2(cap / 64)));
    if (m_uExvCap)
        std::memcpy(groups, m_pExv, sizeof(ExvGroup) * (m_uExvCap / 64));
    std::memset(groups + m_uExvCap / 64, 0, sizeof(ExvGroup) * ((cap - m_uExvCap) / 64));
    if (m_pExv)
        ExvBlocks::Free(m_pExv, Log2(m_uExvCap / 64));
    m_pExv = groups;
    m_uExvCap = cap;
}

CQuarnWrkEvntRes::Row& CQuarnWrkEvntRes::FillRow(UINT n, Kind kind)
{
    Row& row = TakeRow(n);
    row.filled |= 1u << kind;
    return row;
}

void CQuarnWrkEvntRes::SetLong(Kind kind, UINT n, LONG value)
{
    if (kind == kExv) {
        ReserveExv(n);
        ExvGroup& g = m_pExv[n / 64];
        g.filled |= uint64_t(1) << (n % 64);
        g.value[n % 64] = value;
        return;
    }
    Row& row = FillRow(n, kind);
    (kind == kSearch ? row.search : (kind == kOut ? row.out : row.err)) = value;
}

void CQuarnWrkEvntRes::SetProb(UINT n, double value)
{
    FillRow(n, kProb).prob = value;
}

void CQuarnWrkEvntRes::PutText(UINT n, const CExStringList& lines)
{
    Row& row = TakeRow(n);
    try {
        MakeAux(row).texts.AssignNonEmpty(lines);
    } catch (const std::bad_alloc&) {
        DropAux(row);
        throw;
    }
    row.filled |= 1u << kText;
}

CExTextPack CQuarnWrkEvntRes::TakeText(UINT n)
{
    Row* row = n < m_aSize[kText] ? RowAt(n) : nullptr;
    if (!row || !(row->filled & (1u << kText)))
        return {};
    return std::move(row->aux->texts);
}

CQuarnWrkEvntRes::Aux& CQuarnWrkEvntRes::MakeAux(Row& row)
{
    if (!row.aux)
        row.aux = new (AuxPool().Allocate()) Aux;
    return *row.aux;
}

void CQuarnWrkEvntRes::SetPrm(UINT n, std::unique_ptr<CQuarnPrmExp> pPrm)
{
    if (!pPrm) {
        if (Row* row = RowAt(n); row && row->aux) {
            row->filled &= ~(1u << kPrm);
            row->aux->prm.reset();
            DropAux(*row);
        }
        return;
    }
    Row& row = TakeRow(n);
    MakeAux(row).prm = std::move(pPrm);
    row.filled |= 1u << kPrm;
}

void CQuarnWrkEvntRes::DropAux(Row& row)
{
    if (!row.aux || (row.filled & ((1u << kText) | (1u << kPrm))))
        return;
    row.aux->~Aux();
    AuxPool().Free(row.aux);
    row.aux = nullptr;
}

// Rows left with nothing go, so a run that follows starts from the rows
// its own sets fill (and those whose holder keeps what was cleared); the
// block stays for it.
void CQuarnWrkEvntRes::Clear(Kind kind)
{
    ClearKinds(1u << kind);
}

void CQuarnWrkEvntRes::ClearKinds(unsigned kinds)
{
    kinds &= (1u << kKindCount) - 1;
    if (kinds >> kExv & 1)
        for (UINT g = 0; g * 64 < std::min(m_aSize[kExv], m_uExvCap); ++g)
            m_pExv[g].filled = 0;
    for (int kind = 0; kind < kKindCount; ++kind)
        if (kinds >> kind & 1)
            m_aSize[kind] = 0;
    const uint32_t bits = kinds & ~(1u << kExv);
    if (!bits)
        return;
    // Texts and records cleared stay in their holder, unread, until the set
    // fills the slot again or the store goes: a run clears every note-on's
    // results before it begins, and the holders, made set by set, lie apart
    // from each other; freeing them note-on by note-on waited for each.
    UINT kept = 0;
    for (UINT i = 0; i < m_uRowCount; ++i) {
        Row& row = m_pRows[i];
        row.filled &= ~bits;
        if (!row.filled && !row.aux) {
            if (row.no < kLowRows)
                m_uLowRows &= ~(uint64_t(1) << row.no);
            continue;
        }
        if (kept != i)
            m_pRows[kept] = row;
        ++kept;
    }
    m_uRowCount = kept;
    Settle();
}

void CQuarnWrkEvntRes::FreeRows()
{
    if (!m_pRows)
        return;
    const int c = RowSizes::ClassFor(m_uRowCap);
    if (m_bSettled)
        SettledRowBlocks::Free(m_pRows, c);
    else
        RowBlocks::Free(m_pRows, c);
}

// A run grows each store's block row by row, one pass over the notes per
// set, so the blocks of events next to each other end up anywhere in their
// pools; every pass of the runs after it would then land on a page of its
// own at almost every note. Cleared for the next run, the block moves once
// to the blocks taken in the order the clear visits the events, which is
// the order of the walk.
void CQuarnWrkEvntRes::Settle()
{
    if (!m_pRows || m_bSettled)
        return;
    const int c = RowSizes::ClassFor(m_uRowCap);
    auto* rows = static_cast<Row*>(SettledRowBlocks::Allocate(c));
    std::memcpy(rows, m_pRows, sizeof(Row) * m_uRowCount);
    RowBlocks::Free(m_pRows, c);
    m_pRows = rows;
    m_bSettled = true;
}
