// The Stroke section of a preset: the current layout that Serialize writes,
// and the loaders of every older layout. The layouts only ever gained,
// dropped or moved whole fields, never reordered them, so all of them are
// runs of one list: each field names the first and the last layout that
// holds it, by the ordering key of the layout's first version. A loader
// reads the fields of its layout in that order, straight into the members,
// and then runs the upgrade step that follows its layout.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithVersion.h"

#include <string_view>

namespace {

using G = CRuleSmithDataStroke;
using RuleSmithVersion::Key;

// Serves both as the open end of Since and as the test in Serialize for what is written. Raising
// it extends every Since field to the new layout, so the old newest layout then needs a loader
// with an upgrade step.
constexpr int kNewest = Key("3.073");

// One entry of the layout table: how to move a field and the inclusive range of layouts that hold
// it. The mover is a plain function pointer, so an entry carries no state and the group is passed
// in.
struct Field {
    // Writes the field when storing; reads it when loading. The strum shift
    // values of the oldest layouts go to shifts, not to members.
    void (*move)(G& group, Archive& ar, short* shifts);
    // Compared as a key, and the table needs the part after the point ordered as a whole number:
    // 3.08 comes before 3.010, and 3.06 is a different and much older layout than 3.060.
    int first;
    // Inclusive as well; a value of kNewest marks a field that is still written.
    int last;
};

// Instantiated once per member, with the direction taken from the archive, so writing and reading
// cannot drift apart. The stream operator is picked by the member's declared type, so changing
// that type can change the file format of every layout that holds the field.
template <auto Member>
void MoveMember(G& group, Archive& ar, short*)
{
    if (ar.IsStoring())
        ar << (group.*Member);
    else
        ar >> (group.*Member);
}

// Only ever reads, which is enough because the fields using it end at layout 1.206 and Serialize
// does not reach them. Index must stay below the size of the array the loader passes, which is 3.
template <int Index>
void MoveShift(G&, Archive& ar, short* shifts)
{
    short value = 0;
    // Read even when there is no array to receive it, since the fields that follow would otherwise
    // start at the wrong place.
    ar >> value;
    if (shifts)
        shifts[Index] = value;
}

// The layouts 3.039 to 3.045 kept a group time of the harmonics rule here,
// which no later rule read.
void MoveDropped(G&, Archive& ar, short*)
{
    // The value is read only to step over it, so that the next field starts where it should.
    ULONG value = 0;
    ar >> value;
}

// For a field that the current layout still holds. Serialize writes exactly the entries made this
// way.
template <auto Member>
constexpr Field Since(std::string_view first)
{
    return {&MoveMember<Member>, Key(first), kNewest};
}
// For a field that has left the file but is kept as a member, so that an old value can be loaded.
// The last layout counts: an entry ending at 1.312 is read by the 1.312 loader and skipped by the
// 1.320 one.
template <auto Member>
constexpr Field Between(std::string_view first, std::string_view last)
{
    return {&MoveMember<Member>, Key(first), Key(last)};
}
// For a value handed to the loader through the array, as no member holds it.
template <int Index>
constexpr Field Shift(std::string_view first, std::string_view last)
{
    return {&MoveShift<Index>, Key(first), Key(last)};
}
// For a value that no longer has a member at all; its range must not reach kNewest, since
// MoveDropped cannot write.
constexpr Field Dropped(std::string_view first, std::string_view last) { return {&MoveDropped, Key(first), Key(last)}; }

// The order of the entries is the file format: nothing in the stream names a field, so moving,
// inserting or removing an entry shifts all that follow it. A new field goes at its place in the
// newest layout, with that layout as its first. The place says nothing about age:
// m_dLumoBassSwingPairDiv of 3.036 stands before m_bLumoSlapClean of 3.035. A member may have two
// entries if their ranges do not overlap: m_dCutMabikiDur is held from 1.328 to 1.379 and again
// from 2.041, and by no layout between.
const Field kFields[] = {
    // The mirror flags.
    Since<&G::m_bDispCut1>("2.020"),
    Since<&G::m_bDispCutMute3>("2.020"),
    Since<&G::m_bDispCutMabiki>("2.020"),
    Since<&G::m_bDispStrokPtn>("3.013"),

    // cutAlt, with the fields of the old strum layouts.
    Since<&G::m_bCut1>("1.201"),
    Between<&G::m_dCut1Old>("1.201", "1.312"),
    Between<&G::m_ulCut1Old>("1.201", "1.357"),
    Between<&G::m_sCut1SDnVelo1>("1.201", "1.344"),
    Between<&G::m_sCut1SDnVelo2>("1.201", "1.344"),
    Between<&G::m_sCut1SDnVelo3>("1.201", "1.344"),
    Between<&G::m_sCut1SDnVelo4>("1.201", "1.344"),
    Between<&G::m_sCut1SDnVelo5>("1.201", "1.344"),
    Shift<0>("1.201", "1.206"),
    Shift<1>("1.201", "1.206"),
    Shift<2>("1.201", "1.206"),
    Since<&G::m_cCut1Mode>("1.201"),
    Between<&G::m_iCut1GrpTime>("1.206", "1.357"),
    Since<&G::m_sCut1DnSft>("1.213"),
    Since<&G::m_dCut1DnStrk>("1.213"),
    Since<&G::m_dCut1DnCrv>("1.213"),
    Since<&G::m_sCut1UpSft>("1.213"),
    Since<&G::m_dCut1UpStrk>("1.213"),
    Since<&G::m_dCut1UpCrv>("1.213"),
    Since<&G::m_cCut1LowComb>("1.219"),
    Since<&G::m_cCut1LongSw>("1.244"),
    Since<&G::m_dCut1LongGrp>("1.244"),
    Since<&G::m_dCut1LongStrk>("1.244"),
    Since<&G::m_dCut1Strech>("1.260"),
    Between<&G::m_sCut1SUpVelo1>("1.273", "1.344"),
    Between<&G::m_sCut1SUpVelo2>("1.273", "1.344"),
    Between<&G::m_sCut1SUpVelo3>("1.273", "1.344"),
    Between<&G::m_sCut1SUpVelo4>("1.273", "1.344"),
    Between<&G::m_sCut1SUpVelo5>("1.273", "1.344"),
    Since<&G::m_cCut1TempoSw>("1.312"),
    Since<&G::m_sCut1SDnVeloUndu>("1.357"),
    Since<&G::m_sCut1SDnVeloHi>("1.357"),
    Since<&G::m_sCut1SDnVeloOfst>("1.357"),
    Since<&G::m_sCut1SUpVeloUndu>("1.357"),
    Since<&G::m_sCut1SUpVeloHi>("1.357"),
    Since<&G::m_sCut1SUpVeloOfst>("1.357"),
    Since<&G::m_sCut1SDnVeloUndu2>("1.357"),
    Since<&G::m_sCut1SDnVeloHi2>("1.357"),
    Since<&G::m_sCut1SDnVeloOfst2>("1.357"),
    Since<&G::m_sCut1SUpVeloUndu2>("1.357"),
    Since<&G::m_sCut1SUpVeloHi2>("1.357"),
    Since<&G::m_sCut1SUpVeloOfst2>("1.357"),
    Since<&G::m_dCut1Div2>("1.364"),
    Since<&G::m_cCut1TriplSw>("1.364"),
    Since<&G::m_cCut1VeloModeSw>("1.378"),
    Since<&G::m_dCut1AltTime>("1.379"),
    Since<&G::m_sCut1RashVelo>("2.018"),
    Since<&G::m_dCut1RashSpeed>("2.018"),
    Since<&G::m_bCut1DelNoteFlg>("3.05"),
    Since<&G::m_dCut1SpeedVeloScl1>("3.05"),
    Since<&G::m_dCut1SpeedVeloScl2>("3.05"),
    Since<&G::m_bCut1SpeedRnd>("3.05"),
    Since<&G::m_bQtzCutAlt>("3.029"),
    Since<&G::m_dQtzCutAltTime>("3.029"),

    // Three-note arpeggio.
    Since<&G::m_bArp3>("1.227"),
    Between<&G::m_dArp3Old>("1.227", "1.312"),
    Since<&G::m_iArp3Div1>("1.227"),
    Since<&G::m_iArp3Div2>("1.227"),
    Since<&G::m_iArp3Gap>("1.227"),
    Since<&G::m_sArp3Velo1>("1.227"),
    Since<&G::m_sArp3Velo2>("1.227"),
    Since<&G::m_sArp3Velo3>("1.227"),
    Since<&G::m_sArp3VeloBs>("1.227"),
    Since<&G::m_ulArp3Rng>("1.234"),
    Since<&G::m_cArp3SwChord>("1.296"),
    Since<&G::m_cArp3SwKeyRng>("1.296"),
    Since<&G::m_cArp3SwQntz>("1.297"),
    Since<&G::m_dArp3Rng>("1.324"),
    Since<&G::m_dArp3MinDur>("1.324"),

    // Cutting mutes 1 and 2.
    Since<&G::m_bCutMute>("1.244"),
    Between<&G::m_dCutMuteOld>("1.244", "1.312"),
    Since<&G::m_cCutMuteMode>("1.244"),
    Since<&G::m_bCutMute2>("1.257"),
    Between<&G::m_dCutMute2Old>("1.257", "1.312"),
    Since<&G::m_cCutMute2Mode>("1.257"),
    Since<&G::m_cCutMute2ModBase>("1.257"),
    Since<&G::m_cCutMute2Mod0>("1.257"),
    Since<&G::m_cCutMute2Mod1>("1.257"),
    Since<&G::m_cCutMute2Mod2>("1.257"),
    Since<&G::m_cCutMute2Mod3>("1.259"),
    Since<&G::m_ulCutMute2Div>("1.259"),
    Since<&G::m_ulCutMute2Dur>("1.266"),
    Since<&G::m_sCutMute2Lpf>("1.266"),
    Since<&G::m_sCutMute2Reso>("1.266"),
    Since<&G::m_sCutMute2EgRt>("1.266"),
    Since<&G::m_cCutMute2Rnd>("1.269"),

    // Four-note arpeggio.
    Since<&G::m_bArp4>("1.301"),
    Between<&G::m_dArp4Old>("1.301", "1.312"),
    Since<&G::m_iArp4Div1>("1.301"),
    Since<&G::m_iArp4Div2>("1.301"),
    Since<&G::m_iArp4Gap>("1.301"),
    Since<&G::m_sArp4Velo1>("1.301"),
    Since<&G::m_sArp4Velo2>("1.301"),
    Since<&G::m_sArp4Velo3>("1.301"),
    Since<&G::m_sArp4Velo4>("1.301"),
    Since<&G::m_sArp4VeloBs>("1.301"),
    Since<&G::m_ulArp4Rng>("1.301"),
    Since<&G::m_cArp4SwChord>("1.301"),
    Since<&G::m_cArp4SwKeyRng>("1.301"),
    Since<&G::m_cArp4SwQntz>("1.301"),
    Since<&G::m_dArp4Rng>("1.324"),
    Since<&G::m_dArp4MinDur>("1.324"),

    // Chord thinning; its duration moved from ticks to group times twice.
    Since<&G::m_bCutMabiki>("1.306"),
    Between<&G::m_dCutMabikiOld>("1.306", "1.312"),
    Between<&G::m_cCutMabikiOld1>("1.306", "1.324"),
    Between<&G::m_cCutMabikiOld2>("1.306", "1.324"),
    Between<&G::m_ulCutMabikiDur>("1.306", "1.327"),
    Since<&G::m_dCutMabikiVelo1>("1.327"),
    Since<&G::m_dCutMabikiVelo2>("1.327"),
    Between<&G::m_dCutMabikiDur>("1.328", "1.379"),
    Since<&G::m_dCutMabikiDur>("2.041"),
    Since<&G::m_dCutMabikiVelo3>("1.344"),
    Since<&G::m_dCutMabikiDur2>("1.379"),
    Since<&G::m_dCutMabikiVelo4>("2.018"),
    Since<&G::m_dCutMabikiRel>("2.041"),

    // Cutting mutes 3 and 4.
    Since<&G::m_bCutMute3>("1.374"),
    Since<&G::m_cCutMute3Mode>("1.374"),
    Since<&G::m_cCutMute3Rthm1>("1.374"),
    Since<&G::m_cCutMute3Rthm2>("1.374"),
    Since<&G::m_cCutMute3Rthm3>("1.374"),
    Since<&G::m_cCutMute3Rthm4>("1.374"),
    Since<&G::m_cCutMute3Rthm5>("1.374"),
    Since<&G::m_cCutMute3Rthm6>("1.374"),
    Since<&G::m_cCutMute3Rthm7>("1.374"),
    Since<&G::m_cCutMute3Rthm8>("1.374"),
    Since<&G::m_cCutMute3Rthm9>("1.374"),
    Since<&G::m_cCutMute3Rthm10>("1.374"),
    Since<&G::m_cCutMute3Rthm11>("1.374"),
    Since<&G::m_cCutMute3Rthm12>("1.374"),
    Since<&G::m_cCutMute3Rthm13>("1.374"),
    Since<&G::m_cCutMute3Rthm14>("1.374"),
    Since<&G::m_cCutMute3Rthm15>("1.374"),
    Since<&G::m_cCutMute3Rthm16>("1.374"),
    Since<&G::m_dCutMute3Div1>("1.374"),
    Since<&G::m_dCutMute3Div2>("1.374"),
    Since<&G::m_dCutMute3Rnd>("1.374"),
    Since<&G::m_dCutMute3GrpTime>("2.022"),
    Since<&G::m_cCutMute3Rthm17>("2.022"),
    Since<&G::m_cCutMute3Rthm18>("2.022"),
    Since<&G::m_cCutMute3Rthm19>("2.022"),
    Since<&G::m_cCutMute3Rthm20>("2.022"),
    Since<&G::m_cCutMute3Rthm21>("2.022"),
    Since<&G::m_cCutMute3Rthm22>("2.022"),
    Since<&G::m_cCutMute3Rthm23>("2.022"),
    Since<&G::m_cCutMute3Rthm24>("2.022"),
    Since<&G::m_cCutMute3Start>("2.022"),
    Since<&G::m_cCutMute3End>("2.022"),
    Since<&G::m_bCutMute4>("1.374"),
    Since<&G::m_cCutMute4Mode>("1.374"),
    Since<&G::m_cCutMute4Tbl>("1.374"),
    Since<&G::m_cCutMute4TblMod>("1.374"),
    Since<&G::m_dCutMute4Div1>("1.374"),
    Since<&G::m_dCutMute4Div2>("1.374"),
    Since<&G::m_dCutMute4Rnd>("1.374"),
    Since<&G::m_dCutMute4GrpTime>("2.046"),

    // Bass line, phrase thinning and let-ring.
    Since<&G::m_bBaseLine>("2.051"),
    Since<&G::m_cBaseLineGen>("2.051"),
    Since<&G::m_dBaseLinePhs>("2.051"),
    Since<&G::m_bPhraseMabiki>("3.04"),
    Since<&G::m_bPhraseMabikiDelNoteSw>("3.04"),
    Since<&G::m_bPhraseMabikiLowstSw>("3.04"),
    Since<&G::m_bPhraseMabikiLastChordSw>("3.04"),
    Between<&G::m_ulPhraseMabikiOld>("3.04", "3.05"),
    Since<&G::m_ulPhraseMabikiRythmGen1>("3.04"),
    Since<&G::m_ulPhraseMabikiRythmGen2>("3.04"),
    Since<&G::m_ulPhraseMabikiRythmGen3>("3.04"),
    Since<&G::m_ulPhraseMabikiRythmGen4>("3.04"),
    Since<&G::m_ulPhraseMabikiRythmGen5>("3.04"),
    Since<&G::m_ulPhraseMabikiRythmGen6>("3.04"),
    Since<&G::m_dPhraseMabikiDiv>("3.06"),
    Since<&G::m_cPhraseMabikiStart>("3.08"),
    Since<&G::m_cPhraseMabikiEnd>("3.08"),
    Since<&G::m_bPhraseStretchGen>("3.04"),
    Since<&G::m_cPhraseStretchGenHiGen>("3.04"),
    Since<&G::m_ulPhraseStretchGenMaxDur>("3.04"),

    // The cutting mutes of the Lumo note kinds.
    Since<&G::m_bCutMuteDead>("3.018"),
    Since<&G::m_cCutMuteDeadMode>("3.018"),
    Since<&G::m_dCutMuteDeadDiv1>("3.018"),
    Since<&G::m_dCutMuteDeadDiv2>("3.018"),
    Since<&G::m_dCutMuteDeadGrpTime>("3.018"),
    Since<&G::m_cCutMuteDeadRthm1>("3.021"),
    Since<&G::m_cCutMuteDeadRthm2>("3.021"),
    Since<&G::m_cCutMuteDeadRthm3>("3.021"),
    Since<&G::m_cCutMuteDeadRthm4>("3.021"),
    Since<&G::m_cCutMuteDeadRthm5>("3.021"),
    Since<&G::m_cCutMuteDeadRthm6>("3.021"),
    Since<&G::m_cCutMuteDeadRthm7>("3.021"),
    Since<&G::m_cCutMuteDeadRthm8>("3.021"),
    Since<&G::m_cCutMuteDeadRthm9>("3.021"),
    Since<&G::m_cCutMuteDeadRthm10>("3.021"),
    Since<&G::m_cCutMuteDeadRthm11>("3.021"),
    Since<&G::m_cCutMuteDeadRthm12>("3.021"),
    Since<&G::m_cCutMuteDeadRthm13>("3.021"),
    Since<&G::m_cCutMuteDeadRthm14>("3.021"),
    Since<&G::m_cCutMuteDeadRthm15>("3.021"),
    Since<&G::m_cCutMuteDeadRthm16>("3.021"),
    Since<&G::m_cCutMuteDeadRthm17>("3.021"),
    Since<&G::m_cCutMuteDeadRthm18>("3.021"),
    Since<&G::m_cCutMuteDeadRthm19>("3.021"),
    Since<&G::m_cCutMuteDeadRthm20>("3.021"),
    Since<&G::m_cCutMuteDeadRthm21>("3.021"),
    Since<&G::m_cCutMuteDeadRthm22>("3.021"),
    Since<&G::m_cCutMuteDeadRthm23>("3.021"),
    Since<&G::m_cCutMuteDeadRthm24>("3.021"),
    Since<&G::m_cCutMuteDeadStart>("3.021"),
    Since<&G::m_cCutMuteDeadEnd>("3.021"),
    Since<&G::m_bCutMuteMute>("3.020"),
    Since<&G::m_cCutMuteMuteMode>("3.020"),
    Since<&G::m_dCutMuteMuteDiv1>("3.020"),
    Since<&G::m_dCutMuteMuteDiv2>("3.020"),
    Since<&G::m_dCutMuteMuteGrpTime>("3.020"),
    Since<&G::m_cCutMuteMuteRthm1>("3.021"),
    Since<&G::m_cCutMuteMuteRthm2>("3.021"),
    Since<&G::m_cCutMuteMuteRthm3>("3.021"),
    Since<&G::m_cCutMuteMuteRthm4>("3.021"),
    Since<&G::m_cCutMuteMuteRthm5>("3.021"),
    Since<&G::m_cCutMuteMuteRthm6>("3.021"),
    Since<&G::m_cCutMuteMuteRthm7>("3.021"),
    Since<&G::m_cCutMuteMuteRthm8>("3.021"),
    Since<&G::m_cCutMuteMuteRthm9>("3.021"),
    Since<&G::m_cCutMuteMuteRthm10>("3.021"),
    Since<&G::m_cCutMuteMuteRthm11>("3.021"),
    Since<&G::m_cCutMuteMuteRthm12>("3.021"),
    Since<&G::m_cCutMuteMuteRthm13>("3.021"),
    Since<&G::m_cCutMuteMuteRthm14>("3.021"),
    Since<&G::m_cCutMuteMuteRthm15>("3.021"),
    Since<&G::m_cCutMuteMuteRthm16>("3.021"),
    Since<&G::m_cCutMuteMuteRthm17>("3.021"),
    Since<&G::m_cCutMuteMuteRthm18>("3.021"),
    Since<&G::m_cCutMuteMuteRthm19>("3.021"),
    Since<&G::m_cCutMuteMuteRthm20>("3.021"),
    Since<&G::m_cCutMuteMuteRthm21>("3.021"),
    Since<&G::m_cCutMuteMuteRthm22>("3.021"),
    Since<&G::m_cCutMuteMuteRthm23>("3.021"),
    Since<&G::m_cCutMuteMuteRthm24>("3.021"),
    Since<&G::m_cCutMuteMuteStart>("3.021"),
    Since<&G::m_cCutMuteMuteEnd>("3.021"),
    Since<&G::m_bCutMuteHarmo>("3.020"),
    Since<&G::m_cCutMuteHarmoMode>("3.020"),
    Since<&G::m_dCutMuteHarmoDiv1>("3.020"),
    Since<&G::m_dCutMuteHarmoDiv2>("3.020"),
    Since<&G::m_dCutMuteHarmoGrpTime>("3.020"),
    Since<&G::m_cCutMuteHarmoRthm1>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm2>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm3>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm4>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm5>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm6>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm7>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm8>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm9>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm10>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm11>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm12>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm13>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm14>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm15>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm16>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm17>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm18>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm19>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm20>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm21>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm22>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm23>("3.021"),
    Since<&G::m_cCutMuteHarmoRthm24>("3.021"),
    Since<&G::m_cCutMuteHarmoStart>("3.021"),
    Since<&G::m_cCutMuteHarmoEnd>("3.021"),
    Since<&G::m_dCutMuteHarmoVeloMul>("3.023"),
    Since<&G::m_bCutMuteTap>("3.020"),
    Since<&G::m_cCutMuteTapMode>("3.020"),
    Since<&G::m_dCutMuteTapDiv1>("3.020"),
    Since<&G::m_dCutMuteTapDiv2>("3.020"),
    Since<&G::m_dCutMuteTapGrpTime>("3.020"),
    Since<&G::m_cCutMuteTapRthm1>("3.021"),
    Since<&G::m_cCutMuteTapRthm2>("3.021"),
    Since<&G::m_cCutMuteTapRthm3>("3.021"),
    Since<&G::m_cCutMuteTapRthm4>("3.021"),
    Since<&G::m_cCutMuteTapRthm5>("3.021"),
    Since<&G::m_cCutMuteTapRthm6>("3.021"),
    Since<&G::m_cCutMuteTapRthm7>("3.021"),
    Since<&G::m_cCutMuteTapRthm8>("3.021"),
    Since<&G::m_cCutMuteTapRthm9>("3.021"),
    Since<&G::m_cCutMuteTapRthm10>("3.021"),
    Since<&G::m_cCutMuteTapRthm11>("3.021"),
    Since<&G::m_cCutMuteTapRthm12>("3.021"),
    Since<&G::m_cCutMuteTapRthm13>("3.021"),
    Since<&G::m_cCutMuteTapRthm14>("3.021"),
    Since<&G::m_cCutMuteTapRthm15>("3.021"),
    Since<&G::m_cCutMuteTapRthm16>("3.021"),
    Since<&G::m_cCutMuteTapRthm17>("3.021"),
    Since<&G::m_cCutMuteTapRthm18>("3.021"),
    Since<&G::m_cCutMuteTapRthm19>("3.021"),
    Since<&G::m_cCutMuteTapRthm20>("3.021"),
    Since<&G::m_cCutMuteTapRthm21>("3.021"),
    Since<&G::m_cCutMuteTapRthm22>("3.021"),
    Since<&G::m_cCutMuteTapRthm23>("3.021"),
    Since<&G::m_cCutMuteTapRthm24>("3.021"),
    Since<&G::m_cCutMuteTapStart>("3.021"),
    Since<&G::m_cCutMuteTapEnd>("3.021"),
    Since<&G::m_cCutMuteTapKey1>("3.046"),
    Since<&G::m_cCutMuteTapKey2>("3.046"),

    // The Lumo guitar and bass features, erasing high keys, stretched arpeggios.
    Since<&G::m_bLumoHarmoDur>("3.028"),
    Since<&G::m_dLumoHarmoDurLen>("3.028"),
    Dropped("3.039", "3.041"),
    Since<&G::m_dLumoHarmoDurVeloMul>("3.060"),
    Since<&G::m_cLumoHarmoDurWave>("3.060"),
    Since<&G::m_bLumoMuteDur>("3.028"),
    Since<&G::m_dLumoMuteDurLen>("3.028"),
    Since<&G::m_cLumoMuteDurVelo>("3.028"),
    Since<&G::m_ulLumoMuteDurGrpTime>("3.039"),
    Since<&G::m_bLumoTap24>("3.028"),
    Since<&G::m_ulLumoTap24Dur>("3.028"),
    Since<&G::m_cLumoTap24Key>("3.046"),
    Since<&G::m_dLumoTap24VeloMul>("3.061"),
    Since<&G::m_bLumoTap24ExvCc>("3.071"),
    Since<&G::m_dLumoTap24VeloMin>("3.071"),
    Since<&G::m_ulLumoTap24ExcArea>("3.073"),
    Since<&G::m_bLumoBass>("3.030"),
    Since<&G::m_dLumoBassSwingRatio>("3.030"),
    Since<&G::m_dLumoBassStopRatio>("3.030"),
    Since<&G::m_ulLumoBassMaxMuteLen>("3.030"),
    Since<&G::m_bLumoBassPullSw>("3.030"),
    Since<&G::m_bLumoBassSlapSw>("3.030"),
    Since<&G::m_cLumoSlapDeadVelo>("3.030"),
    Since<&G::m_cLumoFngrDeadVeloFng>("3.030"),
    Since<&G::m_cLumoFngrDeadVeloOpn>("3.030"),
    Since<&G::m_bLumoJumpDeadSw>("3.032"),
    Since<&G::m_cLumoFngrDumpVelo>("3.032"),
    Since<&G::m_cLumoJumpKeyCond>("3.033"),
    Since<&G::m_cLumoSlapDeadKey>("3.033"),
    Since<&G::m_bLumoSlapDeadKey>("3.034"),
    Since<&G::m_dLumoBassSwingPairDiv>("3.036"),
    Since<&G::m_bLumoSlapClean>("3.035"),
    Since<&G::m_dLumoSlapCleanLen>("3.035"),
    Since<&G::m_cLumoSlapCleanVelo>("3.035"),
    Since<&G::m_ulLumoSlapCleanGrpTime>("3.039"),
    Since<&G::m_bLumoDistMuteByDur>("3.035"),
    Since<&G::m_dLumoDistMuteLen>("3.035"),
    Since<&G::m_cLumoDistMuteKey>("3.035"),
    Since<&G::m_ulLumoDistMuteGrpTime>("3.039"),
    Since<&G::m_bEraseHighKey>("3.041"),
    Since<&G::m_byEraseHighKeyKey>("3.041"),
    Since<&G::m_bStretchArpGen>("3.046"),
    Since<&G::m_cStretchArpGenKeyDiffMax>("3.046"),
    Since<&G::m_dStretchArpGenPbAfectDiv>("3.046"),
    Since<&G::m_dStretchArpGenMaxIntvl>("3.046"),
    Since<&G::m_dStretchArpGenArpGap>("3.046"),
    Since<&G::m_dStretchArpGenTiedGap>("3.046"),
    Since<&G::m_ulStretchArpGenMinGap>("3.046"),
    Since<&G::m_dStretchArpGenMinDur>("3.048"),

    // The quick-edit values and checks, in an order of their own.
    Since<&G::m_dQedStrokSpeed>("2.022"),
    Since<&G::m_dQedStrokStrength>("2.022"),
    Since<&G::m_dQedStrokUndu>("2.022"),
    Since<&G::m_dQedStrokLong>("2.022"),
    Since<&G::m_dQedStrokSpeedL>("2.022"),
    Since<&G::m_dQedStrokThinOutSens>("2.022"),
    Since<&G::m_bQedChkStrokMute>("2.084"),
    Since<&G::m_dQedStrokeMuteGrpTime>("2.084"),
    Since<&G::m_dQedStrokeMuteRnd>("2.084"),
    Since<&G::m_bQedChkStrok>("2.089"),
    Since<&G::m_bQedChkStrokTO>("2.089"),
    Since<&G::m_dQedStrokThinOutDepth>("2.104"),
    Since<&G::m_bQedChkStrokPtn>("3.08"),
};

} // namespace

