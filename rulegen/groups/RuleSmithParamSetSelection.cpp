// Which rule sets and subroutines a rule text needs. A set is written when
// the user's switches turn it on and the category, the voice kind and the
// layers of the target voice call for it, or when a written set relies on
// what it leaves on the notes (group time, chord-first marks, fingering) or
// on a subroutine it calls. The steps below walk the groups' switches; the
// dependency rows say what each needed set brings along.

#include "rulegen/groups/RuleSmithParamSet.h"

#include "rulegen/groups/RuleSmithGroups.h"

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace {

using S = CRuleSmithParamSet;

// Subroutines share the number space of the dependency rows, after the sets.
constexpr short Sub(int n) { return static_cast<short>(S::kSetCount + n); }
constexpr int kNumbers = S::kSetCount + S::kSubCount;

// What a row's action or a whole row waits for.
enum class Cond : uint8_t {
    Always,
    Vk1,
    Vk2,
    Cat2,
    Cat4,
    Cat5,
    NotCat5,
    Cat2or5,
    Vk2Cat5,
    Vk2NotCat5,
    Vk2Cat5PopVocal,     // the Strings group's pop-vocal p/f switch
    Vk2Dead,
    Vk2Mute,
    Vk2Harmo,
    Vk2Hammer,
    Vk2MuteDead,
    Cat2or5StringsCC11,  // the Strings group's phrase-start expression
    Cat3BrassCC11,       // the Brass group's phrase-start expression
    BassPull,            // the Stroke group's Lumo bass options
    BassJumpDead,
    BassSlap,
    GlissInChord,        // the Strings group's spiccato and glissando companions
    SpicDetache,
    SpicTril,
};

enum class Op : uint8_t {
    Flag,          // mark only
    Need,          // mark and run the number's row
    NeedUnflagged, // need, unless already marked (breaks the cycles)
    Tunes,         // run the layer-set selection of the target voice
};

constexpr size_t kListMax = 12;

struct Action {
    Op op = Op::Flag;
    Cond cond = Cond::Always;
    std::array<short, kListMax> numbers{};
    int count = 0;
};

constexpr size_t kKeyMax = 16;
constexpr size_t kActionMax = 6;

// One row of the dependency table: the numbers it serves, a gate that when
// closed leaves even those unmarked, whether an already marked number skips
// the row, and what a needed number brings along.
struct Row {
    std::array<short, kKeyMax> keys{};
    int keyCount = 0;
    Cond gate = Cond::Always;
    bool guarded = false;
    std::array<Action, kActionMax> actions{};
    int actionCount = 0;
};

constexpr Action Make(Op op, std::initializer_list<short> numbers, Cond cond)
{
    if (numbers.size() > kListMax)
        throw std::logic_error("too many numbers in one action");
    Action a{op, cond, {}, static_cast<int>(numbers.size())};
    size_t i = 0;
    for (short n : numbers)
        a.numbers[i++] = n;
    return a;
}
constexpr Action Need(std::initializer_list<short> n, Cond c = Cond::Always) { return Make(Op::Need, n, c); }
constexpr Action Flag(std::initializer_list<short> n, Cond c = Cond::Always) { return Make(Op::Flag, n, c); }
constexpr Action NeedUnflagged(short n) { return Make(Op::NeedUnflagged, {n}, Cond::Always); }
constexpr Action Tunes() { return Make(Op::Tunes, {}, Cond::Always); }

constexpr Row R(std::initializer_list<short> keys, std::initializer_list<Action> actions, Cond gate = Cond::Always,
                bool guarded = false)
{
    if (keys.size() > kKeyMax || actions.size() > kActionMax)
        throw std::logic_error("row too long");
    Row r;
    for (short k : keys)
        r.keys[static_cast<size_t>(r.keyCount++)] = k;
    for (const Action& a : actions)
        r.actions[static_cast<size_t>(r.actionCount++)] = a;
    r.gate = gate;
    r.guarded = guarded;
    return r;
}
// A row whose number, once marked, is not run again: 94 and 95 need each
// other through 251 and 99.
constexpr Row Guarded(short key, std::initializer_list<Action> actions)
{
    return R({key}, actions, Cond::Always, true);
}
// A row that marks nothing at all while its gate is closed.
constexpr Row Gated(std::initializer_list<short> keys, Cond gate, std::initializer_list<Action> actions)
{
    return R(keys, actions, gate);
}

constexpr Row kRows[] = {
    R({2, 200}, {Need({22, 24, 36, 127, 274, 409})}),
    // The double slide calls subroutine 19 for the size of both chords.
    R({3}, {Need({19, 22, 34, 35, 127, 274, Sub(19)})}),
    R({4, 8, 80, 82, 86, 88, 100, 117, 118}, {Need({22, 24, 34, 35, 274, 409})}),
    R({5, 7, 11, 14, 15, 81, 83, 84, 85, 87}, {Need({22, 24, 34, 35, 38, 274, 409})}),
    R({9}, {Need({400})}),
    R({12}, {Need({22, 24, 34, 35, 50, 66, 68, 274, 409, Sub(10)})}),
    R({16, 89}, {Need({22, 24, 34, 35, 36, 274, 409})}),
    R({17}, {Need({22, 24, 34, 35, 50, 274, 409, Sub(10)})}),
    R({18}, {Need({Sub(28)})}),
    R({19, 34, 35, 38, 72, 189, 241, 274, 403, 407}, {Need({22, 127})}),
    R({24, 98, 196, 197, 207, 217, 250, 273, 297, 298, 478, 479, Sub(25), Sub(26), Sub(27)}, {Need({127})}),
    R({25}, {Need({9}), Need({300}, Cond::Vk2Cat5PopVocal)}),
    R({33}, {Need({24, 34, 35, 50, 66, 68, 274, 409, Sub(10)})}),
    R({36}, {Need({19})}),
    R({39}, {Need({Sub(27)})}),
    R({52}, {Need({Sub(26)})}),
    R({53}, {Need({34, 35, 50, 127, 274, Sub(19)})}),
    R({54}, {Need({Sub(25)})}),
    R({55, 69}, {Need({22, 67, 72, 127})}),
    R({64, 65, 66, 67, 73, 74, 75, 76, 77, 79}, {Need({22, 72, 127})}),
    R({68}, {Need({22, 64, 65, 66, 67, 127})}),
    R({70}, {Need({22, 69, 127})}),
    R({71}, {Need({69, 70, 127})}),
    R({78}, {Need({74, 75, 76, 77, 127})}),
    R({90, 91, 115, 116}, {Need({22, 24, 35, 274, 409, Sub(10)})}),
    R({92}, {Need({22, 24, 34, 35, 274, 409, Sub(10)})}),
    Gated({93}, Cond::Vk2, {Flag({266}), Need({127, 162})}),
    Guarded(94, {Need({Sub(10), 22, 99, 251, 127})}),
    Guarded(95, {Need({Sub(17), 22, 99, 127, 94})}),
    R({96, 97}, {Need({22, 98, 127})}),
    R({99}, {Need({22, 96, 97, 127, 250})}),
    R({104}, {Need({36, 127, Sub(20)})}),
    R({105}, {Need({22, 34, 35, 36, 404})}),
    R({106}, {Need({22, 36, 127, Sub(19)})}),
    R({137}, {Need({22, 108, 127, Sub(10)})}),
    R({146}, {Need({19, 22, 127, 164, Sub(19), Sub(20)})}),
    R({163}, {Need({108, 127, 198, 299})}),
    R({164}, {Need({22, 127, 308, Sub(19), Sub(20)})}),
    R({177, 178}, {Need({299})}),
    R({179}, {Need({Sub(29)}, Cond::Cat5), Need({299})}),
    R({188}, {Need({22, 127, Sub(11)})}),
    R({193}, {Need({19, 127, 162})}),
    R({194}, {Need({19, 22, 127, Sub(10)})}),
    R({195}, {Need({127, Sub(10)})}),
    R({198},
      {Need({127, 193, 194, 195, 196, 197}), Need({137}, Cond::Cat2or5), Need({496}, Cond::Cat2or5StringsCC11),
       Need({496}, Cond::Cat3BrassCC11)}),
    R({199}, {Need({Sub(10), 22, 127, 198}), Need({163, 179}, Cond::Cat2)}),
    R({205}, {Need({19, 35, 127, Sub(8), Sub(10), Sub(19)})}),
    R({206}, {Need({22, 127, 162})}),
    R({208}, {Need({35, 127, 207, 256, 262, Sub(10)})}),
    R({209}, {Need({220})}),
    R({220}, {Need({127, 277, 278})}),
    R({221}, {Need({22, 127, 199})}),
    // The chord and rest gates of the gate-time set are only marked: they
    // bring nothing along.
    R({222}, {Flag({218, 219})}),
    R({223}, {Need({108, 127, Sub(24)})}),
    R({224}, {Need({68, 127})}),
    R({225}, {Need({22, 71, 72, 127})}),
    R({226}, {Need({22, 36, 69, 127, 255, Sub(10)})}),
    R({227, 302}, {Need({36, 127})}),
    R({228}, {Need({19, 22, 35, 72, 127})}),
    // The phrase thinning check (267) that 230 brings and the cutting-mute
    // execution (143) that 237 brings find the chord's notes with subroutine
    // 20: without it the text does not load.
    Gated({230}, Cond::Vk2, {Flag({267}), Need({Sub(19), Sub(20), 127})}),
    Gated({231}, Cond::Vk2, {Need({Sub(19), 19, 127})}),
    // The pre-rest strum and the tap read the upper-key gate (299) and stop
    // on a note it leaves at 0, as on every note of a text without it. Where
    // the upper-key sets are switched off (every guitar preset) the gate
    // alone, without set 296 marking a range, lets every note through.
    R({232},
      {Need({22, 55, 127, 108}, Cond::Vk2Cat5), Flag({143}, Cond::Vk2NotCat5),
       Need({Sub(20), 22, 55, 127}, Cond::Vk2NotCat5), Flag({299})}),
    Gated({233}, Cond::Vk2Dead, {Flag({143}), Need({Sub(19), Sub(20), 22, 127, 134})}),
    Gated({234}, Cond::Vk2Mute, {Flag({143}), Need({Sub(19), Sub(20), 22, 127, 134})}),
    Gated({235}, Cond::Vk2Harmo, {Flag({143}), Need({Sub(19), Sub(20), 22, 127, 134})}),
    Gated({236}, Cond::Vk2, {Flag({143, 266}), Need({Sub(19), Sub(20), 22, 127, 134})}),
    Gated({237}, Cond::Vk2Hammer, {Flag({143}), Need({Sub(19), Sub(20), 19})}),
    Gated({238}, Cond::Vk2MuteDead, {Need({Sub(19), Sub(20), 19})}),
    Gated({239}, Cond::Vk2, {Need({127, 255})}),
    Gated({240}, Cond::Vk2Mute, {Need({Sub(10), 95, 22, 127})}),
    R({242}, {Need({22, 95, 127, Sub(8), Sub(10), Sub(17)})}),
    R({243}, {Need({22, 95, 99, Sub(8), Sub(17)})}),
    R({244}, {Need({Sub(8), Sub(10), Sub(17), Sub(21), Sub(22), 95, 99, 22, 127}), Need({242}, Cond::BassPull)}),
    R({245}, {Need({244})}),
    R({246}, {Need({22, 66, 68, 76, 78, 95, Sub(18)})}),
    R({247},
      {Flag({12}), Need({Sub(8), Sub(10), Sub(17), Sub(22), Sub(23), 22, 95, 127}), Need({242}, Cond::BassPull),
       Need({244, 245})}),
    R({248},
      {Need({Sub(18), 22, 94, 95, 240, 241}), Need({242}, Cond::BassPull), Need({243}, Cond::BassJumpDead),
       Need({244, 245, 246}), Need({247}, Cond::BassSlap)}),
    R({251}, {Need({94, 127, Sub(10)})}),
    R({252}, {Need({35, 127})}),
    R({253}, {Need({22, 127, 279})}),
    R({255}, {Need({19, 22, 127}), Flag({299})}),
    R({256}, {Need({19, 127, Sub(19), Sub(20)})}),
    R({257}, {Need({19, 35, 127, 256, 262, Sub(19), Sub(20)})}),
    Gated({258, 259}, Cond::Vk2, {Need({Sub(19), Sub(20), 22, 127})}),
    R({261}, {Need({262})}),
    R({262}, {Need({22, 127, Sub(19), Sub(20)})}),
    R({263}, {Need({22, 24, 274, 409})}),
    R({265}, {Need({36, 261, 423, 424, 425, 426, 427, 428})}),
    R({271}, {Need({22, 127, 162, Sub(19)})}),
    R({275}, {Need({19, 22, 127, 273, 274})}),
    R({276}, {Need({22, 35, 36, 127, 252, 253, 273, 274, 275, Sub(10)})}),
    R({277}, {Need({127, 162, 275}), NeedUnflagged(276)}),
    R({278}, {Need({19, 127, 162, 273, 275}), NeedUnflagged(276)}),
    R({279}, {Need({19, 127, 278})}),
    R({281}, {Need({36, 127, 261, 423, 424, 425, 426, 427, 428, Sub(19), Sub(20)})}),
    Gated({282}, Cond::Vk1, {Flag({283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294})}),
    R({295}, {Need({Sub(24)})}),
    R({296}, {Need({127, 297, 298, 299})}),
    R({299}, {Need({127}), NeedUnflagged(296)}),
    R({301}, {Need({35, 127, 302, 499})}),
    R({303}, {Need({127, 302})}),
    R({306}, {Need({299, 302})}),
    R({404}, {Need({403, 407, 409})}),
    R({405}, {Need({162, 416})}),
    R({409}, {Need({22, 127, 140, 141, 162})}),
    R({412}, {Need({162})}),
    R({413}, {Need({127, 199, Sub(10)})}),
    R({418}, {Need({127, 413})}),
    R({419}, {Need({127, 299, 413, 418})}),
    R({429}, {Need({19, 127, 299})}),
    R({445}, {Tunes()}),
    R({446, 452, 458, 495, 499}, {Need({127, 299})}),
    R({447}, {Need({19, 22, 108, 127, 198, 299})}),
    R({448}, {Need({22, 95, 99, 127, 250, 251, Sub(10), Sub(17), Sub(21), Sub(22)})}),
    R({450}, {Need({22})}),
    R({454}, {Need({Sub(25), 453}), Need({54}, Cond::GlissInChord)}),
    R({455},
      {Need({Sub(26), 452, 453}), Need({177}, Cond::Cat2), Need({498}, Cond::SpicDetache),
       Need({497}, Cond::SpicTril), Need({52}, Cond::GlissInChord)}),
    R({456},
      {Need({Sub(27), 452, 453}), Need({178}, Cond::Cat2), Need({498}, Cond::SpicDetache),
       Need({497}, Cond::SpicTril), Need({39}, Cond::GlissInChord)}),
    R({457}, {Need({22, 299})}),
    R({459}, {Need({35, 127, 299})}),
    R({476, 477, 480}, {Need({127, 274})}),
    R({481}, {Need({127, 199, 492, 493, 494, 495})}),
    R({482, 483}, {Need({127, 198})}),
    R({484}, {Need({22, 127, 299}), Need({199, 217, 478, 479}, Cond::Cat4)}),
    R({485}, {Need({127, 299, 476, 477, 478, 479, 480})}),
    R({486}, {Need({127, 274, 299, 476, 478, 479, 480})}),
    R({487}, {Need({127, 198, 299, 477, 478, 480, Sub(24)})}),
    R({488},
      {Need({127, 274, 299, 476, 479, 480}), Need({35}, Cond::NotCat5), Need({199, 217}, Cond::Cat4)}),
    R({489}, {Need({35, 127, 274, 299, 476, 479, 480})}),
    R({490}, {Need({19, 127, 299, 491})}),
    R({491}, {Need({127}), NeedUnflagged(490)}),
    R({492}, {Need({19, 127})}),
    R({493}, {Need({127, 198, 492})}),
    R({496}, {Need({127, 479})}),
    R({497}, {Need({35, 499})}),
    R({498}, {Need({198, 499})}),
};

using RowIndex = std::array<short, kNumbers>;

// Row by number; -1 where a number brings nothing along. A number in two
// rows is a mistake in the table and stops the build.
constexpr RowIndex BuildRowIndex()
{
    RowIndex index{};
    for (short& i : index)
        i = -1;
    for (size_t r = 0; r < std::size(kRows); ++r)
        for (int k = 0; k < kRows[r].keyCount; ++k) {
            const short key = kRows[r].keys[static_cast<size_t>(k)];
            if (key <= 0 || key >= kNumbers || index[static_cast<size_t>(key)] != -1)
                throw std::logic_error("a number out of range or in two rows");
            index[static_cast<size_t>(key)] = static_cast<short>(r);
        }
    return index;
}
constexpr RowIndex kRowIndex = BuildRowIndex();

// The layer sets of a voice: a query of the layer table and the numbers it
// marks when the voice has such a layer.
using LayerQuery = BOOL (CRuleSmithDataLumo::*)() const;
struct LayerTune {
    LayerQuery query;
    std::array<short, 3> numbers;
};
using L = CRuleSmithDataLumo;

constexpr LayerTune kGuitarTunes[] = {
    {&L::IsNormal, {Sub(24), 282, 295}}, {&L::IsDead, {283}},  {&L::IsMute, {284}}, {&L::IsHammer, {285, 294, 229}},
    {&L::IsSlide, {286}},                {&L::IsHarmo, {287}}, {&L::IsSlap, {288}},
};
// The spiccato queries pair with the tune sets crosswise on purpose.
constexpr LayerTune kStringsTunes[] = {
    {&L::IsP, {283}},      {&L::IsMF, {284}},      {&L::IsF, {285}},       {&L::IsLegarto, {282}},
    {&L::IsSpicFF, {286}}, {&L::IsSpicF, {287}},   {&L::IsTremolo, {288}}, {&L::IsGlissDown, {289}},
};
constexpr LayerTune kBrassSectionTunes[] = {
    {&L::IsP, {283}},       {&L::IsMF, {284}},     {&L::IsF, {285}},       {&L::IsAttack, {282}}, {&L::IsScoops, {286}},
    {&L::IsFallsMF, {287}}, {&L::IsFallsF, {288}}, {&L::IsGlissUp, {289}}, {&L::IsShake, {290}},
};
constexpr LayerTune kTrumpetTunes[] = {
    {&L::IsMF, {283}},       {&L::IsF, {284}},     {&L::IsFF, {285}},      {&L::IsLegarto, {282}},
    {&L::IsStraight, {286}}, {&L::IsFalls, {287}}, {&L::IsGlissUp, {289}}, {&L::IsShake, {290}},
};
constexpr LayerTune kSaxTunes[] = {
    {&L::IsMP, {283}},      {&L::IsMF, {284}},    {&L::IsF, {285}},
    {&L::IsLegarto, {282}}, {&L::IsGrowl, {286}}, {&L::IsFalls, {287}},
};

// Vocal layers by syllable kind: either kind marks the set (-1: no second kind).
struct VocalTune {
    int kind;
    int other;
    short setNo;
};
constexpr VocalTune kVocalTunes[] = {
    {36, 43, 282}, {35, 44, 283}, {37, 45, 284}, {38, 48, 285}, {39, 49, 286}, {40, 39, 287}, {41, 52, 288},
    {42, 46, 289}, {47, -1, 290}, {51, -1, 291}, {53, -1, 292}, {16, -1, 293}, {50, -1, 307},
};

// The flags of one marking and the way sets are marked.
class CSetMarker {
public:
    CSetMarker(S& set, S::SetFlags& sets, S::SubFlags& subs) : m_set(set), m_sets(sets), m_subs(subs) {}

    bool On(int setNo) { return m_set.IsSetOn(setNo) != 0; }
    void Flag(std::initializer_list<short> numbers)
    {
        for (short n : numbers)
            Mark(n);
    }
    void Need(std::initializer_list<short> numbers)
    {
        for (short n : numbers)
            NeedOne(n);
    }
    void FlagEachOn(std::initializer_list<short> setNos)
    {
        for (short n : setNos)
            if (On(n))
                Mark(n);
    }
    void NeedEachOn(std::initializer_list<short> setNos)
    {
        for (short n : setNos)
            if (On(n))
                NeedOne(n);
    }
    void Off(std::initializer_list<short> setNos)
    {
        for (short n : setNos)
            m_set.SetSetOn(n, 0);
    }
    void Tunes();

private:
    bool Marked(int n) const
    {
        return n < S::kSetCount ? m_sets[static_cast<size_t>(n)] != 0
                                : m_subs[static_cast<size_t>(n - S::kSetCount)] != 0;
    }
    void Mark(int n)
    {
        if (n < S::kSetCount)
            m_sets[static_cast<size_t>(n)] = 1;
        else
            m_subs[static_cast<size_t>(n - S::kSetCount)] = 1;
    }
    void NeedOne(int n);
    void Run(const Action& action);
    template <size_t N> void MarkLayers(const LayerTune (&tunes)[N]);
    bool Holds(Cond cond);

    S& m_set;
    S::SetFlags& m_sets;
    S::SubFlags& m_subs;
    // Rows already run: the conditions hold still during one marking, so a
    // second run would mark nothing new. The guarded rows and the unmarked
    // tests keep their own meaning on top of it.
    std::array<bool, kNumbers> m_ran{};
};

bool CSetMarker::Holds(Cond cond)
{
    const int cat = m_set.m_iCategory;
    const bool vk2 = m_set.m_iVoiceKind == 2;
    CRuleSmithDataLumo& lumo = m_set.Lumo();
    switch (cond) {
    case Cond::Always: return true;
    case Cond::Vk1: return m_set.m_iVoiceKind == 1;
    case Cond::Vk2: return vk2;
    case Cond::Cat2: return cat == 2;
    case Cond::Cat4: return cat == 4;
    case Cond::Cat5: return cat == 5;
    case Cond::NotCat5: return cat != 5;
    case Cond::Cat2or5: return cat == 2 || cat == 5;
    case Cond::Vk2Cat5: return vk2 && cat == 5;
    case Cond::Vk2NotCat5: return vk2 && cat != 5;
    case Cond::Vk2Cat5PopVocal: return vk2 && cat == 5 && m_set.Strings().m_bChange_p_f_PopVocal;
    case Cond::Vk2Dead: return vk2 && lumo.IsDead();
    case Cond::Vk2Mute: return vk2 && lumo.IsMute();
    case Cond::Vk2Harmo: return vk2 && lumo.IsHarmo();
    case Cond::Vk2Hammer: return vk2 && lumo.IsHammer();
    case Cond::Vk2MuteDead: return vk2 && lumo.IsMute() && lumo.IsDead();
    case Cond::Cat2or5StringsCC11: return (cat == 2 || cat == 5) && m_set.Strings().m_bEvaPhraseStartCC11;
    case Cond::Cat3BrassCC11: return cat == 3 && m_set.Brass().m_bEvaPhraseStartCC11;
    case Cond::BassPull: return m_set.Stroke().m_bLumoBassPullSw;
    case Cond::BassJumpDead: return m_set.Stroke().m_bLumoJumpDeadSw;
    case Cond::BassSlap: return m_set.Stroke().m_bLumoBassSlapSw;
    case Cond::GlissInChord: return m_set.Strings().m_bChangeGlissDownInChordSw;
    case Cond::SpicDetache: return m_set.Strings().m_bChangeSpicatoActiveDetache;
    case Cond::SpicTril: return m_set.Strings().m_bChangeSpicatoEvaTril;
    }
    return false;
}

void CSetMarker::NeedOne(int n)
{
    const short r = kRowIndex[static_cast<size_t>(n)];
    if (r < 0) {
        Mark(n);
        return;
    }
    const Row& row = kRows[static_cast<size_t>(r)];
    if (!Holds(row.gate) || (row.guarded && Marked(n)))
        return;
    Mark(n);
    if (m_ran[static_cast<size_t>(n)])
        return;
    m_ran[static_cast<size_t>(n)] = true;
    for (int a = 0; a < row.actionCount; ++a)
        Run(row.actions[static_cast<size_t>(a)]);
}

void CSetMarker::Run(const Action& action)
{
    if (!Holds(action.cond))
        return;
    for (int i = 0; i < action.count; ++i) {
        const short n = action.numbers[static_cast<size_t>(i)];
        switch (action.op) {
        case Op::Flag: Mark(n); break;
        case Op::Need: NeedOne(n); break;
        case Op::NeedUnflagged:
            if (!Marked(n))
                NeedOne(n);
            break;
        case Op::Tunes: break;
        }
    }
    if (action.op == Op::Tunes)
        Tunes();
}

template <size_t N> void CSetMarker::MarkLayers(const LayerTune (&tunes)[N])
{
    const CRuleSmithDataLumo& lumo = m_set.Lumo();
    for (const LayerTune& tune : tunes)
        if ((lumo.*tune.query)())
            for (short n : tune.numbers)
                if (n != 0)
                    Mark(n);
}

// The layer sets that match the layers the target voice offers.
void CSetMarker::Tunes()
{
    if (m_set.m_iVoiceKind != 2)
        return;
    const CRuleSmithDataLumo& lumo = m_set.Lumo();
    switch (m_set.m_iCategory) {
    case 0:
        MarkLayers(kGuitarTunes);
        if (On(230)) {
            NeedOne(230);
            if (On(231))
                NeedOne(231);
            if (On(232))
                NeedOne(232);
        }
        NeedEachOn({205, 206, 208, 209, 223, 224, 225, 226, 227, 228});
        break;
    case 2: MarkLayers(kStringsTunes); break;
    case 3:
        if (m_set.Brass().m_cLumoBrass == 1)
            MarkLayers(kBrassSectionTunes);
        else
            MarkLayers(kTrumpetTunes);
        break;
    case 4:
        MarkLayers(kSaxTunes);
        NeedOne(295);
        break;
    case 5:
        for (const VocalTune& tune : kVocalTunes)
            if (lumo.IsKind(tune.kind) || (tune.other >= 0 && lumo.IsKind(tune.other)))
                Mark(tune.setNo);
        break;
    default: break;
    }
    NeedEachOn({272});
    Mark(445);
}

} // namespace

