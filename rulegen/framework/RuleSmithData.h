#pragma once
// Base of every parameter group of the rule-parameter set. It keeps the
// link to the owning set, the text, number and name of the set or
// subroutine the group generated last, the help texts of the group's
// pages, and, in the groups that keep their sets as rule items, the owned
// list of items with the operations that reach them by set number. Packed
// parameter blocks and the parameter dump use its helpers.
//
// Besides the operations every group has (store, reset, switches, the
// generated text), generation, the parameter pages and blocks are virtual
// here so that the set can route a set number to its group through this
// base alone.

#include "rulegen/framework/RuleSmithHelpTexts.h"
#include "rulegen/framework/RuleSmithPrmBlock.h"
#include "rulegen/framework/RuleSmithSetGen.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Archive;
class CRuleSmithEditDesc;
class CRuleSmithEditPage;
class CRuleTextWriter;
class IRuleSmithOwner;

class CRuleSmithData : public CRuleSmithPrmOps {
public:
    CRuleSmithData();
    CRuleSmithData(const CRuleSmithData&) = delete;
    CRuleSmithData& operator=(const CRuleSmithData&) = delete;
    virtual ~CRuleSmithData();

    // Stores the group when the archive is storing; loading goes through
    // each group's versioned loaders.
    virtual void Serialize(Archive& ar) {}
    virtual const std::string* GetRuleText() const { return &m_strRuleText; }
    virtual int GetSetNo() const { return m_iSetNo; }
    virtual const std::string* GetSetName() const { return &m_strSetName; }
    // The on flag of the first item with that number; 0 without one.
    virtual BOOL IsSetOn(int setNo);
    virtual void SetSetOn(int setNo, BOOL on);
    // Clears the owner link, the generated text and the page help texts;
    // the number, the name and the QuickEdit help texts stay.
    virtual void Init();

    // 0 when the set was written into the text (number and name recorded),
    // 1 when the number is not the group's or nothing was written. Here:
    // the item dispatch.
    virtual int GenerateSet(int setNo);
    // The same for subroutines; a group without subroutines answers 1.
    virtual int GenerateSub(int subNo) { return 1; }
    virtual void SetAllSetOn(BOOL on);
    virtual void SetSetVal(int setNo, int value);
    virtual void UpdateSet(int setNo) {}
    virtual void PageToPrm(int setNo, CRuleSmithEditPage* page, int arg);
    virtual void PrmToPage(int setNo, CRuleSmithEditPage* page);
    virtual int PutPrmBlock(int setNo, int len, BYTE** block);
    virtual int GetPrmBlock(int setNo, int len, const BYTE* block);
    virtual int GetPrmBlockSize(int setNo, int* size);
    // Appends the group's section line and one dump line per member; a
    // group without a dump of its own appends nothing.
    virtual void DumpPrm(std::string& out) const {}

    // Items: owned, searched from the head, the first with a number wins.
    void AddItem(std::unique_ptr<CRuleSmithSetGen> item);
    void DeleteItems();
    bool HasItems() const { return !m_items.empty(); }
    const std::vector<std::unique_ptr<CRuleSmithSetGen>>& Items() const { return m_items; }
    // Empties the text; 0 and the item, or 1 and null.
    int FindItem(int setNo, CRuleSmithSetGen** item);

    void BindEditPage(CRuleSmithEditPage* page);
    void BindEditDesc(CRuleSmithEditDesc* desc);

    // Help texts of the Detail page rows (expression, search, extra) and of
    // the QuickEdit rows.
    std::array<std::string, 20>& ExpDesc() { return m_help.Get().exp; }
    std::array<std::string, 10>& SrchDesc() { return m_help.Get().srch; }
    std::string& ExtDesc() { return m_help.Get().ext; }
    std::array<std::string, 20>& QedDesc() { return m_help.Get().qed; }

    IRuleSmithOwner* GetOwner() const { return m_pOwner; }
    void SetOwnerLink(IRuleSmithOwner* owner) { m_pOwner = owner; }

    // One dump line each: "\t<section>\t<name>\t<value>\n", with "\t[***]"
    // before the line feed when the value differs from the default.
    static void DumpInt(std::string& out, const char* section, const char* name, LONG value, LONG def);
    static void DumpDouble(std::string& out, const char* section, const char* name, double value, double def);
    static void DumpString(std::string& out, const char* section, const char* name, const std::string& value,
                           const std::string& def);

protected:
    CRuleSmithSetGen* ItemOf(int setNo) const;
    // Starts the text of a set the group writes itself: number and name
    // recorded, the text two empty lines, then "#set" and "#name" (the
    // reported name unless the text names the set otherwise).
    CRuleTextWriter BeginSet(int no, const char* setName, const char* textName = nullptr);

    // Writing a set's text: Begin records the number and name and starts the
    // text with two line feeds; Head does the same and adds the "#set",
    // "#name" and "#dir" lines; Put and PutF add one line each, ended by a
    // line feed, PutF through the rule-text formatter.
    void Begin(int no, std::string_view name);
    void Head(int no, std::string_view name, int dir);
    void Put(std::string_view line);
    void PutF(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    IRuleSmithOwner* m_pOwner = nullptr;
    std::string m_strRuleText;
    int m_iSetNo = 0;
    std::string m_strSetName;
private:
    CRuleSmithHelpTexts m_help;
    std::vector<std::unique_ptr<CRuleSmithSetGen>> m_items;
};
