// The Fingering part of a preset: the current layout and the loaders of every
// older one. The oldest layouts keep two switches with two values each of a
// parameter set long gone; later ones add the open keys, the string count
// and the merge switch.

#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

#include "platform/Archive.h"

#include <cstdint>

namespace {

using G = CRuleSmithDataFingering;

// A BOOL of the file, 32 bits.
void ReadSwitch(Archive& ar, BOOL& member)
{
    int32_t value = 0;
    ar >> value;
    member = value;
}

// Bytes of parameters the group no longer has.
void Drop(Archive& ar, size_t bytes)
{
    uint8_t unused[8];
    while (bytes > 0) {
        const size_t n = bytes < sizeof unused ? bytes : sizeof unused;
        ar.Read(unused, n);
        bytes -= n;
    }
}

void ReadKeys(Archive& ar, G& g)
{
    ar >> g.m_cFngrOpenGenKey1 >> g.m_cFngrOpenGenKey2 >> g.m_cFngrOpenGenKey3 >> g.m_cFngrOpenGenKey4 >>
        g.m_cFngrOpenGenKey5 >> g.m_cFngrOpenGenKey6;
}

// The two switches of the layouts before 1.320, each followed by an 8-byte
// value.
void ReadOldSwitches(Archive& ar, G& g)
{
    ReadSwitch(ar, g.m_bFngrMono1);
    Drop(ar, 8);
    ReadSwitch(ar, g.m_bFngrChord1);
    Drop(ar, 8);
}

// Between the old switches and the keys, 1.281 to 1.302 keep two more
// switches with their values.
void ReadOldSwitchesAndRetired(Archive& ar, G& g)
{
    ReadOldSwitches(ar, g);
    Drop(ar, 4 + 8 + 4 + 8);
}

} // namespace

void CRuleSmithDataFingering::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar << int32_t(m_bFngrMono1) << int32_t(m_bFngrChord1) << int32_t(m_bFngrMergGen0);
    ar << m_cFngrOpenGenKey1 << m_cFngrOpenGenKey2 << m_cFngrOpenGenKey3 << m_cFngrOpenGenKey4 << m_cFngrOpenGenKey5
       << m_cFngrOpenGenKey6 << m_cFngrGenNum;
}

void CRuleSmithDataFingering::Serialize3026(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadSwitch(ar, m_bFngrMono1);
    ReadSwitch(ar, m_bFngrChord1);
    ReadSwitch(ar, m_bFngrMergGen0);
    ReadKeys(ar, *this);
    ar >> m_cFngrGenNum;
}

void CRuleSmithDataFingering::Serialize1345(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadSwitch(ar, m_bFngrMono1);
    ReadSwitch(ar, m_bFngrChord1);
    ReadKeys(ar, *this);
    ar >> m_cFngrGenNum;
    DataConv3026();
}

void CRuleSmithDataFingering::Serialize1320(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadSwitch(ar, m_bFngrMono1);
    ReadSwitch(ar, m_bFngrChord1);
    ReadKeys(ar, *this);
    DataConv1345();
}

void CRuleSmithDataFingering::Serialize1303(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadOldSwitches(ar, *this);
    ReadKeys(ar, *this);
    DataConv1345();
}

void CRuleSmithDataFingering::Serialize1291(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadOldSwitchesAndRetired(ar, *this);
    ReadKeys(ar, *this);
    DataConv1303();
}

void CRuleSmithDataFingering::Serialize1281(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadOldSwitchesAndRetired(ar, *this);
    DataConv1291();
}

void CRuleSmithDataFingering::Serialize1279(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadOldSwitches(ar, *this);
    DataConv1281();
}

void CRuleSmithDataFingering::Serialize1275(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadOldSwitches(ar, *this);
    DataConv1279();
}

// Single notes were fingered with the chords until 1.279.
void CRuleSmithDataFingering::DataConv1279()
{
    m_bFngrMono1 = m_bFngrChord1;
    DataConv1281();
}

// Switches off two switches the group no longer has.
void CRuleSmithDataFingering::DataConv1281() { DataConv1291(); }

void CRuleSmithDataFingering::DataConv1291()
{
    SetStandardTuning();
    DataConv1303();
}

// The same two switches as DataConv1281.
void CRuleSmithDataFingering::DataConv1303() { DataConv1345(); }

void CRuleSmithDataFingering::DataConv1345()
{
    m_cFngrGenNum = 6;
    DataConv3026();
}

void CRuleSmithDataFingering::DataConv3026() { m_bFngrMergGen0 = 0; }
