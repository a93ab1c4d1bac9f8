/*
 * Converts between the engine's numbers, its texts and the raw bytes of MIDI meta and exclusive
 * events, and turns library names into files on disk. Most helpers depend on their arguments
 * alone; the random, library-path and document helpers act on whichever context is current at the
 * call, so a change of context changes all three together. Results mostly leave through pointers
 * that may be null, whereas the byte buffers of the meta-event helpers are used unchecked and must
 * be large enough. Return codes are not uniform: 1 is success for note and number helpers but
 * failure for the Limit stores, SetMeta and GetMeas. Library names are first joined as text by
 * GetLibFullPath and judged only later by ResolveLibFile.
 */
#include "engine/work/QuarnUtil.h"

#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnErr.h"
#include "host/HostRecords.h"
#include "platform/CRuntime.h"
#include "platform/FileAccess.h"
#include "platform/TaskMem.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace {

// Indexed by note % 12. Black keys are spelled with sharps only, so a note written as a flat comes
// back under its sharp name.
const char* const kNoteNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Major scales by key signature, -6 (six flats) to +6 (six sharps).
const int kDiatonic[13][7] = {
    {1, 3, 5, 6, 8, 10, 11}, {0, 1, 3, 5, 6, 8, 10}, {0, 1, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 10},
    {0, 2, 3, 5, 7, 9, 10},  {0, 2, 4, 5, 7, 9, 10}, {0, 2, 4, 5, 7, 9, 11}, {0, 2, 4, 6, 7, 9, 11},
    {1, 2, 4, 6, 7, 9, 11},  {1, 2, 4, 6, 8, 9, 11}, {1, 3, 4, 6, 8, 9, 11}, {1, 3, 4, 6, 8, 10, 11},
    {1, 3, 5, 6, 8, 10, 11},
};

constexpr size_t kMaxMultiByte = 260;

CExString& LibPath() { return CQuarnContext::Current().m_strLibPath; }

using DocumentList = std::vector<std::pair<void*, void*>>;

DocumentList& Documents() { return CQuarnContext::Current().m_documents; }

// The remainder of a negative number is negative in C++, so 12 is added and the remainder taken
// again: -1 gives -1, then 11. Without that, notes below 0 would miss the colour and scale tests.
int PitchClass(int note) { return ((note % 12) + 12) % 12; }

bool InNoteRange(int note) { return note >= 0 && note <= 127; }

int Clamp127(int v) { return std::clamp(v, 0, 127); }

// Walks one semitone at a time from note in step direction to the first key
// whose colour is wantWhite.
int WalkToColour(int note, int step, bool wantWhite, int* out)
{
    // The start note itself is no candidate. From 60 towards a black key the walk passes 59, which
    // is white, and stops at 58; from 127 upwards it ends at once with 0.
    for (int n = note + step; InNoteRange(n); n += step) {
        if ((CQuarnUtil::IsWhiteNote(n) != 0) == wantWhite) {
            if (out)
                *out = n;
            return 1;
        }
    }
    return 0;
}

int StoreNote(int n, int* out)
{
    // On a result outside 0..127 *out keeps its old value, so callers must test the return before
    // using it.
    if (!InNoteRange(n))
        return 0;
    if (out)
        *out = n;
    return 1;
}

void WriteTempoBytes(BYTE* buf, LONGLONG microseconds)
{
    // The value arrives in 64 bits so that a full DWORD and a negative number both reach the clamp
    // unchanged. 500000 is 0x07A120 and is written as 07 A1 20.
    const auto v = static_cast<DWORD>(std::clamp<LONGLONG>(microseconds, 0, 0xFFFFFF));
    buf[0] = static_cast<BYTE>(v >> 16);
    buf[1] = static_cast<BYTE>(v >> 8);
    buf[2] = static_cast<BYTE>(v);
}

// Hexadecimal pairs into bytes; false when a character is not a hex digit
// or the count is odd.
bool HexPairs(const std::string& text, std::vector<BYTE>& out)
{
    if (text.size() % 2)
        return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const char* pair = text.data() + i;
        const auto [end, ec] = std::from_chars(pair, pair + 2, value, 16);
        // from_chars stops at the first character that is not a digit and still reports success,
        // so the end must be checked too: "1G" reads as 1 with one character left over. Pairs
        // decoded before a bad one stay in out.
        if (ec != std::errc() || end != pair + 2)
            return false;
        out.push_back(static_cast<BYTE>(value));
    }
    return true;
}

