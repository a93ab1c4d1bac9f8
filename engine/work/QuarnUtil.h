#pragma once
// The engine's static helpers used by every other engine part: random
// numbers, range-limited stores, note names and key steps, diatonic
// neighbours, the data bytes of time-signature, key-signature and tempo meta
// events, XF chord roots, measure/beat/tick text, default controller values,
// XG parameter messages, the phrase-library path, text files, quotes and
// wide strings.
//
// Their state lives in the current engine context (CQuarnContext): the
// library path, the random generator (seeded from the clock by InitRand,
// fixed for good by SeedRand in tests and with a seed the user gives) and
// the list of registered host documents.

#include "engine/work/ExString.h"
#include "platform/Random15.h"
#include "platform/WinTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct tagMPEVENT;

class CQuarnUtil {
public:
    CQuarnUtil() = delete;

    // --- Random numbers (one generator for the whole engine) ---
    static void InitRand();                 // seed from the clock, unless fixed
    static void SeedRand(uint32_t seed);    // fixed sequence, for tests
    static int Rand();                      // 0..32767
    static double Rand1();                  // -1.0..1.0
    static double Rand2();                  // 0.0..below 1.0
    static double Rand3(double low, double high);

    // --- Range-limited stores: 0 when the value fits, 1 when not ---
    static int LimitULong(LONG value, ULONG* out);
    static int LimitDWORD(LONG value, DWORD* out);
    static int LimitShort(LONG value, short* out);
    // Stores the low 16 bits even when the value does not fit.
    static int LimitWord(LONG value, WORD* out);
    static int LimitChar(LONG value, signed char* out);
    static int LimitByte(LONG value, BYTE* out);

    // --- Note names and keys (note 60 is C3) ---
    // "C3" with flag nonzero, "C3(060)" with flag 0; empty for a negative value.
    static CExString ConvValueToNote(LONG value, int flag);
    // A number (base by prefix, clamped to min..max) or a note name such as
    // "c#-1" (not clamped); 1 when stored, 0 when the text is neither.
    static int ConvNoteToValue(const CExString& text, LONG* value, LONG max, LONG min);
    static int IsWhiteNote(int note);
    // One key of the same colour up or down: 1 with *out, 0 when the start
    // note has the other colour or the result leaves 0..127.
    static int GetPrevWhiteNote(int note, int* out);
    static int GetNextWhiteNote(int note, int* out);
    static int GetPrevBlackNote(int note, int* out);
    static int GetNextBlackNote(int note, int* out);
    // The nearest key of the named colour below (above): 1 with *out, 0 when
    // the walk leaves 0..127.
    static int GetPrevWhiteNoteByBlackNote(int note, int* out);
    static int GetNextWhiteNoteByBlackNote(int note, int* out);
    static int GetPrevBlackNoteByWhiteNote(int note, int* out);
    static int GetNextBlackNoteByWhiteNote(int note, int* out);
    // The diatonic neighbours of a note under a major key signature (sharps
    // positive, flats negative) after removing its accidental (2 double
    // sharp ... -2 double flat); the additions are added and the results
    // clamped to 0..127. 1 when found, 0 otherwise.
    static int GetDia1Note(int note, int keySig, int accidental, int addUp, int addDown, int* outUp, int* outDown);

