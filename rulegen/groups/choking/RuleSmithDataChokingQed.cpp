// The quick edit: fifteen coarse controls, each a base that the detailed
// times of the features switched on give, and a value the user sets. A
// generator scales each covered time by value / base, so while the value
// equals its base the detailed times are written unchanged.

#include "rulegen/framework/RuleSmithEditDesc.h"
#include "rulegen/groups/choking/RuleSmithDataChoking.h"
#include "rulegen/groups/vibrato/RuleSmithDataVibrato.h"

using P = CRuleSmithChokingPrm;
using G = CRuleSmithDataChoking;

// Ties fifteen coarse controls to their stored values and bases through two tables of member
// pointers, so that one index reaches both. CalcQedPrm derives the bases from the features
// switched on, ResetQedPrm copies them over the values, and PrmToQed and QedToPrm carry the values
// to and from the edit page. The bases are stored, not worked out on demand, so CalcQedPrm has to
// run after a switch, form or time changes and before a reset. Opening the page recalculates the
// bases but leaves the values alone.
double P::* const G::kQedValues[kQedCount] = {
    &P::m_dQedChoDelay,     &P::m_dQedChoTime,      &P::m_dQedChoContDelay,  &P::m_dQedChoContTime,
    &P::m_dQedChoJumpDelay, &P::m_dQedChoJumpTime,  &P::m_dQedChoJumpStart,  &P::m_dQedChoLongDelay,
    &P::m_dQedChoLongTime,  &P::m_dQedChoLongStart, &P::m_dQedSlideDelay,    &P::m_dQedSlideTime,
    &P::m_dQedSlideContDelay, &P::m_dQedSlideContTime, &P::m_dQedStartSlideStart,
};

// The order must match kQedValues entry for entry, since a reset copies base i to value i. A new
// control needs an entry in both tables and a larger kQedCount; a missing entry would be a null
// member pointer.
double G::* const G::kQedBases[kQedCount] = {
    &G::m_dQedChoDelayBase,     &G::m_dQedChoTimeBase,      &G::m_dQedChoContDelayBase,  &G::m_dQedChoContTimeBase,
    &G::m_dQedChoJumpDelayBase, &G::m_dQedChoJumpTimeBase,  &G::m_dQedChoJumpStartBase,  &G::m_dQedChoLongDelayBase,
    &G::m_dQedChoLongTimeBase,  &G::m_dQedChoLongStartBase, &G::m_dQedSlideDelayBase,    &G::m_dQedSlideTimeBase,
    &G::m_dQedSlideContDelayBase, &G::m_dQedSlideContTimeBase, &G::m_dQedStartSlideStartBase,
};

