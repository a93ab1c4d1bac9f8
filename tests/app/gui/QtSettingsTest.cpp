// The profile in an INI file, under the section and entry names the core
// uses.

#include "GuiTestSupport.h"

#include "app/core/AlgLastSel.h"
#include "app/core/RecentFileList.h"
#include "app/gui/QtSettings.h"

#include <QSettings>

using namespace guitest;

namespace {

// Checks that CQtSettings keeps section and entry names, values and lists intact in an INI file.
// One test writes through one object, syncs it and reads through a second on the same file; the
// other starts from text written by hand and lets the core's own classes read their values through
// the settings.
TEST(QtSettingsTest, SectionsWithSeparatorsKeepTheirNamesAcrossWritingAndReading)
{
    ScratchFolder folder;
    const QString file = folder.Q("profile.ini");
    struct Entry {
        std::string section, entry, value;
    };
    // The first two pairs, and the two with A, B and C, would become the same key if section and
    // entry were simply joined. Comma, percent sign and a leading @ have a meaning of their own in
    // QSettings' INI format.
    const Entry entries[] = {
        {"MIDI Setup\\In Driver", "0", "Port0"},
        {"MIDI Setup", "In Driver\\0", "not the same entry"},
        {"A/B", "C", "one"},
        {"A", "B/C", "two"},
        {"Recent File List", "File1", "/songs/a, b.mid"},
        {"IOFILE", "Input Directory", "/songs/über"},
        {"100%", "x", "@at"},
    };
    {
        CQtSettings settings(file);
        for (const Entry& e : entries)
            settings.WriteString(e.section, e.entry, e.value);
        EXPECT_TRUE(settings.Sync());
    }
    CQtSettings settings(file);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.section + " / " + e.entry);
        EXPECT_EQ(settings.ReadString(e.section, e.entry), e.value);
    }
    settings.DeleteEntry("MIDI Setup\\In Driver", "0");
    // A deleted entry reads as no value, not as an empty string, and its near namesake stays.
    EXPECT_EQ(settings.ReadString("MIDI Setup\\In Driver", "0"), std::nullopt);
    EXPECT_EQ(settings.ReadString("MIDI Setup", "In Driver\\0"), "not the same entry");
    EXPECT_EQ(settings.ReadString("Settings", "Default File"), std::nullopt);
    EXPECT_TRUE(settings.Problem().isEmpty());
}

TEST(QtSettingsTest, NumbersAndHandEditedListsReadBack)
{
    ScratchFolder folder;
    folder.Write("profile.ini", {});
    {
        std::ofstream out(folder / "profile.ini");
        // QSettings reads an unquoted comma as a list, so ReadString has to join "a,b" again.
        out << "[AlgLastSel]\nStr=40\nClean=7\n[Settings]\nDefault File=a,b\n";
    }
    CQtSettings settings(folder.Q("profile.ini"));
    EXPECT_EQ(settings.GetInt("AlgLastSel", "Clean", 5), 7);
    EXPECT_EQ(settings.ReadString("Settings", "Default File"), "a,b");
    // A value out of range gives the default, as the core reads it.
    CAlgLastSel choices;
    choices.Load(settings);
    // The stored 40 is out of range and gives way to 28, while the 7 is accepted.
    EXPECT_EQ(choices.Get(CAlgLastSel::Str), 28);
    EXPECT_EQ(choices.Get(CAlgLastSel::Clean), 7);

    CRecentFileList recent;
    recent.Add("/one.mid");
    recent.Add("/two.mid");
    recent.WriteList(settings);
    CRecentFileList again;
    again.ReadList(settings);
    EXPECT_EQ(again.GetEntries(), (std::vector<std::string>{"/two.mid", "/one.mid"}));
}

} // namespace
