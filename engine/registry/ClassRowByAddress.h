#pragma once
// The row of a class table looked up by the address of the constant that
// names the class. Every expression class answers its name with a constant
// of its own, so the constant's address names the class as well as its text
// does; the first look-up of an address finds the row by the text (measured
// and hashed) and keeps it, later ones hash the address alone. Copies,
// parameter texts and records look up the class of every expression they
// handle. Only names that are such constants may be looked up here.

#include <string_view>
#include <unordered_map>

template <class Row, const Row* (*FindByName)(std::string_view)>
const Row* FindClassRowByAddress(const char* name)
{
    static std::unordered_map<const char*, const Row*> byAddress;
    const auto it = byAddress.find(name);
    if (it != byAddress.end())
        return it->second;
    const Row* row = FindByName(name);
    byAddress.emplace(name, row);
    return row;
}