namespace {

// A running maximum or minimum that starts at 0 and takes a candidate only
// when it lies strictly beyond.
struct Running {
    // Starting at 0 means that a maximum ignores negative candidates, a minimum ignores positive
    // ones, and both stay 0 when nothing is switched on.
    double max = 0.0;
    double min = 0.0;
    // Taking 30, 20 and -40 in turn leaves max at 30 and min at -40. A candidate whose switch is
    // off changes neither.
    void Take(bool on, double candidate)
    {
        if (!on)
            return;
        if (candidate > max)
            max = candidate;
        if (candidate < min)
            min = candidate;
    }
};

struct QedRow {
    // The control's index in the two member tables, not the row's place in this list; the list has
    // gaps.
    int index;
    int max;
    int min;
    double step;
    const char* label;
    // The title and the two texts after it are joined in this order into the row's help text.
    const char* title;
    const char* first;
    const char* second;
};

const char* const kSingleBends = "対象は、Chokingﾀｲﾌﾟが選択されている装飾系のChoking。\r\n";
const char* const kJumps = "対象は、Chokingﾀｲﾌﾟが選択されているChoOctUpとCho4Up。\r\n";
const char* const kLong = "対象は、Chokingﾀｲﾌﾟが選択されているChoLong。\r\n";

// The rows the page shows; the two continuous delays and the single-slide
// delay (2, 10, 12) are left out and change only by a reset or a preset.
const QedRow kQedRows[] = {
    {0, 1000, 0, 0.01, "Cho単独Delay", "Cho単独Delay。\r\n\r\n", "一般Choking単独音のDelayを指定する。\r\n", kSingleBends},
    {1, 1000, 0, 0.01, "Cho単独Time", "Cho単独Time。\r\n\r\n", "一般Choking単独音のTimeを指定する。\r\n", kSingleBends},
    {3, 1000, 0, 0.01, "Cho連続Time", "Cho連続Time。\r\n\r\n", "一般Choking連続音のTimeを指定する。\r\n",
     "対象は、Chokingﾀｲﾌﾟが選択されている結合系のChoking。\r\n"},
    {4, 1000, 0, 0.01, "ChoJumpDelay", "ChoJumpDelay。\r\n\r\n", "ChokingJumpのDelayを指定する。\r\n", kJumps},
    {5, 1000, 0, 0.01, "ChoJumpTime", "ChoJumpTime。\r\n\r\n", "ChokingJumpのtimeを指定する。\r\n", kJumps},
    {6, 1200, 0, 1.0, "ChoJump始点", "ChoJump始点。\r\n\r\n", "ChokingJumpのﾋﾟｯﾁの始点加算値を指定する。\r\n", kJumps},
    {7, 1000, 0, 0.01, "ChoLongDelay", "ChoLongDelay。\r\n\r\n", "ChokingLongのDelayを指定する。\r\n", kLong},
    {8, 1000, 0, 0.01, "ChoLongTime", "ChoLongTime。\r\n\r\n", "ChokingLongのtimeを指定する。\r\n", kLong},
    {9, 1200, 0, 1.0, "ChoLong始点", "ChoLong始点。\r\n\r\n", "ChokingLongのﾋﾟｯﾁの始点加算値を指定する。\r\n", kLong},
    {11, 1000, 0, 0.01, "Slide単独Time", "Slide単独Time。\r\n\r\n", "一般Slide単独音のTimeを指定する。\r\n",
     "対象は、Slideﾀｲﾌﾟが選択されている装飾系のChoking、および、StartSlide。\r\n"},
    {13, 1000, 0, 0.01, "Slide連続Time", "Slide連続Time。\r\n\r\n", "一般Slide連続音のTimeを指定する。\r\n",
     "対象は、Slideﾀｲﾌﾟが選択されている結合系のChoking、および、doubleSlide。\r\n"},
    {14, 1200, -1200, 1.0, "StartSlide始点", "StartSlide始点。\r\n\r\n", "StartSlideのﾋﾟｯﾁの始点加算値を指定する。\r\n",
     "対象は、StartSlideのみ。\r\n"},
};

} // namespace

