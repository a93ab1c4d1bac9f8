/*
 * Loads, stores, searches and edits one keyboard model. Shared templates handle both entry lists,
 * and each count in the file passes through ReadCount before memory is set aside for it. Lookups,
 * edits and removals act on the first entry with a matching key, so they agree on which of several
 * duplicates counts. The feature bytes decide which families are offered, and PruneProConv uses
 * them to thin out the conversion list.
 */
#include "app/core/QuarnModel.h"

#include "platform/Archive.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <string_view>

namespace {
// Reads a count and checks it against what is left: each element needs at
// least `minBytes`, so a count the file cannot hold is refused before
// anything is allocated.
uint32_t ReadCount(Archive& ar, size_t minBytes, const char* what)
{
    const size_t at = ar.offset();
    LONG count = 0;
    ar >> count;
    if (count < 0)
        throw ArchiveError(at, FormatC("the %s count %d is negative", what, count));
    // Multiplied in 64 bits so that a large count cannot wrap around and pass. For example, 100
    // entries of at least 7 bytes need 700 bytes and are refused when 600 are left.
    if (uint64_t(count) * minBytes > ar.remaining())
        throw ArchiveError(at, FormatC("the %s count %d runs past the end of the file", what, count));
    return static_cast<uint32_t>(count);
}

template <class Entry>
std::vector<Entry> ReadEntries(Archive& ar, size_t minBytes, const char* what)
{
    const uint32_t count = ReadCount(ar, minBytes, what);
    std::vector<Entry> entries(count);
    for (Entry& entry : entries)
        entry.Serialize(ar);
    return entries;
}

template <class Entry>
void StoreEntries(Archive& ar, const std::vector<Entry>& entries)
{
    ar << static_cast<LONG>(entries.size());
    for (const Entry& entry : entries)
        entry.Store(ar);
}

// The result points into the vector, so adding or removing entries can invalidate it.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, int msb, int lsb, int program)
{
    for (const Entry& entry : entries)
        if (entry.HasKey(msb, lsb, program))
            return &entry;
    return nullptr;
}

template <class Entry>
BOOL RemoveEntry(std::vector<Entry>& entries, int msb, int lsb, int program)
{
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.HasKey(msb, lsb, program); });
    // Only the first match is erased; a later duplicate of the key stays and is what the next
    // search finds.
    if (it == entries.end())
        return FALSE;
    entries.erase(it);
    return TRUE;
}

// Smallest stored entries: three key bytes and a one-byte string length, or
// three key bytes and a 32-bit feature index.
constexpr size_t MinNameEntry = 4;
constexpr size_t MinConvEntry = 7;
} // namespace

void CQuarnModel::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    // Everything is read into locals first, so a damaged file leaves the
    // model as it was.
    std::string name = ar.ReadString();
    std::vector<CProNameTable> names = ReadEntries<CProNameTable>(ar, MinNameEntry, "program-name");
    std::vector<CProConvTable> convs = ReadEntries<CProConvTable>(ar, MinConvEntry, "program-conversion");

    std::array<BYTE, FeatureCount> features{};
    const uint32_t featureCount = ReadCount(ar, 1, "feature");
    // A count of 40 keeps 34 bytes and leaves 6 as surplus; a count of 20 keeps 20, and the other
    // 14 features stay 0. The surplus still has to be read, since the picture size follows it.
    const uint32_t kept = std::min<uint32_t>(featureCount, FeatureCount);
    ar.Read(features.data(), kept);
    // Feature bytes beyond the ones we know are read and ignored.
    std::vector<BYTE> surplus(featureCount - kept);
    ar.Read(surplus.data(), surplus.size());

    std::vector<BYTE> pict(ReadCount(ar, 1, "picture byte"));
    ar.Read(pict.data(), pict.size());

    // From here on nothing reads the archive any more, so the members change together or not at
    // all.
    m_strName = std::move(name);
    // A list given as empty leaves the one the model has.
    if (!names.empty())
        m_proNameList = std::move(names);
    if (!convs.empty())
        m_proConvList = std::move(convs);
    m_byFeature = features;
    m_pict = std::move(pict);
}

void CQuarnModel::Store(Archive& ar) const
{
    ar.WriteString(m_strName);
    StoreEntries(ar, m_proNameList);
    StoreEntries(ar, m_proConvList);
    // The full 34 features are written whatever count was loaded, so surplus bytes of a longer
    // file are not carried into a stored one.
    ar << static_cast<LONG>(FeatureCount);
    ar.Write(m_byFeature.data(), m_byFeature.size());
    ar << static_cast<LONG>(m_pict.size());
    ar.Write(m_pict.data(), m_pict.size());
}

const CProNameTable* CQuarnModel::FindProName(int msb, int lsb, int program) const
{
    return FindEntry(m_proNameList, msb, lsb, program);
}

const CProConvTable* CQuarnModel::FindProConv(int msb, int lsb, int program) const
{
    return FindEntry(m_proConvList, msb, lsb, program);
}

BYTE CQuarnModel::GetFeature(int index) const
{
    // Out-of-range indexes read as 0, the same answer as a family that is not offered;
    // PruneProConv relies on this.
    return index >= 0 && index < FeatureCount ? m_byFeature[static_cast<size_t>(index)] : 0;
}

void CQuarnModel::SetFeature(int index, BYTE value)
{
    if (index >= 0 && index < FeatureCount)
        m_byFeature[static_cast<size_t>(index)] = value;
}

BOOL CQuarnModel::IsFingerBassModel() const
{
    static constexpr std::string_view names[] = {"Vandrel", "ULBRIN-20", "ULBRIN-40", "ULBRIN-60", "PELMO-50"};
    return std::find(std::begin(names), std::end(names), m_strName) != std::end(names);
}

int CQuarnModel::CountGuitarFeatures() const
{
    static constexpr int guitars[] = {4, 5, 6, 19, 24, 25, 26, 27, 28};
    // Any nonzero byte counts as one family, whatever its value.
    return static_cast<int>(std::count_if(std::begin(guitars), std::end(guitars),
                                          [this](int index) { return GetFeature(index) != 0; }));
}

BOOL CQuarnModel::RemoveProName(int msb, int lsb, int program)
{
    return RemoveEntry(m_proNameList, msb, lsb, program);
}

void CQuarnModel::SetProConv(int msb, int lsb, int program, LONG feature)
{
    for (CProConvTable& entry : m_proConvList) {
        if (entry.HasKey(msb, lsb, program)) {
            entry.m_nFeature = feature;
            return;
        }
    }
    // Cut to the low 8 bits just as HasKey compares them, so the same arguments find this entry
    // again.
    m_proConvList.emplace_back(BYTE(msb), BYTE(lsb), BYTE(program), feature);
}

BOOL CQuarnModel::RemoveProConv(int msb, int lsb, int program)
{
    return RemoveEntry(m_proConvList, msb, lsb, program);
}

void CQuarnModel::PruneProConv()
{
    // Set the features before calling this, because a family still at 0 loses its entries. Entries
    // with NoFeature (34) go too, as that index lies outside 0-33 and GetFeature answers 0.
    std::erase_if(m_proConvList, [this](const CProConvTable& e) { return GetFeature(e.m_nFeature) == 0; });
}
