/*
 * Stores each output's port as an index into the identifier array, so SetPortID translates an
 * identifier on the way in and GetPortID on the way out. Names and identifiers are parallel lists
 * matched by position. Once both are set, UpdatePortInfo builds the port records from them; a
 * later change to either list shows in the records after another update.
 */
#include "engine/work/QuarnPrefSep.h"

#include <memory>
#include <string_view>

namespace {

bool ValidOutput(BYTE output) { return output < CQuarnPrefSep::kOutputs; }

// The part of a port name that names its device: the name without its last
// character (the port's letter or number), or the interface prefix alone.
std::string_view DeviceStem(const CExString& name)
{
    const std::string_view prefix(CQuarnPrefSep::kInterfacePrefix);
    const std::string_view n(name);
    if (n.starts_with(prefix))
        return prefix;
    // "Synth 1" and "Synth 2" both give "Synth ". The callers skip empty names, which have no last
    // character to drop.
    return n.substr(0, n.size() - 1);
}

} // namespace

void CQuarnPrefSep::Initialize()
{
    m_portNames.clear();
    m_portInfo.RemoveAll();
    m_portIDs.clear();
    m_iProcess = 0;
    m_byGen = 0;
    m_outputs.fill(Output{});
}

int CQuarnPrefSep::UsedPortCh1(DWORD port, DWORD ch) const
{
    // SetGen takes any byte, so the second bound keeps the loop inside the twelve outputs.
    for (int i = 0; i < m_byGen && i < kOutputs; ++i)
        if (m_outputs[static_cast<size_t>(i)].port == port && m_outputs[static_cast<size_t>(i)].ch == ch)
            return 1;
    return 0;
}

int CQuarnPrefSep::UsedPortCh2(DWORD portID, DWORD ch) const
{
    if (m_byGen == 0)
        return 0;
    return UsedPortCh1(GetPortByID(portID), ch);
}

int CQuarnPrefSep::GetPortList(CExStringList** out)
{
    if (out)
        *out = &m_portNames;
    return 1;
}

int CQuarnPrefSep::GetPortIDArray(const DWORD** out) const
{
    if (m_portIDs.empty())
        return 0;
    // Points into the vector, so it holds only until the identifiers are next replaced or cleared.
    if (out)
        *out = m_portIDs.data();
    return 1;
}

DWORD CQuarnPrefSep::GetPortByID(DWORD portID) const
{
    // Runs from the end so that the last duplicate wins: with identifiers 7, 9, 7, looking for 7
    // gives 2.
    for (size_t i = m_portIDs.size(); i-- > 0;)
        if (m_portIDs[i] == portID)
            return static_cast<DWORD>(i);
    return 0;
}

DWORD CQuarnPrefSep::GetPort(BYTE output) const { return ValidOutput(output) ? m_outputs[output].port : 0; }

DWORD CQuarnPrefSep::GetCh(BYTE output) const { return ValidOutput(output) ? m_outputs[output].ch : 0; }

DWORD CQuarnPrefSep::GetPortID(BYTE output) const
{
    return ValidOutput(output) ? GetOnlyPortID(static_cast<int>(m_outputs[output].port)) : 0;
}

DWORD CQuarnPrefSep::GetOnlyPortID(int index) const
{
    return index >= 0 && index < GetPortIDCount() ? m_portIDs[static_cast<size_t>(index)] : 0;
}

void CQuarnPrefSep::SetPortList(const CExStringList* names)
{
    if (names)
        m_portNames = *names;
}

void CQuarnPrefSep::SetPortIDArray(const DWORD* ids, int count)
{
    m_portIDs.clear();
    if (ids && count > 0)
        m_portIDs.assign(ids, ids + count);
}

void CQuarnPrefSep::SetPort(BYTE output, DWORD portIndex)
{
    if (ValidOutput(output))
        m_outputs[output].port = portIndex;
}

void CQuarnPrefSep::SetCh(BYTE output, DWORD ch)
{
    if (ValidOutput(output))
        m_outputs[output].ch = ch;
}

void CQuarnPrefSep::SetPortID(BYTE output, DWORD portID)
{
    if (!ValidOutput(output))
        return;
    // Searches here instead of calling GetPortByID, whose 0 could mean either the first port or no
    // match.
    for (size_t i = m_portIDs.size(); i-- > 0;) {
        if (m_portIDs[i] == portID) {
            m_outputs[output].port = static_cast<DWORD>(i);
            return;
        }
    }
}

void CQuarnPrefSep::UpdatePortInfo()
{
    // The names go first: the device pass fills in the records this call creates.
    UpdatePortName();
    UpdatePortDevice();
}

void CQuarnPrefSep::UpdatePortName()
{
    m_portInfo.RemoveAll();
    for (const CExString& name : m_portNames)
        m_portInfo.AddTail(std::make_unique<CQuarnPortInfo>(name));
}

void CQuarnPrefSep::UpdatePortDevice()
{
    std::vector<CQuarnPortInfo*> records;
    for (CQuarnPortInfo* rec : m_portInfo)
        records.push_back(rec);
    size_t cursor = 0;
    int nextDevice = 0;
    for (size_t r = 0; r < records.size(); ++r) {
        CQuarnPortInfo* rec = records[r];
        // A null record still uses up its identifier, so record i stays paired with identifier i.
        if (!rec) {
            ++cursor;
            continue;
        }
        const CQuarnPortInfo* found = nullptr;
        int rank = 0;
        if (!rec->GetName().empty()) {
            const std::string_view stem = DeviceStem(rec->GetName());
            // Earlier records already have their device number, so a match can pass its own on.
            for (size_t k = r; k-- > 0 && !found;)
                if (records[k] && !records[k]->GetName().empty() && DeviceStem(records[k]->GetName()) == stem)
                    found = records[k];
            // The rank counts names of the same device that compare lower, anywhere in the list.
            // "Synth B", "Synth A", "Drum 1" get ranks 1, 0, 0 and devices 0, 0, 1; equal names
            // share a rank.
            for (size_t k = 0; k < records.size(); ++k)
                if (k != r && records[k] && !records[k]->GetName().empty() &&
                    DeviceStem(records[k]->GetName()) == stem && records[k]->GetName() < rec->GetName())
                    ++rank;
        }
        rec->SetDevIndex(rank);
        if (cursor < m_portIDs.size())
            rec->SetPortID(m_portIDs[cursor++]);
        else
            rec->SetPortID(0);
        // A new number is used up only when no earlier record matched; an unnamed port never
        // matches and so gets a device of its own.
        rec->SetDevNo(found ? found->GetDevNo() : nextDevice++);
    }
}
