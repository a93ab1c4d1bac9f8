#pragma once
// The engine preferences: the root and its three parts, the settings that
// steer reading, conversion and output, the guitar fingering, and the
// separation outputs with the song's output ports. The root owns the parts;
// each part points back at its root. Nothing stores them in a file: an owner
// (the facade, the conversion core) builds a tree with its defaults and the
// processor or the conversion wrapper fills it before a conversion.

#include "engine/work/QuarnPrefFngr.h"
#include "engine/work/QuarnPrefSep.h"
#include "engine/work/QuarnPrefSetting.h"

#include <memory>

class CQuarnPref {
public:
    // Creates the three parts, bound to this root, with their defaults.
    CQuarnPref();
    virtual ~CQuarnPref();
    CQuarnPref(const CQuarnPref&) = delete;
    CQuarnPref& operator=(const CQuarnPref&) = delete;

    // Every existing part back to its defaults.
    void Initialize();

    // The out forms write nothing and answer 0 when the part is missing.
    int GetSetting(CQuarnPrefSetting** out) const;
    CQuarnPrefSetting* GetSetting() const { return m_pSetting.get(); }
    int GetFngr(CQuarnPrefFngr** out) const;
    CQuarnPrefFngr* GetFngr() const { return m_pFngr.get(); }
    int GetSep(CQuarnPrefSep** out) const;
    CQuarnPrefSep* GetSep() const { return m_pSep.get(); }

    // Take the part over (the one replaced is deleted) and bind it to this root.
    void SetSetting(std::unique_ptr<CQuarnPrefSetting> setting);
    void SetFngr(std::unique_ptr<CQuarnPrefFngr> fngr);
    void SetSep(std::unique_ptr<CQuarnPrefSep> sep);

private:
    std::unique_ptr<CQuarnPrefSetting> m_pSetting;
    std::unique_ptr<CQuarnPrefFngr> m_pFngr;
    std::unique_ptr<CQuarnPrefSep> m_pSep;
};