// Ends an XG message, hands it out with its status and answers its length.
int HandOutSysEx(std::vector<BYTE>& msg, std::vector<BYTE>* bytes, BYTE* status)
{
    msg.push_back(0xF7);
    if (status)
        *status = 0xF0;
    // The length is taken before the move, which may leave msg empty. It counts the closing 0xF7
    // but not the 0xF0, which travels apart in status.
    const auto length = static_cast<int>(msg.size());
    if (bytes)
        *bytes = std::move(msg);
    return length;
}

// Opening bytes of the numeric SetSysExParam; the text form keeps the first two and puts the
// caller's model byte in place of the third.
constexpr BYTE kXgHeader[3] = {0x43, 0x10, 0x4C};

} // namespace

// --- Random numbers ---

Random15& CQuarnUtil::Random() { return CQuarnContext::Current().m_random; }

void CQuarnUtil::InitRand() { Random().SeedFromTime(); }

void CQuarnUtil::SeedRand(uint32_t seed) { Random().Seed(seed); }

int CQuarnUtil::Rand() { return Random().Next(); }

double CQuarnUtil::Rand1()
{
    // The draws below and above 16384 differ in number by one, so each side has its own divisor
    // and both ends are reached exactly. A draw of 8192 gives -8192 / 16384 = -0.5, 16384 gives 0,
    // and 32766 gives 16382 / 16383.
    const int r = Rand();
    if (r == 0)
        return -1.0;
    if (r == Random15::kMax)
        return 1.0;
    const int d = r - 16384;
    if (d > 0)
        return d / 16383.0;
    return d / 16384.0;
}

// Dividing by one more than the largest draw keeps the result below 1.0: at most 32767 / 32768.
double CQuarnUtil::Rand2() { return Rand() / 32768.0; }

double CQuarnUtil::Rand3(double low, double high)
{
    // The draw comes before the range test, so an empty or reversed range also uses up one number
    // and a seeded sequence stays in step. For 0 to 10 a draw of 16384 gives 5; the top draw
    // answers high itself, which the formula would just miss.
    const int r = Rand();
    if (high <= low || r == 0)
        return low;
    if (r == Random15::kMax)
        return high;
    return low + (high - low) * r / 32768.0;
}

// --- Range-limited stores ---

namespace {

template <class T>
int StoreIfFits(LONG value, LONG lo, LONG hi, T* out)
{
    // A value that does not fit leaves *out as it was. The test runs even when out is null, so a
    // caller can ask about the range alone.
    if (value < lo || value > hi)
        return 1;
    if (out)
        *out = static_cast<T>(value);
    return 0;
}

} // namespace

// The upper bound is the largest LONG, so here and in LimitDWORD only negative values are refused.
int CQuarnUtil::LimitULong(LONG value, ULONG* out) { return StoreIfFits(value, 0, INT32_MAX, out); }
int CQuarnUtil::LimitDWORD(LONG value, DWORD* out) { return StoreIfFits(value, 0, INT32_MAX, out); }
int CQuarnUtil::LimitShort(LONG value, short* out) { return StoreIfFits(value, -32768, 32767, out); }
int CQuarnUtil::LimitChar(LONG value, signed char* out) { return StoreIfFits(value, -128, 127, out); }
int CQuarnUtil::LimitByte(LONG value, BYTE* out) { return StoreIfFits(value, 0, 255, out); }

int CQuarnUtil::LimitWord(LONG value, WORD* out)
{
    // Unlike the other stores this one writes first and judges afterwards: 65536 stores 0 and -1
    // stores 65535, both answering 1.
    if (out)
        *out = static_cast<WORD>(value);
    return value < 0 || value > 65535 ? 1 : 0;
}

// --- Note names and keys ---

CExString CQuarnUtil::ConvValueToNote(LONG value, int flag)
{
    // A negative value would give a negative remainder and index before the name table. There is
    // no upper bound: 128 becomes "G#8".
    if (value < 0)
        return CExString();
    // The octave names run from "-2" for notes 0-11 upwards.
    const std::string octave = FormatC("%d", value / 12 - 2);
    if (flag)
        return CExString(FormatC("%s%s", kNoteNames[value % 12], octave.c_str()));
    return CExString(FormatC("%s%s(%03d)", kNoteNames[value % 12], octave.c_str(), value));
}