void CRuleSmithParamSet::MarkNeededSets(SetFlags& sets, SubFlags& subs)
{
    CSetMarker m(*this, sets, subs);
    const int cat = m_iCategory;
    const bool vk2 = m_iVoiceKind == 2;
    const bool guitar = cat == 0;

    // Always: note information in and out, the beat analysis.
    m.Flag({113, 114, 139, 126});
    if (m_bInitCcOn && m_bGenVibrato)
        m.Flag({121});

    // Fingering.
    if (guitar) {
        if (m.On(402)) {
            m.Flag({Sub(7), Sub(8)});
            m.Need({22, 409});
            m.Flag({119, 127, 140, 141, 401, 402, 403, 404, 406, 407, 408, 410, 414, 417});
        }
        if (m.On(405)) {
            m.Flag({Sub(3), Sub(4), Sub(5), Sub(6), Sub(7), Sub(8)});
            m.Need({22, 405, 409, 412});
            m.Flag({119, 127, 140, 141, 401, 402, 403, 404, 406, 407, 408, 410, 414, 415, 416, 417});
        }
        m.FlagEachOn({411});
    } else {
        m.Off({402, 405, 411});
    }

    // Choking: each feature in its bend or its slide form.
    const CRuleSmithDataChoking& cho = Choking();
    if (guitar) {
        const bool gen = m_bGenChoking != 0;
        if (gen && m.On(100))
            m.Need({cho.m_sChoLongNoteType ? short(82) : short(100)});
        if (gen && m.On(6)) {
            const bool slide = cho.m_sChoLick1Type != 0;
            const bool fingering = m.On(402) || m.On(405);
            if (m.On(4)) {
                m.Need({slide ? short(80) : short(4)});
                if (fingering)
                    m.Flag({420});
            }
            if (m.On(5))
                m.Need({slide ? short(83) : short(5)});
            if (m.On(7))
                m.Need({slide ? short(85) : short(7)});
            if (m.On(11))
                m.Need({slide ? short(84) : short(11)});
            if (m.On(15)) {
                m.Need({slide ? short(87) : short(15)});
                if (fingering)
                    m.Flag({421});
            }
            if (m.On(14)) {
                m.Need({slide ? short(81) : short(14)});
                if (fingering)
                    m.Flag({421});
            }
            if (m.On(16))
                m.Need({slide ? short(89) : short(16)});
            if (m.On(8)) {
                m.Need({slide ? short(86) : short(8)});
                if (fingering)
                    m.Flag({422});
            }
        }
        if (gen) {
            if (m.On(115))
                m.Need({cho.m_sChoOctUpType ? short(90) : short(115)});
            if (m.On(116))
                m.Need({cho.m_sCho4UpType ? short(91) : short(116)});
            if (m.On(117))
                m.Need({cho.m_sChoLong2Type ? short(92) : short(117)});
            if (m.On(118))
                m.Need({cho.m_sChoSameType ? short(88) : short(118)});
            m.NeedEachOn({263, 2});
        }
        // The Lumo slide follows the voice: on only where it has a slide layer.
        if (m.On(93)) {
            m.Off({93});
            if (vk2 && Lumo().IsSlide()) {
                SetSetOn(93, 1);
                m.Need({93});
            }
        }
        if (gen)
            m.NeedEachOn({3, 200});
    } else {
        m.Off({100, 6, 115, 116, 117, 118, 263, 2, 93, 3, 200});
    }

    // Stroke: strums, cuts, mutes, thinning, the Lumo guitar and bass sets.
    const CRuleSmithDataStroke& stroke = Stroke();
    if (guitar) {
        if (m.On(145) && stroke.m_bQedChkStrok) {
            m.Flag({Sub(19), Sub(20), 127, 119, 22, 50});
            if (stroke.m_cCut1Mode == 0)
                m.Flag({149});
            else if (stroke.m_cCut1Mode == 2)
                m.Flag({145, 147, 148});
            m.Need({146});
            m.NeedEachOn({164});
        }
        if (m.On(153))
            m.Flag({Sub(19), 127, 22, 153});
        if (m.On(125))
            m.Flag({Sub(19), 127, 22, 125});
        if (m.On(133))
            m.Flag({Sub(19), Sub(20), 127, 22, 133, 134});
        if (m.On(136))
            m.Flag({Sub(19), Sub(20), 127, 22, 134, 135, 136});
        if (m.On(138) && stroke.m_bQedChkStrokMute)
            m.Flag({Sub(19), Sub(20), 127, 22, 134, 138, 143});
        if (m.On(144) && stroke.m_bQedChkStrokMute)
            m.Flag({Sub(19), Sub(20), 127, 22, 55, 56, 57, 58, 67, 72, 134, 143, 144});
        if (m.On(280) && stroke.m_bQedChkStrokTO)
            m.Flag({Sub(19), 127, 22, 155, 280});
        if (m.On(173))
            m.Flag({Sub(19), 127, 22, 166, 167, 168, 169, 173, 174, 175, 176});
        if (m.On(281)) {
            m.Need({281});
            m.Flag({266});
        }
        m.NeedEachOn({265, 276});
        if (vk2) {
            m.NeedEachOn({233, 234, 235, 236, 237, 238, 239, 258, 259});
            if (m.On(248) && Lumo().IsDead())
                m.Need({248});
            if (m.On(269))
                m.Flag({269, 266});
        }
    } else {
        m.Off({145, 153, 125, 133, 136, 138, 144, 280, 174, 281, 265, 164, 233, 234, 235, 236, 237, 238});
        // The vocal voices keep the tap set, which they order behind the choir's gate time.
        if (cat != 5)
            m.Off({239});
        m.Off({258, 259, 248, 269});
    }

    // Timbre noises.
    if (guitar) {
        // The fret noise of a Lumo voice finds the chord around its note with
        // subroutines 19 and 20; without them its text does not load.
        if (m.On(110)) {
            m.Flag({127, 110});
            if (vk2)
                m.Flag({Sub(19), Sub(20)});
        }
        m.FlagEachOn({111});
        m.NeedEachOn({257});
    } else {
        m.Off({110, 111, 257});
    }

    // Hammering, a pitch-bend family like choking.
    if (guitar) {
        if (m_bGenChoking)
            m.NeedEachOn({12, 17, 33, 53});
    } else {
        m.Off({12, 17, 33, 53});
    }

    // Timbre2 and Timing.
    const CRuleSmithDataTiming& timing = Timing();
    m.FlagEachOn({122, 101});
    if (m.On(1) && timing.m_bQedChkSwing) {
        m.Flag({22, 403, 404, 407, 1});
        m.Need({409});
    }
    m.FlagEachOn({202});
    if (m.On(203))
        m.Flag({22, 127, 203, 204});
    if (m.On(204))
        m.Flag({22, 127, 204});
    if (m.On(254)) {
        m.Flag({22, 127, 403, 404, 407, 254, 204});
        m.Need({409});
    }
    if (m.On(150) && timing.m_bQedChkGroov)
        m.Flag({Sub(17), 22, 150});
    if (m.On(157) && timing.m_bQedChkGroov)
        m.Flag({Sub(17), 22, 127, 64, 65, 66, 67, 72, 156, 157});
    m.NeedEachOn({222});
    if (m.On(268) && vk2)
        m.Flag({268});
    m.NeedEachOn({271});

    // Velocity and stress.
    const CRuleSmithDataVelocity& velo = Velocity();
    if (m.On(109)) {
        m.Need({108});
        m.Flag({109});
    }
    m.FlagEachOn({102});
    if (m.On(45))
        m.Flag({Sub(19), 22, 132, 45});
    // Stress by beat, or by group time where the switch asks for it.
    const bool byGroupTime = velo.m_cOnStrsGrpTimeSw != 0;
    if (m.On(40) && velo.m_bQedStrs) {
        m.Flag({127, 22, 46, 42});
        if (!byGroupTime)
            m.Flag({21, 23, 27, 30, 40, 41});
        else
            m.Flag({60, 61, 64, 65, 66, 67, 72});
    }
    if (m.On(59) && velo.m_bQedStrs) {
        m.Need({22, 127, 64, 65, 66, 67, 68, 69, 70, 71, 73, 74, 75, 76, 77, 78, 79});
        m.Flag({46, 59});
    }
    if (m.On(43) && velo.m_bQedStrs) {
        m.Flag({127, 22, 46, 44});
        if (!byGroupTime)
            m.Flag({21, 23, 26, 27, 28, 29, 31, 43, 49});
        else
            m.Flag({62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72});
    }
    if (m.On(103))
        m.Flag({22, 103});
    if (m.On(154))
        m.Flag({22, 154});
    m.NeedEachOn({104});
    if (m.On(123) && velo.m_bQedCre1)
        m.Flag({22, 123});
    if (m.On(124) && velo.m_bQedCre2)
        m.Flag({22, 124});
    if (m.On(129) && velo.m_bQedArea)
        m.Flag({129});
    if (m.On(270))
        m.Flag({50, 270});
    m.FlagEachOn({51});
    if (m.On(130) && velo.m_bQedHarmo)
        m.Flag({Sub(10), Sub(19), 22, 127, 130, 151, 152, 159, 166, 167, 168, 169, 175, 176});
    if (m.On(131) && velo.m_bQedHarmo)
        m.Flag({Sub(11), Sub(19), 22, 127, 131, 151, 152, 158, 159, 165, 166, 167, 168, 169, 170, 171, 175, 176});
    if (m.On(142) && velo.m_bQedHarmo)
        m.Flag({Sub(19), 22, 127, 142, 151, 152, 159, 166, 167, 168, 169, 175, 176});
    if (guitar)
        m.FlagEachOn({260});
    else
        m.Off({260});

    // Vibrato, a pitch-bend family written only where the channel allows it.
    const bool vibrato = Vibrato().m_bQedChkVib && m_bGenVibrato;
    for (short setNo : {short(13), short(112)})
        if (m.On(setNo) && vibrato) {
            m.Flag({22, 24, 127, 403, 404, 407, setNo});
            m.Need({409});
        }
    if (guitar) {
        if (vibrato) {
            m.NeedEachOn({105, 106});
            if (m.On(264)) {
                m.Flag({22, 24, 127, 403, 404, 407, 264});
                m.Need({409});
            }
        }
    } else {
        m.Off({105, 106, 264});
    }

    // Tempo.
    m.FlagEachOn({160, 161});

    // Sustain pedal, only in its own category.
    if (cat == 1) {
        const CRuleSmithDataPedal& pedal = Pedal();
        if (m.On(184)) {
            m.Flag({127, 22, 184, 185});
            if (pedal.m_cPedalSwIncChordNum)
                m.Flag({180});
            if (pedal.m_cPedalSw2Deg)
                m.Flag({181});
            if (pedal.m_cPedalSwLowShort)
                m.Flag({182});
            if (pedal.m_cPedalSwLastEvnt)
                m.Flag({183});
            if (pedal.m_cPedalSwLowOnOff)
                m.Flag({186});
            if (pedal.m_cPedalSwOffShorten)
                m.Flag({187});
        }
    } else {
        m.Off({184});
    }

    // Strings.
    if (cat == 2) {
        if (m.On(190))
            m.Flag({Sub(12), Sub(13), Sub(14), Sub(15), 190, 191, 192});
        if (m.On(107))
            m.Flag({Sub(19), Sub(20), 127, 107});
        if (vk2)
            m.NeedEachOn({296, 199, 454, 488, 455, 456, 457, 458, 188, 189});
    } else if (cat != 5) {
        m.Off({190, 107, 296, 454, 455, 456, 457, 458});
    }

    // Brass and trumpet.
    if (cat == 3) {
        for (short setNo : {short(210), short(211), short(212)})
            if (m.On(setNo) && m_bGenVibrato) {
                m.Flag({22, 24, 127, 403, 404, 407, setNo});
                m.Need({409});
            }
        if (m.On(213)) {
            m.Flag({Sub(11), 22, 24, 127, 403, 404, 406, 407, 213, 214, 215, 216});
            m.Need({409});
        }
        if (vk2) {
            m.NeedEachOn({188, 189, 481, 482, 485, 487, 488, 489, 490, 459});
            if (Brass().m_cLumoBrass == 1)
                m.NeedEachOn({483, 484, 486, 459});
            else
                m.NeedEachOn({419, 429, 446, 447});
        }
    } else {
        m.Off({210, 211, 212, 213});
    }

    // Sax.
    if (cat == 4)
        m.NeedEachOn({199, 484, 488, 221, 448});

    // Choir and pop vocal.
    if (cat == 5 && vk2)
        m.NeedEachOn({25, 272, 296, 199, 454, 455, 456, 488, 10, 18, 179, 232, 239, 301, 303, 304, 305, 306});

    // Layer sets: all of them for the articulation-model tunes, those of the
    // voice's layers for a Lumo voice.
    if (m_iVoiceKind == 1)
        m.Flag({282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294});
    else if (vk2)
        m.Tunes();

    // Executors and evaluation, every category.
    for (short setNo : {short(430), short(431), short(435)})
        if (m.On(setNo)) {
            m.Need({22});
            m.Flag({setNo});
        }
    m.FlagEachOn({432, 436, 433, 449});
    m.NeedEachOn({445});
    if (m.On(451)) {
        m.Flag({451});
        m.Need({445});
    }
    if (m.On(442))
        m.Flag({Sub(11), 442});
    for (short setNo : {short(443), short(444)})
        if (m.On(setNo)) {
            m.Flag({Sub(11), setNo});
            m.Need({22});
        }
    m.NeedEachOn({450});
}
