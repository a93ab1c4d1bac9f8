/*
 * Reads or writes one conversion entry in a single fixed field order, seven bytes that the entry
 * size check in CQuarnModel counts on.
 */
#include "app/core/ProConvTable.h"

#include "platform/Archive.h"

void CProConvTable::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    ar >> m_byMsb >> m_byLsb >> m_byPro >> m_nFeature;
}

void CProConvTable::Store(Archive& ar) const { ar << m_byMsb << m_byLsb << m_byPro << m_nFeature; }
