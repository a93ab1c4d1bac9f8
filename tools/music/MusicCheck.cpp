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

        std::vector<double> sv, cv;
        std::map<const PlayedNote*, const PlayedNote*> partner;
        for (const NotePair& p : pairs) {
            sv.push_back(p.source->velocity);
            cv.push_back(p.converted->velocity);
            partner.emplace(p.source, p.converted);
            if (p.source->velocity >= LoudSource) {
                ++m.quietBase;
                m.quietHits += p.converted->velocity <= QuietOut;
            }
            if (p.source->length > 0)
                m.durRatios.push_back(double(p.converted->length) / double(p.source->length));
            if (HasVibratoMeasure(m.family) && p.source->endMs - p.source->ms >= LongNoteMs) {
                ++m.longNotes;
                m.vibratoNotes += ChangesWhileSounding(converted, *p.converted) >= VibratoChanges;
            }
        }
        if (pairs.size() >= MinPairsForR && MusicMath::StdDev(sv).value_or(0) >= MinVelocitySd)
            m.dynR = MusicMath::Spearman(sv, cv);
        const LayerWindows& windows = layers[size_t(ch)];
        m.layerTable = !windows.empty();
        if (m.layerTable)
            m.dynW = WindowDynamics(pairs, windows);
        if (m.family == Family::Guitar)
            MeasureChords(played, partner, converted, m);
        if (m.family == Family::Bass)
            m.clusterNotes = ClusterNotes(played, part, converted);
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
    static const char* const names[MeasureCount] = {"channels", "pairs",    "dyn_r",    "dyn_w",
                                                    "quiet",    "dur",      "strum_ms", "accent_r",
                                                    "clusters", "bent_end", "vibrato"};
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
    case Measure::Quiet:
    case Measure::Clusters:
    case Measure::Vibrato:
        for (const ChannelMeasure* m : of) {
            if (measure == Measure::Quiet) {
                base += m->quietBase;
                hits += m->quietHits;
            } else if (measure == Measure::Clusters) {
                base += m->convertedNotes;
                hits += m->clusterNotes;
            } else {
                base += m->longNotes;
                hits += m->vibratoNotes;
            }
        }
        cell.defined = measure == Measure::Quiet || (measure == Measure::Clusters && family == Family::Bass) ||
                       (measure == Measure::Vibrato && HasVibratoMeasure(family));
        cell.count = base;
        if (base)
            cell.value = double(hits) / double(base);
        return cell;
    case Measure::BentEnd:
        cell.count = of.size();
        cell.value = double(std::count_if(of.begin(), of.end(), [](const ChannelMeasure* m) { return m->bentEnd; }));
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
            value = Percent(*cell.value);
            break;
        case Measure::StrumMs:
            value = Fixed(*cell.value, 1);
            break;
        case Measure::BentEnd:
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
    constexpr size_t Width = 15;
    column("measure", 10);
    for (int f = 0; f < FamilyCount; ++f)
        column(FamilyName(Family(f)), Width);
    endLine();
    for (int m = 0; m < MeasureCount; ++m) {
        column(MeasureName(Measure(m)), 10);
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
        out += '\n';
    }
    return out;
}
