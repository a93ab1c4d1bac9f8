#pragma once
// The profile in an INI file through QSettings: by default the user's file
// of organisation "ORVELT" and application "VOLANTR1_3". QSettings reads
// "\" and "/" in keys as group separators, so section and entry names are
// escaped the same way for reading, writing and deleting, and sections such
// as "MIDI Setup\In Driver" keep their names.

#include "app/core/Settings.h"

#include <QString>

#include <memory>

class QSettings;

class CQtSettings : public ISettings {
public:
    static constexpr const char* Organisation = "ORVELT";
    static constexpr const char* Application = "VOLANTR1_3";

    // The user's profile.
    CQtSettings();
    // A profile file of its own (tests, tools).
    explicit CQtSettings(const QString& iniFile);
    ~CQtSettings() override;

    std::optional<std::string> ReadString(const std::string& section, const std::string& entry) const override;
    void WriteString(const std::string& section, const std::string& entry, const std::string& value) override;
    void DeleteEntry(const std::string& section, const std::string& entry) override;

    // Writes pending changes to the file; false when it could not be written.
    bool Sync();
    QString FileName() const;
    // Empty when the file was read well; otherwise why it was not.
    QString Problem() const;

    static QString Key(const std::string& section, const std::string& entry);

private:
    std::unique_ptr<QSettings> m_settings;
};
