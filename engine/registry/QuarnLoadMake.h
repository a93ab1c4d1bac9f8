#pragma once
// What every expression reader does once its arguments are read: a new
// expression of class T is appended to the block, made from the block, its
// number and the arguments. A reader's event lists are its own, made for the
// one expression: they are handed over to be taken (and left empty), not
// copied.

#include "engine/expressions/QuarnExpBlk.h"
#include "engine/expressions/QuarnExpWrkEvntList.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace QuarnLoad {

// An argument as the constructor gets it: a reader's own list to be taken.
template <class A>
decltype(auto) Handed(A&& arg)
{
    if constexpr (std::is_same_v<std::remove_cvref_t<A>, CQuarnWrkEvntList*>)
        return CQuarnExpEvntsIn::Take(arg);
    else
        return std::forward<A>(arg);
}

// Appends the new expression; 0.
template <class T, class... Args>
int Make(CQuarnExpBlk* blk, DWORD no, Args&&... args)
{
    blk->AddTail(std::make_unique<T>(blk, no, Handed(std::forward<Args>(args))...));
    return 0;
}

} // namespace QuarnLoad
