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

void AppendArguments(const CQuarnRulElmList& list, std::string* text, bool& quiet);

// A text the expression-text reader takes whole as one argument: a label
// ends at any of ",(){}", and the spaces are taken out of the whole line
// first (a label left empty is no label). One pass: the labels of debug
// records are looked at for every note-on their sets fire on.
bool QuietText(std::string_view text)
{
    bool kept = false;
    for (const char c : text) {
        switch (c) {
        case ',':
        case '(':
        case ')':
        case '{':
        case '}':
            return false;
        case ' ':
        case '\t':
            break;
        default:
            kept = true;
        }
    }
    return kept;
}

// A list read back as events: each of its elements names one.
bool QuietList(const CQuarnRulElmList& list)
{
    if (list.empty())
        return false;
    for (const auto& e : list)
        if (!e || !CQuarnRulDataEvnt::RelationOf(*e))
            return false;
    return true;
}

// What of a text never changes reads back quietly: no variable array (whose
// numbers may be of events not made yet, and whose rendering writes the
// count of the list before it), and every text constant a label the reader
// takes whole.
bool QuietShape(const CQuarnRulElmList& list)
{
    for (const auto& e : list) {
        if (!e)
            continue;
        if (const CQuarnRulData* d = e->GetRulData()) {
            if (d->Kind() == RulDataKind::VAry)
                return false;
        } else if (const CQuarnRulElmList* sub = e->GetRulElmList()) {
            if (!QuietShape(*sub))
                return false;
        } else if (!e->GetStrData().empty() && !QuietText(e->GetStrData())) {
            return false;
        }
    }
    return true;
}

// Appends one element's text to out; without out, only looks for what the
// text would show, as the text does (an event looked for and missing marks
// the note), but works out no formula. False when it renders nothing, having
// appended nothing. Clears quiet when the text may not read back without a
// notice (see ReadsQuietly).
bool Render(const CQuarnRulElm& e, int& listCount, std::string* out, bool& quiet)
{
    const double m = e.GetSignFactor();
    const BYTE type = e.GetDataType();
    if (CQuarnRulData* d = e.GetRulData()) {
        switch (d->Kind()) {
        case RulDataKind::Val:
            // Any number reads back: a formula is only evaluated for its text.
            if (type != kElmWhole)
                return false;
            if (out)
                AppendInt(*out, static_cast<CQuarnRulDataVal*>(d)->GetData() * m);
            return true;
        case RulDataKind::Exv:
            if (type != kElmWhole)
                return false;
            if (out)
                AppendInt(*out, static_cast<CQuarnRulDataExv*>(d)->GetData() * m);
            return true;
        case RulDataKind::Str: {
            if (type != kElmWhole)
                return false;
            const CExString& text = static_cast<CQuarnRulDataStr*>(d)->GetData();
            quiet = quiet && QuietText(text);
            if (out)
                *out += text;
            return true;
        }
        case RulDataKind::Ary: {
            // Its events are the work's own, listed with their count.
            if (type != kElmWhole)
                return false;
            auto* ary = static_cast<CQuarnRulDataAry*>(d);
            if (out)
                *out += ary->GetData();
            listCount = ary->GetCount();
            return true;
        }
        case RulDataKind::VAry: {
            // Never read quietly (see QuietShape).
            auto* va = static_cast<CQuarnRulDataVAry*>(d);
            if (type == kElmVAryWrite)
                va->SetData(listCount);
            if (out)
                *out += va->GetData();
            return true;
        }
        case RulDataKind::Evnt: {
            auto* ed = static_cast<CQuarnRulDataEvnt*>(d);
            if (type >= kElmEvnt && type <= kElmAllPre) {
                const UINT no = ed->GetNavEvntNo(type, 1);
                if (no == kNoEvntNo)
                    return false;
                if (out) {
                    *out += ":w";
                    AppendInt(*out, static_cast<int>(no));
                }
                return true;
            }
            double v = 0.0;
            if (!ed->GetMember(type, e.GetData(), v))
                return false;
            if (type == kElmProb) {
                // A fraction, where most readers take a whole number.
                quiet = false;
                if (out)
                    AppendFixed9(*out, v * m);
            } else if (out) {
                AppendInt(*out, v * m);
            }
            return true;
        }
        default:
            return false;
        }
    }
    if (const CQuarnRulElmList* sub = e.GetRulElmList()) {
        listCount = static_cast<int>(sub->size());
        quiet = quiet && QuietList(*sub);
        if (out) {
            AppendInt(*out, listCount);
            *out += '{';
        }
        AppendArguments(*sub, out, quiet);
        if (out)
            *out += '}';
        return true;
    }
    if (type != kElmWhole)
        return false;
    // A text constant is looked at once, with the shape of the text.
    if (!e.GetStrData().empty()) {
        if (out)
            *out += e.GetStrData();
    } else if (out) {
        AppendInt(*out, e.GetData() * m);
    }
    return true;
}

// Appends the rendered arguments, separated by ", " (without text, only
// reads them). An argument left out leaves the reader one short.
void AppendArguments(const CQuarnRulElmList& list, std::string* text, bool& quiet)
{
    int listCount = 0;
    bool first = true;
    for (const auto& e : list) {
        if (!e) {
            quiet = false;
            continue;
        }
        const std::size_t mark = text ? text->size() : 0;
        if (text && !first)
            *text += ", ";
        if (!Render(*e, listCount, text, quiet)) {
            quiet = false;
            if (text)
                text->resize(mark);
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
    m_bDebug = other.m_bDebug;
    CQuarnRulEpoch::Edited();
}

CExString CQuarnRulExpEvnt::GetArgument(const CQuarnRulElmList* list)
{
    std::string text;
    bool quiet = true;
    if (list)
        AppendArguments(*list, &text, quiet);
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
    bool quiet = true;
    AppendArguments(m_args, &text, quiet);
    text += ')';
    return CExString(std::move(text));
}

bool CQuarnRulExpEvnt::ReadsQuietly() const
{
    if (m_shapeAt != CQuarnRulEpoch::Edits()) {
        m_bQuietShape = QuietShape(m_args);
        m_shapeAt = CQuarnRulEpoch::Edits();
    }
    if (m_strName.empty() || !m_bQuietShape)
        return false;
    bool quiet = true;
    AppendArguments(m_args, nullptr, quiet);
    return quiet;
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
        if (CQuarnRulDataEvnt* ed = CQuarnRulDataEvnt::RelationOf(*e)) {
            CQuarnWrkEvnt* ev = ed->Navigate(e->GetDataType(), 1);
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
