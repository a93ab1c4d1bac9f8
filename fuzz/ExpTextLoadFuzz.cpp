// Feeds arbitrary bytes to the engine's expression text loader over a work
// read from work text, as the engine's Load reads both: the lines before
// the first line "----" are the work text, the lines after it the
// expression text. The listing of what loaded must load again, over the
// same work, into the very same listing.

#include "engine/control/QuarnCheckExp.h"
#include "engine/expressions/QuarnExp.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnWrk.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The expression listing of the lines loaded over the work text.
CExStringList Listing(const CExStringList& work, const CExStringList& expressions)
{
    CQuarnErr::Clear();
    CQuarnWrk wrk;
    CQuarnExp exp;
    CQuarnRul rul(&wrk, nullptr);
    CQuarnLoadMgrExp loader(&wrk, &exp, &rul);
    loader.LoadWrk(work);
    loader.LoadExp(expressions);
    CQuarnCheckExp::Of(loader);
    CExStringList listing;
    exp.GetStrList(listing);
    loader.SetExp(nullptr);
    return listing;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CQuarnExpUtil::Register();
    CExStringList work, expressions;
    CExStringList* into = &work;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (into == &work && line == "----")
            into = &expressions;
        else
            into->emplace_back(line);
    }
    const CExStringList first = Listing(work, expressions);
    if (Listing(work, first) != first)
        std::abort();
    CQuarnErr::Clear();
    return 0;
}
