/*
 * Moves events singly from a handed-over list to the entry's tail, restarting their numbers at 0;
 * null entries take none.
 */
#include "engine/work/QuarnSmfBuf.h"

#include "engine/work/QuarnWrkEvnt.h"

CQuarnSmfBuf::CQuarnSmfBuf() = default;

CQuarnSmfBuf::~CQuarnSmfBuf() = default;

void CQuarnSmfBuf::CopyEvntList(EvntList&& list)
{
    DWORD no = 0;
    while (!list.IsEmpty()) {
        if (std::unique_ptr<CQuarnWrkEvnt> ev = list.RemoveHead()) {
            ev->SetEvntNo(no++);
            m_evntList.AddTail(std::move(ev));
        }
    }
}