int CQuarnUtil::ConvNoteToValue(const CExString& text, LONG* value, LONG max, LONG min)
{
    const char* end = nullptr;
    LONG number = StrToLong32(text.c_str(), &end, 0);
    // The text counts as a number only when it is read to its end; "C3" stops at once and goes on
    // to the note-name part. An empty text is accepted as a number too, and is clamped like any
    // other.
    if (*end == '\0' && (text.empty() || end != text.c_str())) {
        if (number > max)
            number = max;
        else if (number < min)
            number = min;
        if (value)
            *value = number;
        return 1;
    }

    // Octaves begin at C, so A and B lie above the C of the same octave number: "A3" is 9 + 60 =
    // 69.
    static const int kLetterPitch[7] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    size_t i = 0;
    const char letter = AsciiToUpper(i < text.size() ? text[i] : '\0');
    if (letter < 'A' || letter > 'G')
        return 0;
    int pitch = kLetterPitch[letter - 'A'];
    ++i;
    if (i < text.size() && text[i] == '#') {
        // E and B have no black key above them, so "E#" and "B#" are refused instead of being read
        // as F and C.
        if (letter == 'E' || letter == 'B')
            return 0;
        ++pitch;
        ++i;
    }
    const bool minus = i < text.size() && text[i] == '-';
    if (minus)
        ++i;
    // Exactly one digit must be left, and it must end the text: "C10", "C3 " and a bare "C" all
    // fail here.
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '9')
        return 0;
    int octave = text[i] - '0';
    if (minus) {
        // Below zero only octaves -1 and -2 exist; "-0" is refused as well.
        if (octave != 1 && octave != 2)
            return 0;
        octave = -octave;
    } else if (octave > 8) {
        return 0;
    }
    // Octave -2 starts at note 0, hence the shift by 2: "c#-1" gives 1 + 1 * 12 = 13. The limits
    // max and min are not applied to names, and "B8" gives 131, so a caller needing 0..127 must
    // check.
    if (value)
        *value = pitch + (octave + 2) * 12;
    return 1;
}

int CQuarnUtil::IsWhiteNote(int note)
{
    switch (PitchClass(note)) {
    case 1: case 3: case 6: case 8: case 10:
        return 0;
    default:
        return 1;
    }
}

int CQuarnUtil::GetPrevWhiteNote(int note, int* out)
{
    if (!InNoteRange(note) || !IsWhiteNote(note))
        return 0;
    // C and F have a white key one semitone below; the other white keys have a black one between.
    // 60 steps to 59, while 62 steps to 60.
    const int pc = PitchClass(note);
    return StoreNote(note - (pc == 0 || pc == 5 ? 1 : 2), out);
}

int CQuarnUtil::GetNextWhiteNote(int note, int* out)
{
    if (!InNoteRange(note) || !IsWhiteNote(note))
        return 0;
    // Upwards the semitone neighbours are E and B: 64 steps to 65, while 65 steps to 67.
    const int pc = PitchClass(note);
    return StoreNote(note + (pc == 4 || pc == 11 ? 1 : 2), out);
}

int CQuarnUtil::GetPrevBlackNote(int note, int* out)
{
    if (!InNoteRange(note) || IsWhiteNote(note))
        return 0;
    // C# and F# have two white keys below them before the next black one, so the step is 3: 61
    // goes to 58.
    const int pc = PitchClass(note);
    return StoreNote(note - (pc == 1 || pc == 6 ? 3 : 2), out);
}

int CQuarnUtil::GetNextBlackNote(int note, int* out)
{
    if (!InNoteRange(note) || IsWhiteNote(note))
        return 0;
    // The same gap seen from below, at D# and A#: 63 goes to 66.
    const int pc = PitchClass(note);
    return StoreNote(note + (pc == 3 || pc == 10 ? 3 : 2), out);
}

// These four do not test the colour of the start note, unlike the steps above. Started on a key of
// the wanted colour, they go on to the next one.
int CQuarnUtil::GetPrevWhiteNoteByBlackNote(int note, int* out) { return WalkToColour(note, -1, true, out); }
int CQuarnUtil::GetNextWhiteNoteByBlackNote(int note, int* out) { return WalkToColour(note, 1, true, out); }
int CQuarnUtil::GetPrevBlackNoteByWhiteNote(int note, int* out) { return WalkToColour(note, -1, false, out); }
int CQuarnUtil::GetNextBlackNoteByWhiteNote(int note, int* out) { return WalkToColour(note, 1, false, out); }