// Reads the fields of one layout in table order and returns false, with nothing touched, when the
// archive is storing. The loaders run their upgrade step only on true. True means the archive was
// loading; it is no check of the data. Members outside the layout keep the value they had before
// the call.
bool CRuleSmithDataStroke::ReadLayout(Archive& ar, int layout, short* shifts)
{
    if (!ar.IsLoading())
        return false;
    // For layout 1.213 the entry from 1.201 to 1.206 fails the upper bound, the one since 1.213
    // passes both, and the one since 1.219 fails the lower bound.
    for (const Field& field : kFields)
        if (layout >= field.first && layout <= field.last)
            field.move(*this, ar, shifts);
    return true;
}

// Writes the current layout only. Given a loading archive it does nothing, as loading goes through
// the numbered loaders.
void CRuleSmithDataStroke::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    // An entry that ends at kNewest is also one that ReadLayout accepts for 3.073, so
    // Serialize3073 reads back the same fields in the same order. The shift array can be null
    // because no shift entry reaches this far.
    for (const Field& field : kFields)
        if (field.last == kNewest)
            field.move(*this, ar, nullptr);
}

// The current layout, and so the one loader with no upgrade step after it.
void CRuleSmithDataStroke::Serialize3073(Archive& ar) { ReadLayout(ar, Key("3.073")); }

