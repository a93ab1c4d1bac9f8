#pragma once
// One row of the registry's class table: an expression class by name, its
// base, its rule-side argument signature, and the three operations that
// dispatch by the name: the copier, the parameter-text writer and the text
// reader. Rows of classes that are not built yet carry the signature only;
// their copier, writer and reader are empty, and the registry treats such
// a name as one it cannot copy, list or read.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <array>
#include <memory>
#include <string_view>

class CQuarnExpBlk;
class CQuarnExpEvnt;
class CQuarnLoadMgrExp;
class CQuarnWrk;

struct CQuarnExpClassRow {
    // The longest signature (CQuarnExpFileSmfNoteTril2).
    static constexpr int kMaxArgs = 13;

    // Argument kinds: the sets of rule-side argument forms an argument takes.
    static constexpr int kNumber = 0x1015;   // a number, _val<n> or an event's number member
    static constexpr int kText = 0x22;       // a quoted text or _str<n>
    static constexpr int kTextVar = 0x20;    // _str<n> only
    static constexpr int kEvntList = 0x4280; // an inline event list, _ary<n> or _vary<n>
    static constexpr int kAryOut = 0x400;    // &_vary<n>

    // A new expression of the row's class for the block and number, with the
    // source's parameters copied in (the source is of the row's class); given
    // a work, re-pointed into it (part record and work-event lists).
    using Copier = std::unique_ptr<CQuarnExpEvnt> (*)(const CQuarnExpEvnt& src, CQuarnExpBlk* blk, DWORD no,
                                                      CQuarnWrk* wrk);
    // Appends one text per parameter; 0 or the failure code.
    using Writer = int (*)(const CQuarnExpEvnt* exp, CExStringList* list);
    // Reads the argument text (from its "(") into a new expression at the
    // end of the block; 0, or 1 when an argument is missing or out of range
    // (nothing made). Gets the class name for readers shared by classes.
    using Reader = int (CQuarnLoadMgrExp::*)(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);

    const char* name = nullptr;
    const char* base = nullptr;
    int count = 0;
    std::array<int, kMaxArgs> masks{};
    Copier copier = nullptr;
    Writer writer = nullptr;
    Reader reader = nullptr;
};
