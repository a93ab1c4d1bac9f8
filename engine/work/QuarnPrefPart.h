#pragma once
// What the three parts of the engine preferences share: the pointer back to
// their root (not owned).

class CQuarnPref;

class CQuarnPrefPart {
public:
    virtual ~CQuarnPrefPart() = default;

    // Writes nothing and answers 0 while the part has no root.
    int GetPref(CQuarnPref** out) const
    {
        if (!m_pPref)
            return 0;
        if (out)
            *out = m_pPref;
        return 1;
    }
    CQuarnPref* GetPref() const { return m_pPref; }
    void SetPref(CQuarnPref* pref) { m_pPref = pref; }

private:
    CQuarnPref* m_pPref = nullptr;
};
