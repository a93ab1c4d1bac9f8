#pragma once
// A parameter group that writes its rule sets line by line: the text of a
// set starts with two empty lines and its "#set", "#name" and "#dir" lines,
// and every statement or comment is one line ended by a line feed, with
// numbers formatted the one way rule text takes them.

#include "rulegen/framework/RuleSmithData.h"

#include <string>
#include <string_view>

class CRuleSmithTextGroup : public CRuleSmithData {
protected:
    // Starts a new text: number and name recorded, the text two empty lines.
    void Begin(int no, const std::string& name);
    // Begin, then "#set", "#name" and "#dir".
    void Head(int no, const std::string& name, int dir);
    // One line, ended by a line feed.
    void Put(std::string_view line);
    void PutF(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
};
