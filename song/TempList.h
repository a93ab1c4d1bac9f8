#pragma once
// A scratch list of song objects that deletes whatever it still holds when it
// goes; stored in the object-list form.

#include "platform/PtrList.h"
#include "song/ObjectListArchive.h"

template <class T>
class CTempList : public OwnedPtrList<T> {
public:
    CTempList() : OwnedPtrList<T>(10) {}

    void Serialize(Archive& ar)
    {
        if (ar.IsStoring())
            StoreObjectList(ar, *this);
        else
            LoadObjectList(ar, *this);
    }
};
