/*
 * Runs CPluginEnumrater against a registry kept in three maps. The enumerator gets the source by
 * pointer and asks it for the sub-keys of a list key, then for the name, folder and type values of
 * each identifier. The tests compare the accepted records in order, ask for single registrations,
 * and try an enumerator that was given no source.
 */
#include "host/PluginEnumrater.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A registry made of a few keys written in the test.
class FakeRegistry : public IPluginRegistrySource {
public:
    std::map<std::string, std::string> classes; // key -> default value
    std::map<std::string, DWORD> dwords; // key + "|" + name -> value
    // Key -> sub-key names, in the order they are enumerated.
    std::map<std::string, std::vector<std::string>> subKeys;

    // A key that is absent gives false and leaves the output as it was.
    bool ReadClassesDefault(const std::string& key, std::string& value) const override
    {
        auto it = classes.find(key);
        if (it == classes.end())
            return false;
        value = it->second;
        return true;
    }
    bool ReadMachineDword(const std::string& key, const std::string& name, DWORD& value) const override
    {
        auto it = dwords.find(key + "|" + name);
        if (it == dwords.end())
            return false;
        value = it->second;
        return true;
    }
    // Fails at the first index past the end, which ends a counting loop: five names answer for 0
    // to 4 and fail at 5.
    bool EnumMachineSubKey(const std::string& key, DWORD index, std::string& name) const override
    {
        auto it = subKeys.find(key);
        if (it == subKeys.end() || index >= it->second.size())
            return false;
        name = it->second[index];
        return true;
    }
};

constexpr const char* ListKey = "Software\\Maker\\Plugins";
const std::string IdHelp = "{00000001-0000-0000-0000-000000000000}";
const std::string IdInproc = "{00000002-0000-0000-0000-000000000000}";
const std::string IdLocal = "{00000003-0000-0000-0000-000000000000}";
const std::string IdNoName = "{00000004-0000-0000-0000-000000000000}";
const std::string IdNoServer = "{00000005-0000-0000-0000-000000000000}";

FakeRegistry MakeRegistry()
{
    FakeRegistry r;
    // The two incomplete registrations sit between complete ones, so skipping them has to keep the
    // order and close the gaps in the numbering.
    r.subKeys[ListKey] = {IdHelp, IdNoName, IdInproc, IdNoServer, IdLocal};
    r.classes["CLSID\\" + IdHelp] = "Helper";
    r.classes["CLSID\\" + IdHelp + "\\HelpDir"] = "C:\\Help";
    // This key has a HelpDir as well; the folder expected below is the HelpDir, so that one takes
    // precedence.
    r.classes["CLSID\\" + IdHelp + "\\InprocServer32"] = "C:\\Other\\x.dll";
    r.classes["CLSID\\" + IdInproc] = "In Process";
    r.classes["CLSID\\" + IdInproc + "\\InprocServer32"] = "C:\\Program Files\\Maker\\plug.dll";
    r.classes["CLSID\\" + IdLocal] = "Local";
    r.classes["CLSID\\" + IdLocal + "\\LocalServer32"] = "server.exe";
    r.classes["CLSID\\" + IdNoName + "\\HelpDir"] = "C:\\Help";
    r.classes["CLSID\\" + IdNoServer] = "No Server";
    // Only this registration has type values; the others are expected to read as 0.
    r.dwords[std::string(ListKey) + "\\" + IdInproc + "|Type"] = 0x10;
    r.dwords[std::string(ListKey) + "\\" + IdInproc + "|NativeType"] = 0x80000004;
    return r;
}

TEST(PluginEnumrater, ReadsNameFolderAndTypesOfEachRegistration)
{
    // Declared before the list, which keeps its address and so must not outlive it.
    const FakeRegistry registry = MakeRegistry();
    CPluginEnumrater list(&registry);
    EXPECT_EQ(list.Enumerate(ListKey), 3);
    ASSERT_EQ(list.GetCount(), 3);

    struct Expect {
        std::string id, name, folder;
        DWORD type, nativeType;
        // Counts accepted records: IdInproc is third in the registry but gets number 1.
        LONG number;
    };
    const Expect expected[] = {
        {IdHelp, "Helper", "C:\\Help", 0, 0, 0},
        {IdInproc, "In Process", "C:\\Program Files\\Maker", 0x10, 0x80000004, 1},
        {IdLocal, "Local", "server.exe", 0, 0, 2},
    };
    // GetNext returns the record at pos and moves pos on, so the expectations have to be in list
    // order.
    POSITION pos = list.GetRecords().GetHeadPosition();
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.id);
        const CPluginTable* r = list.GetRecords().GetNext(pos);
        EXPECT_EQ(r->m_strClassId, e.id);
        EXPECT_EQ(r->m_strName, e.name);
        EXPECT_EQ(r->m_strFolder, e.folder);
        EXPECT_EQ(r->m_dwType, e.type);
        EXPECT_EQ(r->m_dwNativeType, e.nativeType);
        EXPECT_EQ(r->m_lRegNumber, e.number);
    }
    EXPECT_EQ(list.FindClassId(IdLocal), 2);
    EXPECT_EQ(list.FindClassId(IdNoName), -1);
}

TEST(PluginEnumrater, SkipsRegistrationsWithoutNameOrFolder)
{
    const FakeRegistry registry = MakeRegistry();
    CPluginEnumrater list(&registry);
    // Asked directly, an incomplete registration gives null: this one has a folder but no name,
    // the next a name but no folder.
    EXPECT_EQ(list.ReadRegistration(IdNoName, ListKey), nullptr);
    EXPECT_EQ(list.ReadRegistration(IdNoServer, ListKey), nullptr);
    EXPECT_NE(list.ReadRegistration(IdHelp, ListKey), nullptr);
}

TEST(PluginEnumrater, TheProgramsOwnSourceRegistersNothing)
{
    CPluginEnumrater list;
    EXPECT_EQ(list.Enumerate(ListKey), 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.ReadRegistration(IdHelp, ListKey), nullptr);
}

} // namespace