    // --- Meta-event data bytes ---
    // Time signature: numerator, denominator power, click / 20, 8. Returns 4.
    static int SetBeat(BYTE* buf, int numerator, int denominator, int clickTicks);
    static void GetBeat(const BYTE* data, int* numerator, int* denominator, int* clickTicks);
    // The denominator for a beat length in ticks (data is not read).
    static int GetBunbo(const BYTE* data, int beatLength);
    static int SetMeter(BYTE* buf, int sharpsFlats, int minor);
    static void GetMeter(const BYTE* data, int* sharpsFlats, int* minor);
    static void GetDefaultMeter(int* sharpsFlats, int* minor);
    // Tempo in microseconds per quarter, three bytes most significant first;
    // values beyond the three bytes are held at 0xFFFFFF. Returns 3.
    static int SetTempo(BYTE* buf, DWORD microseconds);
    static int SetTempo(BYTE* buf, short beatLength, short beatsPerMinute);
    static void GetTempo(const BYTE* data, DWORD* microseconds);
    static void GetTempo(const BYTE* data, short beatLength, short* beatsPerMinute);
    static void GetDefaultTempo(short* beatLength, short* beatsPerMinute);
    static DWORD GetDefaultTempo();
    // Beats per minute of a tempo of microseconds per quarter (not 0), half
    // rounded up; a tempo faster than the count holds (under 916
    // microseconds a quarter) counts 65535.
    static WORD GetTempoBpm(DWORD microseconds);
    // A new task-allocated data block for a host event record (the receiver
    // frees it); the typed form puts the meta type in front. 0, or 1 when the
    // record or bytes are missing, the length is 0 or memory runs out. A
    // block the record held before is not freed here: it is the caller's.
    static int SetMeta(tagMPEVENT* ev, DWORD length, const BYTE* bytes);
    static int SetMeta(tagMPEVENT* ev, BYTE type, DWORD length, const BYTE* bytes);
    // Pitch class of an XF chord root byte; 0 for a byte outside the code.
    static int GetNoteFromChord(BYTE root);

    // --- Texts ---
    // Three "/"-separated whole numbers >= 0 from the front of text (which
    // keeps the rest); 0 when all three are stored, 1 otherwise.
    static int GetMeas(CExString* text, ULONG* meas, ULONG* beat, ULONG* tick);
    // A token that is one whole number >= 0, base by prefix (decimal, 0x
    // hexadecimal, leading 0 octal); 1 with *value, 0 otherwise.
    static int GetWholeNumber(std::string_view token, LONG* value);
    static int EraseDQ(CExString* text);
    static int AddDQ(CExString* text);
    // Wide text to engine text, at most 260 bytes (cut at a character boundary).
    static CExString GetMultiByteString(const char16_t* wide);
    // Engine text to wide text, at most 260 UTF-16 units.
    static void SetMultiByteString(const CExString& text, std::u16string* out);
    // Reads the lines of a text file (without line ends) into list, which is
    // emptied first. 1 when the file does not exist, else 0.
    static int LoadStrFile(const std::filesystem::path& path, CExStringList* list);
    static int AddTailStr(const CExStringList& source, CExStringList* target, int emptyFirst);

    // --- Defaults ---
    static int GetDefaultContVal(int controller);
    static int GetDefaultPackedVal(int status, int paramMsb, int paramLsb);

    // --- XG system parameter messages (status 0xF0 handed out apart) ---
    // Answers the message length, 0 when nothing was made.
    // The master-tune address (low 0) takes the low 16 bits of data as four
    // nibbles, most significant first (0x0400 is the centre).
    static int SetSysExParam(std::vector<BYTE>* bytes, BYTE* status, BYTE addrHigh, BYTE addrMid, BYTE addrLow,
                             DWORD data);
    static int SetSysExParam(std::vector<BYTE>* bytes, BYTE* status, const CExString& model,
                             const CExString& address, const CExString& data);
    static void GetSysExParam(const BYTE* bytes, int length, BYTE* high, BYTE* mid, BYTE* low, BYTE* data);

    // --- Phrase library path ---
    static CExString GetLibPath();
    static void SetLibPath(const CExString& path);
    // Names beginning with a drive letter and ':' stay; others go under the
    // library path with one backslash between.
    static CExString GetLibFullPath(const CExString& name);
    // The file a library name stands for on disk: a plain file name (alone or
    // behind the library path, as GetLibFullPath makes it) looked up in the
    // library folder, ignoring case. Any other folder or drive part is
    // refused, so a name from rule text never leaves the library folder.
    static std::optional<std::filesystem::path> ResolveLibFile(const CExString& name);

    // --- Host documents served by the engine (nothing registers any yet) ---
    static void AddDocument(void* document, void* window);
    static int IsDocument(void* document);
    // Writes the window of the first record holding the document (null when none).
    static void GetProc(void* document, void** window);
    static void RemoveDocument(void* document);
    static int GetDocumentCount();

    // The engine runs on one thread and pumps no window messages: kept for
    // callers written against the pump, it does nothing.
    static void YieldMessage() {}

    // The generator itself, for code that draws through Random15 directly.
    static Random15& Random();
};
