/*
 * Draws a song, alone or above its converted song, as a picture of lanes: notes by key over time,
 * with the pitch wheel and modulation as curves beneath. DrawPianoRoll lets MakeLanes choose the
 * channels and key range of the lanes, sums their heights to size the canvas, then has Roll paint
 * them from top to bottom. Roll turns ticks into pixels for the chosen bars, which are those of
 * the source; converted lanes have the lead-in taken off to line up with them. The range is used
 * as an index unchecked, so CheckPianoRollRange has to accept it first.
 */
#include "tools/music/PianoRoll.h"

#include "app/core/LumoVoiceTable.h"
#include "tools/datagen/Models.h"
#include "tools/music/MusicCheck.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LabelWidth = 190;
constexpr int RightMargin = 12;
constexpr int TitleHeight = 14;
constexpr int RulerHeight = 14;
constexpr int LegendHeight = 14;
constexpr int CurveHeight = 18;
constexpr int LaneGap = 3;
constexpr int GroupGap = 8;
// Notes at the switch keys go into this band above the keys, so that they do not stretch the
// lane's key range.
constexpr int SwitchBand = 4;
// MinKeyPx wins over this height: a lane of more than 60 keys grows taller, 80 keys at 2 pixels
// taking 160.
constexpr int LaneKeysHeight = 120; // the most a lane's keys take, ideally
constexpr int MinKeyPx = 2;
constexpr int MaxKeyPx = 6;
constexpr int MinSpan = 12;

constexpr Rgb kPaper{250, 250, 247};
constexpr Rgb kLane{238, 238, 232};
constexpr Rgb kConvertedLane{232, 236, 242};
constexpr Rgb kCurveStrip{246, 246, 246};
constexpr Rgb kInk{30, 30, 30};
constexpr Rgb kFaint{120, 120, 120};
constexpr Rgb kBarLine{150, 150, 150};
constexpr Rgb kBeatLine{222, 222, 216};
constexpr Rgb kOctaveLine{215, 215, 208};
constexpr Rgb kWheel{30, 80, 210};
constexpr Rgb kModulation{20, 150, 60};
constexpr Rgb kSwitch{120, 40, 150};