// The pattern of the loaders below: read the fields of one layout, then call the step named after
// a later one. Only that single step is called, so any further steps have to follow from within
// it. Here just m_ulLumoTap24ExcArea is absent from the file.
void CRuleSmithDataStroke::Serialize3071(Archive& ar)
{
    if (ReadLayout(ar, Key("3.071")))
        DataConv3073();
}

// Without m_bLumoTap24ExvCc and m_dLumoTap24VeloMin, which came with 3.071.
void CRuleSmithDataStroke::Serialize3061(Archive& ar)
{
    if (ReadLayout(ar, Key("3.061")))
        DataConv3071();
}
// Not to be confused with Serialize306, which reads a layout from before 3.010. This one lacks
// m_dLumoTap24VeloMul.
void CRuleSmithDataStroke::Serialize3060(Archive& ar)
{
    if (ReadLayout(ar, Key("3.060")))
        DataConv3061();
}
// Lacks the velocity factor and the wave of the harmonics duration, both held since 3.060.
void CRuleSmithDataStroke::Serialize3048(Archive& ar)
{
    if (ReadLayout(ar, Key("3.048")))
        DataConv3060();
}
// The first layout with the stretched arpeggio, still without its minimum duration.
void CRuleSmithDataStroke::Serialize3046(Archive& ar)
{
    if (ReadLayout(ar, Key("3.046")))
        DataConv3048();
}
// The last layout with the dropped group time, which is stepped over right after
// m_dLumoHarmoDurLen. The stretched arpeggio and the three key fields of 3.046 are absent.
void CRuleSmithDataStroke::Serialize3041(Archive& ar)
{
    if (ReadLayout(ar, Key("3.041")))
        DataConv3046();
}
// The first layout with the dropped value, and with the three group times that are still in use;
// the high-key erasing is not there yet.
void CRuleSmithDataStroke::Serialize3039(Archive& ar)
{
    if (ReadLayout(ar, Key("3.039")))
        DataConv3041();
}
// Holds neither the dropped value nor the three Lumo group times of 3.039.
void CRuleSmithDataStroke::Serialize3036(Archive& ar)
{
    if (ReadLayout(ar, Key("3.036")))
        DataConv3039();
}
// Differs from 3.036 by one field in the middle, m_dLumoBassSwingPairDiv, so loading one as the
// other would misplace everything after it.
void CRuleSmithDataStroke::Serialize3035(Archive& ar)
{
    if (ReadLayout(ar, Key("3.035")))
        DataConv3036();
}
// Ends its Lumo part at m_bLumoSlapDeadKey; the slap-clean and distortion-mute fields start with
// 3.035.
void CRuleSmithDataStroke::Serialize3034(Archive& ar)
{
    if (ReadLayout(ar, Key("3.034")))
        DataConv3035();
}
// Has the slap dead key itself but not yet its switch m_bLumoSlapDeadKey.
void CRuleSmithDataStroke::Serialize3033(Archive& ar)
{
    if (ReadLayout(ar, Key("3.033")))
        DataConv3034();
}
// Lacks m_cLumoJumpKeyCond and m_cLumoSlapDeadKey.
void CRuleSmithDataStroke::Serialize3032(Archive& ar)
{
    if (ReadLayout(ar, Key("3.032")))
        DataConv3033();
}
// The first layout with the bass features, without the two jump and dump fields of 3.032.
void CRuleSmithDataStroke::Serialize3030(Archive& ar)
{
    if (ReadLayout(ar, Key("3.030")))
        DataConv3032();
}
// The guitar features are present, the bass block is not.
void CRuleSmithDataStroke::Serialize3029(Archive& ar)
{
    if (ReadLayout(ar, Key("3.029")))
        DataConv3030();
}
// Lacks m_bQtzCutAlt and m_dQtzCutAltTime, which sit early in the stream, at the end of the cutAlt
// fields.
void CRuleSmithDataStroke::Serialize3028(Archive& ar)
{
    if (ReadLayout(ar, Key("3.028")))
        DataConv3029();
}
// Has all four note-kind mutes but none of the Lumo features that follow them.
void CRuleSmithDataStroke::Serialize3023(Archive& ar)
{
    if (ReadLayout(ar, Key("3.023")))
        DataConv3028();
}
// The same as 3.023 except for m_dCutMuteHarmoVeloMul, which stands between the harmonics and the
// tap fields.
void CRuleSmithDataStroke::Serialize3021(Archive& ar)
{
    if (ReadLayout(ar, Key("3.021")))
        DataConv3023();
}
// Each of the four note-kind mutes has only its switch, mode, two divisions and group time; the 24
// steps with start and end were put in after each of them in 3.021.
void CRuleSmithDataStroke::Serialize3020(Archive& ar)
{
    if (ReadLayout(ar, Key("3.020")))
        DataConv3021();
}
// Of the four note kinds only the dead notes are present, with five fields.
void CRuleSmithDataStroke::Serialize3018(Archive& ar)
{
    if (ReadLayout(ar, Key("3.018")))
        DataConv3020();
}
// Also called by the loaders of 3.012 and 3.011, so a change to this layout or its step affects
// those files too.
void CRuleSmithDataStroke::Serialize3013(Archive& ar)
{
    if (ReadLayout(ar, Key("3.013")))
        DataConv3018();
}
// "3.012" and "3.011" files hold the 3.013 layout with the rhythm words of
// their time; the 3.013 loader runs the chain once, the conversion of the
// words runs it again from there.
void CRuleSmithDataStroke::Serialize3012(Archive& ar)
{
    // Serialize3013 returns nothing, so the direction is tested here as well; without this the
    // conversion would run on a group that is being stored.
    if (!ar.IsLoading())
        return;
    Serialize3013(ar);
    DataConv3013();
}