int CQuarnUtil::GetDia1Note(int note, int keySig, int accidental, int addUp, int addDown, int* outUp, int* outDown)
{
    if (accidental < -2 || accidental > 2)
        return 0;
    // The scale holds plain degrees, so the accidental has to come off before the lookup: a
    // sharpened C, 61 with accidental 1, is searched as 60.
    note -= accidental;

    int row = keySig;
    if (keySig < -6) {
        // Signatures beyond six fold onto the key that sounds the same: -7 gives (11 % 12) - 6 =
        // 5, and 7 gives (13 % 12) - 6 = -5. Below -18 the sum turns negative, its remainder could
        // index before the table, and so the call is refused.
        if (keySig < -18)
            return 0;
        row = (keySig + 18) % 12 - 6;
    } else if (keySig > 6) {
        row = (keySig + 6) % 12 - 6;
    }
    const int* scale = kDiatonic[row + 6];

    const int pc = PitchClass(note);
    const int* found = std::find(scale, scale + 7, pc);
    // A note outside the key has no diatonic neighbours here, and neither output is touched.
    if (found == scale + 7)
        return 0;
    const auto i = static_cast<int>(found - scale);
    // Neighbours come from the distance between scale entries, with an octave added or taken where
    // the row wraps. In C major, 71 is entry 6: up is 71 + 0 - 11 + 12 = 72, down is 71 + 9 - 11 =
    // 69.
    const int up = i == 6 ? note + scale[0] - scale[6] + 12 : note + scale[i + 1] - scale[i];
    const int down = i == 0 ? note + scale[6] - scale[0] - 12 : note + scale[i - 1] - scale[i];
    if (outUp)
        *outUp = Clamp127(up + addUp);
    if (outDown)
        *outDown = Clamp127(down + addDown);
    return 1;
}

// --- Meta-event data bytes ---

int CQuarnUtil::SetBeat(BYTE* buf, int numerator, int denominator, int clickTicks)
{
    // The denominator is stored as a power of two. 4 and every value without a case keep power 2,
    // so 3 is written as a quarter.
    BYTE power = 2;
    switch (denominator) {
    case 1: power = 0; break;
    case 2: power = 1; break;
    case 8: power = 3; break;
    case 16: power = 4; break;
    case 32: power = 5; break;
    case 64: power = 6; break;
    case 128: power = 7; break;
    default: break;
    }
    buf[0] = static_cast<BYTE>(numerator);
    buf[1] = power;
    // At 480 ticks a quarter note has 24 MIDI clocks of 20 ticks, the unit of this byte: 480 gives
    // 24. The division drops any remainder, so 490 is also 24 and GetBeat returns 480.
    buf[2] = static_cast<BYTE>(clickTicks / 20);
    buf[3] = 8;
    return 4;
}

void CQuarnUtil::GetBeat(const BYTE* data, int* numerator, int* denominator, int* clickTicks)
{
    if (numerator)
        *numerator = data[0];
    // Powers above 7 read as 4, the same fallback as in SetBeat, which also keeps a stray byte
    // from becoming an oversized shift.
    if (denominator)
        *denominator = data[1] <= 7 && data[1] != 2 ? 1 << data[1] : 4;
    if (clickTicks)
        *clickTicks = data[2] * 20;
}

int CQuarnUtil::GetBunbo(const BYTE* /*data*/, int beatLength)
{
    // The listed lengths follow 1920 / beatLength, a whole note being 1920 ticks: 240 gives 8. A
    // length without a case answers 4.
    switch (beatLength) {
    case 60: return 32;
    case 120: return 16;
    case 240: return 8;
    case 960: return 2;
    default: return 4;
    }
}

int CQuarnUtil::SetMeter(BYTE* buf, int sharpsFlats, int minor)
{
    buf[0] = static_cast<BYTE>(sharpsFlats);
    buf[1] = static_cast<BYTE>(minor);
    return 2;
}

void CQuarnUtil::GetMeter(const BYTE* data, int* sharpsFlats, int* minor)
{
    // The byte is signed: SetMeter stores three flats as 0xFD, which must come back as -3 and not
    // as 253.
    if (sharpsFlats)
        *sharpsFlats = static_cast<signed char>(data[0]);
    if (minor)
        *minor = data[1];
}

