// Feeds arbitrary bytes to the work archive's loader, then to its
// expression chunk reader on what follows. A refused archive must say where
// and why. A work that loads is written again, and what was written must
// load into a work that writes the very same bytes.

#include "engine/expressions/QuarnExp.h"
#include "engine/registry/QuarnDat.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/work/QuarnWrk.h"
#include "platform/Archive.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

std::vector<uint8_t> Saved(CQuarnWrk* wrk)
{
    Archive out;
    CQuarnDat dat;
    if (dat.Save(&out, wrk))
        std::abort();
    return out.takeBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CQuarnExpUtil::Register();
    Archive in(std::span<const uint8_t>(data, size));
    CQuarnWrk wrk;
    CQuarnDat dat;
    if (dat.Load(&in, &wrk)) {
        if (dat.GetErrMsg().empty())
            std::abort();
        return 0;
    }
    CQuarnExp exp;
    if (dat.LoadExp(&in, &wrk, &exp) && dat.GetErrMsg().empty())
        std::abort();

    const std::vector<uint8_t> first = Saved(&wrk);
    Archive again(first);
    CQuarnWrk wrk2;
    CQuarnDat dat2;
    if (dat2.Load(&again, &wrk2) || Saved(&wrk2) != first)
        std::abort();
    return 0;
}
