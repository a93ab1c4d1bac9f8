#include "tools/music/MusicCheck.h"

#include "tools/music/MusicMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

constexpr double StrumOnsetMs = 5;
constexpr double ChordOnsetMs = 60;
constexpr double ClusterMs = 20;
constexpr double ChordNearMs = 100;
constexpr size_t ChordNotes = 3;
constexpr size_t MinPairsForR = 8;
constexpr double MinVelocitySd = 5;
constexpr int LoudSource = 40;
constexpr int QuietOut = 10;
constexpr double LongNoteMs = 1000;
constexpr size_t VibratoChanges = 3;
constexpr double ShakeBeats = 1.5;
constexpr double ShakeSwingCents = 200;
constexpr size_t ShakeSwings = 3;
constexpr double RestCents = 10; // a wheel nearer its centre rests
constexpr double BendPeakCents = 80;
constexpr double HeldTopShare = 0.95;
constexpr double HeldTopMs = 50;
constexpr double SingleLineChords = 0.10;
constexpr double RestMs = 100;
constexpr double RestHeardMs = 50;
constexpr double RestHeardShare = 0.25;
constexpr double PreFirstMs = 30;

bool HasVibratoMeasure(Family f) { return f == Family::Guitar || f == Family::Strings || f == Family::Sax; }

std::vector<PlayedNote> ConvertedPart(const SongNotes& converted, int channel)
{
    const uint16_t channels = converted.TrackChannelsOf(channel);
    std::vector<PlayedNote> part;
    for (int c = 0; c < 16; ++c)
        if ((channels >> c) & 1)
            for (const PlayedNote& n : converted.channels[size_t(c)].notes)
                if (n.key < FirstSwitchKey)
                    part.push_back(n);
    std::stable_sort(part.begin(), part.end(), [](const PlayedNote& a, const PlayedNote& b) { return a.tick < b.tick; });
    return part;
}

// The last wheel position of a channel; centred when it never moved.
int EndWheel(const ChannelPart& part)
{
    int wheel = WheelCentre;
    for (const ChannelChange& c : part.changes)
        if (c.kind == ChangeKind::PitchWheel)
            wheel = c.value;
    return wheel;
}

// A channel's pitch wheel from `from` to `to`, in cents: the position in
// force at `from` (the centre where it never moved), then each change
// after it and before `to`, each in the bend range in force at its time.
struct WheelPoint {
    LONG tick;
    double ms;
    double cents;
};
std::vector<WheelPoint> WheelCurve(const SongNotes& song, int channel, LONG from, LONG to)
{
    const ChannelPart& part = song.channels[size_t(channel)];
    std::vector<WheelPoint> curve = {{from, song.TickToMs(from), 0.0}};
    for (const ChannelChange& c : part.changes) {
        if (c.kind != ChangeKind::PitchWheel || c.tick >= to)
            continue;
        const double cents = WheelCents(c.value, part.BendRangeAt(c.tick));
        if (c.tick <= from)
            curve.front().cents = cents;
        else
            curve.push_back({c.tick, c.ms, cents});
    }
    return curve;
}

// How often the wheel swings by `cents` or more: from one turning point to
// the next, where it turns back by `cents` or more. A bend up and back is
// two swings, a shake one each way it goes, a scoop or a vibrato narrower
// than `cents` none.
size_t Swings(const std::vector<WheelPoint>& curve, double cents)
{
    size_t swings = 0;
    int direction = 0; // of the last swing, 0 before the first
    // Of a swing up, `low` is where it turned and `high` the farthest it has
    // gone since; of a swing down the other way round; before the first,
    // the lowest and highest points so far.
    double low = curve.front().cents, high = low;
    for (const WheelPoint& p : curve) {
        if (direction <= 0 && p.cents - low >= cents) {
            ++swings;
            direction = 1;
            high = p.cents;
        } else if (direction >= 0 && high - p.cents >= cents) {
            ++swings;
            direction = -1;
            low = p.cents;
        }
        high = direction < 0 ? high : std::max(high, p.cents);
        low = direction > 0 ? low : std::min(low, p.cents);
    }
    return swings;
}

bool Shakes(const SongNotes& song, const PlayedNote& note, LONG tick)
{
    return Swings(WheelCurve(song, note.channel, tick, tick + note.length), ShakeSwingCents) >= ShakeSwings;
}

