#pragma once
// The check that runs whenever the facade or the core adopts work and
// expression data: every work track and block gets its expression track
// and block, linked to it. The loader's own CheckExp serves when it has
// one; until then this does the same over the loader's work and tree.

#include "engine/registry/QuarnLoadMgrExp.h"

class CQuarnCheckExp {
public:
    CQuarnCheckExp() = delete;

    // 0, or 1 without work or expression data.
    static int Run(CQuarnWrk* wrk, CQuarnExp* exp);

    template <class Loader>
    static int Of(Loader& loader)
    {
        if constexpr (requires { loader.CheckExp(); })
            return loader.CheckExp();
        else
            return Run(loader.GetWrk(), loader.GetExp());
    }

    // The loader's expressions from the binary records on the work events;
    // 1 while the loader has no such reader.
    template <class Loader>
    static int LoadByDat(Loader& loader)
    {
        if constexpr (requires { loader.LoadExpByDat(); })
            return loader.LoadExpByDat();
        else
            return 1;
    }
};
