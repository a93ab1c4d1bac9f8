#include "engine/work/QuarnWrkEvntRes.h"

#include "engine/work/QuarnPrmExp.h"
#include "platform/SlotPool.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <type_traits>

// Texts and record of one set, made when a set leaves either.
struct CQuarnWrkEvntRes::Aux {
    CExStringList texts;
    std::unique_ptr<CQuarnPrmExp> prm;
};

// One set's results. A filled mark per kind, by bit 1 << kind.
struct CQuarnWrkEvntRes::Row {
    double prob;
    LONG search;
    LONG out;
    LONG err;
    uint32_t filled;
    Aux* aux;
};

// 64 exv slots and their filled marks.
struct CQuarnWrkEvntRes::ExvGroup {
    uint64_t filled;
    LONG value[64];
};

namespace {

constexpr UINT kMinRows = 8;
constexpr UINT kHighAuxRow = 63; // rows from here on share one mask bit

uint64_t AuxBit(UINT n) { return uint64_t(1) << std::min(n, kHighAuxRow); }

// Blocks of Unit << k bytes, from one pool per k up to a few kilobytes and
// from the heap above. Pools are never destroyed: events owned by objects
// of static storage may be freed after every destructor of this file ran.
template <std::size_t Unit>
class Pow2Blocks {
public:
    static void* Allocate(int k)
    {
        return Pooled(k) ? Pool(k).Allocate() : ::operator new(Unit << k);
    }
    static void Free(void* p, int k)
    {
        if (!p)
            return;
        if (Pooled(k))
            Pool(k).Free(p);
        else
            ::operator delete(p);
    }

private:
    static constexpr int kPools = 8;
    static bool Pooled(int k) { return k < kPools && (Unit << k) <= 8192; }
    static SlotPool& Pool(int k)
    {
        static SlotPool* pools[kPools] = {};
        if (!pools[k])
            pools[k] = new SlotPool(Unit << k);
        return *pools[k];
    }
};

SlotPool& StorePool()
{
    static SlotPool* const pool = new SlotPool(64);
    return *pool;
}

SlotPool& AuxPool()
{
    static SlotPool* const pool = new SlotPool(sizeof(CExStringList) + sizeof(void*));
    return *pool;
}

int Log2(UINT pow2) { return std::countr_zero(pow2); }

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
    static_assert(sizeof(Row) == 32 && std::is_trivially_copyable_v<Row>);
    static_assert(sizeof(Aux) == sizeof(CExStringList) + sizeof(void*));
    ForEachAux(m_uRowCap, [this](UINT n) {
        m_pRows[n].aux->~Aux();
        AuxPool().Free(m_pRows[n].aux);
    });
    if (m_pRows)
        Pow2Blocks<sizeof(Row) * kMinRows>::Free(m_pRows, Log2(m_uRowCap / kMinRows));
    if (m_pExv)
        Pow2Blocks<sizeof(ExvGroup)>::Free(m_pExv, Log2(m_uExvCap / 64));
}

template <class Visit>
void CQuarnWrkEvntRes::ForEachAux(UINT end, Visit visit)
{
    end = std::min(end, m_uRowCap);
    for (uint64_t low = m_uAuxRows & ~AuxBit(kHighAuxRow); low; low &= low - 1) {
        const UINT n = static_cast<UINT>(std::countr_zero(low));
        if (n >= end)
            break;
        visit(n);
    }
    if (!(m_uAuxRows & AuxBit(kHighAuxRow)))
        return;
    for (UINT n = kHighAuxRow; n < end; ++n)
        if (m_pRows[n].aux)
            visit(n);
    // The shared bit stays while any high row, below `end` or not, holds one.
    for (UINT n = kHighAuxRow; n < m_uRowCap; ++n)
        if (m_pRows[n].aux)
            return;
    m_uAuxRows &= ~AuxBit(kHighAuxRow);
}

CQuarnWrkEvntRes::Row* CQuarnWrkEvntRes::RowAt(UINT n) const
{
    return n < m_uRowCap ? m_pRows + n : nullptr;
}