// The source's wheel rests from `from` to `to` (the source's ticks).
bool SourceWheelRests(const SongNotes& source, int channel, LONG from, LONG to)
{
    const std::vector<WheelPoint> curve = WheelCurve(source, channel, from, to);
    return std::all_of(curve.begin(), curve.end(), [](const WheelPoint& p) { return std::fabs(p.cents) < RestCents; });
}

// The held tops of the bends of one converted channel, in cents (see the
// header), where the source's wheel rests.
void HeldBendTops(const SongNotes& source, int sourceChannel, LONG leadIn, const SongNotes& converted, int channel,
                  std::vector<double>& tops)
{
    const std::vector<WheelPoint> curve = WheelCurve(converted, channel, 0, converted.endTick + 1);
    const std::vector<PlayedNote>& notes = converted.channels[size_t(channel)].notes;
    const auto endOf = [&](size_t i) { return i < curve.size() ? curve[i].ms : converted.TickToMs(converted.endTick); };
    // A note struck before the wheel left its rest sounds on into the top.
    const auto bentNote = [&](double rise, double top) {
        return std::any_of(notes.begin(), notes.end(), [&](const PlayedNote& n) {
            return n.key < FirstSwitchKey && n.ms <= rise && n.endMs > top;
        });
    };
    for (size_t i = 0; i < curve.size();) {
        if (curve[i].cents < RestCents) {
            ++i;
            continue;
        }
        size_t end = i;
        double peak = 0;
        for (; end < curve.size() && curve[end].cents >= RestCents; ++end)
            peak = std::max(peak, curve[end].cents);
        bool held = false;
        for (size_t k = i; k < end && peak >= BendPeakCents && !held; ++k) {
            size_t j = k;
            while (j < end && curve[j].cents >= HeldTopShare * peak)
                ++j;
            held = j > k && endOf(j) - curve[k].ms >= HeldTopMs && bentNote(curve[i].ms, curve[k].ms);
            k = std::max(k, j);
        }
        const LONG to = end < curve.size() ? curve[end].tick : converted.endTick;
        if (held && SourceWheelRests(source, sourceChannel, curve[i].tick - leadIn, to - leadIn))
            tops.push_back(peak);
        i = end;
    }
}

// The written rests of a single line and how many the converted part
// closes (see the header); nothing for a part of chords.
void MeasureRests(const std::vector<PlayedNote>& played, const std::vector<PlayedNote>& part,
                  const SongNotes& converted, ChannelMeasure& m)
{
    const size_t onsets = Onsets(played, ChordOnsetMs, 1).size();
    const size_t chords = Onsets(played, ChordOnsetMs, 2).size();
    if (double(chords) > SingleLineChords * double(onsets))
        return;
    LONG sounding = played.front().tick; // where the notes so far have ended
    for (const PlayedNote& n : played) {
        const double from = converted.TickToMs(sounding), to = converted.TickToMs(n.tick);
        sounding = std::max(sounding, n.tick + n.length);
        if (to - from < RestMs)
            continue;
        ++m.rests;
        // The time the converted notes sound inside the rest.
        double covered = 0, reached = from;
        for (const PlayedNote& c : part) {
            if (c.ms >= to)
                break;
            const double start = std::max(c.ms, reached), stop = std::min(c.endMs, to);
            if (stop > start) {
                covered += stop - start;
                reached = stop;
            }
        }
        const double silent = to - from - covered;
        m.restsFilled += silent < RestHeardMs || silent < RestHeardShare * (to - from);
    }
}

// No other source note of the part sounds with the note `i`, but for the
// first and the last 60 ms of it: a note let ring into it, or struck as it
// ends. A chord's notes and the strings of a picked arpeggio, each ringing
// under the next, sound together. The notes are in the order of their
// onsets.
bool SoundsAlone(const std::vector<PlayedNote>& notes, size_t i)
{
    const double from = notes[i].ms + ChordOnsetMs, to = notes[i].endMs - ChordOnsetMs;
    for (size_t j = 0; j < notes.size() && notes[j].ms < to; ++j)
        if (j != i && notes[j].endMs > from)
            return false;
    return true;
}

size_t ChangesWhileSounding(const SongNotes& converted, const PlayedNote& note)
{
    size_t count = 0;
    for (const ChannelChange& c : converted.channels[size_t(note.channel)].changes)
        if (c.tick >= note.tick && c.tick < note.tick + note.length)
            ++count;
    return count;
}

