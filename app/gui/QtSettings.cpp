/*
 * Stores each setting as text under one QSettings key built from its section and entry, and reads,
 * writes and deletes through that same key. Changes may wait in QSettings until Sync or the
 * destructor writes them to the file. Problem turns the status of the same object into a message.
 */
#include "app/gui/QtSettings.h"

#include <QSettings>
#include <QStringList>

namespace {
// The percent sign is escaped too, so that different names stay different: "a/b" becomes "a%2Fb",
// while a name that already reads "a%2Fb" becomes "a%252Fb".
QString Escape(const std::string& name)
{
    QString out;
    for (const QChar c : QString::fromStdString(name)) {
        if (c == QLatin1Char('%'))
            out += QStringLiteral("%25");
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("%5C");
        else if (c == QLatin1Char('/'))
            out += QStringLiteral("%2F");
        else
            out += c;
    }
    return out;
}
} // namespace

CQtSettings::CQtSettings()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, Organisation, Application))
{
}

CQtSettings::CQtSettings(const QString& iniFile) : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

// Defined here because the unique_ptr needs the complete QSettings type to delete it.
CQtSettings::~CQtSettings() { m_settings->sync(); }

QString CQtSettings::Key(const std::string& section, const std::string& entry)
{
    // This slash is added after escaping, so it is the only separator in the key.
    return Escape(section) + QLatin1Char('/') + Escape(entry);
}

std::optional<std::string> CQtSettings::ReadString(const std::string& section, const std::string& entry) const
{
    const QString key = Key(section, entry);
    // Tells a missing entry from one that holds an empty text, which is returned as an empty
    // string.
    if (!m_settings->contains(key))
        return std::nullopt;
    const QVariant value = m_settings->value(key);
    // An entry edited by hand with a comma reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    return value.toString().toStdString();
}

void CQtSettings::WriteString(const std::string& section, const std::string& entry, const std::string& value)
{
    m_settings->setValue(Key(section, entry), QString::fromStdString(value));
}

void CQtSettings::DeleteEntry(const std::string& section, const std::string& entry)
{
    m_settings->remove(Key(section, entry));
}

bool CQtSettings::Sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString CQtSettings::FileName() const { return m_settings->fileName(); }

QString CQtSettings::Problem() const
{
    switch (m_settings->status()) {
    case QSettings::NoError: return {};
    case QSettings::AccessError: return QStringLiteral("The profile %1 cannot be read or written.").arg(FileName());
    case QSettings::FormatError:
        return QStringLiteral("The profile %1 is damaged; its settings are not used.").arg(FileName());
    }
    return {};
}
