#pragma once
// A rule item: one rule set kept as an object of its own by the groups that
// hold their sets as items. It carries the set's number, name and on flag,
// the voice kind it generates for, links to the owning set and the Common
// group, and the help texts of its Detail page. An item kind overrides the
// generation and the page and block operations it needs.

#include "rulegen/framework/RuleSmithHelpTexts.h"
#include "rulegen/framework/RuleSmithPrmBlock.h"

#include <array>
#include <string>

class Archive;
class CRuleSmithDataCommon;
class CRuleSmithEditPage;
class IRuleSmithOwner;

class CRuleSmithSetGen : public CRuleSmithPrmOps {
public:
    CRuleSmithSetGen();
    CRuleSmithSetGen(const CRuleSmithSetGen&) = delete;
    CRuleSmithSetGen& operator=(const CRuleSmithSetGen& other)
    {
        Copy(&other);
        return *this;
    }
    virtual ~CRuleSmithSetGen() = default;

    // Items are stored by their group.
    virtual void Serialize(Archive& ar) {}
    // Name, set number and on flag; nothing else.
    virtual void Copy(const CRuleSmithSetGen* other);
    // "N/A", set 0, off, help texts empty; mode, value and links stay.
    virtual void Init();
    virtual int PutPrmBlock(int len, BYTE** block) { return 1; }
    virtual int GetPrmBlock(int len, const BYTE* block) { return 1; }
    virtual void PageToPrm(CRuleSmithEditPage* page, int arg) {}
    virtual void PrmToPage(CRuleSmithEditPage* page) {}
    // Writes the set's rule text into text and answers 0; 1 when nothing
    // was written (the opposite sense of a group's generators).
    virtual int Generate(std::string* text) { return 1; }
    virtual void BindEditPage(CRuleSmithEditPage* page);
    virtual int GetPrmBlockSize(int* size)
    {
        if (size)
            *size = 0;
        return 1;
    }

    std::string GetName() const { return m_strName; }
    void SetName(const char* name) { m_strName = name ? name : ""; }

    std::string m_strName;
    int m_iSetNo = 0;
    BOOL m_bOn = 0;
    int m_iMode = 0;
    // The owner's instrument category, written before each generation.
    int m_iCategory = 0;
    int m_iVal = 0;
    IRuleSmithOwner* m_pOwner = nullptr;
    CRuleSmithDataCommon* m_pCommon = nullptr;
    // Help texts of the item's Detail page rows.
    std::array<std::string, 20>& ExpDesc() { return m_help.Get().exp; }
    std::array<std::string, 10>& SrchDesc() { return m_help.Get().srch; }
    std::string& ExtDesc() { return m_help.Get().ext; }

private:
    CRuleSmithHelpTexts m_help;
};