void CRuleSmithDataChoking::CalcQedPrm()
{
    // Bases 0 and 1 take the lick family only when its master is exactly 1;
    // everywhere else any non-zero switch counts as on.
    const bool singleMember = m_bChoLick1 || m_bChoLick2 || m_bChoDown || m_bChoLick5 || m_bChoLick3 || m_bChoLick4;
    // The continuous group is not a subset of the single one: m_bChoDown01 and m_bChoUp01 count
    // only here, while m_bChoLick1, m_bChoLick4 and m_bChoLick5 count only above.
    const bool contMember = m_bChoLick2 || m_bChoDown || m_bChoDown01 || m_bChoUp01 || m_bChoLick3;
    const bool lickSingle = m_bChoLick && singleMember;
    const bool lickSingleExact = m_bChoLick == 1 && singleMember;
    const bool lickCont = m_bChoLick && contMember;
    // A form member of 0 is the bend form, 1 the slide form; other values are neither.
    const bool lickBend = m_sChoLick1Type == 0, lickSlide = m_sChoLick1Type == 1;
    const bool sameBend = m_bChoSame && m_sChoSameType == 0, sameSlide = m_bChoSame && m_sChoSameType == 1;
    const bool longNoteBend = m_bChoLongNote && m_sChoLongNoteType == 0;
    const bool longNoteSlide = m_bChoLongNote && m_sChoLongNoteType == 1;
    const bool octBend = m_bChoOctUp && m_sChoOctUpType == 0, octSlide = m_bChoOctUp && m_sChoOctUpType == 1;
    const bool fourBend = m_bCho4Up && m_sCho4UpType == 0, fourSlide = m_bCho4Up && m_sCho4UpType == 1;
    const bool long2Bend = m_bChoLong2 && m_sChoLong2Type == 0, long2Slide = m_bChoLong2 && m_sChoLong2Type == 1;

    // The base is the longest time among the features that are on: delays of 30 and 45 give 45.
    // With none on it is 0, so whatever divides by a base has to allow for that.
    Running delay, time;
    delay.Take(lickSingleExact && lickBend, m_dChoLick1OnTime);
    delay.Take(sameBend, m_dChoSameOnTime);
    delay.Take(longNoteBend, m_dChoLongNoteOnTime);
    // The start bend has no form member and belongs to the bend controls alone; its slide
    // counterpart has its own switch and is taken with the slide times.
    delay.Take(m_bChoStart, m_dChoStartOnt);
    m_dQedChoDelayBase = delay.max;
    time.Take(lickSingleExact && lickBend, m_dChoLick1OfTime);
    time.Take(sameBend, m_dChoSameOfTime);
    time.Take(longNoteBend, m_dChoLongNoteOfTime);
    time.Take(m_bChoStart, m_dChoStartOft);
    m_dQedChoTimeBase = time.max;

    // Taken as they stand, a negative time included.
    m_dQedChoContDelayBase = lickCont && lickBend ? m_dChoLick1BendOnTime : 0.0;
    m_dQedChoContTimeBase = lickCont && lickBend ? m_dChoLick1BendOffTime : 0.0;

    Running jumpDelay, jumpTime, jumpStart;
    jumpDelay.Take(octBend, m_dChoOctUpOnTime);
    jumpDelay.Take(fourBend, m_dCho4UpOnTime);
    m_dQedChoJumpDelayBase = jumpDelay.max;
    jumpTime.Take(octBend, m_dChoOctUpOfTime);
    jumpTime.Take(fourBend, m_dCho4UpOfTime);
    m_dQedChoJumpTimeBase = jumpTime.max;
    // The depth of the deepest start below the note.
    jumpStart.Take(octBend, double(m_iChoOctUpOnAdd));
    jumpStart.Take(fourBend, double(m_iCho4UpOnAdd));
    // Starts of -1200 and -500 leave min at -1200 and give a base of 1200. A start above the note
    // does not count and leaves the base at 0.
    m_dQedChoJumpStartBase = -jumpStart.min;

    Running longDelay, longTime, longStart;
    longDelay.Take(long2Bend, m_dChoLong2OnTime);
    m_dQedChoLongDelayBase = longDelay.max;
    longTime.Take(long2Bend, m_dChoLong2OfTime);
    m_dQedChoLongTimeBase = longTime.max;
    longStart.Take(long2Bend, double(m_iChoLong2OnAdd));
    m_dQedChoLongStartBase = -longStart.min;

    Running slideDelay, slideTime;
    // The slide controls use the looser lick switch, so a master value other than 0 and 1 counts
    // here but not in bases 0 and 1.
    slideDelay.Take(lickSingle && lickSlide, m_dChoLick1SldOnTime);
    slideDelay.Take(sameSlide, m_dChoSameSldOnTime);
    slideDelay.Take(longNoteSlide, m_dChoLongNoteSldOnTime);
    slideDelay.Take(octSlide, m_dChoOctUpSldOnTime);
    slideDelay.Take(fourSlide, m_dCho4UpSldOnTime);
    slideDelay.Take(long2Slide, m_dChoLong2SldOnTime);
    slideDelay.Take(m_bSlideStart, m_dSlideStartOnt);
    m_dQedSlideDelayBase = slideDelay.max;
    slideTime.Take(lickSingle && lickSlide, m_dChoLick1SldOfTime);
    slideTime.Take(sameSlide, m_dChoSameSldOfTime);
    slideTime.Take(longNoteSlide, m_dChoLongNoteSldOfTime);
    slideTime.Take(octSlide, m_dChoOctUpSldOfTime);
    slideTime.Take(fourSlide, m_dCho4UpSldOfTime);
    slideTime.Take(long2Slide, m_dChoLong2SldOfTime);
    slideTime.Take(m_bSlideStart, m_dSlideStartOft);
    // The two glides belong to the vibrato group, which may not be attached. Without it the slide
    // time rests on this group's own features.
    if (m_pVibrato) {
        slideTime.Take(m_pVibrato->m_bChkGlis1, m_pVibrato->m_dGlis1Et);
        slideTime.Take(m_pVibrato->m_bChkGlis2Poly, m_pVibrato->m_dGlis2PolyEt);
    }
    m_dQedSlideTimeBase = slideTime.max;

    // The double slide's time, not its delay, stands in the continuous-slide
    // delay base, although that control scales the delay.
    Running contDelay, contTime;
    contDelay.Take(lickCont && lickSlide, m_dChoLick1SldBendOnTime);
    contDelay.Take(m_bSlide1, m_dSlide1Oft);
    // The span between the extremes, so a negative onset still adds to the base: -50 and 120 give
    // 170.
    m_dQedSlideContDelayBase = contDelay.max - contDelay.min;
    contTime.Take(lickCont && lickSlide, m_dChoLick1SldBendOffTime);
    contTime.Take(m_bSlide1, m_dSlide1Oft);
    m_dQedSlideContTimeBase = contTime.max;

    Running startSlide;
    startSlide.Take(m_bSlideStart, double(m_iSlideStartOnAdd));
    // With a single candidate this is its absolute value: -300 and 300 both give 300, and a
    // switched-off start slide gives 0.
    m_dQedStartSlideStartBase = startSlide.max - startSlide.min;
}

