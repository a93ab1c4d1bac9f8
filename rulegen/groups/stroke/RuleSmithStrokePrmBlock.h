#pragma once
// What the Detail pages and parameter blocks of the Stroke sets share: one
// pass over a set's block that writes its members or reads them back, and
// the page's rows as members take them.

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

namespace stroke_prm {

// One pass over a set's block, writing the members into it or reading them
// back, field by field in block order. The first field that does not fit
// stops the pass; a BOOL and an int are both four bytes but a BOOL is read
// from its first byte only, so each field names its kind.
class BlockPass {
    using G = CRuleSmithDataStroke;

public:
    static BlockPass Writer(int len, BYTE** block) { return BlockPass(true, len, block, nullptr); }
    static BlockPass Reader(int len, const BYTE* block) { return BlockPass(false, len, nullptr, block); }

    BlockPass& Bool(BOOL& v) { return Field(G::PutPrmBool, G::GetPrmBool, v); }
    BlockPass& Int(int& v) { return Field(G::PutPrmInt, G::GetPrmInt, v); }
    BlockPass& Short(short& v) { return Field(G::PutPrmShort, G::GetPrmShort, v); }
    BlockPass& ULong(ULONG& v) { return Field(G::PutPrmULong, G::GetPrmULong, v); }
    BlockPass& Char(signed char& v) { return Field(G::PutPrmChar, G::GetPrmChar, v); }
    BlockPass& Double(double& v) { return Field(G::PutPrmDouble, G::GetPrmDouble, v); }
    int Result() const { return m_failed ? 1 : 0; }

private:
    BlockPass(bool writing, int len, BYTE** out, const BYTE* in) : m_writing(writing), m_len(len), m_out(out), m_in(in)
    {
    }

    template <class T, class Put, class Get>
    BlockPass& Field(Put put, Get get, T& v)
    {
        if (!m_failed)
            m_failed = (m_writing ? put(&m_pos, m_len, m_out, v) : get(&m_pos, m_len, m_in, &v)) != 0;
        return *this;
    }

    bool m_writing;
    int m_len;
    BYTE** m_out;
    const BYTE* m_in;
    int m_pos = 0;
    bool m_failed = false;
};

// A row's value into an integer member: cut toward zero and held to the int
// range, then narrowed to the member's width.
template <class T>
void Whole(T& member, double value)
{
    member = static_cast<T>(SaturateToInt32(value));
}

inline double Exp(const CRuleSmithEditPage* page, int row) { return page->m_exp[static_cast<size_t>(row)].value; }
inline double Srch(const CRuleSmithEditPage* page, int row) { return page->m_srch[static_cast<size_t>(row)].value; }

} // namespace stroke_prm
