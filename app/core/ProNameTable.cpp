/*
 * Holds one program name under a three-byte key, stores and loads both in the same order, and
 * answers lookups by comparing the whole key.
 */
#include "app/core/ProNameTable.h"

#include "platform/Archive.h"

#include <utility>

CProNameTable::CProNameTable(BYTE msb, BYTE lsb, BYTE program, std::string name)
    : m_byMsb(msb), m_byLsb(lsb), m_byPro(program), m_strName(std::move(name))
{
}

void CProNameTable::Init() { m_byMsb = m_byLsb = m_byPro = 0; }

void CProNameTable::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    ar >> m_byMsb >> m_byLsb >> m_byPro;
    m_strName = ar.ReadString();
}

void CProNameTable::Store(Archive& ar) const
{
    ar << m_byMsb << m_byLsb << m_byPro;
    ar.WriteString(m_strName);
}

bool CProNameTable::HasKey(int msb, int lsb, int program) const
{
    // The casts keep the low 8 bits, so an argument of 256 matches a stored 0 and -1 matches 255.
    return m_byMsb == BYTE(msb) && m_byLsb == BYTE(lsb) && m_byPro == BYTE(program);
}

std::string CProNameTable::GetName(int msb, int lsb, int program) const
{
    return HasKey(msb, lsb, program) ? m_strName : std::string();
}