void CRuleSmithDataStroke::Serialize3011(Archive& ar)
{
    // The same guard as in Serialize3012, whose layout this shares; only the conversion that
    // follows differs, starting one step earlier.
    if (!ar.IsLoading())
        return;
    Serialize3013(ar);
    DataConv3012();
}
// Reads the same fields as 3.08, as none starts or ends between the two; only the upgrade starts
// later. The flag m_bDispStrokPtn is not there yet.
void CRuleSmithDataStroke::Serialize3010(Archive& ar)
{
    if (ReadLayout(ar, Key("3.010")))
        DataConv3011();
}
// The first layout with the start and end of the phrase thinning and with m_bQedChkStrokPtn, the
// last entry of the table.
void CRuleSmithDataStroke::Serialize308(Archive& ar)
{
    if (ReadLayout(ar, Key("3.08")))
        DataConv3010();
}
// The first layout with the thinning time as a factor, m_dPhraseMabikiDiv, in place of
// m_ulPhraseMabikiOld.
void CRuleSmithDataStroke::Serialize306(Archive& ar)
{
    if (ReadLayout(ar, Key("3.06")))
        DataConv308();
}
// The last layout with m_ulPhraseMabikiOld, which is loaded into its own member and leaves
// m_dPhraseMabikiDiv unread.
void CRuleSmithDataStroke::Serialize305(Archive& ar)
{
    if (ReadLayout(ar, Key("3.05")))
        DataConv306();
}
// The first layout with phrase thinning and let-ring; the four cutAlt fields of 3.05 are absent.
void CRuleSmithDataStroke::Serialize304(Archive& ar)
{
    if (ReadLayout(ar, Key("3.04")))
        DataConv305();
}
// Goes from the bass line straight to the quick-edit values, since all between them in the table
// came with 3.04 or later.
void CRuleSmithDataStroke::Serialize2104(Archive& ar)
{
    if (ReadLayout(ar, Key("2.104")))
        DataConv304();
}
// Lacks m_dQedStrokThinOutDepth, the one quick-edit value added after the others.
void CRuleSmithDataStroke::Serialize2089(Archive& ar)
{
    if (ReadLayout(ar, Key("2.089")))
        DataConv2104();
}
// Has the quick-edit check of the stroke mute but not m_bQedChkStrok and m_bQedChkStrokTO.
void CRuleSmithDataStroke::Serialize2084(Archive& ar)
{
    if (ReadLayout(ar, Key("2.084")))
        DataConv2089();
}
// The first layout with the bass line; the quick-edit part stops after the six values of 2.022.
void CRuleSmithDataStroke::Serialize2051(Archive& ar)
{
    if (ReadLayout(ar, Key("2.051")))
        DataConv2084();
}
// The first layout with a group time for mute 4, and the last without the bass line.
void CRuleSmithDataStroke::Serialize2046(Archive& ar)
{
    if (ReadLayout(ar, Key("2.046")))
        DataConv2051();
}
// The same fields as 2.041, with the upgrade entered one step later.
void CRuleSmithDataStroke::Serialize2043(Archive& ar)
{
    if (ReadLayout(ar, Key("2.043")))
        DataConv2046();
}
// Holds m_dCutMabikiDur again, through its second table entry, together with the new
// m_dCutMabikiRel.
void CRuleSmithDataStroke::Serialize2041(Archive& ar)
{
    if (ReadLayout(ar, Key("2.041")))
        DataConv2043();
}
// One of the layouts from 2.018 on without m_dCutMabikiDur; of the durations only m_dCutMabikiDur2
// is read. The first quick-edit values appear here.
void CRuleSmithDataStroke::Serialize2022(Archive& ar)
{
    if (ReadLayout(ar, Key("2.022")))
        DataConv2041();
}
// Mute 3 has 16 steps here; steps 17 to 24, the start, the end and the group time came with 2.022.
void CRuleSmithDataStroke::Serialize2020(Archive& ar)
{
    if (ReadLayout(ar, Key("2.020")))
        DataConv2022();
}
// Has no mirror flags, so the stream begins with m_bCut1.
void CRuleSmithDataStroke::Serialize2018(Archive& ar)
{
    if (ReadLayout(ar, Key("2.018")))
        DataConv2020();
}
// The last layout covered by the first entry of m_dCutMabikiDur, and the only one that holds it
// beside m_dCutMabikiDur2.
void CRuleSmithDataStroke::Serialize1379(Archive& ar)
{
    if (ReadLayout(ar, Key("1.379")))
        DataConv2018();
}
// Lacks m_dCut1AltTime and m_dCutMabikiDur2.
void CRuleSmithDataStroke::Serialize1378(Archive& ar)
{
    if (ReadLayout(ar, Key("1.378")))
        DataConv1379();
}
// The first layout with mutes 3 and 4; it differs from 1.378 only by m_cCut1VeloModeSw.
void CRuleSmithDataStroke::Serialize1374(Archive& ar)
{
    if (ReadLayout(ar, Key("1.374")))
        DataConv1378();
}
// Has the division m_dCut1Div2 but ends with the chord thinning, before mutes 3 and 4.
void CRuleSmithDataStroke::Serialize1364(Archive& ar)
{
    if (ReadLayout(ar, Key("1.364")))
        DataConv1374();
}
// Holds the twelve new velocity fields and, for the last time, m_ulCut1Old and m_iCut1GrpTime.
void CRuleSmithDataStroke::Serialize1357(Archive& ar)
{
    if (ReadLayout(ar, Key("1.357")))
        DataConv1364();
}
// The last layout with five separate velocities per stroke direction; the twelve fields that
// follow them in the file from 1.357 on are not read.
void CRuleSmithDataStroke::Serialize1344(Archive& ar)
{
    if (ReadLayout(ar, Key("1.344")))
        DataConv1357();
}
// The first layout with m_dCutMabikiDur, read after the two thinning velocities; the third
// velocity is absent.
void CRuleSmithDataStroke::Serialize1328(Archive& ar)
{
    if (ReadLayout(ar, Key("1.328")))
        DataConv1344();
}
// The thinning duration is m_ulCutMabikiDur here and stands before the two velocities, so both its
// member and its place differ from 1.328.
void CRuleSmithDataStroke::Serialize1327(Archive& ar)
{
    if (ReadLayout(ar, Key("1.327")))
        DataConv1328();
}
// The last layout with m_cCutMabikiOld1 and m_cCutMabikiOld2; the velocities m_dCutMabikiVelo1 and
// m_dCutMabikiVelo2 are not in the file.
void CRuleSmithDataStroke::Serialize1324(Archive& ar)
{
    if (ReadLayout(ar, Key("1.324")))
        DataConv1327();
}
// Already without the six old values that end at 1.312, yet it takes the same upgrade step as that
// layout.
void CRuleSmithDataStroke::Serialize1320(Archive& ar)
{
    if (ReadLayout(ar, Key("1.320")))
        DataConv1324();
}
// Still holds the six old values, one for each rule family of its time. They have to be read to
// keep the stream in step, although the upgrade is the one 1.320 takes.
void CRuleSmithDataStroke::Serialize1312(Archive& ar)
{
    if (ReadLayout(ar, Key("1.312")))
        DataConv1324();
}
// The same fields as 1.306; m_cCut1TempoSw is missing from both.
void CRuleSmithDataStroke::Serialize1310(Archive& ar)
{
    if (ReadLayout(ar, Key("1.310")))
        DataConv1312();
}
// The first layout with chord thinning, made of the switch, three old values and the duration in
// ticks.
void CRuleSmithDataStroke::Serialize1306(Archive& ar)
{
    if (ReadLayout(ar, Key("1.306")))
        DataConv1310();
}
// Reads the same fields as 1.301 and 1.302; the three loaders differ only in where the upgrade
// starts.
void CRuleSmithDataStroke::Serialize1304(Archive& ar)
{
    if (ReadLayout(ar, Key("1.304")))
        DataConv1306();
}
void CRuleSmithDataStroke::Serialize1302(Archive& ar)
{
    if (ReadLayout(ar, Key("1.302")))
        DataConv1304();
}
// The first layout with the four-note arpeggio, including its old value but not the range and
// minimum duration of 1.324.
void CRuleSmithDataStroke::Serialize1301(Archive& ar)
{
    if (ReadLayout(ar, Key("1.301")))
        DataConv1302();
}
// Has the complete switches of the three-note arpeggio and ends with the second cutting mute.
void CRuleSmithDataStroke::Serialize1297(Archive& ar)
{
    if (ReadLayout(ar, Key("1.297")))
        DataConv1301();
}
// Lacks m_cArp3SwQntz, the last of the three arpeggio switches.
void CRuleSmithDataStroke::Serialize1296(Archive& ar)
{
    if (ReadLayout(ar, Key("1.296")))
        DataConv1297();
}
// The first layout with separate velocities for up strokes; the arpeggio switches are absent.
void CRuleSmithDataStroke::Serialize1273(Archive& ar)
{
    if (ReadLayout(ar, Key("1.273")))
        DataConv1296();
}
// Only the five down-stroke velocities are in the file, so the up-stroke ones have to come from
// the upgrade.
void CRuleSmithDataStroke::Serialize1269(Archive& ar)
{
    if (ReadLayout(ar, Key("1.269")))
        DataConv1273();
}
// Lacks m_cCutMute2Rnd, the last field of the second mute.
void CRuleSmithDataStroke::Serialize1266(Archive& ar)
{
    if (ReadLayout(ar, Key("1.266")))
        DataConv1269();
}
// The same fields as 1.260; the second mute ends at m_ulCutMute2Div.
void CRuleSmithDataStroke::Serialize1263(Archive& ar)
{
    if (ReadLayout(ar, Key("1.263")))
        DataConv1266();
}
void CRuleSmithDataStroke::Serialize1260(Archive& ar)
{
    if (ReadLayout(ar, Key("1.260")))
        DataConv1263();
}
// Lacks m_dCut1Strech, the one field that 1.260 added.
void CRuleSmithDataStroke::Serialize1259(Archive& ar)
{
    if (ReadLayout(ar, Key("1.259")))
        DataConv1260();
}
// The second mute has only three variants here, without m_cCutMute2Mod3 and the division.
void CRuleSmithDataStroke::Serialize1257(Archive& ar)
{
    if (ReadLayout(ar, Key("1.257")))
        DataConv1259();
}
// The first layout with the long-chord fields and the first cutting mute; the second mute is
// absent.
void CRuleSmithDataStroke::Serialize1244(Archive& ar)
{
    if (ReadLayout(ar, Key("1.244")))
        DataConv1257();
}
// Holds cutAlt and the three-note arpeggio, nothing of the mutes.
void CRuleSmithDataStroke::Serialize1234(Archive& ar)
{
    if (ReadLayout(ar, Key("1.234")))
        DataConv1244();
}
// The arpeggio without its range m_ulArp3Rng.
void CRuleSmithDataStroke::Serialize1227(Archive& ar)
{
    if (ReadLayout(ar, Key("1.227")))
        DataConv1234();
}
// The same fields as 1.219, so only cutAlt is read.
void CRuleSmithDataStroke::Serialize1225(Archive& ar)
{
    if (ReadLayout(ar, Key("1.225")))
        DataConv1227();
}
void CRuleSmithDataStroke::Serialize1219(Archive& ar)
{
    if (ReadLayout(ar, Key("1.219")))
        DataConv1225();
}
// The first layout with separate shift, strike and curve for down and up strokes, in place of the
// three shift values; m_cCut1LowComb is absent.
void CRuleSmithDataStroke::Serialize1213(Archive& ar)
{
    if (ReadLayout(ar, Key("1.213")))
        DataConv1219();
}
void CRuleSmithDataStroke::Serialize1206(Archive& ar)
{
    // These values have no member, so they live here between the read and the upgrade. Zeroed,
    // though layout 1.206 fills all three.
    short shifts[3] = {};
    if (ReadLayout(ar, Key("1.206"), shifts))
        DataConv1213(shifts[0], shifts[1], shifts[2]);
}

