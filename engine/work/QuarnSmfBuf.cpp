#include "engine/work/QuarnSmfBuf.h"

#include "engine/work/QuarnWrkEvnt.h"

CQuarnSmfBuf::CQuarnSmfBuf() = default;

CQuarnSmfBuf::~CQuarnSmfBuf() = default;

void CQuarnSmfBuf::CopyEvntList(EvntList&& list)
{
    while (!list.IsEmpty())
        m_evntList.AddTail(list.RemoveHead());
}