void CQuarnUtil::GetDefaultMeter(int* sharpsFlats, int* minor)
{
    if (sharpsFlats)
        *sharpsFlats = 0;
    if (minor)
        *minor = 0;
}

int CQuarnUtil::SetTempo(BYTE* buf, DWORD microseconds)
{
    WriteTempoBytes(buf, microseconds);
    return 3;
}

int CQuarnUtil::SetTempo(BYTE* buf, short beatLength, short beatsPerMinute)
{
    // Scales the beat to a quarter note first: 120 beats a minute of 240 ticks give 2 * 1 * 500000
    // = 1000000 microseconds. Slow tempos pass what three bytes hold, so 1 beat of 480 ticks,
    // 60000000 microseconds, is written as 0xFFFFFF.
    WriteTempoBytes(buf, SaturateToInt32(480.0 / beatLength * 120.0 / beatsPerMinute * 500000.0 + 0.5));
    return 3;
}

void CQuarnUtil::GetTempo(const BYTE* data, DWORD* microseconds)
{
    if (microseconds)
        *microseconds = (DWORD(data[0]) << 16) | (DWORD(data[1]) << 8) | data[2];
}

void CQuarnUtil::GetTempo(const BYTE* data, short beatLength, short* beatsPerMinute)
{
    DWORD microseconds = 0;
    GetTempo(data, &microseconds);
    // The inverse of SetTempo, rounded to the nearest beat: 1000000 microseconds with a beat of
    // 240 ticks give 120. Fast tempos exceed a short and are held: 1000 microseconds at 480 ticks
    // would be 60000 and answers 32767.
    const int32_t bpm = SaturateToInt32(480.0 / beatLength * 500000.0 * 120.0 / microseconds + 0.5);
    if (beatsPerMinute)
        *beatsPerMinute = static_cast<short>(std::clamp<int32_t>(bpm, -32768, 32767));
}

void CQuarnUtil::GetDefaultTempo(short* beatLength, short* beatsPerMinute)
{
    if (beatLength)
        *beatLength = 480;
    if (beatsPerMinute)
        *beatsPerMinute = 120;
}

DWORD CQuarnUtil::GetDefaultTempo() { return 500000; }

WORD CQuarnUtil::GetTempoBpm(DWORD microseconds)
{
    // A song may hold any tempo three bytes carry, 1 microsecond a quarter
    // too: the count is held where it is formed, so the rules see the
    // fastest count there is and never one wrapped round to a slow tempo.
    const double bpm = 60000000.0 / microseconds + 0.5;
    return bpm >= 65535.0 ? WORD(65535) : static_cast<WORD>(bpm);
}

int CQuarnUtil::SetMeta(tagMPEVENT* ev, DWORD length, const BYTE* bytes)
{
    if (!ev || !bytes || length == 0)
        return 1;
    // The record is written only once the copy exists, so a failed call leaves its block and
    // length as they were.
    void* block = TaskMemDup(bytes, length);
    if (!block)
        return 1;
    ev->block = static_cast<uint8_t*>(block);
    ev->length = length;
    return 0;
}

int CQuarnUtil::SetMeta(tagMPEVENT* ev, BYTE type, DWORD length, const BYTE* bytes)
{
    if (!ev || !bytes || length == 0)
        return 1;
    const size_t size = size_t(length) + 1;
    auto* block = static_cast<uint8_t*>(TaskMemAlloc(size));
    if (!block)
        return 1;
    block[0] = type;
    std::memcpy(block + 1, bytes, length);
    ev->block = block;
    // The recorded length includes the type byte: type 0x51 with three tempo bytes gives a block
    // of 4.
    ev->length = static_cast<uint32_t>(size);
    return 0;
}

int CQuarnUtil::GetNoteFromChord(BYTE root)
{
    static const int kNatural[7] = {0, 2, 4, 5, 7, 9, 11};
    // The high four bits hold the accidental with 3 as natural, the low four the letter, 1 to 7
    // for C to B. 0x31 is C; 0x21 is C flat, 0 + 2 - 3 = -1, wrapped to 11. A refused byte also
    // answers 0, so it cannot be told from C.
    const int accidental = root >> 4;
    const int letter = root & 0x0F;
    if (accidental >= 7 || letter == 0 || letter > 7)
        return 0;
    return PitchClass(kNatural[letter - 1] + accidental - 3);
}

