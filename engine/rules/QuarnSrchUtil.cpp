#include "engine/rules/QuarnSrchUtil.h"

#include "engine/rules/SrchCalc.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

struct Signature {
    static constexpr size_t kMaxArgs = 8;
    const char* name;
    int inNum;
    int in[kMaxArgs];
    int outNum;
    int out[kMaxArgs];
    SrchMaker maker;
};

// Every class name rule text may use, with its argument masks: number 4117,
// number or string 4151, string 34, val 4, event 2048, ary 128; outputs val
// 8, str 64, ary 256, evnt 8192.
Signature g_table[] = {
#include "engine/rules/SrchSignatures.inc"
};

// Every statement of rule text names its class, twice as it is loaded:
// hashed, where a halving search measured each name it compared.
Signature* FindRaw(std::string_view name)
{
    static const std::unordered_map<std::string_view, Signature*> byName = [] {
        std::unordered_map<std::string_view, Signature*> m;
        for (auto& s : g_table)
            m.emplace(s.name, &s);
        return m;
    }();
    const auto it = byName.find(name);
    return it != byName.end() ? it->second : nullptr;
}

// The classes of this library enter themselves on the first look-up.
Signature* Find(std::string_view name)
{
    static bool builtins = false;
    if (!builtins) {
        builtins = true;
        RegisterSrchCalc();
    }
    return FindRaw(name);
}

// The table row of a signature, as the compiler keeps it between the check
// of a statement's arguments and the building of its function.
int RowOf(const Signature* s) { return static_cast<int>(s - g_table); }

// Builds from the first inputs + outputs of the count elements, nulls after
// the last.
int Build(CQuarnRulSet* set, const Signature* s, UINT no, const CQuarnRulElm* const* elms, size_t count,
          std::unique_ptr<CQuarnSrchEvnt>* out)
{
    out->reset();
    if (!s || !s->maker)
        return 1;
    const CQuarnRulElm* row[2 * Signature::kMaxArgs] = {};
    std::copy_n(elms, std::min(count, static_cast<size_t>(s->inNum + s->outNum)), row);
    *out = s->maker(set, no, row);
    return *out ? 0 : 1;
}

} // namespace

int CQuarnSrchUtil::GetArgmentInfo(std::string_view name, int* inNum, int* inMasks, int* outNum, int* outMasks,
                                   int* row)
{
    const Signature* s = Find(name);
    if (!s)
        return 1;
    if (row)
        *row = RowOf(s);
    *inNum = s->inNum;
    *outNum = s->outNum;
    std::copy(s->in, s->in + s->inNum, inMasks);
    std::copy(s->out, s->out + s->outNum, outMasks);
    return 0;
}

namespace {
int BuildFromList(CQuarnRulSet* set, const Signature* s, UINT no, const CQuarnRulElmList* elms,
                  std::unique_ptr<CQuarnSrchEvnt>* out)
{
    out->reset();
    if (!elms)
        return 1;
    // No signature takes more than 2 * kMaxArgs elements: a row on the stack holds them.
    const CQuarnRulElm* row[2 * Signature::kMaxArgs] = {};
    const size_t count = std::min(elms->size(), std::size(row));
    for (size_t i = 0; i < count; ++i)
        row[i] = (*elms)[i].get();
    return Build(set, s, no, row, count, out);
}
} // namespace

int CQuarnSrchUtil::MakeEvnt(CQuarnRulSet* set, std::string_view name, UINT no, const CQuarnRulElmList* elms,
                             std::unique_ptr<CQuarnSrchEvnt>* out)
{
    return BuildFromList(set, Find(name), no, elms, out);
}

int CQuarnSrchUtil::MakeEvntTaking(CQuarnRulSet* set, std::string_view name, UINT no, CQuarnRulElmList& elms,
                                   std::unique_ptr<CQuarnSrchEvnt>* out)
{
    const Signature* s = Find(name);
    return MakeEvntTaking(set, s ? RowOf(s) : -1, no, elms, out);
}

int CQuarnSrchUtil::MakeEvntTaking(CQuarnRulSet* set, int row, UINT no, CQuarnRulElmList& elms,
                                   std::unique_ptr<CQuarnSrchEvnt>* out)
{
    const CQuarnSrchElmHandOver handOver(elms);
    const bool known = row >= 0 && row < GetCount();
    return BuildFromList(set, known ? &g_table[row] : nullptr, no, &elms, out);
}

int CQuarnSrchUtil::MakeEvnt(CQuarnRulSet* set, std::string_view name, UINT no,
                             const std::vector<const CQuarnRulElm*>& elms, std::unique_ptr<CQuarnSrchEvnt>* out)
{
    return Build(set, Find(name), no, elms.data(), elms.size(), out);
}

int CQuarnSrchUtil::RegisterMaker(const char* name, SrchMaker maker)
{
    Signature* s = FindRaw(name);
    if (!s)
        return 1;
    s->maker = maker;
    return 0;
}

int CQuarnSrchUtil::GetCount() { return static_cast<int>(std::size(g_table)); }

const char* CQuarnSrchUtil::GetName(int i) { return i >= 0 && i < GetCount() ? g_table[i].name : nullptr; }
