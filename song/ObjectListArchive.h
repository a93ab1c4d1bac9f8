#pragma once
// The stored form of an object list: the element count, then each element as
// a tagged object (class name and schema on first use) followed by its data.
// T needs ClassName, Schema, a default constructor and Serialize(Archive&).

#include "platform/Archive.h"
#include "platform/PtrList.h"

#include <memory>
#include <string>

template <class T>
void StoreObjectList(Archive& ar, const OwnedPtrList<T>& list)
{
    ar.WriteCount(static_cast<uint32_t>(list.GetCount()));
    for (T* item : list) {
        ar.WriteObjectHeader(T::ClassName, T::Schema);
        item->Serialize(ar);
    }
}

// Appends the stored elements to `list`. Throws ArchiveError for a truncated
// list, a null element, another class or an unknown schema.
template <class T>
void LoadObjectList(Archive& ar, OwnedPtrList<T>& list)
{
    const uint32_t count = ar.ReadCount();
    for (uint32_t i = 0; i < count; ++i) {
        const Archive::ObjectHeader header = ar.ReadObjectHeader();
        if (header.isNull || header.className != T::ClassName)
            ar.Fail(std::string("expected a stored ") + T::ClassName);
        if (header.schema != T::Schema)
            ar.Fail(std::string("unknown version of a stored ") + T::ClassName);
        auto item = std::make_unique<T>();
        item->Serialize(ar);
        list.AddTail(std::move(item));
    }
}
