/*
 * One table gives each category its profile entry, default and inclusive range, and every method
 * works from it. Values start at the defaults, and Load overwrites them from the profile and ends
 * in Validate. Set checks before it stores, so Save writes only values that fit their range.
 */
#include "app/core/AlgLastSel.h"

#include "app/core/Settings.h"

namespace {
constexpr const char* kAlgSection = "AlgLastSel";

struct Category {
    const char* entry; // null: the category is not remembered
    int defaultType;
    int low;
    int high;
};

// The row number is the category number of the header's constants, so rows must keep their order.
// Each default must lie inside its own range, because Validate stores it without a further check.
constexpr Category Table[CAlgLastSel::Categories] = {
    {"Nylon", 1, 1, 2},  {"Clean", 5, 5, 13},  {"ABass", 18, 18, 19}, {nullptr, 0, 0, 0},   {"Str", 28, 25, 34},
    {"Brass", 35, 35, 36}, {"Trp", 37, 37, 37}, {"TSax", 39, 38, 39}, {"Vocal", 42, 40, 57},
};

bool Remembered(int category) { return category >= 0 && category < CAlgLastSel::Categories && Table[category].entry; }

bool InRange(int category, int value)
{
    return Remembered(category) && value >= Table[category].low && value <= Table[category].high;
}
} // namespace

CAlgLastSel::CAlgLastSel()
{
    for (int c = 0; c < Categories; ++c)
        m_values[c] = Table[c].defaultType;
}

int CAlgLastSel::Get(int category) const { return Remembered(category) ? m_values[category] : 0; }

bool CAlgLastSel::Set(int category, int value)
{
    if (!InRange(category, value))
        return false;
    m_values[category] = value;
    return true;
}

void CAlgLastSel::Validate()
{
    for (int c = 0; c < Categories; ++c)
        if (Remembered(c) && !InRange(c, m_values[c]))
            m_values[c] = Table[c].defaultType;
}

void CAlgLastSel::Load(const ISettings& profile)
{
    for (int c = 0; c < Categories; ++c)
        if (Remembered(c))
            m_values[c] = profile.GetInt(kAlgSection, Table[c].entry, Table[c].defaultType);
    // The profile may hold any number: 20 read for ABass lies outside 18 to 19 and becomes 18.
    Validate();
}

void CAlgLastSel::Save(ISettings& profile) const
{
    for (int c = 0; c < Categories; ++c)
        if (Remembered(c))
            profile.WriteInt(kAlgSection, Table[c].entry, m_values[c]);
}
