#pragma once
// The preset tables of each instrument family, one source each, in the order
// the standard tables join them: guitar, bass, strings, brass and trumpet,
// sax, choir and pop vocal. Each answers its layouts, families, cycles, file
// rows and the members its rows set.

#include "tools/datagen/Presets.h"

PresetTables GuitarPresetTables();
PresetTables BassPresetTables();
PresetTables StringsPresetTables();
PresetTables BrassPresetTables();
PresetTables SaxPresetTables();
PresetTables VocalPresetTables();
