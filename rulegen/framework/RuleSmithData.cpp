/*
 * Gives parameter groups their common behaviour: operations on a set number are passed to the
 * owned item that carries it, and helpers build the rule text. Most operations find their item
 * through ItemOf; an unknown number is ignored by the setters and answered with 1 by generation
 * and the block calls. The text, number and name members hold the latest result, so a new
 * generation replaces what the getters show.
 */
#include "rulegen/framework/RuleSmithData.h"

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditDesc.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/framework/RuleSmithOwner.h"
#include "rulegen/framework/RuleTextFormat.h"
#include "rulegen/framework/RuleTextWriter.h"

#include <cstdarg>

// A derived Init is not reached from here, so a group with its own Init has to call it from its
// own constructor.
CRuleSmithData::CRuleSmithData() { CRuleSmithData::Init(); }

CRuleSmithData::~CRuleSmithData() { DeleteItems(); }

void CRuleSmithData::Init()
{
    m_pOwner = nullptr;
    m_strRuleText.clear();
    m_help.ClearPageTexts();
}

void CRuleSmithData::Begin(int no, std::string_view name)
{
    m_iSetNo = no;
    m_strSetName = name;
    m_strRuleText = "\n\n";
}

void CRuleSmithData::Head(int no, std::string_view name, int dir)
{
    // Has to come first: Begin replaces the whole text, while the lines below append to it.
    Begin(no, name);
    PutF("#set:%d", no);
    // Joined rather than formatted, so a percent sign in the name stays plain text.
    Put("#name:" + m_strSetName);
    PutF("#dir:%d", dir);
}

void CRuleSmithData::Put(std::string_view line) { RuleTextPutLine(m_strRuleText, line); }

void CRuleSmithData::PutF(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    RuleTextPutLineV(m_strRuleText, fmt, args);
    va_end(args);
}

// The item stays owned by m_items; the pointer is dead after DeleteItems.
CRuleSmithSetGen* CRuleSmithData::ItemOf(int setNo) const
{
    for (const auto& item : m_items)
        if (item->m_iSetNo == setNo)
            return item.get();
    return nullptr;
}

CRuleTextWriter CRuleSmithData::BeginSet(int no, const char* setName, const char* textName)
{
    m_iSetNo = no;
    // The recorded name is setName even when textName is given: with "A" and "B", GetSetName
    // reports A and the text says #name:B.
    m_strSetName = setName;
    CRuleTextWriter w(m_strRuleText);
    w.PutF("#set:%d", no);
    w.PutF("#name:%s", textName ? textName : setName);
    return w;
}

BOOL CRuleSmithData::IsSetOn(int setNo)
{
    const CRuleSmithSetGen* item = ItemOf(setNo);
    return item ? item->m_bOn : 0;
}

void CRuleSmithData::SetSetOn(int setNo, BOOL on)
{
    if (CRuleSmithSetGen* item = ItemOf(setNo))
        item->m_bOn = on;
}

int CRuleSmithData::GenerateSet(int setNo)
{
    // Emptied before the lookup, so an unknown number leaves no text of an earlier set behind.
    m_strRuleText.clear();
    CRuleSmithSetGen* item = ItemOf(setNo);
    if (!item)
        return 1;
    // The item generates from its own copies of these two values, so they are refreshed first;
    // without an owner it uses those it has.
    if (m_pOwner) {
        item->m_iMode = m_pOwner->GetVoiceKind();
        item->m_iCategory = m_pOwner->GetCategory();
    }
    if (item->Generate(&m_strRuleText) != 0)
        return 1;
    // Recorded after success only; a failed run keeps the previous number and name.
    m_iSetNo = item->m_iSetNo;
    m_strSetName = item->m_strName;
    return 0;
}

void CRuleSmithData::SetAllSetOn(BOOL on)
{
    for (const auto& item : m_items)
        item->m_bOn = on;
}

void CRuleSmithData::SetSetVal(int setNo, int value)
{
    if (CRuleSmithSetGen* item = ItemOf(setNo))
        item->m_iVal = value;
}

void CRuleSmithData::PageToPrm(int setNo, CRuleSmithEditPage* page, int arg)
{
    // Unlike ItemOf, this goes on after a match, so items sharing a number all receive the page.
    for (const auto& item : m_items)
        if (item->m_iSetNo == setNo)
            item->PageToPrm(page, arg);
}

void CRuleSmithData::PrmToPage(int setNo, CRuleSmithEditPage* page)
{
    for (const auto& item : m_items)
        if (item->m_iSetNo == setNo)
            item->PrmToPage(page);
}

int CRuleSmithData::PutPrmBlock(int setNo, int len, BYTE** block)
{
    CRuleSmithSetGen* item = ItemOf(setNo);
    return item ? item->PutPrmBlock(len, block) : 1;
}

int CRuleSmithData::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    CRuleSmithSetGen* item = ItemOf(setNo);
    return item ? item->GetPrmBlock(len, block) : 1;
}

int CRuleSmithData::GetPrmBlockSize(int setNo, int* size)
{
    CRuleSmithSetGen* item = ItemOf(setNo);
    return item ? item->GetPrmBlockSize(size) : 1;
}

void CRuleSmithData::AddItem(std::unique_ptr<CRuleSmithSetGen> item)
{
    // Null is dropped here because the loops over m_items use each entry unchecked.
    if (item)
        m_items.push_back(std::move(item));
}

void CRuleSmithData::DeleteItems() { m_items.clear(); }

int CRuleSmithData::FindItem(int setNo, CRuleSmithSetGen** item)
{
    m_strRuleText.clear();
    if (!item)
        return 1;
    *item = ItemOf(setNo);
    return *item ? 0 : 1;
}

void CRuleSmithData::BindEditPage(CRuleSmithEditPage* page)
{
    if (page)
        page->BindDescriptions(ExpDesc(), SrchDesc(), ExtDesc());
}

void CRuleSmithData::BindEditDesc(CRuleSmithEditDesc* desc)
{
    if (!desc)
        return;
    auto& qed = QedDesc();
    // The description points at the group's own strings, so it must not use them once the group is
    // gone, and m_pHelp needs a slot for each of the 20 texts.
    for (size_t i = 0; i < qed.size(); ++i)
        desc->m_pHelp[i] = &qed[i];
}

void CRuleSmithData::DumpInt(std::string& out, const char* section, const char* name, LONG value, LONG def)
{
    out += FormatC(value == def ? "\t%s\t%s\t%d\n" : "\t%s\t%s\t%d\t[***]\n", section, name, value);
}

void CRuleSmithData::DumpDouble(std::string& out, const char* section, const char* name, double value, double def)
{
    // A NaN on either side makes both comparisons false, and the line gets no mark.
    const bool differs = value < def || value > def;
    out += FormatC(differs ? "\t%s\t%s\t%lf\t[***]\n" : "\t%s\t%s\t%lf\n", section, name, value);
}

void CRuleSmithData::DumpString(std::string& out, const char* section, const char* name, const std::string& value,
                                const std::string& def)
{
    out += FormatC(value.compare(def) != 0 ? "\t%s\t%s\t%s\t[***]\n" : "\t%s\t%s\t%s\n", section, name, value.c_str());
}
