/*
 * Keeps the messages of a run in a list and passes text to an error dialog, both held by the
 * current CQuarnContext, so the static methods have no state of their own. Clear has to come
 * first, as it builds list and dialog; without a list, Set drops its message. Set and SetWarning
 * append, the Get overloads read the last entry, and IsError and GetMsgStrList go through the
 * whole list.
 */
#include "engine/work/QuarnErr.h"

#include "engine/work/QuarnContext.h"
#include "platform/PtrList.h"

#include <cstdio>

namespace {

CQuarnContext& ErrState() { return CQuarnContext::Current(); }

std::unique_ptr<CQuarnErrDlg> MakeDefaultDlg()
{
    return std::make_unique<CQuarnErrDlgText>([](const std::string& text) { std::fputs(text.c_str(), stderr); });
}

const CQuarnErrMsg* LastMsg()
{
    const auto& list = ErrState().m_pErrList;
    return list ? list->GetTail() : nullptr;
}

} // namespace

void CQuarnErr::Clear()
{
    // The dialog factory is not part of what Delete drops, so an installed one survives and makes
    // the new dialog too.
    Delete();
    CQuarnContext& s = ErrState();
    s.m_iDispErrDlg = 1;
    s.m_pErrDlg = s.m_errDlgFactory ? s.m_errDlgFactory() : MakeDefaultDlg();
    s.m_pErrList = std::make_unique<OwnedPtrList<CQuarnErrMsg>>(10);
}

void CQuarnErr::Delete()
{
    DeleteErrDlg();
    DeleteMsgList();
}

void CQuarnErr::DeleteErrDlg() { ErrState().m_pErrDlg.reset(); }

void CQuarnErr::ClearMsgList()
{
    if (ErrState().m_pErrList)
        ErrState().m_pErrList->RemoveAll();
}

void CQuarnErr::DeleteMsgList()
{
    ClearMsgList();
    ErrState().m_pErrList.reset();
}

void CQuarnErr::Set(const CExString& content, const CExString& cls, const CExString& func, const CExString& detail)
{
    Set(CQuarnErrMsg::kError, content, cls, func, detail);
}

void CQuarnErr::Set(BYTE kind, const CExString& content, const CExString& cls, const CExString& func,
                    const CExString& detail)
{
    auto& list = ErrState().m_pErrList;
    if (!list)
        return;
    auto msg = std::make_unique<CQuarnErrMsg>();
    msg->Set(kind, content, cls, func, detail);
    list->AddTail(std::move(msg));
}

void CQuarnErr::SetWarning(const CExString& content, const CExString& cls, const CExString& func,
                           const CExString& detail)
{
    // Only the last message is compared, by content and detail; class and function may differ.
    // Warnings A, A, B, A are kept as A, B, A.
    if (const CQuarnErrMsg* last = LastMsg()) {
        BYTE kind = 0;
        CExString lastContent, lastDetail;
        last->Get(&kind, &lastContent, nullptr, nullptr, &lastDetail);
        if (kind == CQuarnErrMsg::kStatus && lastContent == content && lastDetail == detail)
            return;
    }
    Set(CQuarnErrMsg::kStatus, content, cls, func, detail);
}

int CQuarnErr::IsError()
{
    const auto& list = ErrState().m_pErrList;
    if (!list)
        return 0;
    // Status lines are of a lower kind and do not make the run fail.
    for (const CQuarnErrMsg* msg : *list)
        if (msg->GetKind() > 2)
            return 1;
    return 0;
}

void CQuarnErr::Get(CExString* content, CExString* cls, CExString* func, CExString* detail)
{
    if (const CQuarnErrMsg* msg = LastMsg())
        msg->Get(content, cls, func, detail);
}

void CQuarnErr::Get(BYTE* kind, CExString* content, CExString* cls, CExString* func, CExString* detail)
{
    if (const CQuarnErrMsg* msg = LastMsg())
        msg->Get(kind, content, cls, func, detail);
}

void CQuarnErr::Get(CExString* text)
{
    if (const CQuarnErrMsg* msg = LastMsg())
        msg->Get(text);
}

int CQuarnErr::GetMsgStrList(CExStringList* out)
{
    const auto& list = ErrState().m_pErrList;
    if (!list)
        return 1;
    if (!out)
        return 0;
    out->clear();
    for (const CQuarnErrMsg* msg : *list) {
        // Error messages are left out here, so this list can be shorter than GetMsgCount.
        if (msg->GetKind() == CQuarnErrMsg::kStatus || msg->GetKind() == CQuarnErrMsg::kEvntLine) {
            CExString content;
            msg->Get(&content, nullptr, nullptr, nullptr);
            out->push_back(content);
        }
    }
    return 0;
}

int CQuarnErr::GetMsgCount() { return ErrState().m_pErrList ? ErrState().m_pErrList->GetCount() : 0; }

void CQuarnErr::DoModalErrDlg(const CExString& text, UINT type)
{
    CQuarnContext& s = ErrState();
    if (!s.m_pErrDlg)
        return;
    // The dialog receives the show flag and is run whatever its value; what it reports afterwards
    // holds for the next call.
    s.m_pErrDlg->Set(type, text, s.m_iDispErrDlg);
    s.m_pErrDlg->DoModal();
    s.m_iDispErrDlg = s.m_pErrDlg->GetDisp();
}

int CQuarnErr::IsDispErrDlg() { return ErrState().m_iDispErrDlg; }

void CQuarnErr::DispErrDlg(int flag) { ErrState().m_iDispErrDlg = flag; }

// The context keeps ownership, and the pointer is dead after the next Clear or Delete.
CQuarnErrDlg* CQuarnErr::GetErrDlg() { return ErrState().m_pErrDlg.get(); }

// Takes effect at the next Clear; an empty factory brings the default dialog back.
void CQuarnErr::SetDlgFactory(DlgFactory factory) { ErrState().m_errDlgFactory = std::move(factory); }
