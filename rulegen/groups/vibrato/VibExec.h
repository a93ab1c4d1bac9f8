#pragma once
// The hand-set vibratos, off until switched on for a song: set 435
// ("ExecVibrato") gives every note not yet marked a template vibrato with a
// fixed depth and speed, its start, attack and release shrunk together when
// they do not fit the room the note has (a note with a decorative choking
// takes the second template, and the set writes debug expressions); set 450
// ("VibConv") is the same vibrato from one template, "vibfree.mid" unless
// the item names another, without the debug expressions. Both change notes
// only while the item's hand flag is on. They share their members, stored
// block, page and byte block in CVibHandRule.

#include "rulegen/groups/vibrato/VibRule.h"

class CVibHandRule : public CVibRule {
public:
    // Storing writes the block: on flag, depth, speed, template switch and
    // name, start, release and attack, hand flag. Loading reads it.
    void Serialize(Archive& ar) override;
    // The block's members and CopyRule, from an item of the same class only.
    void CopyPrm(const CVibRule& other) override;

    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int arg) override;
    int PutPrmBlock(int len, BYTE** block) override;
    int GetPrmBlock(int len, const BYTE* block) override;
    int GetPrmBlockSize(int* size) override;

protected:
    void LoadBlock(Archive& ar);
    // The text of set 435 (exec) or of set 450.
    void WriteText(std::string& text, bool exec) const;
    // The set's name on the Detail page.
    virtual const char* PageName() const = 0;
};

class CVibExec : public CVibHandRule {
public:
    CVibExec() { CVibExec::Init(); }

    // The defaults; off, hand flag off.
    void Init() override;
    void LoadExec(Archive& ar) { LoadBlock(ar); }
    CVibExec& operator=(const CVibExec& other)
    {
        CopyPrm(other);
        return *this;
    }
    int Generate(std::string* text) override;

protected:
    const char* PageName() const override { return "execVib"; }
};

class CVibConv : public CVibHandRule {
public:
    CVibConv() { CVibConv::Init(); }

    void Init() override;
    void LoadPrm(Archive& ar) { LoadBlock(ar); }
    CVibConv& operator=(const CVibConv& other)
    {
        CopyPrm(other);
        return *this;
    }
    int Generate(std::string* text) override;

protected:
    const char* PageName() const override { return "VibConv"; }
};
