#pragma once
// What the engine asks of the conversion driver (the application's
// processor) while it reads a channel of the song and writes it back: host
// time conversion, the progress hook, the preference settings, the two lists
// the driver fills while it scans the selection, the flags of the running
// conversion, the target voice of the channel, and the values of the
// channel's rule-parameter preset that the clean-ups and the voice set use.
// The driver registers itself with CQuarnEditorUtil::SetView; the engine
// never owns it and knows nothing of the application or of rule generation.

#include "engine/work/QuarnProgress.h"
#include "platform/WinTypes.h"

class CPgBsel;
class CQuarnPrefSetting;
class CVeloSens;

// The voice a converted channel is set to: bank select MSB, LSB and program.
struct QuarnLumoVoice {
    BYTE m_byMsb = 0;
    BYTE m_byLsb = 0;
    BYTE m_byPro = 0;
};

class IQuarnView : public IQuarnProgress {
public:
    // Converts a host time between formats through the host interface (with
    // the host's own status: negative on failure).
    virtual HRESULT TimeConvert(LONGLONG time, DWORD fromFormat, DWORD fromOption, LONGLONG* out, DWORD toFormat,
                                DWORD toOption) = 0;
    // A host time to measure, beat (both from 1) and tick, and back; TRUE on
    // success.
    virtual BOOL TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat, DWORD* tick) = 0;
    virtual BOOL MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* out, DWORD format, DWORD option) = 0;

    // The engine's preference settings the driver filled; null when none.
    virtual CQuarnPrefSetting* GetPrefSetting() const = 0;
    // The bank and program messages of the selected channel (deleted from
    // the song once the voice set is copied) and its velocity-sense changes;
    // each null when the driver keeps none.
    virtual CPgBsel* GetPgBsel() const = 0;
    virtual CVeloSens* GetVeloSens() const = 0;

    // Set when the scanned selection holds a pitch bend away from the centre.
    virtual BOOL GetPbExist() const = 0;
    // Nonzero when bank and program data of the voice set become the target voice.
    virtual int GetSetVoice() const = 0;
    // While either is set the conversion is not prepared and nothing is written back.
    virtual BOOL GetNotPrepared() const = 0;
    virtual BOOL GetNotPrepared2() const = 0;

    // The target voice of the channel being converted; null before a conversion.
    virtual const QuarnLumoVoice* GetLumoVoice() const = 0;

    // From the channel's rule-parameter preset: instrument category (0
    // guitar, 2 strings, 3 brass, 4 sax, 5 vocal), voice kind (2 for Lumo
    // voices), the Common group's group time (engine ticks), the Brass
    // group's layer switch, the Stroke group's pattern switch and its
    // phrase-thinning time.
    virtual int GetCategory() const = 0;
    virtual int GetVoiceKind() const = 0;
    virtual ULONG GetCommonGrpTime() const = 0;
    virtual char GetLumoBrass() const = 0;
    virtual int GetQedChkStrokPtn() const = 0;
    virtual double GetPhraseMabikiTime() const = 0;
};