// Gives a at t = 0 and b at t = 1. The difference is taken in double because it can be negative,
// and t has to stay within 0 to 1 or the result may not fit a byte.
Rgb Blend(Rgb a, Rgb b, double t)
{
    const auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (double(y) - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// The font draws capitals, digits and a few signs; anything else is a blank.
std::string Printable(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const char upper = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
        out += PixelFont::Covers(std::string(1, upper)) ? upper : ' ';
    }
    return out;
}

// The drum channel is settled first, whatever its program. A Lumo voice is looked up by bank MSB,
// LSB and program together; one without a name row is shown by its numbers, the program counted
// from 1, so bank 8-0 with program 4 reads "LUMO 8-0-5".
std::string ProgramName(const ChannelPart& part, int channel)
{
    if (channel == DrumChannel)
        return "DRUMS";
    if (part.program < 0)
        return "";
    if (part.lumo) {
        for (const VoiceNameRow& row : StandardModelTables().voiceNames) {
            const LumoVoice::Record& r = LumoVoice::GetRecord(row.record);
            if (r.msb == part.bankMsb && r.lsb == part.bankLsb && r.program == part.program)
                return row.name;
        }
        return "LUMO " + std::to_string(part.bankMsb) + "-" + std::to_string(part.bankLsb) + "-" +
               std::to_string(part.program + 1);
    }
    return StandardModelTables().programNames[size_t(part.program & 127)];
}

// One lane: the channels it shows from one song.
struct Lane {
    // Not owned: the song has to outlive the lane.
    const SongNotes* song;
    // One bit a channel, bit 0 for channel 1.
    uint16_t channels;
    LONG shift; // ticks taken off the song's times
    bool converted;
    std::string label;
    int lowKey = 0, highKey = 0; // shared with the lane it is compared with
    int keyPx = MaxKeyPx;
    bool groupStart = false; // a wider gap and a rule above
    bool switches = false; // it has notes at the switch keys
};

// Goes channel by channel, so notes come in time order at most within one channel, and where notes
// overlap those of a higher channel are painted last.
template <class Visit>
void ForEachNote(const Lane& lane, Visit visit)
{
    for (int c = 0; c < 16; ++c)
        if ((lane.channels >> c) & 1)
            for (const PlayedNote& n : lane.song->channels[size_t(c)].notes)
                visit(n);
}

// Hands over the whole change list of one channel at a time, because a curve holds its last value
// and lists run together would mix the wheels of different channels.
template <class Visit>
void ForEachChange(const Lane& lane, Visit visit)
{
    for (int c = 0; c < 16; ++c)
        if ((lane.channels >> c) & 1)
            visit(lane.song->channels[size_t(c)].changes);
}

// A channel with controller or wheel changes but no notes still counts, and gets a lane for its
// curves.
bool HasContent(const SongNotes& song, int channel)
{
    const ChannelPart& part = song.channels[size_t(channel)];
    return !part.notes.empty() || !part.changes.empty();
}

// Names the first channel, then the others of the mask: first 0 with channels 1, 12 and 13 set
// gives "CH 1 +12 13".
std::string ChannelList(uint16_t channels, int first)
{
    std::string text = "CH " + std::to_string(first + 1);
    bool more = false;
    for (int c = 0; c < 16; ++c)
        if (c != first && ((channels >> c) & 1)) {
            text += (more ? " " : " +") + std::to_string(c + 1);
            more = true;
        }
    return text;
}

// Puts the converted lane directly after its source lane, which the key pass at the end relies on
// to find the pairs. Converted channels that no such lane showed follow as lanes of their own, so
// that nothing in the converted song is left out.
std::vector<Lane> MakeLanes(const SongNotes& song, const SongNotes* converted)
{
    std::vector<Lane> lanes;
    uint16_t shown = 0;
    const LONG leadIn = converted ? LeadInTicks(song, *converted) : 0;
    for (int ch = 0; ch < 16; ++ch) {
        if (!HasContent(song, ch))
            continue;
        Lane source{&song, uint16_t(1u << ch), 0, false,
                    "CH " + std::to_string(ch + 1) + " " + ProgramName(song.channels[size_t(ch)], ch)};
        source.groupStart = converted != nullptr;
        lanes.push_back(source);
        if (converted) {
            const uint16_t track = converted->TrackChannelsOf(ch);
            const ChannelPart& out = converted->channels[size_t(ch)];
            lanes.push_back({converted, track, leadIn, true,
                             ChannelList(track, ch) + " " + (out.lumo ? ProgramName(out, ch) : "AS IT WAS")});
            shown |= track;
        }
    }
    if (converted)
        for (int ch = 0; ch < 16; ++ch)
            if (!((shown >> ch) & 1) && HasContent(*converted, ch)) {
                // Channels already drawn are masked out, and the new ones are added to the shown
                // set below, so the channels of one track share a single extra lane.
                const uint16_t track = converted->TrackChannelsOf(ch) & uint16_t(~shown);
                Lane extra{converted, track, leadIn, true,
                           ChannelList(track, ch) + " " + ProgramName(converted->channels[size_t(ch)], ch)};
                extra.groupStart = true;
                lanes.push_back(extra);
                shown |= track;
            }

    // Keys: a source lane and its converted lane share theirs.
    for (size_t i = 0; i < lanes.size();) {
        // Two lanes for a source and its converted part, one for a source drawn alone or an extra
        // converted lane.
        const size_t n = (converted && !lanes[i].converted && i + 1 < lanes.size() && lanes[i + 1].converted) ? 2 : 1;
        int low = 127, high = 0;
        bool any = false;
        for (size_t k = i; k < i + n; ++k)
            ForEachNote(lanes[k], [&](const PlayedNote& note) {
                if (note.key >= FirstSwitchKey) {
                    lanes[k].switches = true;
                    return;
                }
                low = std::min(low, note.key);
                high = std::max(high, note.key);
                any = true;
            });
        // With no ordinary note to go by, the lane is centred near key 60 and widened below to
        // keys 55 to 66.
        if (!any)
            low = high = 60;
        // A narrow part is widened on both sides: keys 60 to 63 span 4, so 8 are added, giving 56
        // to 67. The limits keep the lane from going below key 0 or into the switch keys.
        if (high - low + 1 < MinSpan) {
            const int grow = MinSpan - (high - low + 1);
            low = std::max(0, low - grow / 2);
            high = std::min(FirstSwitchKey - 1, low + MinSpan - 1);
        }
        // 12 keys would allow 10 pixels each and are held to 6; 40 keys get 3; 96 keys would get 1
        // and are raised to 2.
        const int keyPx = std::clamp(LaneKeysHeight / (high - low + 1), MinKeyPx, MaxKeyPx);
        for (size_t k = i; k < i + n; ++k) {
            lanes[k].lowKey = low;
            lanes[k].highKey = high;
            lanes[k].keyPx = keyPx;
        }
        i += n;
    }
    return lanes;
}

int KeysHeight(const Lane& lane) { return (lane.highKey - lane.lowKey + 1) * lane.keyPx; }
// DrawPianoRoll sizes the canvas and steps from lane to lane by this sum, so it has to agree with
// the parts DrawLane stacks.
int LaneHeight(const Lane& lane) { return SwitchBand + KeysHeight(lane) + CurveHeight; }

// Holds the time axis of the picture: the chosen bars, their first and last tick and the width in
// pixels. It copies the bar ticks it needs and keeps no reference to the song.
class Roll {
public:
    Roll(const SongNotes& song, const PianoRollRange& range) : m_width(range.width)
    {
        // The list has one entry more than there are bars, the last being the end of the song.
        const LONG last = LONG(song.barTicks.size()) - 1;
        m_fromBar = range.fromBar;
        // An end bar of 0 means the last bar of the song.
        m_toBar = range.toBar ? range.toBar : std::max<LONG>(1, last);
        m_from = song.barTicks[size_t(m_fromBar - 1)];
        m_to = song.barTicks[size_t(m_toBar)];
        // Keeps the end of the last bar too: bars 3 to 4 take entries 2, 3 and 4 of the list,
        // three lines around two bars.
        m_bars.assign(song.barTicks.begin() + (m_fromBar - 1), song.barTicks.begin() + m_toBar + 1);
    }

    // Maps the start of the range to the right edge of the labels and its end to m_width pixels
    // further on; ticks outside are not clamped, so callers cut them. With 800 pixels for ticks 0
    // to 3840, tick 960 lies at 190 + 200 = 390.
    int X(LONG tick) const
    {
        const double t = double(tick - m_from) / double(m_to - m_from);
        return LabelWidth + int(std::lround(t * m_width));
    }
    // A note that ends just where the range starts, or starts just where it ends, is not visible.
    bool Visible(LONG from, LONG to) const { return to > m_from && from < m_to; }

    void Ruler(RgbCanvas& c, int y) const
    {
        // Bar numbers far enough apart to read: every bar, or every 2nd, 4th...
        const int spacing = (X(m_bars.back()) - X(m_bars.front())) / std::max<int>(1, int(m_bars.size()) - 1);
        int every = 1;
        while (every * spacing < 26)
            every *= 2;
        // Stops before the last entry, which is an end and not the start of a bar to number.
        for (size_t i = 0; i + 1 < m_bars.size(); ++i) {
            const LONG bar = m_fromBar + LONG(i);
            c.FillRect(X(m_bars[i]), y + RulerHeight - 4, X(m_bars[i]) + 1, y + RulerHeight, kInk);
            // Counted from bar 1 of the song rather than from the range, so with a step of 4 the
            // numbers fall on bars 1, 5, 9 wherever the picture starts.
            if ((bar - 1) % every == 0)
                c.Text(X(m_bars[i]) + 2, y + 2, std::to_string(bar), kInk);
        }
    }

    void Grid(RgbCanvas& c, int top, int bottom) const
    {
        // Beat lines are left out where a quarter is narrower than 8 pixels: 800 pixels over 16
        // bars of 3840 ticks give 12.5 and show them, over 32 bars 6.25 and do not.
        if (double(m_width) * 960 / double(m_to - m_from) >= 8)
            for (LONG t = m_from - m_from % 960; t < m_to; t += 960)
                if (t >= m_from)
                    c.FillRect(X(t), top, X(t) + 1, bottom, kBeatLine);
        // Drawn after the beat lines, so that a bar line covers the beat line on the same tick.
        for (LONG t : m_bars)
            c.FillRect(X(t), top, X(t) + 1, bottom, kBarLine);
    }

    // Stacks the switch band, the keys and the curve strip downwards from top. Later painting
    // covers earlier, so the background and grid have to come before the notes.
    void DrawLane(RgbCanvas& c, const Lane& lane, int top) const
    {
        const int keysTop = top + SwitchBand, keysBottom = keysTop + KeysHeight(lane);
        c.FillRect(LabelWidth, keysTop, LabelWidth + m_width, keysBottom, lane.converted ? kConvertedLane : kLane);
        for (int key = lane.lowKey; key <= lane.highKey; ++key)
            if (key % 12 == 0) {
                // The top row of the key, counted up from the bottom of the lane: with low key 55
                // and 6 pixels a key, key 60 starts 36 pixels above it. The octave line takes the
                // lowest row of the C.
                const int y = keysBottom - (key - lane.lowKey + 1) * lane.keyPx;
                c.FillRect(LabelWidth, y + lane.keyPx - 1, LabelWidth + m_width, y + lane.keyPx, kOctaveLine);
                if (lane.keyPx * 12 >= 9)
                    c.Text(LabelWidth - 4 - PixelFont::TextWidth(KeyName(key)), std::max(keysTop, y - 3),
                           KeyName(key), kFaint);
            }
        Grid(c, keysTop, keysBottom);
        c.Text(4, keysTop, Printable(lane.label), lane.converted ? kWheel : kInk);
        if (lane.converted && lane.switches)
            c.Text(4, keysTop + 9, "SWITCH KEYS ON TOP", kSwitch);

        ForEachNote(lane, [&](const PlayedNote& n) {
            // A note of no length is given one tick, or it could count as invisible.
            const LONG from = n.tick - lane.shift, to = from + std::max<LONG>(n.length, 1);
            if (!Visible(from, to))
                return;
            // Cut to the range at both sides; a very short note is widened to 2 pixels, except at
            // the right edge.
            const int x0 = std::max(LabelWidth, X(from)), x1 = std::min(LabelWidth + m_width, std::max(X(to), x0 + 2));
            if (n.key >= FirstSwitchKey) {
                c.FillRect(x0, top, std::max(x1, x0 + 2), top + SwitchBand - 1, kSwitch);
                return;
            }
            if (n.key < lane.lowKey || n.key > lane.highKey)
                return;
            const int y = keysBottom - (n.key - lane.lowKey + 1) * lane.keyPx;
            const Rgb shade = VelocityShade(n.velocity);
            c.FillRect(x0, y, x1, y + lane.keyPx, shade);
            // A darker head keeps repeated notes of one key apart; a note cut
            // by the range's start has none.
            if (X(from) >= LabelWidth)
                c.FillRect(x0, y, x0 + 1, y + lane.keyPx, Blend(shade, kInk, 0.6));
        });

        // Two pixels of the strip's height stay empty below it.
        const int stripTop = keysBottom, stripBottom = stripTop + CurveHeight - 2;
        c.FillRect(LabelWidth, stripTop, LabelWidth + m_width, stripBottom, kCurveStrip);
        // A wheel at 8192 falls on this very row, so a centred wheel runs along the line and a
        // bend leaves it.
        const int middle = (stripTop + stripBottom) / 2;
        c.FillRect(LabelWidth, middle, LabelWidth + m_width, middle + 1, kBeatLine);
        ForEachChange(lane, [&](const std::vector<ChannelChange>& changes) {
            Curve(c, changes, ChangeKind::Modulation, lane.shift, 127, 0, stripTop, stripBottom, kModulation);
            Curve(c, changes, ChangeKind::PitchWheel, lane.shift, 16383, WheelCentre, stripTop, stripBottom, kWheel);
        });
    }

private:
    // A step curve of one kind of change: its value holds until the next.
    void Curve(RgbCanvas& c, const std::vector<ChannelChange>& changes, ChangeKind kind, LONG shift, int top,
               int rest, int stripTop, int stripBottom, Rgb colour) const
    {
        // Value 0 lies on the lowest row of the strip and the top value on its highest.
        const auto y = [&](int value) { return stripBottom - 1 - value * (stripBottom - 1 - stripTop) / top; };
        int value = rest;
        LONG at = m_from;
        // Stays false until the first change of this kind, so a channel without one draws no
        // curve.
        bool moved = false;
        // Draws the held value from its change up to the given tick, cut to the range. A change
        // before the range is therefore still seen, as a line from the left edge.
        const auto run = [&](LONG until) {
            if (!moved || until <= m_from || at >= m_to)
                return;
            const int x0 = X(std::max(at, m_from)), x1 = X(std::min(until, m_to));
            c.Line(x0, y(value), std::max(x0, x1), y(value), colour);
        };
        for (const ChannelChange& change : changes) {
            if (change.kind != kind)
                continue;
            const LONG tick = change.tick - shift;
            // The old value has to be drawn up to this change before it is replaced below; the
            // upright line then joins the two levels. This needs the changes in time order.
            run(tick);
            if (moved && tick > m_from && tick < m_to)
                c.Line(X(tick), y(value), X(tick), y(change.value), colour);
            value = change.value;
            at = tick;
            moved = true;
        }
        // The last value has no change after it to end it, so it is drawn to the end of the range.
        run(m_to);
    }

    int m_width;
    LONG m_fromBar = 1, m_toBar = 1;
    LONG m_from = 0, m_to = 1;
    std::vector<LONG> m_bars;
};

// Lays the entries out from left to right, moving x on by the measured width of each text. The
// velocity scale is one pixel a velocity, in the same shades the notes use.
void Legend(RgbCanvas& c, int y)
{
    int x = LabelWidth;
    c.Text(x, y, "VELOCITY 1", kInk);
    x += PixelFont::TextWidth("VELOCITY 1") + 4;
    for (int v = 1; v <= 127; ++v, ++x)
        c.FillRect(x, y, x + 1, y + 7, VelocityShade(v));
    c.Text(x + 4, y, "127", kInk);
    x += 4 + PixelFont::TextWidth("127") + 16;
    c.FillRect(x, y + 3, x + 12, y + 4, kWheel);
    c.Text(x + 16, y, "PITCH WHEEL", kInk);
    x += 16 + PixelFont::TextWidth("PITCH WHEEL") + 12;
    c.FillRect(x, y + 3, x + 12, y + 4, kModulation);
    c.Text(x + 16, y, "MODULATION", kInk);
    x += 16 + PixelFont::TextWidth("MODULATION") + 12;
    c.FillRect(x, y + 1, x + 12, y + 4, kSwitch);
    c.Text(x + 16, y, "KEY 96 AND ABOVE", kInk);
}

} // namespace

