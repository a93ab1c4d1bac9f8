#pragma once
// The change flags the document's edit and undo halves both report to its
// views for the same kinds of change.

#include "platform/WinTypes.h"

namespace DocNotify {
inline constexpr DWORD BlockEnd = 0x10020;
inline constexpr DWORD KindChange = 0x210001;
} // namespace DocNotify
