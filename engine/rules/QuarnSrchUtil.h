#pragma once
// The registry of search-function class names: the argument signature of
// every name rule text may use, and the factory that builds a function of a
// named class from a statement's elements. Families of search functions
// enter their classes with RegisterMaker; a name whose class is not entered
// yet has its signature but cannot be built.

#include "engine/rules/QuarnRulElm.h"
#include "engine/rules/QuarnSrchEvnt.h"
#include "engine/work/ExString.h"

#include <cstddef>
#include <memory>
#include <utility>

// Builds one class from (set, function number, its n elements, each may be null).
using SrchMaker = std::unique_ptr<CQuarnSrchEvnt> (*)(CQuarnRulSet*, UINT, const CQuarnRulElm* const*);

namespace srch_detail {
template <class T, size_t... I>
std::unique_ptr<CQuarnSrchEvnt> MakeWith(CQuarnRulSet* s, UINT no, const CQuarnRulElm* const* e, std::index_sequence<I...>)
{
    return std::make_unique<T>(s, no, e[I]...);
}
} // namespace srch_detail

// The maker of class T, whose constructor takes N elements.
template <class T, size_t N>
std::unique_ptr<CQuarnSrchEvnt> MakeSrch(CQuarnRulSet* s, UINT no, const CQuarnRulElm* const* e)
{
    return srch_detail::MakeWith<T>(s, no, e, std::make_index_sequence<N>{});
}

class CQuarnSrchUtil {
public:
    static constexpr int kMaskSlots = 20;

    // Signature of a class; 1 for a name that is not registered. The mask
    // arrays hold kMaskSlots entries; only the first counts are written.
    // row, where given, receives the name's row, for building it without
    // looking the name up again.
    static int GetArgmentInfo(std::string_view name, int* inNum, int* inMasks, int* outNum, int* outMasks,
                              int* row = nullptr);
    // Builds the named class from the first inputs + outputs elements of the
    // list; 1 (and no function) for an unknown or unbuilt name or a null list.
    static int MakeEvnt(CQuarnRulSet* set, std::string_view name, UINT no, const CQuarnRulElmList* elms,
                        std::unique_ptr<CQuarnSrchEvnt>* out);
    // The same, the function taking the elements of the list rather than
    // copies (each left null in the list).
    static int MakeEvntTaking(CQuarnRulSet* set, std::string_view name, UINT no, CQuarnRulElmList& elms,
                              std::unique_ptr<CQuarnSrchEvnt>* out);
    // The same for the name of a row GetArgmentInfo gave.
    static int MakeEvntTaking(CQuarnRulSet* set, int row, UINT no, CQuarnRulElmList& elms,
                              std::unique_ptr<CQuarnSrchEvnt>* out);
    // The same from a built function's element list.
    static int MakeEvnt(CQuarnRulSet* set, std::string_view name, UINT no, const std::vector<const CQuarnRulElm*>& elms,
                        std::unique_ptr<CQuarnSrchEvnt>* out);
    // Enters the maker of a registered name; 1 for a name without signature.
    static int RegisterMaker(const char* name, SrchMaker maker);
    // Number of registered names.
    static int GetCount();
    // The i-th registered name, for listings; null past the end.
    static const char* GetName(int i);
};
