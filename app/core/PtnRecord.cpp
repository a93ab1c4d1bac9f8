/*
 * Stores and loads one pattern record field by field in the same order, and gives bounds-checked
 * access to its values.
 */
#include "app/core/PtnRecord.h"

#include "platform/Archive.h"

void CPtnRecord::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    // Fields are filled in place, so a failed read leaves the record partly changed; CPtnTable
    // therefore reads into a new record each time.
    m_strName = ar.ReadString();
    for (LONG& v : m_values)
        ar >> v;
    ar >> m_byA >> m_byB;
}

void CPtnRecord::Store(Archive& ar) const
{
    ar.WriteString(m_strName);
    for (LONG v : m_values)
        ar << v;
    ar << m_byA << m_byB;
}

LONG CPtnRecord::GetValue(int index) const
{
    return index >= 0 && index < ValueCount ? m_values[static_cast<size_t>(index)] : 0;
}

void CPtnRecord::SetValue(LONG value, int index)
{
    if (index >= 0 && index < ValueCount)
        m_values[static_cast<size_t>(index)] = value;
}
