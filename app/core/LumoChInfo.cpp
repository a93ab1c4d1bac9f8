/*
 * Works out which target voice a channel converts to and whether it converts. Evaluate looks the
 * source program up in the model's conversion table (DetectType), turns the feature found into a
 * voice type (FeatureToType), and EvaluateAs derives target, group and flags from that type, saves
 * them as defaults and rebuilds the voice lists. User changes come afterwards through TryEnable,
 * ChooseVoice and ResetVoice. The source program and the low-note flags must be set before
 * evaluation, because it reads them. Remembered choices are shared through the model manager, so a
 * choice made on one channel can steer the detection of another.
 */
#include "app/core/LumoChInfo.h"

#include "app/core/AlgLastSel.h"
#include "app/core/ModelManager.h"
#include "app/core/QuarnModel.h"

namespace {
// Groups whose detected voice is replaced by the remembered choice.
bool RemembersChoice(int group)
{
    return group == CAlgLastSel::Nylon || group == CAlgLastSel::Str || group == CAlgLastSel::Brass ||
           group == CAlgLastSel::TSax || group == CAlgLastSel::Vocal;
}

// Whether a voice of the model belongs in the choice list of a channel of
// type `channelType`: the voices of the channel's group, or for a type
// without a group only that type.
bool OfferedInChoice(int listedType, int channelType)
{
    // A channel of type 5 is offered types 5 to 13, which share a group; a channel of type 24,
    // which has no group, is offered only type 24.
    const int group = LumoVoice::GroupOfType(listedType);
    return group != LumoVoice::NoGroup ? LumoVoice::GroupOfType(channelType) == group : listedType == channelType;
}
} // namespace

CLumoChInfo::CLumoChInfo(CModelManager* manager) : m_pModelManager(manager) { Init(); }

void CLumoChInfo::Init()
{
    m_bEnable = 0;
    m_byCh = 0;
    m_bySrcMsb = m_bySrcLsb = m_bySrcPro = 0;
    m_byMsb = m_byLsb = m_byPro = 0;
    m_byDefMsb = m_byDefLsb = m_byDefPro = 0;
    m_iDefType = 1;
    m_bDefEnable = 0;
    m_bMultiPro = 0;
    // Until a scan clears this flag, GetNotice refuses the channel.
    m_bNoNote = 1;
    m_bLumoPro = 0;
    m_bLowStrings = 0;
    m_bLowVocal = 0;
    m_iType = 1;
    m_iGroup = LumoVoice::NoGroup;
    m_bSelectable = 0;
    m_bPitchBend = 0;
}

const CQuarnModel* CLumoChInfo::GetCurrentModel() const
{
    return m_pModelManager ? m_pModelManager->GetCurrentModel() : nullptr;
}

int CLumoChInfo::Remembered(int category, int fallback) const
{
    const CAlgLastSel* choices = m_pModelManager ? m_pModelManager->GetVoiceChoices() : nullptr;
    return choices ? choices->Get(category) : fallback;
}

void CLumoChInfo::Evaluate() { EvaluateAs(DetectType(m_bySrcMsb, m_bySrcLsb, m_bySrcPro)); }

