#pragma once
// The command line's answers to everything the program would ask a person:
// every message is printed at once as "Error : ..." (stop icon) or
// "Warning : ..." (the other icons) and answered as the automatic answers
// do; the GS question is answered by the option given (default: continue);
// the Save As dialog of a finished conversion is answered once with the
// output path, or the name it proposes, in the type the song was read in.
// Nothing ever waits for input.

#include "app/core/AutoAppUi.h"

#include <ostream>
#include <string>

class CCliUi : public CAutoAppUi {
public:
    explicit CCliUi(std::ostream& err);

    // The GS question's answer.
    void SetAcceptGs(bool accept) { m_acceptGs = accept; }
    // Where the next Save As goes ("" for the proposed name beside the source).
    void SetOutput(std::string path)
    {
        m_output = std::move(path);
        m_saveAnswered = false;
    }
    // A line of its own on the message stream.
    void Print(const std::string& line);
    // "Error : " or "Warning : " before the text, by the icon of the type.
    static std::string Prefixed(const std::string& text, UINT type);
    // The text with the engine's section titles of its message list in
    // English, each only where a line of its section follows; the window
    // shows the engine's own.
    static std::string EnglishSections(const std::string& text);

    int AskContinue(const std::string& question) override;
    bool AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice) override;

private:
    std::ostream& m_err;
    bool m_acceptGs = true;
    std::string m_output;
    bool m_saveAnswered = false;
};
