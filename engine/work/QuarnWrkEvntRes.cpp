#include "engine/work/QuarnWrkEvntRes.h"

#include "engine/work/QuarnPrmExp.h"
#include "engine/work/RulRunPool.h"
#include "platform/SlotPool.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <type_traits>
#include <vector>

// Texts and record of one set, made when a set leaves either.
struct CQuarnWrkEvntRes::Aux {
    std::unique_ptr<CQuarnPrmExp> prm;
    CExTextPack texts;
};

// 64 exv slots and their filled marks.
struct CQuarnWrkEvntRes::ExvGroup {
    uint64_t filled;
    LONG value[64];
};

namespace {

constexpr std::size_t kMaxPooledBytes = 8192;
constexpr std::size_t kExvGroupBytes = sizeof(uint64_t) + 64 * sizeof(LONG);

// Blocks of Sizes::Bytes(c) bytes for size class c, from one pool per class
// up to a few kilobytes and from the heap above.
template <class Sizes>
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

using ExvBlocks = ClassBlocks<ExvSizes>;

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

// The numbers of the stores alive, each a row in every table. A number set
// free goes to the next store made before any new one, the lowest first, and
// once no store is left they start again from 0: the stores of a work are
// made in the order of its events, and their rows then follow that order in
// every table. Never destroyed, as the pools.
class StoreNumbers {
public:
    static StoreNumbers& Get()
    {
        static StoreNumbers* const numbers = new StoreNumbers;
        return *numbers;
    }

    // Throws std::bad_alloc when no number is left.
    UINT Take()
    {
        // Room for every number to come back, so that giving one back
        // cannot fail; grown by doubling, as a store is made per note-on.
        if (m_free.capacity() < m_live + 1)
            m_free.reserve(std::max<std::size_t>(2 * m_free.capacity(), 64));
        UINT no;
        if (!m_free.empty()) {
            std::pop_heap(m_free.begin(), m_free.end(), std::greater<>());
            no = m_free.back();
            m_free.pop_back();
        } else {
            if (m_next == std::numeric_limits<UINT>::max())
                throw std::bad_alloc();
            no = m_next++;
        }
        ++m_live;
        return no;
    }

    void Give(UINT no) noexcept
    {
        if (--m_live == 0) {
            m_free.clear();
            m_next = 0;
            return;
        }
        m_free.push_back(no);
        std::push_heap(m_free.begin(), m_free.end(), std::greater<>());
    }

private:
    std::vector<UINT> m_free; // a heap, the lowest on top
    UINT m_next = 0;
    UINT m_live = 0;
};

} // namespace

CQuarnWrkEvntRes::Row& CQuarnWrkEvntRes::RowTable::Take(UINT no)
{
    const UINT c = no / kChunkRows;
    // The counts first: a chunk is only ever made with its count in
    // place, also when growing the chunks runs out of memory.
    if (c >= m_chunks.size()) {
        m_listed.resize(c + 1);
        m_chunks.resize(c + 1);
    }
    if (!m_chunks[c])
        m_chunks[c] = static_cast<Row*>(std::memset(Chunks().Allocate(), 0, sizeof(Row) * kChunkRows));
    return m_chunks[c][no % kChunkRows];
}

void CQuarnWrkEvntRes::RowTable::Unlist(UINT no)
{
    const UINT c = no / kChunkRows;
    m_chunks[c][no % kChunkRows] = Row{};
    if (--m_listed[c] == 0) {
        Chunks().Free(m_chunks[c]);
        m_chunks[c] = nullptr;
    }
}

CQuarnWrkEvntRes::RowTable& CQuarnWrkEvntRes::RowTable::Make(UINT n)
{
    // Made already, as a set's table is for every note after its first.
    if (RowTable* table = Of(n))
        return *table;
    auto& tables = All();
    if (n >= tables.size()) {
        tables.resize(n + 1);
        s_tables = tables.data();
        s_count = tables.size();
    }
    if (!tables[n])
        tables[n] = new RowTable;
    return *tables[n];
}