// A chord's notes as converted: those paired with a note that sounds
// within 100 ms of the chord's onset. A note the converter dropped from a
// strum may pair with the same string of the next strum, which is no part
// of this one.
void MeasureChords(const std::vector<PlayedNote>& source, const std::map<const PlayedNote*, const PlayedNote*>& partner,
                   const SongNotes& converted, ChannelMeasure& m)
{
    const auto pairedOf = [&](const std::vector<size_t>& chord) {
        const double onset = converted.TickToMs(source[chord.front()].tick);
        std::vector<NotePair> pairs;
        for (size_t i : chord)
            if (auto it = partner.find(&source[i]); it != partner.end() && std::abs(it->second->ms - onset) <= ChordNearMs)
                pairs.push_back({it->first, it->second});
        return pairs;
    };
    for (const std::vector<size_t>& chord : Onsets(source, StrumOnsetMs, ChordNotes)) {
        const std::vector<NotePair> pairs = pairedOf(chord);
        if (pairs.size() < ChordNotes)
            continue;
        const auto [lo, hi] = std::minmax_element(pairs.begin(), pairs.end(), [](const NotePair& a, const NotePair& b) {
            return a.converted->ms < b.converted->ms;
        });
        m.strumMs.push_back(hi->converted->ms - lo->converted->ms);
    }
    std::vector<double> sourceMeans, convertedMeans;
    for (const std::vector<size_t>& chord : Onsets(source, ChordOnsetMs, ChordNotes)) {
        const std::vector<NotePair> pairs = pairedOf(chord);
        if (pairs.size() < ChordNotes)
            continue;
        double s = 0, c = 0;
        for (const NotePair& p : pairs) {
            s += p.source->velocity;
            c += p.converted->velocity;
        }
        sourceMeans.push_back(s / double(pairs.size()));
        convertedMeans.push_back(c / double(pairs.size()));
    }
    m.chords = sourceMeans.size();
    if (m.chords >= MinPairsForR)
        m.accentR = MusicMath::Spearman(sourceMeans, convertedMeans);
}

// Source notes are placed in the converted song's time.
size_t ClusterNotes(const std::vector<PlayedNote>& source, const std::vector<PlayedNote>& part,
                    const SongNotes& converted)
{
    std::vector<double> played;
    for (const PlayedNote& n : source)
        played.push_back(converted.TickToMs(n.tick));
    size_t notes = 0;
    for (const std::vector<size_t>& cluster : Onsets(part, ClusterMs, ChordNotes)) {
        const double from = part[cluster.front()].ms - ClusterMs, to = part[cluster.back()].ms + ClusterMs;
        const auto inside = std::count_if(played.begin(), played.end(), [&](double ms) { return ms >= from && ms <= to; });
        if (size_t(inside) < ChordNotes)
            notes += cluster.size();
    }
    return notes;
}

bool IsMeasured(const SongNotes& source, const SongNotes& converted, int ch)
{
    const ChannelPart& src = source.channels[size_t(ch)];
    return ch != DrumChannel && FamilyOfProgram(src.program) && !src.notes.empty() &&
           converted.channels[size_t(ch)].lumo;
}

// The source's notes in the converted song's ticks and keys (times in ms
// stay the source's own).
std::vector<PlayedNote> Shifted(const std::vector<PlayedNote>& notes, LONG by, int transpose = 0)
{
    std::vector<PlayedNote> shifted = notes;
    for (PlayedNote& n : shifted) {
        n.tick += by;
        n.key = std::clamp(n.key + transpose, 0, 127);
    }
    return shifted;
}

// The converter moves a part by octaves into its voice's range (a choir an
// octave up): of none and one or two octaves either way, the transposition
// that pairs the most notes, none where several pair as many.
struct Fit {
    int transpose = 0;
    size_t pairs = 0;
};
Fit BestTransposition(const std::vector<PlayedNote>& played, const std::vector<PlayedNote>& part)
{
    Fit best;
    for (int transpose : {0, 12, -12, 24, -24}) {
        const size_t pairs = PairNotes(Shifted(played, 0, transpose), part).size();
        if (pairs > best.pairs)
            best = {transpose, pairs};
    }
    return best;
}

} // namespace

