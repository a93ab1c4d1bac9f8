#pragma once
// The 16 channel voice settings of the open song, element i for MIDI channel
// i, as the document and its channel scan see them. Owns the settings.

#include "app/core/LumoChInfo.h"
#include "song/ChannelVoiceSettings.h"

#include <array>
#include <memory>

class CLumoChInfoArray : public IChannelVoiceSettings {
public:
    static constexpr int Count = 16;

    explicit CLumoChInfoArray(CModelManager* manager);

    CLumoChInfo& at(int index) { return *m_channels.at(static_cast<size_t>(index)); }
    const CLumoChInfo& at(int index) const { return *m_channels.at(static_cast<size_t>(index)); }

    int GetCount() const override { return Count; }
    BYTE GetChannel(int index) const override { return at(index).m_byCh; }
    LONG GetEnabled(int index) const override { return at(index).m_bEnable; }
    std::string GetVoiceName(int index) const override { return at(index).GetVoiceName(); }
    // Whether the channel held a pitch bend in its last conversion.
    LONG GetResult(int index) const override { return at(index).m_bPitchBend; }

    void Reset() override;
    BYTE GetBankMsb(int index) const override { return at(index).m_bySrcMsb; }
    BYTE GetBankLsb(int index) const override { return at(index).m_bySrcLsb; }
    BYTE GetProgram(int index) const override { return at(index).m_bySrcPro; }
    void SetSourceVoice(int index, BYTE bankMsb, BYTE bankLsb, BYTE program) override;
    void SetScanFacts(int index, const ChannelScanFacts& facts) override;
    ChannelScanFacts GetScanFacts(int index) const override;
    void UpdateVoiceType(int index) override { at(index).Evaluate(); }
    int GetNotice(int index, std::string& text) const override { return at(index).GetNotice(text) ? 1 : 0; }
    void DisableChannel(int index) override;

private:
    std::array<std::unique_ptr<CLumoChInfo>, Count> m_channels;
};
