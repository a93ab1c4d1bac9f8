#include "engine/rules/QuarnRulExpEvnt.h"

#include "engine/rules/QuarnRulDataAry.h"
#include "engine/rules/QuarnRulDataExv.h"
#include "engine/rules/QuarnRulDataStr.h"
#include "engine/rules/QuarnRulDataVAry.h"
#include "engine/rules/QuarnRulDataVal.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Writes a text through a cursor into a string's own memory, grown as it
// fills: expression texts are made for every note-on a set fires on, and
// each append to a string checked its room and ended the text anew, a call
// of its own for every piece. The string holds the text once Finish is
// called (before that, only its memory is used).
class TextSink {
public:
    TextSink(std::string& s, std::size_t room) : m_s(s)
    {
        m_s.resize(std::max(room, m_s.capacity()));
        m_begin = m_at = m_s.data();
        m_end = m_begin + m_s.size();
    }
    std::size_t size() const { return static_cast<std::size_t>(m_at - m_begin); }
    // Back to an earlier size.
    void resize(std::size_t mark) { m_at = m_begin + mark; }
    void Put(const char* from, std::size_t n)
    {
        if (static_cast<std::size_t>(m_end - m_at) < n)
            Grow(n);
        std::memcpy(m_at, from, n);
        m_at += n;
    }
    void Put(std::string_view text) { Put(text.data(), text.size()); }
    void Put(char c) { Put(&c, 1); }
    // Room for n bytes at the cursor; Advance moves the cursor past what
    // was written there.
    char* Room(std::size_t n)
    {
        if (static_cast<std::size_t>(m_end - m_at) < n)
            Grow(n);
        return m_at;
    }
    void Advance(char* to) { m_at = to; }
    void Finish() { m_s.resize(size()); }

private:
    [[gnu::noinline]] void Grow(std::size_t n)
    {
        const std::size_t used = size();
        m_s.resize(std::max(2 * m_s.size(), used + n));
        m_begin = m_s.data();
        m_at = m_begin + used;
        m_end = m_begin + m_s.size();
    }

    std::string& m_s;
    char* m_begin;
    char* m_at;
    char* m_end;
};

// "%d" of the value held to 32 bits, appended.
void AppendInt(TextSink& out, double v)
{
    // "-2147483648" at most.
    char* at = out.Room(11);
    out.Advance(std::to_chars(at, at + 11, SaturateToInt32(v)).ptr);
}

void AppendInt(std::string& out, double v)
{
    char buf[16];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, SaturateToInt32(v)).ptr);
}

// "%.9f" of a probability, appended: to_chars rounds as printf does,
// without the formatted print's parsing of its format.
void AppendFixed9(TextSink& out, double v)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 9);
    if (r.ec == std::errc())
        out.Put(buf, static_cast<std::size_t>(r.ptr - buf));
    else
        out.Put(FormatC("%.9f", v));
}

void AppendArguments(const CQuarnRulElmList& list, TextSink* text, bool& quiet);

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
bool Render(const CQuarnRulElm& e, int& listCount, TextSink* out, bool& quiet)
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
                out->Put(text);
            return true;
        }
        case RulDataKind::Ary: {
            // Its events are the work's own, listed with their count.
            if (type != kElmWhole)
                return false;
            auto* ary = static_cast<CQuarnRulDataAry*>(d);
            if (out)
                out->Put(ary->GetData());
            listCount = ary->GetCount();
            return true;
        }
        case RulDataKind::VAry: {
            // Never read quietly (see QuietShape).
            auto* va = static_cast<CQuarnRulDataVAry*>(d);
            if (type == kElmVAryWrite)
                va->SetData(listCount);
            if (out)
                out->Put(va->GetData());
            return true;
        }
        case RulDataKind::Evnt: {
            auto* ed = static_cast<CQuarnRulDataEvnt*>(d);
            if (type >= kElmEvnt && type <= kElmAllPre) {
                const UINT no = ed->GetNavEvntNo(type, 1);
                if (no == kNoEvntNo)
                    return false;
                if (out) {
                    out->Put(":w", 2);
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
            out->Put('{');
        }
        AppendArguments(*sub, out, quiet);
        if (out)
            out->Put('}');
        return true;
    }
    if (type != kElmWhole)
        return false;
    // A text constant is looked at once, with the shape of the text.
    if (!e.GetStrData().empty()) {
        if (out)
            out->Put(e.GetStrData());
    } else if (out) {
        AppendInt(*out, e.GetData() * m);
    }
    return true;
}

