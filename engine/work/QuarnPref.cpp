/*
 * Builds the preference tree and keeps each part's back pointer in step with its owner. The
 * setters take a part over and then bind it; the constructor goes through them first and resets
 * the values afterwards. The getters with an out pointer share one helper, so an empty slot is
 * answered alike for all three parts.
 */
#include "engine/work/QuarnPref.h"

namespace {

template <class Part>
int HandOut(const std::unique_ptr<Part>& part, Part** out)
{
    if (!part)
        return 0;
    if (out)
        *out = part.get();
    return 1;
}

} // namespace

CQuarnPref::CQuarnPref()
{
    SetSetting(std::make_unique<CQuarnPrefSetting>());
    SetFngr(std::make_unique<CQuarnPrefFngr>());
    SetSep(std::make_unique<CQuarnPrefSep>());
    Initialize();
}

CQuarnPref::~CQuarnPref() = default;

void CQuarnPref::Initialize()
{
    if (m_pSetting)
        m_pSetting->Initialize();
    if (m_pFngr)
        m_pFngr->Initialize();
    if (m_pSep)
        m_pSep->Initialize();
}

int CQuarnPref::GetSetting(CQuarnPrefSetting** out) const { return HandOut(m_pSetting, out); }
int CQuarnPref::GetFngr(CQuarnPrefFngr** out) const { return HandOut(m_pFngr, out); }
int CQuarnPref::GetSep(CQuarnPrefSep** out) const { return HandOut(m_pSep, out); }

void CQuarnPref::SetSetting(std::unique_ptr<CQuarnPrefSetting> setting)
{
    m_pSetting = std::move(setting);
    // A null argument is accepted and leaves the slot empty, which is why Initialize checks every
    // part too.
    if (m_pSetting)
        m_pSetting->SetPref(this);
}

void CQuarnPref::SetFngr(std::unique_ptr<CQuarnPrefFngr> fngr)
{
    m_pFngr = std::move(fngr);
    if (m_pFngr)
        m_pFngr->SetPref(this);
}

void CQuarnPref::SetSep(std::unique_ptr<CQuarnPrefSep> sep)
{
    m_pSep = std::move(sep);
    if (m_pSep)
        m_pSep->SetPref(this);
}
