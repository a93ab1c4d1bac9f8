#include "engine/work/QuarnPrmExp.h"

#include <memory>

CQuarnPrmExp& CQuarnPrmExp::operator=(const CQuarnPrmExp& other)
{
    if (this == &other)
        return *this;
    m_prm = other.m_prm;
    m_expStrList = other.m_expStrList;
    m_expEvntList.RemoveAll();
    m_datExpEvntList.RemoveAll();
    for (const CQuarnDatExpEvnt* rec : other.m_datExpEvntList)
        m_datExpEvntList.AddTail(std::make_unique<CQuarnDatExpEvnt>(*rec));
    return *this;
}
