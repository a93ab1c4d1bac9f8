#pragma once
// The voice setting of one MIDI channel of the open song: the program the
// channel plays in the source, the voice type that is on the current model,
// the target voice (a Lumo Voice bank and program) it is converted to,
// whether it is converted, what the channel scan found that keeps it from
// conversion, and the two voice lists the channel offers. It owns its voice
// lists; the model library that owns it gives it the current model and the
// remembered voice choices.

#include "app/core/LumoVoiceEntry.h"
#include "platform/WinTypes.h"

#include <string>
#include <vector>

class CModelManager;
class CQuarnModel;

class CLumoChInfo {
public:
    // `manager` may be null: evaluation then changes nothing.
    explicit CLumoChInfo(CModelManager* manager);

    // Start values; the voice lists keep their entries until the next
    // evaluation.
    void Init();
    // Decides type, target, group, choice flag and convert flag from the
    // source program and the current model, remembers them as the channel's
    // default and rebuilds the voice lists. Without a current model nothing
    // changes.
    void Evaluate();
    // The same for a given detected type in place of the source program's.
    void EvaluateAs(int detectedType);
    // The rule-parameter preset the channel converts with.
    std::string GetPrmFileName() const;
    // The notice for the channel: false when it cannot be converted (the
    // text says why), true when it can (the text may hold a warning).
    BOOL GetNotice(std::string& text) const;

    BOOL IsGuitar() const { return m_iType >= 5 && m_iType <= 13; }
    BOOL IsStrings() const { return m_iType >= 25 && m_iType <= 34; }
    BOOL IsChoir() const { return m_iType >= 40 && m_iType <= 45; }
    BOOL IsPopVocal() const { return m_iType >= 46 && m_iType <= 57; }
    BOOL IsVocal() const { return IsPopVocal() || IsChoir(); }

    // The voice type of a source program on the current model; 0 when the
    // model's conversion table does not hold it.
    int DetectType(int msb, int lsb, int program) const;
    // The voice type of a source family (feature index); the families of
    // several voices give the remembered choice.
    int FeatureToType(int feature) const;

    void BuildVoiceLists();
    // The channel's voice name; for an undetected voice the model's default.
    std::string GetVoiceName() const;
    std::string GetDefaultVoiceName() const;
    std::string GetTypeName(int type) const;
    BOOL IsInGroup(int type) const;

    // What the channel strip does without its window. Switching the channel
    // on: on when the notice allows it; `notice` is the text to show.
    BOOL TryEnable(std::string& notice);
    // Back to the voice and convert flag the evaluation chose.
    void ResetVoice();
    // Takes a voice of the lists as the target and remembers it for the
    // channel's group; false (nothing changed) for "Other".
    bool ChooseVoice(const CLumoVoiceEntry& entry);

    const CQuarnModel* GetCurrentModel() const;

    BOOL m_bEnable = 0;
    BYTE m_byCh = 0;
    BYTE m_bySrcMsb = 0, m_bySrcLsb = 0, m_bySrcPro = 0;
    BYTE m_byMsb = 0, m_byLsb = 0, m_byPro = 0;
    BYTE m_byDefMsb = 0, m_byDefLsb = 0, m_byDefPro = 0;
    LONG m_iDefType = 1;
    BOOL m_bDefEnable = 0;
    BOOL m_bMultiPro = 0;
    BOOL m_bNoNote = 1;
    BOOL m_bLumoPro = 0;
    BOOL m_bLowStrings = 0; // a note below 36
    BOOL m_bLowVocal = 0; // a note below 24
    LONG m_iType = 1;
    LONG m_iGroup = -1;
    BOOL m_bSelectable = 0;
    BOOL m_bPitchBend = 0; // written after the channel's conversion
    std::vector<CLumoVoiceEntry> m_voiceList; // the group's voices, "Other" last
    std::vector<CLumoVoiceEntry> m_allVoiceList; // every voice of the model

private:
    int Remembered(int category, int fallback) const;

    CModelManager* m_pModelManager;
};
