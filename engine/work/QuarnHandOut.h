#pragma once
// The out-parameter twin of a pointer getter: writes the object (when a
// place is given) and answers 1 when there is one, 0 when not.

template <class T>
int HandOut(T* p, T** pp)
{
    if (pp)
        *pp = p;
    return p ? 1 : 0;
}
