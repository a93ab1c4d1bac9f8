#pragma once
// The binary-record table: every expression class with a record form, by
// name and by identification (QuarnDatExpTable.cpp), and the record codec
// built on it that the registry installs for CQuarnDatExpEvnt. Static; no
// state of its own.
//
// Adding a class: turn its Id row into a Rec row listing its payload fields
// (see CQuarnDatExpRow); a field kind the row needs that does not exist yet
// goes into QuarnDatExpRow.h.

#include "engine/registry/QuarnDatExpRow.h"
#include "engine/work/QuarnDatExpCodec.h"

#include <string_view>

class CQuarnDatExpTable {
public:
    CQuarnDatExpTable() = delete;

    static const IQuarnDatExpCodec& Codec();

    // The row of a class name compared whole; none for a class without
    // record form.
    static const CQuarnDatExpRow* Find(std::string_view name);
    // The row an ID names: kind and sub-kind, and the version as the third
    // byte of a three-byte ID (none for a two-byte one). None for any other
    // combination or length.
    static const CQuarnDatExpRow* Find(const BYTE* pId, int idLen);
    static const CQuarnDatExpRow* GetRows(int* count);

    // Writes the ID of a class into the record; 0, or 1 (ID untouched) for a
    // class without record form. The labelled debug record writes nothing
    // and answers 0.
    static int SetID(CQuarnDatExpEvnt* pRec, std::string_view name);
};