void CRuleSmithDataChoking::ResetQedPrm()
{
    // Goes over all the controls, including those without a row on the page, and uses the bases as
    // last calculated.
    for (int i = 0; i < kQedCount; ++i)
        this->*kQedValues[i] = this->*kQedBases[i];
}

void CRuleSmithDataChoking::PrmToQed(CRuleSmithEditDesc* desc)
{
    // Runs before the null test, so a call without a page still refreshes the bases.
    CalcQedPrm();
    if (!desc)
        return;
    desc->SetTitle("choking/slide");
    for (const QedRow& r : kQedRows) {
        desc->SetRowNum(r.index, QedValue(r.index), r.max, r.min, r.step, r.label);
        // The help store is indexed by control, so it needs room up to index 14 although fewer
        // rows are shown. The plain assignment below drops the old text, so repeated calls do not
        // pile it up.
        std::string& help = QedDesc()[static_cast<size_t>(r.index)];
        help = r.title;
        help += r.first;
        help += r.second;
    }
    BindEditDesc(desc);
}

void CRuleSmithDataChoking::QedToPrm(const CRuleSmithEditDesc* desc)
{
    if (!desc)
        return;
    // Only controls with a row are read back; 2, 10 and 12 keep their values. The rows must have
    // been filled under the same indices, as PrmToQed does, and the bases are not touched.
    for (const QedRow& r : kQedRows)
        this->*kQedValues[r.index] = desc->m_rows[static_cast<size_t>(r.index)].value;
}
