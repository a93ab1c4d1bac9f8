#pragma once
// The voice the user chose last in each voice group ("AlgLastSel" in the
// profile). Evaluating a channel replaces the detected voice of the groups
// that remember a choice by this one. Values outside a group's range never
// stay: loading replaces them by the group's default and Set refuses them.

#include <array>

class ISettings;

class CAlgLastSel {
public:
    static constexpr int Categories = 9;
    // Categories by voice group; 3 has no entry and keeps 0.
    static constexpr int Nylon = 0, Clean = 1, ABass = 2, Str = 4, Brass = 5, Trp = 6, TSax = 7, Vocal = 8;

    CAlgLastSel();

    // The remembered voice type; 0 for a category without one.
    int Get(int category) const;
    // Remembers the value when it lies in the category's range; false when
    // it was refused.
    bool Set(int category, int value);
    // Replaces every value outside its range by the category's default.
    void Validate();

    void Load(const ISettings& profile);
    void Save(ISettings& profile) const;

private:
    std::array<int, Categories> m_values{};
};