// Runs from soft at 1 through middle at 64 to loud at 127, both halves meeting in the same colour
// at 64. The clamp keeps the blend within 0 to 1. Velocity 22 is a third of the way through the
// first half, 21 / 63, and gives 202, 187, 170.
Rgb VelocityShade(int velocity)
{
    constexpr Rgb soft{185, 205, 235}, middle{235, 150, 40}, loud{150, 10, 20};
    const double v = std::clamp(velocity, 1, 127);
    return v <= 64 ? Blend(soft, middle, (v - 1) / 63) : Blend(middle, loud, (v - 64) / 63);
}

// Key 60 is "C4" and key 0 "C-1"; the key must not be negative.
std::string KeyName(int key)
{
    static const char* const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return names[key % 12] + std::to_string(key / 12 - 1);
}

// Returns the reason a range cannot be drawn, or an empty string when it can. A song with fewer
// than two bar ticks counts as one bar, matching the bar DrawPianoRoll makes up for it.
std::string CheckPianoRollRange(const SongNotes& song, const PianoRollRange& range)
{
    const LONG bars = std::max<LONG>(1, LONG(song.barTicks.size()) - 1);
    if (range.fromBar < 1 || range.fromBar > bars)
        return "the song has bars 1 to " + std::to_string(bars) + ": there is no bar " + std::to_string(range.fromBar);
    if (range.toBar && (range.toBar < range.fromBar || range.toBar > bars))
        return "the range ends at bar " + std::to_string(range.toBar) + ", but runs from bar " +
               std::to_string(range.fromBar) + " in a song of bars 1 to " + std::to_string(bars);
    if (range.width < 100 || range.width > 20000)
        return "a picture width of " + std::to_string(range.width) + " pixels is outside 100-20000";
    return "";
}

