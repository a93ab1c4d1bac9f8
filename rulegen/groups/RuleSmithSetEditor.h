#pragma once
// The parameter editor that shows the Detail page of one rule set. The
// window application implements it with its Detail dialog, which reads the
// set's layer table for its articulation rows; without one the set answers
// as after Cancel.

class CRuleSmithEditPage;
class CRuleSmithParamSet;

class IRuleSmithSetEditor {
public:
    virtual ~IRuleSmithSetEditor() = default;
    // Shows the page filled for one set. Answers true on OK, with the edited
    // values in the page; false on Cancel (the page may have changed).
    virtual bool EditPage(CRuleSmithParamSet& set, CRuleSmithEditPage& page) = 0;
};