void CQuarnWrkEvntRes::Prefetch(UINT n) const
{
    if (n < m_uRowCap)
        __builtin_prefetch(m_pRows + n, 1);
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
    for (UINT n = 0; n < std::min(size, m_uRowCap); ++n)
        if (m_pRows[n].filled & bit)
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
    return row && (row->filled & (1u << kText)) ? &row->aux->texts : nullptr;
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

void CQuarnWrkEvntRes::ReserveRows(UINT n)
{
    if (n < m_uRowCap)
        return;
    const UINT cap = std::max(kMinRows, std::bit_ceil(n + 1));
    auto* rows = static_cast<Row*>(Pow2Blocks<sizeof(Row) * kMinRows>::Allocate(Log2(cap / kMinRows)));
    if (m_uRowCap)
        std::memcpy(rows, m_pRows, sizeof(Row) * m_uRowCap);
    std::memset(rows + m_uRowCap, 0, sizeof(Row) * (cap - m_uRowCap));
    if (m_pRows)
        Pow2Blocks<sizeof(Row) * kMinRows>::Free(m_pRows, Log2(m_uRowCap / kMinRows));
    m_pRows = rows;
    m_uRowCap = cap;
}

void CQuarnWrkEvntRes::ReserveExv(UINT n)
{
    if (n < m_uExvCap)
        return;
    const UINT cap = std::max(64u, std::bit_ceil(n + 1));
    auto* groups = static_cast<ExvGroup*>(Pow2Blocks<sizeof(ExvGroup)>::Allocate(Log2(cap / 64)));
    if (m_uExvCap)
        std::memcpy(groups, m_pExv, sizeof(ExvGroup) * (m_uExvCap / 64));
    std::memset(groups + m_uExvCap / 64, 0, sizeof(ExvGroup) * ((cap - m_uExvCap) / 64));
    if (m_pExv)
        Pow2Blocks<sizeof(ExvGroup)>::Free(m_pExv, Log2(m_uExvCap / 64));
    m_pExv = groups;
    m_uExvCap = cap;
}

CQuarnWrkEvntRes::Row& CQuarnWrkEvntRes::FillRow(UINT n, Kind kind)
{
    ReserveRows(n);
    Row& row = m_pRows[n];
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

CExStringList& CQuarnWrkEvntRes::FillText(UINT n)
{
    Aux& aux = MakeAux(n);
    m_pRows[n].filled |= 1u << kText;
    return aux.texts;
}

CQuarnWrkEvntRes::Aux& CQuarnWrkEvntRes::MakeAux(UINT n)
{
    ReserveRows(n);
    Row& row = m_pRows[n];
    if (!row.aux) {
        row.aux = new (AuxPool().Allocate()) Aux;
        m_uAuxRows |= AuxBit(n);
    }
    return *row.aux;
}

void CQuarnWrkEvntRes::SetPrm(UINT n, std::unique_ptr<CQuarnPrmExp> pPrm)
{
    if (!pPrm) {
        if (Row* row = RowAt(n); row && row->aux) {
            row->filled &= ~(1u << kPrm);
            row->aux->prm.reset();
            DropAux(n);
        }
        return;
    }
    MakeAux(n).prm = std::move(pPrm);
    m_pRows[n].filled |= 1u << kPrm;
}

// The holder goes once it holds neither texts nor a record.
void CQuarnWrkEvntRes::DropAux(UINT n)
{
    Row& row = m_pRows[n];
    if (!row.aux || (row.filled & (1u << kText)) || row.aux->prm)
        return;
    row.aux->~Aux();
    AuxPool().Free(row.aux);
    row.aux = nullptr;
    if (n < kHighAuxRow)
        m_uAuxRows &= ~AuxBit(n);
}

void CQuarnWrkEvntRes::Clear(Kind kind)
{
    const UINT size = m_aSize[kind];
    m_aSize[kind] = 0;
    if (kind == kExv) {
        for (UINT g = 0; g * 64 < std::min(size, m_uExvCap); ++g)
            m_pExv[g].filled = 0;
        return;
    }
    const uint32_t bit = 1u << kind;
    if (kind == kText || kind == kPrm) {
        // Only rows with a holder can be filled with either.
        ForEachAux(size, [&](UINT n) {
            Row& row = m_pRows[n];
            row.filled &= ~bit;
            if (kind == kText)
                CExStringList().swap(row.aux->texts);
            else
                row.aux->prm.reset();
            DropAux(n);
        });
        return;
    }
    for (UINT n = 0; n < std::min(size, m_uRowCap); ++n)
        m_pRows[n].filled &= ~bit;
}
