#include "app/cli/CliUi.h"

#include "song/VolantrixDoc.h"

#include <filesystem>

CCliUi::CCliUi(std::ostream& err)
    : CAutoAppUi([this](const Shown& shown) { Print(Prefixed(shown.text, shown.type)); }), m_err(err)
{
}

void CCliUi::Print(const std::string& line)
{
    m_err << line;
    if (line.empty() || line.back() != '\n')
        m_err << '\n';
    m_err.flush();
}

std::string CCliUi::Prefixed(const std::string& text, UINT type)
{
    return ((type & 0xF0) == MessageType::IconError ? "Error : " : "Warning : ") + text;
}

int CCliUi::AskContinue(const std::string& question)
{
    Print(Prefixed(question, MessageType::IconWarning));
    return m_acceptGs ? DialogAnswer::Ok : DialogAnswer::Cancel;
}

bool CCliUi::AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice)
{
    // Answered once: a refused answer must not be asked for again and again.
    if (m_saveAnswered)
        return false;
    m_saveAnswered = true;
    choice.path = !m_output.empty() ? m_output : (std::filesystem::path(request.folder) / request.fileName).string();
    choice.filterIndex = request.filterIndex;
    return true;
}
