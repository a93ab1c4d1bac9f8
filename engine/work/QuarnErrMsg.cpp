/*
 * Stores one engine message as a kind and four texts and hands it back either field by field or as
 * one labelled text for the dialog. Null destinations are skipped, so a caller can ask for just
 * the parts it needs.
 */
#include "engine/work/QuarnErrMsg.h"

namespace {

void Put(CExString* out, const CExString& value)
{
    if (out)
        *out = value;
}

} // namespace

void CQuarnErrMsg::Set(const CExString& content, const CExString& cls, const CExString& func, const CExString& detail)
{
    Set(kError, content, cls, func, detail);
}

void CQuarnErrMsg::Set(BYTE kind, const CExString& content, const CExString& cls, const CExString& func,
                       const CExString& detail)
{
    m_strContent = content;
    m_strClass = cls;
    m_strFunction = func;
    m_strDetail = detail;
    m_byKind = kind;
}

void CQuarnErrMsg::Get(CExString* content, CExString* cls, CExString* func, CExString* detail) const
{
    Put(content, m_strContent);
    Put(cls, m_strClass);
    Put(func, m_strFunction);
    Put(detail, m_strDetail);
}

void CQuarnErrMsg::Get(BYTE* kind, CExString* content, CExString* cls, CExString* func, CExString* detail) const
{
    if (kind)
        *kind = m_byKind;
    Get(content, cls, func, detail);
}

// The text starts and ends with CR, and an empty field still gets its labelled line.
void CQuarnErrMsg::Get(CExString* text) const
{
    if (!text)
        return;
    *text = CExString("\r内容 : " + m_strContent + "\rｸﾗｽ名 : " + m_strClass + "\rﾒﾝﾊﾞ関数名 : " + m_strFunction +
                      "\r詳細情報 : " + m_strDetail + "\r");
}

// Leaves the same state as a newly constructed message.
void CQuarnErrMsg::Clear()
{
    m_byKind = kNone;
    m_strContent.clear();
    m_strClass.clear();
    m_strFunction.clear();
    m_strDetail.clear();
}
