#pragma once
// What the Brass group writes for one set, keyed as the golden texts name a
// variant, compared the way the rule loader reads it: blanks outside double
// quotes carry no meaning.

#include "rulegen/groups/strings/StringsFixture.h"

#include <cctype>
#include <string>
#include <vector>

namespace brass_test {

using strings_test::Written;

// A semitone of bend at the default range of two semitones.
inline int Semis(double s) { return static_cast<int>(s * 4096); }

inline Written WriteBrass(CRuleSmithDataBrass& g, int no)
{
    Written w;
    w.result = g.GenerateSet(no);
    w.no = g.GetSetNo();
    w.name = *g.GetSetName();
    w.text = *g.GetRuleText();
    w.lines = strings_test::Statements(w.text);
    return w;
}

// A statement as the loader reads it: every blank outside double quotes
// removed.
inline std::string Squeezed(const std::string& line)
{
    std::string out;
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"')
            quoted = !quoted;
        if (!quoted && (ch == ' ' || ch == '\t'))
            continue;
        out += ch;
    }
    return out;
}
inline std::vector<std::string> Squeezed(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        out.push_back(Squeezed(l));
    return out;
}

// A variant of a set: its number, then any of "c<k>" (instrument category,
// 3 unless given), "m<k>" (m_cLumoBrass, 1 unless given) and "n" (a group
// of its own: no owner set, no Common group).
struct Variant {
    int no = 0;
    int category = 3;
    int mode = 1;
    bool alone = false;
};
inline Variant ParseVariant(const std::string& key)
{
    Variant v;
    size_t i = 0;
    const auto number = [&] {
        int n = 0;
        bool negative = i < key.size() && key[i] == '-';
        if (negative)
            ++i;
        while (i < key.size() && std::isdigit(static_cast<unsigned char>(key[i])))
            n = n * 10 + (key[i++] - '0');
        return negative ? -n : n;
    };
    v.no = number();
    while (i < key.size()) {
        const char what = key[i++];
        if (what == 'c')
            v.category = number();
        else if (what == 'm')
            v.mode = number();
        else if (what == 'n')
            v.alone = true;
    }
    return v;
}

inline Written WriteVariant(const Variant& v)
{
    if (v.alone) {
        CRuleSmithDataBrass g;
        g.m_cLumoBrass = static_cast<signed char>(v.mode);
        return WriteBrass(g, v.no);
    }
    CRuleSmithParamSet set;
    set.m_iCategory = v.category;
    set.Brass().m_cLumoBrass = static_cast<signed char>(v.mode);
    return WriteBrass(set.Brass(), v.no);
}

// A controller change and a pitch bend (-8192..8191, 4096 a semitone at
// the default bend range) added to the part after loading; no is the event
// number, after those of the notes.
inline void Cc(analysis_test::AnalysisEngine& eng, DWORD no, LONGLONG time, BYTE cc, BYTE level)
{
    ASSERT_NE(eng.AddEvnt(1, 0, no, time, 0xB0, cc, level), nullptr);
}
inline void Pb(analysis_test::AnalysisEngine& eng, DWORD no, LONGLONG time, int value)
{
    const int raw = value + 8192;
    ASSERT_NE(eng.AddEvnt(1, 0, no, time, 0xE0, static_cast<BYTE>(raw & 0x7F), static_cast<BYTE>(raw >> 7)), nullptr);
}

// A set that stands in for another group's set: probability value on the
// notes that start at the given times, 0 elsewhere.
inline std::string ProbAt(int setNo, std::initializer_list<std::pair<int, double>> atTimes)
{
    std::string text = "\n#set:" + std::to_string(setNo) + "\n#name:standIn\n#dir:0\n";
    std::string sum = "#val1:0";
    int f = 1;
    for (const auto& [time, value] : atTimes) {
        const std::string flag = "_val" + std::to_string(10 + f);
        text += "#func" + std::to_string(f) + ":CQuarnSrchValCmp( _thisEvnt.Time, " + std::to_string(time) +
                ", 0, &" + flag + ")\n";
        sum += " + (" + flag + " * " + std::to_string(value) + ")";
        ++f;
    }
    return text + sum + "\n#prob:_val1\n";
}

} // namespace brass_test
