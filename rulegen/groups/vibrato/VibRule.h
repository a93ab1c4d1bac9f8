#pragma once
// Base of the Vibrato group's rule items, one item per vibrato rule set. It
// adds the parameters every vibrato item draws from (depth, time multiplier,
// randomness, key scaling, tempo switch, template file, lengths and times)
// and the copies of the group's quick-edit values: the group writes the
// bases (the largest depth, speed and randomness among its switched-on
// items) and the values into every item, so one quick edit scales all items
// together. A generator never writes a depth, speed or randomness as
// stored, only scaled by its quick-edit value over its base.
//
// Every numeric member starts at 0 and an item class sets the ones it uses;
// the group reads the depth, speed and randomness of every switched-on item,
// so none of them is ever undefined. The hand flag of the hand-set items is
// the item base's value m_iVal.

#include "rulegen/framework/RuleSmithSetGen.h"

#include <string>
#include <string_view>

class CRuleSmithEditPage;

class CVibRule : public CRuleSmithSetGen {
public:
    CVibRule() { CVibRule::Init(); }

    // Clears the hand flag; an item class sets its defaults after it.
    void Init() override;
    // Storing: nothing here (each class writes its own block); loading: Load.
    void Serialize(Archive& ar) override;
    // Reads the item's block of the newest layout; nothing here.
    virtual void Load(Archive& ar) {}
    // Copies every parameter of an item of the same class, then CopyRule;
    // an item of another class is ignored.
    virtual void CopyPrm(const CVibRule& other) {}

    // The quick-edit members, then name, set number and on flag; the
    // vibrato parameters stay.
    void CopyRule(const CVibRule& other);
    CVibRule& operator=(const CVibRule& other)
    {
        CopyRule(other);
        return *this;
    }
    void SetSmfName(std::string name) { m_strSmf = std::move(name); }

    // The scaled values a generator writes: quick-edit value over its base,
    // times the member; 0 when the base is 0.
    double ScaledDepth() const { return Ratio(m_dQedDepth, m_dQedBaseDepth) * m_dMl; }
    double ScaledSpeed() const { return Ratio(m_dQedSpeed, m_dQedBaseSpeed) * m_dTs; }
    double ScaledRnd() const { return Ratio(m_dQedRnd, m_dQedBaseRnd) * m_dRnd; }

    // Written by the group, never stored.
    double m_dQedBaseDepth = 0;
    double m_dQedBaseSpeed = 0;
    double m_dQedBaseRnd = 0;
    BOOL m_bQedChkVib = 0;
    double m_dQedDepth = 0;
    double m_dQedSpeed = 0;
    double m_dQedRnd = 0;

    // Depth, time multiplier in percent and random part of the depth.
    double m_dMl = 0;
    double m_dTs = 0;
    double m_dRnd = 0;
    // Key scaling: reference key and slope per key.
    BYTE m_byKsc = 0;
    double m_dKsd = 0;
    // 1: the time multiplier follows the master tempo.
    signed char m_cTimeAfct = 0;
    // The template switch is stored and shown only; the name is the
    // template's file in the phrase library.
    BOOL m_bSmf = 0;
    std::string m_strSmf;
    // Minimum note length, start (delay), end margin and attack time.
    double m_dGTime = 0;
    double m_dSt = 0;
    double m_dEt = 0;
    double m_dAt = 0;

protected:
    // Copies the members from m_dMl to m_dAt.
    void CopyCommon(const CVibRule& other);

    // The Detail page of the items that use every common member: the on
    // flag, the template, the depth, speed and randomness, key scaling,
    // the tempo switch (on search row timeRow), minimum length, delay, end
    // and attack. The page's own rows of a class come on top.
    void CommonToPage(CRuleSmithEditPage* page, const char* setName, int timeRow) const;
    void PageToCommon(const CRuleSmithEditPage* page, int timeRow);
    // Their byte block: the common members in stored order, the template
    // name ended by a zero byte. 0 when every field fitted; the position
    // moves past what was written or read.
    int PutCommonBlock(int* pos, int len, BYTE** block) const;
    int GetCommonBlock(int* pos, int len, const BYTE* block);
    int CommonBlockSize() const { return 75 + static_cast<int>(m_strSmf.size()); }
    // Starts a generated text: two empty lines.
    static void Begin(std::string& text) { text = "\n\n"; }
    // One statement ended by a line feed.
    static void Put(std::string& text, std::string_view line);
    static void PutF(std::string& text, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

private:
    static double Ratio(double value, double base) { return base == 0.0 ? 0.0 : value / base; }
};