// Appends the rendered arguments, separated by ", " (without text, only
// reads them). An argument left out leaves the reader one short.
void AppendArguments(const CQuarnRulElmList& list, TextSink* text, bool& quiet)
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
            text->Put(", ", 2);
        if (!Render(*e, listCount, text, quiet)) {
            quiet = false;
            if (text)
                text->resize(mark);
            continue;
        }
        first = false;
    }
}

// What an argument's text depends on, as Render renders it.
enum class Shape {
    Fails,    // renders nothing, whatever is read
    Constant, // a number or label of the rule's own
    Reads,    // a datum read as the text is made, always shown
    MayFail,  // an event or its member, which may not be there
    List,     // a list of events: its count, braces and items
    Variable, // a variable array: rendered as the text is made, whole
};

Shape ShapeOf(const CQuarnRulElm& e)
{
    const bool whole = e.GetDataType() == kElmWhole;
    if (const CQuarnRulData* d = e.GetRulData()) {
        switch (d->Kind()) {
        case RulDataKind::Val:
        case RulDataKind::Exv:
        case RulDataKind::Str:
        case RulDataKind::Ary: return whole ? Shape::Reads : Shape::Fails;
        case RulDataKind::VAry: return Shape::Variable;
        case RulDataKind::Evnt: return Shape::MayFail;
        default: return Shape::Fails;
        }
    }
    if (e.GetRulElmList())
        return Shape::List;
    return whole ? Shape::Constant : Shape::Fails;
}

enum : std::uint8_t { kSepNone, kSepComma, kSepAsk };

// Deep enough for any list a rule text writes (lists hold no lists).
constexpr int kPlanDepth = 8;

} // namespace

void CQuarnRulExpEvnt::Plan() const
{
    m_bQuietShape = QuietShape(m_args);
    m_plan.clear();
    m_planText.clear();
    m_quietReads.clear();
    m_bQuietRest = true;

    // What has been shown of the list being planned: nothing, something, or
    // what the arguments read as the text is made decide.
    enum class Shown { None, Some, Unknown };
    struct Builder {
        const CQuarnRulExpEvnt& call;
        std::size_t pending = 0; // where the text not yet in a step begins
        bool ok = true;

        void Flush()
        {
            if (call.m_planText.size() > pending)
                call.m_plan.push_back({nullptr, static_cast<std::uint32_t>(pending),
                                       static_cast<std::uint32_t>(call.m_planText.size() - pending), 0, kSepNone,
                                       false});
            pending = call.m_planText.size();
        }
        // A piece always shown: joined to the text before it where what was
        // shown of its list is known.
        void Piece(std::string_view piece, int level, Shown& shown)
        {
            if (shown == Shown::Unknown) {
                Flush();
                call.m_planText += piece;
                Flush();
                call.m_plan.back().level = static_cast<std::uint8_t>(level);
                call.m_plan.back().sep = kSepAsk;
            } else {
                if (shown == Shown::Some)
                    call.m_planText += ", ";
                call.m_planText += piece;
            }
            shown = Shown::Some;
        }
        void Read(const CQuarnRulElm& e, int level, Shown& shown, bool mayFail)
        {
            // A separator before an argument always shown joins the text.
            std::uint8_t sep = kSepNone;
            if (shown == Shown::Unknown)
                sep = kSepAsk;
            else if (shown == Shown::Some && mayFail)
                sep = kSepComma;
            else if (shown == Shown::Some)
                call.m_planText += ", ";
            Flush();
            const bool opens = mayFail && shown == Shown::None;
            call.m_plan.push_back({&e, 0, 0, static_cast<std::uint8_t>(level), sep, opens});
            if (!mayFail || opens)
                shown = mayFail ? Shown::Unknown : Shown::Some;
        }
        void List(const CQuarnRulElmList& list, int level)
        {
            if (level >= kPlanDepth) {
                ok = false;
                return;
            }
            Shown shown = Shown::None;
            for (const auto& p : list) {
                if (!p) {
                    call.m_bQuietRest = false;
                    continue;
                }
                const CQuarnRulElm& e = *p;
                switch (ShapeOf(e)) {
                case Shape::Fails: call.m_bQuietRest = false; break;
                case Shape::Constant: {
                    std::string piece;
                    if (!e.GetStrData().empty())
                        piece = e.GetStrData();
                    else
                        AppendInt(piece, e.GetData() * e.GetSignFactor());
                    Piece(piece, level, shown);
                    break;
                }
                case Shape::Reads:
                    if (e.GetRulData()->Kind() == RulDataKind::Str)
                        call.m_quietReads.push_back(&e);
                    Read(e, level, shown, false);
                    break;
                case Shape::MayFail:
                    call.m_quietReads.push_back(&e);
                    Read(e, level, shown, true);
                    break;
                case Shape::List: {
                    const CQuarnRulElmList& sub = *e.GetRulElmList();
                    if (!QuietList(sub))
                        call.m_bQuietRest = false;
                    std::string head;
                    AppendInt(head, static_cast<int>(sub.size()));
                    head += '{';
                    Piece(head, level, shown);
                    List(sub, level + 1);
                    call.m_planText += '}';
                    break;
                }
                case Shape::Variable: ok = false; break;
                }
            }
        }
    };
    Builder b{*this};
    m_planText = m_strName;
    m_planText += '(';
    b.List(m_args, 0);
    m_planText += ')';
    b.Flush();
    m_bPlanned = b.ok;
    if (!m_bPlanned) {
        m_plan.clear();
        m_planText.clear();
        m_quietReads.clear();
    }
    m_shapeAt = CQuarnRulEpoch::Edits();
}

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
    CExString text;
    TextSink out(text, 0);
    bool quiet = true;
    if (list)
        AppendArguments(*list, &out, quiet);
    out.Finish();
    return text;
}