void CLumoChInfo::EvaluateAs(int detectedType)
{
    const CQuarnModel* model = GetCurrentModel();
    if (!model)
        return;
    m_bEnable = 0;
    m_byMsb = m_byLsb = m_byPro = 0;
    m_iType = detectedType;

    const int type = m_iType;
    // Type 0 has feature -1 in the table, so feature 1 is tested in its place; this fits its
    // target, which is the same record as type 3.
    if (type >= 0 && type <= LumoVoice::LastType) {
        // An undetected voice is offered as the steel guitar, never switched on.
        const int feature = type == LumoVoice::NotDetected ? 1 : LumoVoice::FeatureOfType(type);
        // The target is filled in even for voices that stay off below, so the strip has something
        // to show and to switch on.
        const bool offered = model->GetFeature(feature) != 0;
        // The fretless bass keeps its target even on a model without it.
        if (offered || type == 24) {
            const LumoVoice::Record& target = LumoVoice::GetRecord(LumoVoice::RecordOfType(type));
            m_byMsb = target.msb;
            m_byLsb = target.lsb;
            m_byPro = target.program;
            m_iGroup = LumoVoice::GroupOfType(type);
            switch (type) {
            case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
                // The choice flag asks whether the model has another voice to switch to, so one
                // guitar alone gives no choice.
                m_bSelectable = model->CountGuitarFeatures() >= 2;
                break;
            case 20:
                // The test names the features of the group's other types: 10 for types 18 and 19,
                // 22 for type 21. The cases below work the same way, so a new type in a group
                // needs its feature added to each.
                m_bSelectable = model->GetFeature(10) || model->GetFeature(22);
                break;
            case 21:
                m_bSelectable = model->GetFeature(10) || model->GetFeature(21);
                break;
            case 22:
                m_bSelectable = model->GetFeature(23) != 0;
                break;
            case 23:
                m_bSelectable = model->GetFeature(12) != 0;
                break;
            default:
                m_bSelectable = m_iGroup != LumoVoice::NoGroup && m_iGroup != CAlgLastSel::Trp;
                break;
            }
        }
        if (offered) {
            // IsChoir, IsStrings and IsPopVocal read m_iType, so the flag is settled from the
            // detected type before the remembered choice replaces it below.
            if (type == LumoVoice::NotDetected || IsChoir())
                m_bEnable = 0; // the user switches a choir on in its strip
            else if (IsStrings())
                m_bEnable = !m_bLowStrings;
            else if (IsPopVocal())
                m_bEnable = !m_bLowVocal;
            else
                m_bEnable = 1;
            // FeatureToType has already applied the remembered choice for these groups, so this
            // makes a difference when EvaluateAs is given a type directly.
            if (RemembersChoice(m_iGroup))
                m_iType = Remembered(m_iGroup, m_iType);
        }
    }

    // ResetVoice restores these five values, so they are copied only after the flag and type are
    // final. The lists come last because they are filtered by the final m_iType.
    m_byDefMsb = m_byMsb;
    m_byDefLsb = m_byLsb;
    m_byDefPro = m_byPro;
    m_iDefType = m_iType;
    m_bDefEnable = m_bEnable;
    BuildVoiceLists();
}

std::string CLumoChInfo::GetPrmFileName() const { return LumoVoice::PrmFileName(m_iType); }

// The three refusals come first, and the first that applies gives the text. The low-note warnings
// leave the result TRUE; they cannot overwrite each other, since types 25-34 and 46-57 do not
// overlap.
BOOL CLumoChInfo::GetNotice(std::string& text) const
{
    text.clear();
    if (m_bNoNote) {
        text = "The Channel which has no note event can't be converted.";
        return FALSE;
    }
    if (m_bMultiPro) {
        text = "The Channel which has several program can't be converted.";
        return FALSE;
    }
    if (m_bLumoPro) {
        text = "The Channel which has LumoVoice program can't be converted.";
        return FALSE;
    }
    if (m_bLowStrings && IsStrings())
        text = "Channels with strings parts containing notes lower than B0 should not be converted to a Strings "
               "Lumo Voice;\r\nthe resulting sound may not be realistic.";
    if (m_bLowVocal && IsPopVocal())
        text = "Channels with parts containing notes lower than B-1 should not be converted to a PopVocal Lumo "
               "Voice;\r\nthe resulting sound may not be correct note.";
    return TRUE;
}

int CLumoChInfo::DetectType(int msb, int lsb, int program) const
{
    const CQuarnModel* model = GetCurrentModel();
    const CProConvTable* entry = model ? model->FindProConv(msb, lsb, program) : nullptr;
    return entry ? FeatureToType(entry->m_nFeature) : LumoVoice::NotDetected;
}

// Families with several variants return the remembered choice, and the number beside it is used
// only when there is no choice store. The arithmetic cases map runs in step: 4-6 give 5-7, 7 and 8
// give 14 and 15, 10 and 11 give 18 and 19, and 24-28 give 9-13.
int CLumoChInfo::FeatureToType(int feature) const
{
    switch (feature) {
    case 0:
        return Remembered(CAlgLastSel::Nylon, 1);
    case 1:
        return 3;
    case 3:
        return 4;
    case 4:
    case 5:
    case 6:
        return feature + 1;
    case 7:
    case 8:
        return feature + 7;
    case 9:
        return 17;
    case 10:
    case 11:
        return feature + 8;
    case 12:
        return 22;
    case 13:
        return 24;
    case 14:
        return Remembered(CAlgLastSel::Str, 26);
    case 15:
        return Remembered(CAlgLastSel::Str, 28);
    case 16:
        return Remembered(CAlgLastSel::Brass, 35);
    case 17:
        return 37;
    case 18:
        return Remembered(CAlgLastSel::TSax, 38);
    case 19:
        return 8;
    case 20:
        return 16;
    case 21:
    case 22:
        return 22;
    case 23:
        return 24;
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
        return feature - 15;
    case 29:
        return Remembered(CAlgLastSel::Str, 29);
    case 30:
        return Remembered(CAlgLastSel::Str, 32);
    case 31:
        return Remembered(CAlgLastSel::Vocal, 40);
    case 33:
        return Remembered(CAlgLastSel::Vocal, 46);
    default: // 2, 32 and anything outside 0-33
        return LumoVoice::NotDetected;
    }
}