// The converter makes room for a part's set-up events before its first
// note by moving the whole song on by a bar: of no bar, one and two, the
// lead-in that pairs the most notes of the measured channels.
LONG LeadInTicks(const SongNotes& source, const SongNotes& converted)
{
    LONG best = 0;
    size_t bestPairs = 0;
    for (size_t bar = 0; bar < 3 && bar < converted.barTicks.size(); ++bar) {
        const LONG by = converted.barTicks[bar] - converted.barTicks[0];
        size_t pairs = 0;
        for (int ch = 0; ch < 16; ++ch)
            if (IsMeasured(source, converted, ch))
                pairs += BestTransposition(Shifted(source.channels[size_t(ch)].notes, by), ConvertedPart(converted, ch))
                             .pairs;
        if (pairs > bestPairs) {
            best = by;
            bestPairs = pairs;
        }
    }
    return best;
}

namespace {

double CentsOffSemitone(double cents) { return std::fabs(cents - 100 * std::round(cents / 100)); }

std::string Percent(double share) { return std::to_string(int(share * 100 + 0.5)) + "%"; }

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

const char* FamilyName(Family family)
{
    static const char* const names[FamilyCount] = {"guitar", "bass", "strings", "choir", "brass", "sax"};
    return names[int(family)];
}

std::optional<Family> FamilyOfProgram(int program)
{
    if (program >= 24 && program <= 31)
        return Family::Guitar;
    if (program >= 32 && program <= 39)
        return Family::Bass;
    if (program >= 40 && program <= 51)
        return Family::Strings;
    if (program >= 52 && program <= 54)
        return Family::Choir;
    if (program >= 56 && program <= 63)
        return Family::Brass;
    if (program >= 64 && program <= 67)
        return Family::Sax;
    return std::nullopt;
}

std::vector<NotePair> PairNotes(const std::vector<PlayedNote>& source, const std::vector<PlayedNote>& converted)
{
    // The converted notes of each key in time order, and which are taken.
    std::vector<std::vector<size_t>> byKey(128);
    for (size_t i = 0; i < converted.size(); ++i)
        byKey[size_t(converted[i].key & 127)].push_back(i);
    std::vector<bool> taken(converted.size(), false);
    std::vector<NotePair> pairs;
    for (const PlayedNote& s : source) {
        const std::vector<size_t>& same = byKey[size_t(s.key & 127)];
        size_t best = converted.size();
        LONG bestDistance = PairingWindow + 1;
        // From the first note of the key not earlier than a beat before.
        auto it = std::lower_bound(same.begin(), same.end(), s.tick - PairingWindow,
                                   [&](size_t i, LONG tick) { return converted[i].tick < tick; });
        for (; it != same.end() && converted[*it].tick <= s.tick + PairingWindow; ++it) {
            const LONG distance = std::labs(converted[*it].tick - s.tick);
            if (!taken[*it] && distance < bestDistance) {
                best = *it;
                bestDistance = distance;
            }
        }
        if (best < converted.size()) {
            taken[best] = true;
            pairs.push_back({&s, &converted[best]});
        }
    }
    return pairs;
}

std::vector<std::vector<size_t>> Onsets(const std::vector<PlayedNote>& notes, double spreadMs, size_t minNotes)
{
    std::vector<std::vector<size_t>> groups;
    for (size_t i = 0; i < notes.size();) {
        size_t j = i + 1;
        while (j < notes.size() && notes[j].ms - notes[i].ms <= spreadMs)
            ++j;
        if (j - i >= minNotes) {
            groups.emplace_back();
            for (size_t k = i; k < j; ++k)
                groups.back().push_back(k);
        }
        i = j;
    }
    return groups;
}

std::optional<size_t> WindowOf(const LayerWindows& windows, int velocity)
{
    std::optional<size_t> best;
    for (size_t i = 0; i < windows.size(); ++i) {
        const LayerWindow& w = windows[i];
        if (velocity < w.min || velocity > w.max)
            continue;
        const LayerWindow* b = best ? &windows[*best] : nullptr;
        if (!b || w.max - w.min < b->max - b->min || (w.max - w.min == b->max - b->min && w.min < b->min))
            best = i;
    }
    return best;
}

namespace {

// A layer's velocity is the note's loudness moved linearly into the layer's
// window: a note at velocity 10 or less is near silent unless it lies in a
// window in which it is not low (a legato window of 1-16 plays 8 at half its
// layer's range). A velocity above 10 is never near silent, whatever window
// holds it: where a voice's windows overlap (a guitar's loudness steps and its
// articulations) the window cannot say which layer a note took.
bool IsQuiet(const LayerWindows& windows, int velocity)
{
    if (velocity > QuietOut)
        return false;
    const std::optional<size_t> w = WindowOf(windows, velocity);
    if (!w || windows[*w].max <= windows[*w].min)
        return true;
    const LayerWindow& window = windows[*w];
    const double scaled = 1.0 + double(velocity - window.min) * 126.0 / double(window.max - window.min);
    return scaled <= double(QuietOut);
}

} // namespace

std::optional<double> WindowDynamics(const std::vector<NotePair>& pairs, const LayerWindows& windows)
{
    // The source and converted velocities of the pairs in each window.
    std::vector<std::vector<double>> sources(windows.size()), outs(windows.size());
    std::vector<double> all;
    for (const NotePair& p : pairs)
        if (const std::optional<size_t> w = WindowOf(windows, p.converted->velocity)) {
            sources[*w].push_back(p.source->velocity);
            outs[*w].push_back(p.converted->velocity);
            all.push_back(p.source->velocity);
        }
    if (all.size() < MinPairsForR || MusicMath::StdDev(all).value_or(0) < MinVelocitySd)
        return std::nullopt;
    double sum = 0;
    size_t weight = 0;
    for (size_t w = 0; w < windows.size(); ++w)
        if (const std::optional<double> r = MusicMath::Spearman(sources[w], outs[w])) {
            sum += *r * double(sources[w].size());
            weight += sources[w].size();
        }
    if (weight == 0)
        return std::nullopt;
    return sum / double(weight);
}

std::vector<ChannelMeasure> MeasureSong(const SongNotes& source, const SongNotes& converted, std::string& skipped,
                                        const SongLayerTables& layers)
{
    skipped.clear();
    std::vector<ChannelMeasure> out;
    if (source.format != 1 || converted.format != 1) {
        skipped = "not a format 1 song";
        return out;
    }
    const LONG leadIn = LeadInTicks(source, converted);
    for (int ch = 0; ch < 16; ++ch) {
        if (!IsMeasured(source, converted, ch))
            continue;
        const ChannelPart& src = source.channels[size_t(ch)];
        const std::vector<PlayedNote> part = ConvertedPart(converted, ch);
        const int transpose = BestTransposition(Shifted(src.notes, leadIn), part).transpose;
        const std::vector<PlayedNote> played = Shifted(src.notes, leadIn, transpose);
        ChannelMeasure m;
        m.song = source.path;
        m.channel = ch;
        m.family = *FamilyOfProgram(src.program);
        m.leadIn = leadIn;
        m.transpose = transpose;
        m.sourceNotes = src.notes.size();
        m.convertedNotes = part.size();
        const std::vector<NotePair> pairs = PairNotes(played, part);
        m.pairs = pairs.size();

        const LayerWindows& windows = layers[size_t(ch)];
        std::vector<double> sv, cv;
        std::map<const PlayedNote*, const PlayedNote*> partner;
        for (const NotePair& p : pairs) {
            sv.push_back(p.source->velocity);
            cv.push_back(p.converted->velocity);
            partner.emplace(p.source, p.converted);
            if (p.source->velocity >= LoudSource) {
                ++m.quietBase;
                m.quietHits += IsQuiet(windows, p.converted->velocity);
            }
            if (p.source->length > 0)
                m.durRatios.push_back(double(p.converted->length) / double(p.source->length));
            if (HasVibratoMeasure(m.family) && p.source->endMs - p.source->ms >= LongNoteMs &&
                (m.family != Family::Guitar || SoundsAlone(played, size_t(p.source - played.data())))) {
                ++m.longNotes;
                m.vibratoNotes += ChangesWhileSounding(converted, *p.converted) >= VibratoChanges;
            }
            const LONG sourceTick = p.source->tick - leadIn;
            if (m.family == Family::Brass && p.source->length >= ShakeBeats * double(source.BeatTicksAt(sourceTick)) &&
                !Shakes(source, *p.source, sourceTick)) {
                ++m.shakeBase;
                m.shakeNotes += Shakes(converted, *p.converted, p.converted->tick);
            }
        }
        if (pairs.size() >= MinPairsForR && MusicMath::StdDev(sv).value_or(0) >= MinVelocitySd)
            m.dynR = MusicMath::Spearman(sv, cv);
        m.layerTable = !windows.empty();
        if (m.layerTable)
            m.dynW = WindowDynamics(pairs, windows);
        if (m.family == Family::Guitar)
            MeasureChords(played, partner, converted, m);
        if (m.family == Family::Bass)
            m.clusterNotes = ClusterNotes(played, part, converted);
        if (m.family == Family::Guitar)
            for (int c = 0; c < 16; ++c)
                if ((converted.TrackChannelsOf(ch) >> c) & 1)
                    HeldBendTops(source, ch, leadIn, converted, c, m.bendTops);
        if (m.family == Family::Brass || m.family == Family::Sax)
            MeasureRests(played, part, converted, m);
        if (!part.empty()) {
            m.preFirstMs = converted.TickToMs(played.front().tick) - part.front().ms;
            m.preFirst = m.preFirstMs > PreFirstMs;
            m.preFirstAdded = std::none_of(pairs.begin(), pairs.end(),
                                           [&](const NotePair& p) { return p.converted == &part.front(); });
        }
        if (EndWheel(src) == WheelCentre) {
            const uint16_t channels = converted.TrackChannelsOf(ch);
            for (int c = 0; c < 16; ++c)
                if ((channels >> c) & 1 && EndWheel(converted.channels[size_t(c)]) != WheelCentre)
                    m.bentEnd = true;
        }
        out.push_back(std::move(m));
    }
    if (out.empty())
        skipped = "no channel of a measured family was converted";
    return out;
}

const char* MusicCheck::MeasureName(Measure measure)
{
    static const char* const names[MeasureCount] = {
        "channels", "pairs",   "dyn_r", "dyn_w",    "quiet",        "dur",      "strum_ms", "accent_r",
        "clusters", "bent_end", "vibrato", "shake", "bend_off", "rests_filled", "pre_first"};
    return names[int(measure)];
}

MusicCheck::Cell MusicCheck::Value(Measure measure, Family family) const
{
    std::vector<const ChannelMeasure*> of;
    for (const ChannelMeasure& m : m_channels)
        if (m.family == family)
            of.push_back(&m);
    Cell cell;
    std::vector<double> values;
    size_t base = 0, hits = 0;
    switch (measure) {
    case Measure::Channels:
        cell.count = of.size();
        cell.value = double(of.size());
        return cell;
    case Measure::Pairs:
        for (const ChannelMeasure* m : of) {
            hits += m->pairs;
            base += m->sourceNotes;
        }
        cell.count = base;
        if (base)
            cell.value = double(hits) / double(base);
        return cell;
    case Measure::DynR:
    case Measure::DynW:
    case Measure::AccentR:
        for (const ChannelMeasure* m : of)
            if (const auto& r = measure == Measure::DynR ? m->dynR : measure == Measure::DynW ? m->dynW : m->accentR)
                values.push_back(*r);
        cell.defined = measure != Measure::AccentR || family == Family::Guitar;
        break;
    case Measure::Dur:
    case Measure::StrumMs:
        for (const ChannelMeasure* m : of) {
            const std::vector<double>& v = measure == Measure::Dur ? m->durRatios : m->strumMs;
            values.insert(values.end(), v.begin(), v.end());
        }
        cell.defined = measure == Measure::Dur || family == Family::Guitar;
        break;
    case Measure::BendOff:
        for (const ChannelMeasure* m : of)
            for (double top : m->bendTops)
                values.push_back(CentsOffSemitone(top));
        cell.defined = family == Family::Guitar;
        break;
    case Measure::Quiet:
    case Measure::Clusters:
    case Measure::Vibrato:
    case Measure::Shake:
    case Measure::RestsFilled:
        for (const ChannelMeasure* m : of) {
            const auto [b, h] = measure == Measure::Quiet      ? std::pair(m->quietBase, m->quietHits)
                                : measure == Measure::Clusters ? std::pair(m->convertedNotes, m->clusterNotes)
                                : measure == Measure::Vibrato  ? std::pair(m->longNotes, m->vibratoNotes)
                                : measure == Measure::Shake    ? std::pair(m->shakeBase, m->shakeNotes)
                                                               : std::pair(m->rests, m->restsFilled);
            base += b;
            hits += h;
        }
        cell.defined = measure == Measure::Quiet || (measure == Measure::Clusters && family == Family::Bass) ||
                       (measure == Measure::Vibrato && HasVibratoMeasure(family)) ||
                       (measure == Measure::Shake && family == Family::Brass) ||
                       (measure == Measure::RestsFilled && (family == Family::Brass || family == Family::Sax));
        cell.count = base;
        if (base)
            cell.value = double(hits) / double(base);
        return cell;
    case Measure::BentEnd:
    case Measure::PreFirst:
        cell.count = of.size();
        cell.value = double(std::count_if(of.begin(), of.end(), [&](const ChannelMeasure* m) {
            return measure == Measure::BentEnd ? m->bentEnd : m->preFirst;
        }));
        return cell;
    }
    cell.count = values.size();
    cell.value = MusicMath::Median(values);
    return cell;
}

std::string MusicCheck::Table() const
{
    const auto text = [](Measure measure, const Cell& cell) -> std::string {
        if (!cell.defined)
            return "";
        if (measure == Measure::Channels)
            return std::to_string(cell.count);
        if (!cell.value)
            return "- (" + std::to_string(cell.count) + ")";
        std::string value;
        switch (measure) {
        case Measure::Pairs:
        case Measure::Quiet:
        case Measure::Clusters:
        case Measure::Vibrato:
        case Measure::Shake:
        case Measure::RestsFilled:
            value = Percent(*cell.value);
            break;
        case Measure::StrumMs:
        case Measure::BendOff:
            value = Fixed(*cell.value, 1);
            break;
        case Measure::BentEnd:
        case Measure::PreFirst:
            value = Fixed(*cell.value, 0);
            break;
        default:
            value = Fixed(*cell.value, 2);
        }
        return value + " (" + std::to_string(cell.count) + ")";
    };
    std::string out;
    const auto column = [&](const std::string& s, size_t width) {
        out += s;
        out.append(s.size() < width ? width - s.size() : 1, ' ');
    };
    const auto endLine = [&] {
        while (out.back() == ' ')
            out.pop_back();
        out += '\n';
    };
    constexpr size_t Width = 15, NameWidth = 14;
    column("measure", NameWidth);
    for (int f = 0; f < FamilyCount; ++f)
        column(FamilyName(Family(f)), Width);
    endLine();
    for (int m = 0; m < MeasureCount; ++m) {
        column(MeasureName(Measure(m)), NameWidth);
        for (int f = 0; f < FamilyCount; ++f)
            column(text(Measure(m), Value(Measure(m), Family(f))), Width);
        endLine();
    }
    return out;
}

std::string MusicCheck::ChannelList() const
{
    std::string out;
    const auto value = [](const std::optional<double>& v) { return v ? Fixed(*v, 2) : std::string("-"); };
    for (const ChannelMeasure& m : m_channels) {
        const size_t q = m.quietBase ? m.quietHits * 100 / m.quietBase : 0;
        out += m.song + " ch " + std::to_string(m.channel + 1) + " " + FamilyName(m.family) + ": pairs " +
               std::to_string(m.pairs) + "/" + std::to_string(m.sourceNotes) + ", dyn_r " + value(m.dynR) +
               ", dyn_w " + value(m.dynW) +
               (m.leadIn ? ", lead-in " + std::to_string(m.leadIn) : std::string()) +
               (m.transpose ? ", moved " + std::to_string(m.transpose) + " keys" : std::string()) + ", quiet " + std::to_string(q) + "%, dur " + value(MusicMath::Median(m.durRatios));
        if (m.family == Family::Guitar)
            out += ", strum_ms " + value(MusicMath::Median(m.strumMs)) + ", accent_r " + value(m.accentR);
        if (m.family == Family::Bass)
            out += ", clusters " + std::to_string(m.clusterNotes) + "/" + std::to_string(m.convertedNotes);
        if (m.bentEnd)
            out += ", bent at the end";
        if (m.longNotes)
            out += ", vibrato " + std::to_string(m.vibratoNotes) + "/" + std::to_string(m.longNotes);
        if (m.shakeBase)
            out += ", shake " + std::to_string(m.shakeNotes) + "/" + std::to_string(m.shakeBase);
        if (!m.bendTops.empty()) {
            std::vector<double> off;
            for (double top : m.bendTops)
                off.push_back(CentsOffSemitone(top));
            out += ", bend_off " + value(MusicMath::Median(off)) + " of " + std::to_string(off.size());
        }
        if (m.rests)
            out += ", rests filled " + std::to_string(m.restsFilled) + "/" + std::to_string(m.rests);
        if (m.preFirst)
            out += std::string(m.preFirstAdded ? ", a note added " : ", the first note played ") +
                   Fixed(m.preFirstMs, 0) + " ms before the first written";
        out += '\n';
    }
    return out;
}
