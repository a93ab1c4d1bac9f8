#pragma once
// What every expression reader does once its arguments are read: a new
// expression of class T is appended to the block, made from the block, its
// number and the arguments.

#include "engine/expressions/QuarnExpBlk.h"

#include <memory>
#include <utility>

namespace QuarnLoad {

// Appends the new expression; 0.
template <class T, class... Args>
int Make(CQuarnExpBlk* blk, DWORD no, Args&&... args)
{
    blk->AddTail(std::make_unique<T>(blk, no, std::forward<Args>(args)...));
    return 0;
}

} // namespace QuarnLoad
