#pragma once
// What the expression tree needs of the expression registry, which lives in
// the folder above: copying an expression by its class name and writing its
// parameter texts. The registry installs itself once before expressions are
// loaded (CQuarnExpUtil::Register); until then copies and text lines fail
// with 1, as for a class the registry does not know.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <memory>

class CQuarnExpBlk;
class CQuarnExpEvnt;
class CQuarnWrk;

class IQuarnExpClassTable {
public:
    virtual ~IQuarnExpClassTable() = default;

    // A new expression of the source's class with the source's parameters,
    // owned by blk and numbered no, relinked to wrk when one is given. 0 with
    // *out set (a null source: 0 and *out untouched); 1 with *out untouched
    // for a class the registry does not hold.
    virtual int CopyEvnt(const CQuarnExpEvnt* src, std::unique_ptr<CQuarnExpEvnt>* out, CQuarnExpBlk* blk, DWORD no,
                         CQuarnWrk* wrk) const = 0;
    // Appends one text per parameter, in argument order; 0, or the failure
    // code (1 for a class the registry does not hold).
    virtual int GetEvntParam(const CQuarnExpEvnt* exp, CExStringList* list) const = 0;

    // The installed table, none before registration. Process-wide and
    // constant once installed.
    static const IQuarnExpClassTable* Get();
    static void Install(const IQuarnExpClassTable* table);
};
