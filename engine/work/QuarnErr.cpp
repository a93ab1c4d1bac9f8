#include "engine/work/QuarnErr.h"

#include "platform/PtrList.h"

#include <cstdio>

namespace {

struct ErrState {
    std::unique_ptr<OwnedPtrList<CQuarnErrMsg>> list;
    std::unique_ptr<CQuarnErrDlg> dlg;
    int disp = 1;
    CQuarnErr::DlgFactory factory;
};

ErrState& State()
{
    static ErrState state;
    return state;
}

std::unique_ptr<CQuarnErrDlg> MakeDefaultDlg()
{
    return std::make_unique<CQuarnErrDlgText>([](const std::string& text) { std::fputs(text.c_str(), stderr); });
}

const CQuarnErrMsg* LastMsg()
{
    const auto& list = State().list;
    return list ? list->GetTail() : nullptr;
}

} // namespace

void CQuarnErr::Clear()
{
    Delete();
    ErrState& s = State();
    s.disp = 1;
    s.dlg = s.factory ? s.factory() : MakeDefaultDlg();
    s.list = std::make_unique<OwnedPtrList<CQuarnErrMsg>>(10);
}

void CQuarnErr::Delete()
{
    DeleteErrDlg();
    DeleteMsgList();
}

void CQuarnErr::DeleteErrDlg() { State().dlg.reset(); }

void CQuarnErr::ClearMsgList()
{
    if (State().list)
        State().list->RemoveAll();
}

void CQuarnErr::DeleteMsgList()
{
    ClearMsgList();
    State().list.reset();
}

void CQuarnErr::Set(const CExString& content, const CExString& cls, const CExString& func, const CExString& detail)
{
    Set(CQuarnErrMsg::kError, content, cls, func, detail);
}

void CQuarnErr::Set(BYTE kind, const CExString& content, const CExString& cls, const CExString& func,
                    const CExString& detail)
{
    auto& list = State().list;
    if (!list)
        return;
    auto msg = std::make_unique<CQuarnErrMsg>();
    msg->Set(kind, content, cls, func, detail);
    list->AddTail(std::move(msg));
}

void CQuarnErr::SetWarning(const CExString& content, const CExString& cls, const CExString& func,
                           const CExString& detail)
{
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
    const auto& list = State().list;
    if (!list)
        return 0;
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
    const auto& list = State().list;
    if (!list)
        return 1;
    if (!out)
        return 0;
    out->clear();
    for (const CQuarnErrMsg* msg : *list) {
        if (msg->GetKind() == CQuarnErrMsg::kStatus || msg->GetKind() == CQuarnErrMsg::kEvntLine) {
            CExString content;
            msg->Get(&content, nullptr, nullptr, nullptr);
            out->push_back(content);
        }
    }
    return 0;
}

int CQuarnErr::GetMsgCount() { return State().list ? State().list->GetCount() : 0; }

void CQuarnErr::DoModalErrDlg(const CExString& text, UINT type)
{
    ErrState& s = State();
    if (!s.dlg)
        return;
    s.dlg->Set(type, text, s.disp);
    s.dlg->DoModal();
    s.disp = s.dlg->GetDisp();
}

int CQuarnErr::IsDispErrDlg() { return State().disp; }

void CQuarnErr::DispErrDlg(int flag) { State().disp = flag; }

CQuarnErrDlg* CQuarnErr::GetErrDlg() { return State().dlg.get(); }

void CQuarnErr::SetDlgFactory(DlgFactory factory) { State().factory = std::move(factory); }
