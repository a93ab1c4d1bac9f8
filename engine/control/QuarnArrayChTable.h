#pragma once
// A channel table of the editor manager as the separation step reads it.
// The table is not owned and may be swapped for another one.

#include "engine/rules/QuarnSepChTable.h"
#include "engine/work/QuarnArrayCh.h"

class CQuarnArrayChTable : public IQuarnSepChTable {
public:
    explicit CQuarnArrayChTable(const CQuarnArrayCh* table = nullptr) : m_pTable(table) {}

    void SetTable(const CQuarnArrayCh* table) { m_pTable = table; }

    int GetOrigiChNum() const override { return m_pTable ? m_pTable->GetOrigiChNum() : 0; }
    LONG GetOrigiCh(int index) const override { return m_pTable ? m_pTable->GetOrigiCh(index) : -1; }
    int SearchOrigiCh(DWORD value) const override { return m_pTable ? m_pTable->SearchOrigiCh(value) : -1; }
    int GetVoice(int index, BYTE* program, BYTE* bankMsb, BYTE* bankLsb) const override
    {
        return m_pTable ? m_pTable->GetVoice(index, program, bankMsb, bankLsb) : 1;
    }

private:
    const CQuarnArrayCh* m_pTable;
};