CExString CQuarnRulExpEvnt::GetExpEvnt() const
{
    CExString text;
    GetExpEvnt(text);
    return text;
}

// Built in the given string's memory: the texts are made for every note-on
// a set fires on.
void CQuarnRulExpEvnt::GetExpEvnt(std::string& text) const
{
    if (m_strName.empty()) {
        text.clear();
        return;
    }
    if (m_shapeAt != CQuarnRulEpoch::Edits())
        Plan();
    if (!m_bPlanned || !CQuarnRulDerived::On()) {
        // Room for an event or a number and its separator per argument, and
        // a master mark after: one request of memory for most texts.
        TextSink out(text, m_strName.size() + 12 * m_args.size() + 8);
        out.Put(m_strName);
        out.Put('(');
        bool quiet = true;
        AppendArguments(m_args, &out, quiet);
        out.Put(')');
        out.Finish();
        return;
    }
    TextSink out(text, m_planText.size() + 12 * m_plan.size() + 8);
    // Whether each list being rendered has shown nothing yet, where that
    // depends on what was read.
    bool none[kPlanDepth] = {};
    for (const Step& step : m_plan) {
        if (!step.elm) {
            if (step.sep == kSepAsk && !none[step.level])
                out.Put(", ", 2);
            out.Put(m_planText.data() + step.from, step.size);
            continue;
        }
        const std::size_t mark = out.size();
        if (step.sep == kSepComma || (step.sep == kSepAsk && !none[step.level]))
            out.Put(", ", 2);
        int listCount = 0;
        bool quiet = false;
        if (Render(*step.elm, listCount, &out, quiet)) {
            none[step.level] = false;
        } else {
            out.resize(mark);
            if (step.opens)
                none[step.level] = true;
        }
    }
    out.Finish();
}

bool CQuarnRulExpEvnt::ReadsQuietly() const
{
    if (m_shapeAt != CQuarnRulEpoch::Edits())
        Plan();
    if (m_strName.empty() || !m_bQuietShape)
        return false;
    bool quiet = true;
    if (!m_bPlanned || !CQuarnRulDerived::On()) {
        AppendArguments(m_args, nullptr, quiet);
        return quiet;
    }
    // Only what reads the note is looked at, in the order the text shows it.
    quiet = m_bQuietRest;
    int listCount = 0;
    for (const CQuarnRulElm* e : m_quietReads)
        if (!Render(*e, listCount, nullptr, quiet))
            quiet = false;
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