// Takes the group time from the caller because the field m_iCut1GrpTime is in the file only from
// 1.206 on.
void CRuleSmithDataStroke::Serialize1201(Archive& ar, int groupTime)
{
    short shifts[3] = {};
    // Returning here keeps a storing archive from changing the group time.
    if (!ReadLayout(ar, Key("1.201"), shifts))
        return;
    // Set before the upgrade, so that DataConv1213 finds the group in the same state as after the
    // 1.206 loader.
    m_iCut1GrpTime = groupTime;
    DataConv1213(shifts[0], shifts[1], shifts[2]);
}

// The families of those versions start off; the chain gives the rest.
void CRuleSmithDataStroke::Serialize1100(Archive& ar)
{
    // Tested here because ReadLayout is not called: nothing at all is read from the archive, which
    // is left where it stands.
    if (!ar.IsLoading())
        return;
    // Clears the switches explicitly, as the group may hold settings from before the load.
    m_bCut1 = 0;
    m_bArp3 = 0;
    m_bCutMute = 0;
    m_bCutMute2 = 0;
    m_bArp4 = 0;
    m_bCutMabiki = 0;
    m_bCutMute3 = 0;
    m_bCutMute4 = 0;
    // Joins the chain where the 1.213 loader does. DataConv1213 is passed over, as it takes three
    // strum shifts and there are none here.
    DataConv1219();
}