void CLumoChInfo::BuildVoiceLists()
{
    const CQuarnModel* model = GetCurrentModel();
    if (!model)
        return;
    m_voiceList.clear();
    m_allVoiceList.clear();
    for (int type = 1; type <= LumoVoice::LastType; ++type) {
        if (!model->GetFeature(LumoVoice::FeatureOfType(type)))
            continue;
        // The name is what identifies the entry later: types 1 and 2 share one record, so
        // ChooseVoice finds the type from the name and not from bank and program.
        const CLumoVoiceEntry entry(LumoVoice::GetRecord(LumoVoice::RecordOfType(type)), GetTypeName(type));
        if (OfferedInChoice(type, m_iType))
            m_voiceList.push_back(entry);
        m_allVoiceList.push_back(entry);
    }
    // "Other" is added whatever the model has, so the channel's own list is not empty after a
    // rebuild; m_allVoiceList does not get it.
    m_voiceList.emplace_back(LumoVoice::GetRecord(LumoVoice::RecordOfType(LumoVoice::Other)),
                             GetTypeName(LumoVoice::Other));
}

std::string CLumoChInfo::GetTypeName(int type) const
{
    const CQuarnModel* model = GetCurrentModel();
    return LumoVoice::TypeName(type, model && model->IsFingerBassModel());
}

std::string CLumoChInfo::GetVoiceName() const
{
    return m_iType != LumoVoice::NotDetected ? GetTypeName(m_iType) : GetDefaultVoiceName();
}

// The steel guitar comes first, as for an undetected voice in EvaluateAs. Failing that, the lowest
// feature the model has decides, and the name is empty without a model or features.
std::string CLumoChInfo::GetDefaultVoiceName() const
{
    const CQuarnModel* model = GetCurrentModel();
    if (!model)
        return {};
    if (model->GetFeature(1))
        return GetTypeName(3);
    for (int feature = 0; feature < CQuarnModel::FeatureCount; ++feature)
        if (model->GetFeature(feature))
            return GetTypeName(FeatureToType(feature));
    return {};
}

BOOL CLumoChInfo::IsInGroup(int type) const
{
    if (m_iGroup != LumoVoice::NoGroup)
        return LumoVoice::GroupOfType(type) == m_iGroup;
    // Without a group the built voice list decides. For a channel of type 14 it holds
    // "OverdriveGtr" and "Other", so 14 is accepted and 15 is not.
    switch (type) {
    case 3: case 4: case 14: case 15: case 16: case 17: case 24: {
        const std::string name = GetTypeName(type);
        for (const CLumoVoiceEntry& entry : m_voiceList)
            if (entry.m_strName == name)
                return TRUE;
        return FALSE;
    }
    default:
        return FALSE;
    }
}

BOOL CLumoChInfo::TryEnable(std::string& notice)
{
    // A refusal also switches off a channel that was on. A warning leaves it on, with text in
    // `notice`.
    m_bEnable = GetNotice(notice);
    return m_bEnable;
}

void CLumoChInfo::ResetVoice()
{
    m_byMsb = m_byDefMsb;
    m_byLsb = m_byDefLsb;
    m_byPro = m_byDefPro;
    m_iType = m_iDefType;
    m_bEnable = m_bDefEnable;
}

bool CLumoChInfo::ChooseVoice(const CLumoVoiceEntry& entry)
{
    const int type = entry.GetType();
    if (type == LumoVoice::Other)
        return false;
    m_byMsb = entry.m_byMsb;
    m_byLsb = entry.m_byLsb;
    m_byPro = entry.m_byPro;
    m_iType = type;
    // The choice is filed under the channel's group, where Remembered looks for it the next time a
    // channel is evaluated. The defaults stay as they were, so ResetVoice still undoes the choice
    // on this channel.
    if (CAlgLastSel* choices = m_pModelManager ? m_pModelManager->GetVoiceChoices() : nullptr)
        choices->Set(m_iGroup, m_iType);
    return true;
}
