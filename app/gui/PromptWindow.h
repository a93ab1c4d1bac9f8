#pragma once
// The number prompt as the rule-parameter set asks for it: every notice and
// number request of the preset loaders opens a CPromptDlg over the window.

#include "rulegen/framework/RuleSmithPrompt.h"

class QWidget;

class CPromptWindow : public IRuleSmithPrompt {
public:
    explicit CPromptWindow(QWidget* parent = nullptr) : m_parent(parent) {}

    bool Ask(const std::string& text, int show, int max, int min, int start, int& number) override;

private:
    QWidget* m_parent;
};