// --- Texts ---

int CQuarnUtil::GetWholeNumber(std::string_view token, LONG* value)
{
    if (token.empty())
        return 0;
    // The number is read from a terminated copy; a short one, the usual
    // case, is copied onto the stack.
    char shortCopy[32];
    std::string longCopy;
    const char* text = shortCopy;
    // The strict comparison leaves room for the terminator: 31 characters still fit on the stack,
    // 32 go to the string.
    if (token.size() < sizeof shortCopy) {
        std::memcpy(shortCopy, token.data(), token.size());
        shortCopy[token.size()] = '\0';
    } else {
        longCopy.assign(token);
        text = longCopy.c_str();
    }
    const char* end = nullptr;
    const LONG v = StrToLong32(text, &end, 0);
    // The three tests refuse a token without digits, one with anything after the number, such as
    // "12a", and a negative number; *value is then left alone.
    if (end == text || *end != '\0' || v < 0)
        return 0;
    if (value)
        *value = v;
    return 1;
}

// Cut as CExString::GetToken cuts at "/", on views: a rule reads a position
// text for every note it asks about.
int CQuarnUtil::GetMeas(CExString* text, ULONG* meas, ULONG* beat, ULONG* tick)
{
    if (!text)
        return 1;
    static const CExDelimiters slash("/");
    ULONG* const outs[3] = {meas, beat, tick};
    std::string_view rest(*text);
    int result = 0;
    for (ULONG* out : outs) {
        const std::string_view token = CExString::Token(rest, &rest, slash);
        LONG v = 0;
        // The first bad part ends the loop. Numbers before it have already been stored, so "3/x/5"
        // sets meas to 3, leaves beat and tick unchanged and answers 1.
        if (!GetWholeNumber(token, &v)) {
            result = 1;
            break;
        }
        if (out)
            *out = static_cast<ULONG>(v);
    }
    // rest lies inside the text: the text takes it over in place.
    const size_t keep = rest.size();
    // An empty rest need not point into the text, so its offset is not computed. The text is cut
    // to the rest even after a failure.
    const size_t at = keep ? static_cast<size_t>(rest.data() - text->data()) : 0;
    text->assign(*text, at, keep);
    return result;
}

int CQuarnUtil::EraseDQ(CExString* text)
{
    // The size test matters for a text of a single quote, which is both front and back; without it
    // size - 2 would wrap. Text without both quotes stays unchanged.
    if (!text || text->size() < 2 || text->front() != '"' || text->back() != '"')
        return 1;
    *text = CExString(text->substr(1, text->size() - 2));
    return 0;
}

int CQuarnUtil::AddDQ(CExString* text)
{
    // Quotes already in the text are neither looked for nor escaped, so calling this twice adds
    // two pairs.
    if (text)
        *text = CExString("\"" + *text + "\"");
    return 0;
}

CExString CQuarnUtil::GetMultiByteString(const char16_t* wide)
{
    if (!wide)
        return CExString();
    std::string s = Utf16ToUtf8(wide);
    if (s.size() > kMaxMultiByte) {
        size_t cut = kMaxMultiByte;
        // s[cut] is the first byte to go. While it is a continuation byte the cut would split a
        // character, so it moves back to that character's first byte: a three-byte character
        // starting at 259 is dropped whole, leaving 259 bytes.
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
            --cut; // keep whole characters
        s.resize(cut);
    }
    return CExString(std::move(s));
}

void CQuarnUtil::SetMultiByteString(const CExString& text, std::u16string* out)
{
    if (!out)
        return;
    std::u16string w = Utf8ToUtf16(text);
    if (w.size() > kMaxMultiByte) {
        size_t cut = kMaxMultiByte;
        // A low surrogate as the first dropped unit means its partner is the last one kept, so
        // that goes too and 259 units remain.
        if (w[cut] >= 0xDC00 && w[cut] <= 0xDFFF)
            --cut; // a surrogate pair stays whole
        w.resize(cut);
    }
    *out = std::move(w);
}

