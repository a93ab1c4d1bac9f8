#include "engine/rules/QuarnRulExpEvnt.h"

#include "engine/rules/QuarnRulDataAry.h"
#include "engine/rules/QuarnRulDataExv.h"
#include "engine/rules/QuarnRulDataStr.h"
#include "engine/rules/QuarnRulDataVAry.h"
#include "engine/rules/QuarnRulDataVal.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/CRuntime.h"

#include <charconv>
#include <vector>

namespace {

// "%d" of the value held to 32 bits, appended; expression texts are
// rendered for every note-on a set fires on, so without a formatted print.
void AppendInt(std::string& out, double v)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, SaturateToInt32(v));
    out.append(buf, r.ptr);
}

// "%.9f" of a probability, appended: to_chars rounds as printf does,
// without the formatted print's parsing of its format.
void AppendFixed9(std::string& out, double v)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 9);
    if (r.ec == std::errc())
        out.append(buf, r.ptr);
    else
        out += FormatC("%.9f", v);
}

void AppendArguments(const CQuarnRulElmList& list, std::string& text);

// Appends one element's text; false when it renders nothing, having
// appended nothing.
bool Render(const CQuarnRulElm& e, int& listCount, std::string& out)
{
    const double m = e.GetSignFactor();
    const BYTE type = e.GetDataType();
    if (CQuarnRulData* d = e.GetRulData()) {
        switch (d->Kind()) {
        case RulDataKind::Val:
            if (type != kElmWhole)
                return false;
            AppendInt(out, static_cast<CQuarnRulDataVal*>(d)->GetData() * m);
            return true;
        case RulDataKind::Exv:
            if (type != kElmWhole)
                return false;
            AppendInt(out, static_cast<CQuarnRulDataExv*>(d)->GetData() * m);
            return true;
        case RulDataKind::Str:
            if (type != kElmWhole)
                return false;
            out += static_cast<CQuarnRulDataStr*>(d)->GetData();
            return true;
        case RulDataKind::Ary:
            if (type != kElmWhole)
                return false;
            out += static_cast<CQuarnRulDataAry*>(d)->GetData();
            listCount = static_cast<CQuarnRulDataAry*>(d)->GetCount();
            return true;
        case RulDataKind::VAry: {
            auto* va = static_cast<CQuarnRulDataVAry*>(d);
            if (type == kElmVAryWrite)
                va->SetData(listCount);
            out += va->GetData();
            return true;
        }
        case RulDataKind::Evnt: {
            auto* ed = static_cast<CQuarnRulDataEvnt*>(d);
            if (type >= kElmEvnt && type <= kElmAllPre) {
                const UINT no = ed->GetNavEvntNo(type, 1);
                if (no == kNoEvntNo)
                    return false;
                out += ":w";
                AppendInt(out, static_cast<int>(no));
                return true;
            }
            double v = 0.0;
            if (!ed->GetMember(type, e.GetData(), v))
                return false;
            if (type == kElmProb)
                AppendFixed9(out, v * m);
            else
                AppendInt(out, v * m);
            return true;
        }
        default:
            return false;
        }
    }
    if (const CQuarnRulElmList* sub = e.GetRulElmList()) {
        listCount = static_cast<int>(sub->size());
        AppendInt(out, listCount);
        out += '{';
        AppendArguments(*sub, out);
        out += '}';
        return true;
    }
    if (type != kElmWhole)
        return false;
    if (!e.GetStrData().empty())
        out += e.GetStrData();
    else
        AppendInt(out, e.GetData() * m);
    return true;
}

// Appends the rendered arguments, separated by ", ".
void AppendArguments(const CQuarnRulElmList& list, std::string& text)
{
    int listCount = 0;
    bool first = true;
    for (const auto& e : list) {
        if (!e)
            continue;
        const std::size_t mark = text.size();
        if (!first)
            text += ", ";
        if (!Render(*e, listCount, text)) {
            text.resize(mark);
            continue;
        }
        first = false;
    }
}

} // namespace

void CQuarnRulExpEvnt::CopyFrom(const CQuarnRulExpEvnt& other)
{
    if (this == &other)
        return;
    m_strName = other.m_strName;
    m_args.clear();
    ::CopyRulElmList(other.m_args, m_args);
    m_pCreate = other.m_pCreate;
    m_iSearched = other.m_iSearched;
    m_iMstr = other.m_iMstr;
}

CExString CQuarnRulExpEvnt::GetArgument(const CQuarnRulElmList* list)
{
    std::string text;
    if (list)
        AppendArguments(*list, text);
    return CExString(std::move(text));
}

// Built in one string: the texts are made for every note-on a set fires on.
CExString CQuarnRulExpEvnt::GetExpEvnt() const
{
    if (m_strName.empty())
        return CExString();
    std::string text;
    // Room for an event or a number and its separator per argument, and a
    // master mark after: one request of memory for most texts.
    text.reserve(m_strName.size() + 12 * m_args.size() + 8);
    text += m_strName;
    text += '(';
    AppendArguments(m_args, text);
    text += ')';
    return CExString(std::move(text));
}

double CQuarnRulExpEvnt::GetCreateFlag() const { return m_pCreate ? m_pCreate->GetData() : 1.0; }

int CQuarnRulExpEvnt::SetSearchFlag(int value) const
{
    if (!m_pRulSet)
        return 1;
    CQuarnWrkEvnt* cur = m_pRulSet->GetWrkEvnt();
    if (!cur)
        return 1;
    return SetSearchFlag(cur, &m_args, value);
}

int CQuarnRulExpEvnt::SetSearchFlag(CQuarnWrkEvnt* cur, const CQuarnRulElmList* list, int value) const
{
    if (!list || list->empty() || !m_pRulSet)
        return 0;
    const UINT setNo = static_cast<UINT>(m_pRulSet->GetSetNo());
    std::vector<CQuarnWrkEvnt*> events;
    for (const auto& e : *list) {
        if (!e)
            continue;
        CQuarnRulData* d = e->GetRulData();
        const BYTE type = e->GetDataType();
        if (d && d->Kind() == RulDataKind::Evnt && type >= kElmEvnt && type <= kElmAllPre) {
            CQuarnWrkEvnt* ev = static_cast<CQuarnRulDataEvnt*>(d)->Navigate(type, 1);
            if (ev && ev != cur)
                ev->SetSearch(setNo, value);
        } else if (d && d->Kind() == RulDataKind::Ary) {
            static_cast<CQuarnRulDataAry*>(d)->GetEvntList(events);
            for (CQuarnWrkEvnt* ev : events)
                if (ev != cur)
                    ev->SetSearch(setNo, value);
        } else if (!d && e->GetRulElmList()) {
            if (const int r = SetSearchFlag(cur, e->GetRulElmList(), value))
                return r;
        }
    }
    return 0;
}
