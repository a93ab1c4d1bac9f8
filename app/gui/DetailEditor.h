#pragma once
// The rule-parameter set's editor in the window: a Detail page is shown in
// the Detail dialog.

#include "rulegen/groups/RuleSmithSetEditor.h"

#include <QString>

class QWidget;

class CDetailEditor : public IRuleSmithSetEditor {
public:
    explicit CDetailEditor(QWidget* parent = nullptr, QString libraryFolder = {})
        : m_parent(parent), m_libraryFolder(std::move(libraryFolder))
    {
    }

    bool EditPage(CRuleSmithParamSet& set, CRuleSmithEditPage& page) override;

private:
    QWidget* m_parent;
    QString m_libraryFolder;
};