int CQuarnUtil::LoadStrFile(const std::filesystem::path& path, CExStringList* list)
{
    if (!list)
        return 1;
    list->clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return 1;
    std::vector<uint8_t> bytes;
    // A file that exists but cannot be read answers 0 with an empty list, the same as an empty
    // file.
    if (!ReadWholeFile(path, bytes))
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The next start is fixed before end is changed for a last line without a newline. A
        // newline at the very end adds no empty line: "a\r\nb\n" gives "a" and "b", while blank
        // lines in between are kept.
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        list->emplace_back(line);
        start = next;
    }
    return 0;
}

int CQuarnUtil::AddTailStr(const CExStringList& source, CExStringList* target, int emptyFirst)
{
    if (!target)
        return 0;
    // Source must be another list than target, since emptying target would then empty the source
    // before it is copied.
    if (emptyFirst)
        target->clear();
    target->insert(target->end(), source.begin(), source.end());
    return 0;
}

// --- Defaults ---

int CQuarnUtil::GetDefaultContVal(int controller)
{
    switch (controller) {
    case 7: return 100;
    case 10: return 64;
    case 11: case 98: case 99: case 100: case 101: case 126: return 127;
    case 91: return 40;
    // Controllers without a case answer 0, apart from 71 to 78, which answer the middle value 64.
    default: return controller >= 71 && controller <= 78 ? 64 : 0;
    }
}

int CQuarnUtil::GetDefaultPackedVal(int status, int paramMsb, int /*paramLsb*/)
{
    // Only status 0x10 has defaults; there an unlisted paramMsb answers 64, while any other status
    // answers 0.
    if (status != 0x10)
        return 0;
    switch (paramMsb) {
    case 26: return 127;
    case 29: return 40;
    case 30: case 31: return 0;
    default: return 64;
    }
}

// --- XG parameter messages ---

int CQuarnUtil::SetSysExParam(std::vector<BYTE>* bytes, BYTE* status, BYTE addrHigh, BYTE addrMid, BYTE addrLow,
                              DWORD data)
{
    if (addrHigh != 0 || addrMid != 0 || addrLow > 127)
        return 0;
    std::vector<BYTE> dataBytes;
    switch (addrLow) {
    case 0:
        // Shifts of 12, 8, 4 and 0 send 0x0400 as 00 04 00 00. Bits above the sixteenth are lost.
        for (int shift = 12; shift >= 0; shift -= 4)
            dataBytes.push_back(static_cast<BYTE>((data >> shift) & 0x0F));
        break;
    case 4: case 5: case 6: case 125: case 127:
        // The byte is sent unmasked, so callers keep data within 0..127, the range of a MIDI data
        // byte.
        dataBytes.push_back(static_cast<BYTE>(data));
        break;
    case 126:
        // This address ignores the caller's data and carries 0.
        dataBytes.push_back(0);
        break;
    default:
        return 0;
    }
    // Low address 4 with data 100 becomes 43 10 4C 00 00 04 64 F7, and the answer is 8.
    std::vector<BYTE> msg(std::begin(kXgHeader), std::end(kXgHeader));
    msg.insert(msg.end(), {0x00, 0x00, addrLow});
    msg.insert(msg.end(), dataBytes.begin(), dataBytes.end());
    return HandOutSysEx(msg, bytes, status);
}

int CQuarnUtil::SetSysExParam(std::vector<BYTE>* bytes, BYTE* status, const CExString& model,
                              const CExString& address, const CExString& data)
{
    std::vector<BYTE> modelByte, addressBytes, dataBytes;
    // One model byte, three address bytes and at least one data byte are required. The lengths are
    // tested first, which makes modelByte[0] below valid; an odd number of data digits is refused
    // by HexPairs.
    if (model.size() != 2 || address.size() != 6 || data.size() < 2 || !HexPairs(model, modelByte) ||
        !HexPairs(address, addressBytes) || !HexPairs(data, dataBytes))
        return 0;
    std::vector<BYTE> msg{kXgHeader[0], kXgHeader[1], modelByte[0]};
    msg.insert(msg.end(), addressBytes.begin(), addressBytes.end());
    msg.insert(msg.end(), dataBytes.begin(), dataBytes.end());
    return HandOutSysEx(msg, bytes, status);
}

