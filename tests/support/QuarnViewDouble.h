/*
 * Stands in for the view the engine queries during a conversion. The overrides are tied together
 * only by the public fields: each getter reads its field at the moment of the call, so a change
 * made between two engine calls shows at the next query. The three time calls share one failure
 * switch, tested before the host. The pointers held here are not owned, so what they point to must
 * outlive their use.
 */
#pragma once
// Test-only: a conversion driver for engine tests. Host times are converted
// through the given host interface (unchanged without one); every other
// answer is a field the test sets; progress calls are counted.

#include "engine/work/QuarnView.h"
#include "host/PLIXManager.h"

#include <functional>
#include <optional>

namespace vxtest {

class QuarnViewDouble : public IQuarnView {
public:
    explicit QuarnViewDouble(CPLIXManager* host = nullptr) : host(host) {}

    int UpdateProgress(int) override
    {
        ++progressCalls;
        return 0;
    }
    HRESULT TimeConvert(LONGLONG time, DWORD fromFormat, DWORD fromOption, LONGLONG* out, DWORD toFormat,
                        DWORD toOption) override
    {
        // The failure switch wins over the host, and the output is left unwritten.
        if (failTimes)
            return E_FAIL;
        // Without a host both formats are ignored: 480 comes out as 480 and the call succeeds.
        if (!host) {
            *out = time;
            return S_OK;
        }
        return host->TimeConvert(time, fromFormat, fromOption, out, toFormat, toOption);
    }
    BOOL TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat, DWORD* tick) override
    {
        // Unlike TimeConvert, a missing host means failure here; the short circuit then leaves the
        // outputs untouched. SUCCEEDED turns the host's HRESULT into a yes or no.
        return !failTimes && host && SUCCEEDED(host->TimeToMeas(time, format, option, measure, beat, tick));
    }
    BOOL MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* out, DWORD format, DWORD option) override
    {
        return !failTimes && host && SUCCEEDED(host->MeasToTime(measure, beat, tick, out, format, option));
    }
    CQuarnPrefSetting* GetPrefSetting() const override { return setting; }
    CPgBsel* GetPgBsel() const override { return pgBsel; }
    CVeloSens* GetVeloSens() const override { return veloSens; }
    BOOL GetPbExist() const override { return pbExist; }
    int GetSetVoice() const override { return setVoice; }
    // The write-back asks first: a test reads there what the conversion
    // holds just before it is written.
    BOOL GetNotPrepared() const override
    {
        // Calling an empty std::function would throw. The hook runs before the field is read, so
        // it can still change this answer.
        if (beforeWriteBack)
            beforeWriteBack();
        return notPrepared;
    }
    BOOL GetNotPrepared2() const override { return notPrepared2; }
    // Points into the optional itself, so resetting the voice leaves an earlier result dangling.
    const QuarnLumoVoice* GetLumoVoice() const override { return voice ? &*voice : nullptr; }
    int GetCategory() const override { return category; }
    int GetVoiceKind() const override { return voiceKind; }
    ULONG GetCommonGrpTime() const override { return commonGrpTime; }
    char GetLumoBrass() const override { return lumoBrass; }
    int GetQedChkStrokPtn() const override { return strokPtn; }
    double GetPhraseMabikiTime() const override { return mabikiTime; }

    CPLIXManager* host;
    bool failTimes = false;
    CQuarnPrefSetting* setting = nullptr;
    CPgBsel* pgBsel = nullptr;
    CVeloSens* veloSens = nullptr;
    BOOL pbExist = 0;
    int setVoice = 1;
    BOOL notPrepared = 0;
    BOOL notPrepared2 = 0;
    std::optional<QuarnLumoVoice> voice;
    int category = 0;
    int voiceKind = 2;
    ULONG commonGrpTime = 480;
    char lumoBrass = 0;
    int strokPtn = 0;
    double mabikiTime = 0;
    int progressCalls = 0;
    // Runs at every GetNotPrepared call, so a hook may fire more than once.
    std::function<void()> beforeWriteBack;
};

} // namespace vxtest