RgbCanvas DrawPianoRoll(const SongNotes& song, const SongNotes* converted, const PianoRollRange& range)
{
    // A song of no notes still has one bar to draw.
    SongNotes withBar;
    const SongNotes* shown = &song;
    if (song.barTicks.size() < 2) {
        withBar = song;
        withBar.barTicks = {0, 3840};
        shown = &withBar;
    }
    const Roll roll(*shown, range);
    // Lanes point into the songs passed in, not into the copy, which serves for its bars alone.
    const std::vector<Lane> lanes = MakeLanes(song, converted);
    int height = TitleHeight + LegendHeight + RulerHeight;
    // The gaps have to be the same as in the drawing loop below, or the last lanes and the lower
    // ruler would not fit the canvas.
    for (const Lane& lane : lanes)
        height += (lane.groupStart ? GroupGap : LaneGap) + LaneHeight(lane);
    height += RulerHeight;
    RgbCanvas c(LabelWidth + range.width + RightMargin, height, kPaper);

    std::string title = song.path;
    if (converted) {
        title += "  ABOVE  " + converted->path + "  BELOW";
        if (const LONG leadIn = LeadInTicks(song, *converted))
            title += " (ITS LEAD-IN OF " + std::to_string(leadIn) + " TICKS TAKEN OFF)";
    }
    c.Text(4, 3, Printable(title), kInk);
    Legend(c, TitleHeight + 2);
    int y = TitleHeight + LegendHeight;
    roll.Ruler(c, y);
    y += RulerHeight;
    for (const Lane& lane : lanes) {
        if (lane.groupStart) {
            // The rule runs across the labels too, halfway down the wider gap.
            c.FillRect(0, y + GroupGap / 2, c.Width(), y + GroupGap / 2 + 1, kBeatLine);
            y += GroupGap;
        } else {
            y += LaneGap;
        }
        roll.DrawLane(c, lane, y);
        y += LaneHeight(lane);
    }
    // Repeated under the last lane, in the height added for it above, so that bars can be read
    // from the bottom of a tall picture.
    roll.Ruler(c, y);
    return c;
}