void CQuarnUtil::GetSysExParam(const BYTE* bytes, int length, BYTE* high, BYTE* mid, BYTE* low, BYTE* data)
{
    if (data)
        *data = 0;
    // Seven bytes reach from the header through the address to the first data byte, with 0xF0 not
    // among them, the layout SetSysExParam makes. A shorter message leaves the address outputs
    // untouched, though *data is already 0.
    if (!bytes || length < 7)
        return;
    if (high)
        *high = bytes[3];
    if (mid)
        *mid = bytes[4];
    if (low)
        *low = bytes[5];
    // Only addresses with a single data byte hand it out. Low address 0, whose value is spread
    // over four nibbles, leaves *data at 0.
    const BYTE l = bytes[5];
    if (bytes[3] == 0 && bytes[4] == 0 && (l == 4 || l == 5 || l == 6 || l >= 125) && data)
        *data = bytes[6];
}

// --- Phrase library path ---

CExString CQuarnUtil::GetLibPath() { return LibPath(); }

void CQuarnUtil::SetLibPath(const CExString& path) { LibPath() = path; }

namespace {

// Three characters are needed, so "C:" alone does not count, but "C:x" does without any backslash.
bool HasDrive(const CExString& name) { return name.size() >= 3 && name.IsAlpha(0) && name[1] == ':'; }

} // namespace

CExString CQuarnUtil::GetLibFullPath(const CExString& name)
{
    if (HasDrive(name))
        return name;
    const CExString& lib = LibPath();
    // The path may or may not end in a backslash, and the join must not double it. The name itself
    // is not examined here.
    if (!lib.empty() && lib.back() == '\\')
        return CExString(lib + name);
    return CExString(lib + "\\" + name);
}

std::optional<std::filesystem::path> CQuarnUtil::ResolveLibFile(const CExString& name)
{
    const CExString& lib = LibPath();
    // A name made by GetLibFullPath carries the library path and a backslash
    // in front; where the library path only begins a longer name, the whole
    // name is judged.
    std::string_view file(name);
    // The prefix is compared byte for byte, case included. With library path C:\Lib,
    // "C:\Lib\a.mid" is judged as "a.mid", but "C:\Library\a.mid" stays whole and is refused for
    // its drive.
    if (!lib.empty() && file.size() > lib.size() && file.starts_with(lib)) {
        const std::string_view rest = file.substr(lib.size());
        if (lib.back() == '\\')
            file = rest;
        else if (rest.front() == '\\')
            file = rest.substr(1);
    }
    // A refused name is treated as a missing file; either way the rule's
    // author learns which name did not lead to a library file.
    if (HasDrive(CExString(file)) || !IsPlainFileName(file)) {
        CQuarnErr::SetWarning(CExString("The phrase-library name \"" + std::string(file) +
                                        "\" was refused: only a file name inside the library folder is used."),
                              "CQuarnUtil", "ResolveLibFile", name);
        return std::nullopt;
    }
    // An empty library path skips the search and ends as not found. Both failures answer nullopt,
    // so a caller tests one result and the warning tells them apart.
    auto found = lib.empty() ? std::nullopt : ResolveInFolder(std::filesystem::path(std::string(lib)), file);
    if (!found)
        CQuarnErr::SetWarning(CExString("The phrase-library file \"" + std::string(file) + "\" was not found in \"" +
                                        lib + "\"."),
                              "CQuarnUtil", "ResolveLibFile", name);
    return found;
}

// --- Host documents ---

namespace {

DocumentList::iterator FindDocument(void* document)
{
    // Records are compared by pointer value alone and the document is not touched. The first match
    // wins.
    DocumentList& list = Documents();
    return std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.first == document; });
}

} // namespace

// Neither null nor a document already present is turned away, so registering twice makes two
// records.
void CQuarnUtil::AddDocument(void* document, void* window) { Documents().emplace_back(document, window); }

int CQuarnUtil::IsDocument(void* document)
{
    // Null is answered without a search, so a record stored with a null document does not count
    // here.
    if (!document)
        return 0;
    return FindDocument(document) != Documents().end() ? 1 : 0;
}

void CQuarnUtil::GetProc(void* document, void** window)
{
    if (!window)
        return;
    *window = nullptr;
    const auto it = FindDocument(document);
    if (it != Documents().end())
        *window = it->second;
}

void CQuarnUtil::RemoveDocument(void* document)
{
    const auto it = FindDocument(document);
    // Only the first matching record goes; after a double registration the second remains and
    // IsDocument still answers 1.
    if (it != Documents().end())
        Documents().erase(it);
}

int CQuarnUtil::GetDocumentCount() { return static_cast<int>(Documents().size()); }
