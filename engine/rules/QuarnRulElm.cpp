/*
 * Keeps an element's fields, its text and its group together through copies and sets. Changes made
 * here first raise the edit counts in CQuarnRulEpoch, so that results and term rows derived from
 * the old definition are made again, and assignment and Set end in Classify so that the kept
 * NumberRead matches the new fields.
 */
#include "engine/rules/QuarnRulElm.h"

#include "engine/rules/QuarnRulData.h"
#include "platform/SlotPool.h"

namespace {
SlotPool& ElmPool() { return PoolOf<CQuarnRulElm>(); }
} // namespace

void* CQuarnRulElm::operator new(std::size_t size) { return ElmPool().AllocateSized(size); }

void CQuarnRulElm::operator delete(void* p, std::size_t size) noexcept { ElmPool().FreeSized(p, size); }

CQuarnRulElm& CQuarnRulElm::operator=(const CQuarnRulElm& other)
{
    if (this == &other)
        return *this;
    CQuarnRulEpoch::Edited();
    m_pData = other.m_pData;
    m_byType = other.m_byType;
    m_bySign = other.m_bySign;
    m_iPlus = other.m_iPlus;
    m_dValue = other.m_dValue;
    m_str = other.m_str;
    // Without a group in the source the target keeps the group it holds.
    if (other.m_pList) {
        // The copy is complete before the old group is freed, so the source may itself be an
        // element of that group.
        auto list = std::make_unique<CQuarnRulElmList>();
        ::CopyRulElmList(*other.m_pList, *list);
        m_pList = std::move(list);
    }
    Classify();
    return *this;
}

void CQuarnRulElm::Classify()
{
    // A datum decides before the element's own number does: a Val datum used through a member code
    // gives Other, not Number.
    if (m_pData)
        m_numberRead = m_pData->Kind() == RulDataKind::Val && m_byType == kElmWhole ? NumberRead::Val : NumberRead::Other;
    else
        m_numberRead = IsNumberConst() ? NumberRead::Number : NumberRead::Other;
}

void CQuarnRulElm::Get(CQuarnRulData** data, BYTE* type, BYTE* sign, int* plus, double* value, CExString* str,
                       CQuarnRulElmList** list) const
{
    if (data)
        *data = m_pData;
    if (type)
        *type = m_byType;
    if (sign)
        *sign = m_bySign;
    if (plus)
        *plus = m_iPlus;
    if (value)
        *value = m_dValue;
    if (str)
        *str = m_str;
    // The group goes out open to change, as EditRulElmList gives it.
    if (list) {
        // The count moves when the list is handed out, not when it is changed, so the caller makes
        // its changes before formulas are read again.
        CQuarnRulEpoch::Edited();
        *list = m_pList.get();
    }
}

void CQuarnRulElm::Set(CQuarnRulData* data, BYTE type, BYTE sign, int plus, double value, CExString str,
                       std::unique_ptr<CQuarnRulElmList> list)
{
    CQuarnRulEpoch::Edited();
    m_pData = data;
    m_byType = type;
    m_bySign = sign;
    m_iPlus = plus;
    m_dValue = value;
    m_str = std::move(str);
    m_pList = std::move(list);
    Classify();
}

void CQuarnRulElm::CopyRulElmList(const CQuarnRulElmList* list)
{
    if (!m_pList || !list)
        return;
    CQuarnRulEpoch::Edited();
    m_pList->clear();
    ::CopyRulElmList(*list, *m_pList);
}

void CopyRulElmList(const CQuarnRulElmList& from, CQuarnRulElmList& to)
{
    // Appends to what the target already holds; nested groups are copied through the element's
    // assignment.
    for (const auto& e : from)
        if (e)
            to.push_back(std::make_unique<CQuarnRulElm>(*e));
}
