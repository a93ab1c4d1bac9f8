#pragma once
// The one way rule generation and preset loading reach the user: a
// "Confirmation" message with OK and Cancel and, when asked for, a number
// field held to a range. The window application shows a dialog; the command
// line and the tests answer with an implementation of their own.

#include <string>
#include <vector>

class IRuleSmithPrompt {
public:
    virtual ~IRuleSmithPrompt() = default;
    // Shows text; with show not 0 also a number field starting at start and
    // held to min..max. Answers true with the number on OK, false on Cancel
    // or when the prompt was closed.
    virtual bool Ask(const std::string& text, int show, int max, int min, int start, int& number) = 0;
};

// Answers Cancel to everything and keeps the texts it was shown, so that a
// run without a window can report them.
class CRuleSmithHeadlessPrompt : public IRuleSmithPrompt {
public:
    bool Ask(const std::string& text, int show, int max, int min, int start, int& number) override
    {
        m_texts.push_back(text);
        return false;
    }
    const std::vector<std::string>& Texts() const { return m_texts; }
    void Clear() { m_texts.clear(); }

private:
    std::vector<std::string> m_texts;
};
