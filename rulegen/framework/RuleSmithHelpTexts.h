#pragma once
// The help texts of the editor pages of a group or rule item: 20 expression
// rows, 10 search rows, the extra row and, for a group, 20 QuickEdit rows.
// Only a parameter editor reads them, so they are made when first asked
// for; a preset load builds dozens of groups and needs none of them.

#include <array>
#include <memory>
#include <string>

class CRuleSmithHelpTexts {
public:
    struct Texts {
        std::array<std::string, 20> exp;
        std::array<std::string, 10> srch;
        std::string ext;
        std::array<std::string, 20> qed;
    };

    Texts& Get()
    {
        if (!m_texts)
            m_texts = std::make_unique<Texts>();
        return *m_texts;
    }
    // Empties the page texts (not the QuickEdit ones); nothing to do when none were made.
    void ClearPageTexts()
    {
        if (!m_texts)
            return;
        for (auto& s : m_texts->exp)
            s.clear();
        for (auto& s : m_texts->srch)
            s.clear();
        m_texts->ext.clear();
    }

private:
    std::unique_ptr<Texts> m_texts;
};