SlotPool& CQuarnWrkEvntRes::RowTable::Chunks()
{
    static SlotPool* const pool = NewRulRunPool(sizeof(Row) * kChunkRows);
    return *pool;
}

std::vector<CQuarnWrkEvntRes::RowTable*>& CQuarnWrkEvntRes::RowTable::All()
{
    static auto* const tables = new std::vector<RowTable*>;
    return *tables;
}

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

CQuarnWrkEvntRes::CQuarnWrkEvntRes() : m_uNo(StoreNumbers::Get().Take()) {}

CQuarnWrkEvntRes::~CQuarnWrkEvntRes()
{
    static_assert(sizeof(Row) == 32 && std::is_trivially_copyable_v<Row>);
    static_assert(sizeof(ExvGroup) == kExvGroupBytes);
    static_assert(kListed < 1u << kClearsShift && kKindCount <= 7, "a row's marks lie below its count of clears");
    static_assert(sizeof(Aux) == sizeof(void*) + sizeof(CExTextPack));
    ForEachRow([this](UINT n, Row& row) {
        if (Aux* aux = row.aux) {
            aux->~Aux();
            AuxPool().Free(aux);
        }
        RowTable::Of(n)->Unlist(m_uNo);
    });
    if (m_pExv)
        ExvBlocks::Free(m_pExv, Log2(m_uExvCap / 64));
    StoreNumbers::Get().Give(m_uNo);
}

template <class Fn>
void CQuarnWrkEvntRes::ForEachRow(Fn fn) const
{
    for (uint64_t low = m_uLowRows; low; low &= low - 1) {
        const auto n = static_cast<UINT>(std::countr_zero(low));
        fn(n, *RowTable::Of(n)->AtListed(m_uNo));
    }
    if (m_pHigh)
        for (const UINT n : *m_pHigh)
            fn(n, *RowTable::Of(n)->AtListed(m_uNo));
}

uint32_t CQuarnWrkEvntRes::Fresh() const
{
    return kListed | static_cast<uint32_t>(m_uClears) << kClearsShift;
}

CQuarnWrkEvntRes::Row& CQuarnWrkEvntRes::TakeRow(UINT n, uint32_t* was)
{
    RowTable& table = RowTable::Make(n);
    Row& row = table.Take(m_uNo);
    if (was)
        *was = 0;
    if (row.filled & kListed) {
        if (!IsCurrent(row))
            row.filled = Fresh();
        else if (was)
            *was = row.filled;
        return row;
    }
    if (n < kLowRows) {
        m_uLowRows |= uint64_t(1) << n;
    } else {
        if (!m_pHigh)
            m_pHigh = std::make_unique<std::vector<UINT>>();
        m_pHigh->push_back(n);
    }
    table.List(m_uNo);
    row.filled = Fresh();
    return row;
}

void CQuarnWrkEvntRes::PrefetchPlace(UINT n) const
{
    if (const RowTable* table = RowTable::Of(n))
        if (const Row* row = table->At(m_uNo))
            __builtin_prefetch(row, 1);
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
    ForEachRow([&](UINT n, const Row& row) {
        if (n < size && Has(&row, kind))
            ++count;
    });
    return count;
}

void CQuarnWrkEvntRes::AppendHeld(std::vector<CQuarnSetHeld>& held) const
{
    ForEachRow([&](UINT n, const Row& row) {
        const bool prob = n < m_aSize[kProb] && Has(&row, kProb);
        const bool out = n < m_aSize[kOut] && Has(&row, kOut);
        const bool prm = n < m_aSize[kPrm] && Has(&row, kPrm);
        if (prob || out || prm)
            held.push_back({n, prob ? row.prob : 0.0, out ? row.out : 0, prm});
    });
}

