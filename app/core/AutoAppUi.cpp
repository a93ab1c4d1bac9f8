/*
 * Each message is recorded, passed to the sink if there is one, and answered at once from its
 * button bits. The model menu is two parallel lists, names and check marks, which SetModelMenu
 * replaces together.
 */
#include "app/core/AutoAppUi.h"

#include "song/VolantrixDoc.h"

namespace {
constexpr UINT OkCancel = 0x01;
}

void CAutoAppUi::Keep(const std::string& text, UINT type)
{
    m_shown.push_back(Shown{text, type});
    // The sink gets a reference into m_shown, which a later message may invalidate when the vector
    // grows.
    if (m_sink)
        m_sink(m_shown.back());
}

int CAutoAppUi::MessageBox(const std::string& text, UINT type)
{
    Keep(text, type);
    // The mask drops the icon: 0x21, a question icon with OK/Cancel, gives 1 and so Ok.
    switch (type & 0x0F) {
    case MessageType::Ok:
    case OkCancel:
        return DialogAnswer::Ok;
    case MessageType::YesNo:
    case MessageType::YesNoCancel:
        return DialogAnswer::No;
    default:
        return DialogAnswer::Cancel;
    }
}

int CAutoAppUi::AskContinue(const std::string& question)
{
    Keep(question, MessageType::IconQuestion);
    return DialogAnswer::Ok;
}

bool CAutoAppUi::ChooseModel(const std::vector<std::string>&, std::string&)
{
    // Nobody to ask: the document takes the first model and says so.
    return false;
}

void CAutoAppUi::SetModelMenu(const std::vector<std::string>& names)
{
    m_menu = names;
    m_checked.assign(names.size(), false);
}

void CAutoAppUi::CheckModelMenuItem(int index, bool checked)
{
    if (index >= 0 && static_cast<size_t>(index) < m_checked.size())
        m_checked[static_cast<size_t>(index)] = checked;
}

std::string CAutoAppUi::GetCheckedModel() const
{
    // Checking one item does not uncheck another, so the lowest checked index wins.
    for (size_t i = 0; i < m_checked.size(); ++i)
        if (m_checked[i])
            return m_menu[i];
    return {};
}
