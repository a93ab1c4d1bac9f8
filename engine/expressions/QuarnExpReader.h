#pragma once
// The class dispatch of the expression-text reader, as the expression data
// reaches it: the reader lives in the registry folder above and is handed to
// the expression data (CQuarnExp::SetReader) by whoever owns both.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

class CQuarnExpBlk;

class IQuarnExpReader {
public:
    virtual ~IQuarnExpReader() = default;
    // Reads one expression text (class name, then its parenthesised
    // arguments) into a new expression numbered no at the end of blk. 0 when
    // the text was read, also when its line is skipped (an unknown class or
    // arguments a reader refuses); 1 for an empty text or no block. Without
    // bDebug the text of a debug record is read and checked as any other,
    // with the same notices, but nothing is made of it.
    virtual int LoadExpEvnt(const CExString& text, DWORD no, CQuarnExpBlk* blk, bool bDebug) = 0;
};