void CQuarnWrkEvntRes::AppendFilled(Kind kind, std::vector<UINT>& slots) const
{
    const UINT size = m_aSize[kind];
    if (kind == kExv) {
        for (UINT g = 0; g * 64 < std::min(size, m_uExvCap); ++g)
            for (uint64_t bits = m_pExv[g].filled; bits; bits &= bits - 1)
                if (const UINT n = g * 64 + static_cast<UINT>(std::countr_zero(bits)); n < size)
                    slots.push_back(n);
        return;
    }
    const std::size_t from = slots.size();
    ForEachRow([&](UINT n, const Row& row) {
        if (n < size && Has(&row, kind))
            slots.push_back(n);
    });
    std::sort(slots.begin() + static_cast<std::ptrdiff_t>(from), slots.end());
}

LONG* CQuarnWrkEvntRes::GetExv(UINT n) const
{
    if (n >= m_uExvCap)
        return nullptr;
    ExvGroup& g = m_pExv[n / 64];
    return g.filled >> (n % 64) & 1 ? &g.value[n % 64] : nullptr;
}

CExStringList* CQuarnWrkEvntRes::GetText(UINT n) const
{
    Row* row = n < m_aSize[kText] ? RowAt(n) : nullptr;
    return Has(row, kText) ? &row->aux->texts.List() : nullptr;
}

bool CQuarnWrkEvntRes::HasText(UINT n) const
{
    const Row* row = n < m_aSize[kText] ? RowAt(n) : nullptr;
    return Has(row, kText);
}

CQuarnPrmExp* CQuarnWrkEvntRes::GetPrm(UINT n) const
{
    Row* row = n < m_aSize[kPrm] ? RowAt(n) : nullptr;
    return Has(row, kPrm) ? row->aux->prm.get() : nullptr;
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

void CQuarnWrkEvntRes::Mark(Row& row, Kind kind)
{
    row.filled |= 1u << kind;
    m_uHeld |= 1u << kind;
}

CQuarnWrkEvntRes::Row& CQuarnWrkEvntRes::FillRow(UINT n, Kind kind)
{
    Row& row = TakeRow(n);
    Mark(row, kind);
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

bool CQuarnWrkEvntRes::StoreProb(UINT n, double value)
{
    const bool inSize = n < m_aSize[kProb];
    // A 0 is stored only over a filled slot: a set that leaves nothing has
    // no row. Any other value takes the row once, for reading and storing.
    if (value == 0.0) {
        Row* row = inSize ? RowAt(n) : nullptr;
        if (!Has(row, kProb))
            return false;
        const bool was = row->prob > 0;
        Mark(*row, kProb);
        row->prob = value;
        return was;
    }
    uint32_t marks = 0;
    Row& row = TakeRow(n, &marks);
    const bool was = inSize && (marks >> kProb & 1) && row.prob > 0;
    Mark(row, kProb);
    row.prob = value;
    return was;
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
    Mark(row, kText);
}

CExTextPack CQuarnWrkEvntRes::TakeText(UINT n)
{
    Row* row = n < m_aSize[kText] ? RowAt(n) : nullptr;
    if (!Has(row, kText))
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
    Mark(row, kPrm);
}

void CQuarnWrkEvntRes::DropAux(Row& row) const
{
    if (!row.aux || Has(&row, kText) || Has(&row, kPrm))
        return;
    row.aux->~Aux();
    AuxPool().Free(row.aux);
    row.aux = nullptr;
}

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
    // from each other; freeing them note-on by note-on waited for each. Rows
    // left with nothing stay listed, for the next run to fill.
    // A clear of every kind the rows hold only counts: the marks made before
    // it count as none, and the rows are not visited. A run begins so, and a
    // visit to every row of every note-on, in as many tables as there are
    // sets, waited on memory at each.
    if (!(m_uHeld & ~bits)) {
        m_uHeld = 0;
        if (m_uClears < kMaxClears) {
            ++m_uClears;
            return;
        }
        m_uClears = 0;
        ForEachRow([this](UINT, Row& row) { row.filled = Fresh(); });
        return;
    }
    // A kind no row holds needs no visit: the output leaves texts on the
    // note-ons it fires for, and clears them on every note-on.
    const uint32_t held = bits & m_uHeld;
    if (!held)
        return;
    m_uHeld &= ~held;
    ForEachRow([held](UINT, Row& row) { row.filled &= ~held; });
}
