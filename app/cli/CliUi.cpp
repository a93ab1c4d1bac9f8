/*
 * Prints the program's messages on one stream and answers its questions from the options, without
 * waiting for input. Messages reach the callback given to the base class, which translates the
 * section titles, adds the prefix and prints. Questions come in through the two overrides, whose
 * answers were set beforehand by SetAcceptGs and SetOutput.
 */
#include "app/cli/CliUi.h"

#include "engine/control/QuarnCore.h"
#include "engine/control/QuarnProc.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {

// The engine's section titles of its message list and what the command line
// calls them.
struct SectionTitle {
    const char* engine;
    const char* english;
};
constexpr SectionTitle kSectionTitles[] = {
    {CQuarnProc::kTitleLoadRul, "== Errors loading the rules"},
    {CQuarnProc::kTitleCreate, "== Errors creating the expressions"},
    {CQuarnCore::kTitleLoad, "== Errors loading the work"},
    {CQuarnCore::kTitleCopy, "== Errors copying the work"},
    {CQuarnCore::kTitleSort, "== Errors sorting the work"},
    {CQuarnCore::kTitleReLink, "== Errors linking the work again"},
    {CQuarnCore::kTitleConvert, "== Errors in conversion 1"},
    {CQuarnCore::kTitleCombine, "== Errors in conversion 1-2"},
    {CQuarnCore::kTitleConvert2, "== Errors in conversion 2"},
    {CQuarnCore::kTitleConvert3, "== Errors in conversion 3"},
    {CQuarnCore::kTitleTransfer, "== Errors writing into the song"},
};
// The two classes share this title, so one row of the table serves both. If the texts ever differ,
// the build stops here and a second row is needed.
static_assert(std::string_view(CQuarnProc::kTitleLoad) == CQuarnCore::kTitleLoad);

const char* EnglishTitle(std::string_view line)
{
    for (const SectionTitle& t : kSectionTitles)
        if (line == t.engine)
            return t.english;
    return nullptr;
}

} // namespace

CCliUi::CCliUi(std::ostream& err)
    : CAutoAppUi([this](const Shown& shown) { Print(Prefixed(EnglishSections(shown.text), shown.type)); }),
      m_err(err)
{
}

// Walks the text line by line and holds a recognised title back until a line that is not empty
// follows. With two titles in a row, the second replaces the first, which is never printed.
std::string CCliUi::EnglishSections(const std::string& text)
{
    // A title goes out only once a line of its section follows it.
    std::string out;
    bool first = true;
    const auto put = [&](std::string_view line) {
        if (!first)
            out.push_back('\n');
        out.append(line);
        first = false;
    };
    const char* pending = nullptr;
    // A final line end is left out of the walk and put back at the end, so it does not count as an
    // extra empty line.
    const size_t stop = !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size();
    for (size_t start = 0; start <= stop;) {
        const size_t end = std::min(text.find('\n', start), stop);
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (const char* title = EnglishTitle(line)) {
            pending = title;
            continue;
        }
        if (pending && !line.empty()) {
            put(pending);
            pending = nullptr;
        }
        put(line);
    }
    if (stop < text.size())
        out.push_back('\n');
    return out;
}

void CCliUi::Print(const std::string& line)
{
    m_err << line;
    if (line.empty() || line.back() != '\n')
        m_err << '\n';
    // Flushed so that a message is visible at once, even during a long conversion.
    m_err.flush();
}

std::string CCliUi::Prefixed(const std::string& text, UINT type)
{
    // Only the bits under 0xF0 decide, so other flags in type do not change the prefix.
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
    // Stays set until SetOutput is called again; a further request is then declined, and the
    // caller sees false.
    m_saveAnswered = true;
    choice.path = !m_output.empty() ? m_output : (std::filesystem::path(request.folder) / request.fileName).string();
    choice.filterIndex = request.filterIndex;
    return true;
}
