#pragma once
// Where the engine finds the conversion processor's progress hook. None is
// stored at first, which means no calls. The pointer is not owned; the
// processor stores itself before a conversion and none after it.

#include "engine/work/QuarnProgress.h"

class CQuarnEditorUtil {
public:
    CQuarnEditorUtil() = delete;

    static void SetView(IQuarnProgress* view);
    static IQuarnProgress* GetView();
    // Calls the stored hook with the value; nothing without one.
    static void UpdateProgress(int value);
};
