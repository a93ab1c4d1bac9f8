// The registry's class table and the operations that dispatch through it.

#include "engine/registry/QuarnExpUtil.h"

#include "engine/expressions/ExpArrayTrill.h"
#include "engine/expressions/ExpArrayTurn.h"
#include "engine/expressions/ExpCre.h"
#include "engine/expressions/ExpDebug.h"
#include "engine/expressions/ExpDur.h"
#include "engine/expressions/ExpFileSmfContCc.h"
#include "engine/expressions/ExpFileSmfContPb.h"
#include "engine/expressions/ExpFileSmfNoteTrill.h"
#include "engine/expressions/ExpFileSmfNoteTrml.h"
#include "engine/expressions/ExpKey.h"
#include "engine/expressions/ExpStresVelo.h"
#include "engine/expressions/ExpTime.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/registry/QuarnLoadMgrExpArgs.h"

#include <string_view>
#include <unordered_map>

namespace {

using Row = CQuarnExpClassRow;
using namespace QuarnArg;

// Argument kinds by letter: N number, T text, V text variable, L event
// list, O array output.
int Kind(char c)
{
    switch (c) {
    case 'N': return Row::kNumber;
    case 'T': return Row::kText;
    case 'V': return Row::kTextVar;
    case 'L': return Row::kEvntList;
    case 'O': return Row::kAryOut;
    default: return 0;
    }
}

// A class known by its signature; copier, writer and reader come with it.
Row Sig(const char* name, const char* base, std::string_view kinds)
{
    Row row;
    row.name = name;
    row.base = base;
    row.count = static_cast<int>(kinds.size());
    for (size_t i = 0; i < kinds.size() && i < row.masks.size(); ++i)
        row.masks[i] = Kind(kinds[i]);
    return row;
}

template <class T>
std::unique_ptr<CQuarnExpEvnt> CopyAs(const CQuarnExpEvnt& src, CQuarnExpBlk* blk, DWORD no)
{
    auto copy = std::make_unique<T>(blk, no);
    *copy = static_cast<const T&>(src);
    return copy;
}

// Write takes the class or one of its bases (writers shared by a group).
template <class T, auto Write>
int WriteAs(const CQuarnExpEvnt* exp, CExStringList* list)
{
    return Write(static_cast<const T*>(exp), list);
}

// A built class: its name comes from the class itself.
template <class T, auto Write>
Row Cls(const char* base, std::string_view kinds, Row::Reader reader = nullptr)
{
    Row row = Sig(T::kClassName, base, kinds);
    row.copier = &CopyAs<T>;
    row.writer = &WriteAs<T, Write>;
    row.reader = reader;
    return row;
}

// In the order the text reader compares the names.
const Row kRows[] = {
    Sig("CQuarnExpTempoAbs", "CQuarnExpTempo", "NTNN"),
    Sig("CQuarnExpTempoAbsRel", "CQuarnExpTempo", "NT"),
    Sig("CQuarnExpTempoRelFix", "CQuarnExpTempo", "NTN"),
    Sig("CQuarnExpTempoRelCrv", "CQuarnExpTempoRel", "NTTNNNN"),
    Sig("CQuarnExpTempoFermata", "CQuarnExpTempo", "NLNN"),
    Sig("CQuarnExpTempoBreath", "CQuarnExpTempo", "NLNN"),
    Sig("CQuarnExpInitPrmChange", "CQuarnExpInitPrm", "TTTT"),
    Sig("CQuarnExpInitPrmChange2", "CQuarnExpInitPrmChange", "NNTTTT"),
    Sig("CQuarnExpInitPrmChange3", "CQuarnExpArray", "LNTTT"),
    Sig("CQuarnExpInitPrmChangeXg", "CQuarnExpInitPrm", "TTT"),
    Sig("CQuarnExpInitPrmChangeXg2", "CQuarnExpInitPrmChangeXg", "NNTTT"),
    Sig("CQuarnExpInitPrmChangeXg3", "CQuarnExpInitPrmChange3", "LNTT"),
    Sig("CQuarnExpInitXginit", "CQuarnExpInit", "T"),
    Sig("CQuarnExpInitXginit2", "CQuarnExpInit", "NNT"),
    Sig("CQuarnExpInitPro", "CQuarnExpInit", "TNNN"),
    Sig("CQuarnExpInitPro2", "CQuarnExpInitPro", "NNTNNN"),
    Sig("CQuarnExpInitPro3", "CQuarnExpArray", "LNNNN"),
    Sig("CQuarnExpInitPbRange", "CQuarnExpInit", "NTN"),
    Sig("CQuarnExpInitPbRange2", "CQuarnExpInitPbRange", "NNNTN"),
    Sig("CQuarnExpInitPbRange3", "CQuarnExpArray", "LNN"),
    Cls<CQuarnExpStresVeloNoteAbs, &CQuarnExpUtil::GetExpStresVeloNoteAbsParam>(
        "CQuarnExpStresVeloNote", "LN", &CQuarnLoadMgrExp::LoadExpStresVeloNoteAbs),
    Cls<CQuarnExpStresVeloNoteRel, &CQuarnExpUtil::GetExpStresVeloNoteRelParam>(
        "CQuarnExpStresVeloNote", "LN", &CQuarnLoadMgrExp::LoadExpStresVeloNoteRel),
    Cls<CQuarnExpStresVeloTimeAbs, &CQuarnExpUtil::GetExpStresVeloTimeAbsParam>(
        "CQuarnExpStresVeloTime", "NTN", &CQuarnLoadMgrExp::LoadExpStresVeloTimeAbs),
    Cls<CQuarnExpStresVeloTimeRel, &CQuarnExpUtil::GetExpStresVeloTimeRelParam>(
        "CQuarnExpStresVeloTime", "NTN", &CQuarnLoadMgrExp::LoadExpStresVeloTimeRel),
    Cls<CQuarnExpStresVeloTimeRelCrv, &CQuarnExpUtil::GetExpStresVeloTimeRelCrvParam>(
        "CQuarnExpStresVelo", "NLTTNNN", &CQuarnLoadMgrExp::LoadExpStresVeloTimeRelCrv),
    Cls<CQuarnExpDurRel, &CQuarnExpUtil::GetExpDurRelParam>("CQuarnExpDur", "LN", &CQuarnLoadMgrExp::LoadExpDurRel),
    Cls<CQuarnExpDurRel2, &CQuarnExpUtil::GetExpDurRel2Param>("CQuarnExpDur", "LN", &CQuarnLoadMgrExp::LoadExpDurRel2),
    Cls<CQuarnExpDurAbs, &CQuarnExpUtil::GetExpDurAbsParam>("CQuarnExpDur", "LN", &CQuarnLoadMgrExp::LoadExpDurAbs),
    Cls<CQuarnExpDurBp, &CQuarnExpUtil::GetExpDurBpParam>("CQuarnExpDur", "LNN", &CQuarnLoadMgrExp::LoadExpDurBp),
    Cls<CQuarnExpDurAll, &CQuarnExpUtil::GetExpDurAllParam>("CQuarnExpDur", "TTNN", &CQuarnLoadMgrExp::LoadExpDurAll),
    Cls<CQuarnExpKeySft, &CQuarnExpUtil::GetExpKeySftParam>("CQuarnExpKey", "LN", &CQuarnLoadMgrExp::LoadExpKeySft),
    Sig("CQuarnExpArraySlurPb", "CQuarnExpArraySlur", "LN"),
    Sig("CQuarnExpArraySlurDur", "CQuarnExpArraySlur", "LNN"),
    Sig("CQuarnExpArrayTie", "CQuarnExpArraySlur", "LN"),
    Cls<CQuarnExpArrayTurn1, &CQuarnExpUtil::GetExpArrayTurn123Param>("CQuarnExpArrayTurn", "LNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn123),
    Cls<CQuarnExpArrayTurn2, &CQuarnExpUtil::GetExpArrayTurn123Param>("CQuarnExpArrayTurn", "LNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn123),
    Cls<CQuarnExpArrayTurn3, &CQuarnExpUtil::GetExpArrayTurn123Param>("CQuarnExpArrayTurn", "LNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn123),
    Cls<CQuarnExpArrayTurn4, &CQuarnExpUtil::GetExpArrayTurn456Param>("CQuarnExpArrayTurn", "LNNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn456),
    Cls<CQuarnExpArrayTurn5, &CQuarnExpUtil::GetExpArrayTurn456Param>("CQuarnExpArrayTurn", "LNNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn456),
    Cls<CQuarnExpArrayTurn6, &CQuarnExpUtil::GetExpArrayTurn456Param>("CQuarnExpArrayTurn", "LNNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn456),
    Cls<CQuarnExpArrayTrill1, &CQuarnExpUtil::GetExpArrayTrill1Param>("CQuarnExpArrayTrill", "LNNNNNNN", &CQuarnLoadMgrExp::LoadExpArrayTrill1),
    Cls<CQuarnExpArrayTrill2, &CQuarnExpUtil::GetExpArrayTrill2Param>("CQuarnExpArrayTrill", "LNNNNNNNN", &CQuarnLoadMgrExp::LoadExpArrayTrill2),
    Sig("CQuarnExpArrayStop", "CQuarnExpArray", "LNNN"),
    Sig("CQuarnExpArrayUsrStop", "CQuarnExpArrayStop", "LTNTTNNN"),
    Sig("CQuarnExpStresContCcTimeAbs", "CQuarnExpStresContCcTime", "NTNN"),
    Sig("CQuarnExpStresContCcTimeRelFix", "CQuarnExpStresContCcTimeRel", "NTNN"),
    Sig("CQuarnExpStresContCcTimeRelAreaFix", "CQuarnExpStresContCcTimeRel", "NTTNNN"),
    Sig("CQuarnExpStresContCcTimeRelCrv", "CQuarnExpStresContCcTimeRel", "NTTNNNNN"),
    Sig("CQuarnExpStresContCcNoteCrv", "CQuarnExpStresContCcNote", "LNNNNNNNN"),
    Sig("CQuarnExpStresContCcNoteCreAbs", "CQuarnExpStresContCcNote", "LNNNN"),
    Sig("CQuarnExpStresContCcNoteCreAbs2", "CQuarnExpStresContCcNoteCreAbs", "LNNNNN"),
    Sig("CQuarnExpStresContCcNoteCreRel", "CQuarnExpStresContCcNote", "LNNNN"),
    Sig("CQuarnExpStresContCcNoteCreRel2", "CQuarnExpStresContCcNoteCreRel", "LNNNNN"),
    Sig("CQuarnExpPackNrpnNoteCreAbs", "CQuarnExpPack", "LNNNNN"),
    Sig("CQuarnExpPackNrpnNoteCreRel", "CQuarnExpPack", "LNNNNN"),
    Sig("CQuarnExpPackRpnNoteCreAbs", "CQuarnExpPack", "LNNNNN"),
    Sig("CQuarnExpPackRpnNoteCreRel", "CQuarnExpPack", "LNNNNN"),
    Sig("CQuarnExpPitchCrv", "CQuarnExpPitch", "NTTNNNN"),
    Sig("CQuarnExpPitchCrv2", "CQuarnExpPitch", "LNNNNNNN"),
    Sig("CQuarnExpPitchSlide", "CQuarnExpPitch", "LNNNNNNN"),
    Sig("CQuarnExpPitchSlide2", "CQuarnExpPitch", "LNNNNNNN"),
    Sig("CQuarnExpPitchGtrBend", "CQuarnExpPitch", "LNNNNNN"),
    Sig("CQuarnExpPitchGtrSlide", "CQuarnExpPitch", "LNNNNNN"),
    Cls<CQuarnExpTimeSft, &CQuarnExpUtil::GetExpTimeSftParam>(
        "CQuarnExpTime", "LN", Read<CQuarnExpTimeSft, Evnts, Long>),
    Cls<CQuarnExpTimeSwing, &CQuarnExpUtil::GetExpTimeSwingParam>(
        "CQuarnExpTime", "LNNNNN", Read<CQuarnExpTimeSwing, Evnts, Byte, ULong, Byte, Byte, ULong>),
    Cls<CQuarnExpTimeWaltz, &CQuarnExpUtil::GetExpTimeWaltzParam>(
        "CQuarnExpTime", "LNNNNNNN", Read<CQuarnExpTimeWaltz, Evnts, Byte, ULong, Byte, Byte, ULong, Byte, ULong>),
    Cls<CQuarnExpFileSmfContCc, &CQuarnExpUtil::GetExpFileSmfContCcParam>(
        "CQuarnExpFileSmfCont", "LTNVVNN", Read<CQuarnExpFileSmfContCc, Evnts, Name, Byte, Meas, End, Byte, Word>),
    Cls<CQuarnExpFileSmfContCc2, &CQuarnExpUtil::GetExpFileSmfContCc2Param>(
        "CQuarnExpFileSmfCont", "LTNNNNN", Read<CQuarnExpFileSmfContCc2, Evnts, Name, Byte, Long, Long, Byte, Word>),
    Cls<CQuarnExpFileSmfContCc3, &CQuarnExpUtil::GetExpFileSmfContCc3Param>(
        "CQuarnExpFileSmfCont", "LTNNNNNN",
        Read<CQuarnExpFileSmfContCc3, Evnts, Name, Byte, Long, Long, Byte, Word, Word>),
    Cls<CQuarnExpFileSmfContPb, &CQuarnExpUtil::GetExpFileSmfContPbParam>(
        "CQuarnExpFileSmfCont", "LTNVVN", Read<CQuarnExpFileSmfContPb, Evnts, Name, Byte, Meas, End, Word>),
    Cls<CQuarnExpFileSmfContPb2, &CQuarnExpUtil::GetExpFileSmfContPb2Param>(
        "CQuarnExpFileSmfCont", "LTNNNN", Read<CQuarnExpFileSmfContPb2, Evnts, Name, Byte, Long, Long, Word>),
    Cls<CQuarnExpFileSmfContPb3, &CQuarnExpUtil::GetExpFileSmfContPb3Param>(
        "CQuarnExpFileSmfCont", "LTNNNNN", Read<CQuarnExpFileSmfContPb3, Evnts, Name, Byte, Long, Long, Word, Word>),
    Cls<CQuarnExpFileSmfContPb4, &CQuarnExpUtil::GetExpFileSmfContPb4Param>(
        "CQuarnExpFileSmfCont", "LTNNNNNN",
        Read<CQuarnExpFileSmfContPb4, Evnts, Name, Byte, Long, Long, Word, Word, Word>),
    Cls<CQuarnExpFileSmfContPbEg, &CQuarnExpUtil::GetExpFileSmfContPbEgParam>(
        "CQuarnExpFileSmfContPb4", "LTNNNNNNNN",
        Read<CQuarnExpFileSmfContPbEg, Evnts, Name, Byte, Long, Long, Word, ULong, ULong, Word, Word>),
    Cls<CQuarnExpFileSmfContPbEg2, &CQuarnExpUtil::GetExpFileSmfContPbEg2Param>(
        "CQuarnExpFileSmfContPbEg", "LTNNNNNNNNN",
        Read<CQuarnExpFileSmfContPbEg2, Evnts, Name, Byte, Long, Long, Word, ULong, ULong, Word, Word, Word>),
    Cls<CQuarnExpFileSmfNoteTril2, &CQuarnExpUtil::GetExpFileSmfNoteTril2Param>(
        "CQuarnExpFileSmfNote", "LTTTNNNNNNNNN",
        Read<CQuarnExpFileSmfNoteTril2, Evnts, Name, Name, Name, ULong, ULong, ULong, Byte, Byte, Byte, Char, Char,
             Char>),
    Cls<CQuarnExpFileSmfNoteTril3, &CQuarnExpUtil::GetExpFileSmfNoteTril3Param>(
        "CQuarnExpFileSmfNote", "LTTTNNNNNN",
        Read<CQuarnExpFileSmfNoteTril3, Evnts, Name, Name, Name, ULong, ULong, ULong, Char, Char, Char>),
    Cls<CQuarnExpFileSmfNoteTurn, &CQuarnExpUtil::GetExpFileSmfNoteTurnParam>(
        "CQuarnExpFileSmfNote", "LTNNNNN", Read<CQuarnExpFileSmfNoteTurn, Evnts, Name, ULong, Byte, Char, Char, Char>),
    Cls<CQuarnExpFileSmfNoteTurn2, &CQuarnExpUtil::GetExpFileSmfNoteTurn2Param>(
        "CQuarnExpFileSmfNote", "LTNNNN", Read<CQuarnExpFileSmfNoteTurn2, Evnts, Name, ULong, Char, Char, Char>),
    Cls<CQuarnExpFileSmfNoteMord2, &CQuarnExpUtil::GetExpFileSmfNoteMord2Param>(
        "CQuarnExpFileSmfNote", "LTNNNN", Read<CQuarnExpFileSmfNoteMord2, Evnts, Name, ULong, Char, Char, Char>),
    Cls<CQuarnExpFileSmfNoteTrml1, &CQuarnExpUtil::GetExpFileSmfNoteTrml1Param>(
        "CQuarnExpFileSmfNote", "LTNNNN", Read<CQuarnExpFileSmfNoteTrml1, Evnts, Name, ULong, Byte, Byte, Byte>),
    Cls<CQuarnExpFileSmfNoteTrml2, &CQuarnExpUtil::GetExpFileSmfNoteTrml2Param>(
        "CQuarnExpFileSmfNote", "LLTNNNNNN",
        Read<CQuarnExpFileSmfNoteTrml2, Evnts, Evnts, Name, ULong, Byte, Byte, Byte, Char, Char>),
    Cls<CQuarnExpFileSmfNoteGlis1, &CQuarnExpUtil::GetExpFileSmfNoteGlis1Param>(
        "CQuarnExpFileSmfNote", "LTN", Read<CQuarnExpFileSmfNoteGlis1, Evnts, Name, ULong>),
    Cls<CQuarnExpFileSmfNoteArpg, &CQuarnExpUtil::GetExpFileSmfNoteArpgParam>(
        "CQuarnExpFileSmfNote", "LTN", Read<CQuarnExpFileSmfNoteArpg, Evnts, Name, ULong>),
    Cls<CQuarnExpFileSmfFree, &CQuarnExpUtil::GetExpFileSmfFreeParam>(
        "CQuarnExpFile", "TT", Read<CQuarnExpFileSmfFree, Name, Meas>),
    Sig("CQuarnExpLayerBow1", "CQuarnExpLayer", "LNN"),
    Sig("CQuarnExpLayerBow2", "CQuarnExpLayer", "LNNN"),
    Sig("CQuarnExpLayerNote1", "CQuarnExpLayer", "LNNNNNNNNN"),
    Sig("CQuarnExpLayerNote2", "CQuarnExpLayerNote1", "LNNNNNNNNNO"),
    Cls<CQuarnExpCreNote, &CQuarnExpUtil::GetExpCreNoteParam>(
        "CQuarnExpCre", "LNNNNN", Read<CQuarnExpCreNote, Evnts, Byte, Long, ULong, Byte, Byte>),
    Cls<CQuarnExpCreNote2, &CQuarnExpUtil::GetExpCreNote2Param>(
        "CQuarnExpCreNote", "LNNNNNN", Read<CQuarnExpCreNote2, Evnts, Byte, Long, ULong, Byte, Byte, Byte>),
    Sig("CQuarnExpDel", "CQuarnExpArray", "L"),
    Cls<CQuarnExpDebug_i, &CQuarnExpUtil::GetExpDebug_iParam>(
        "CQuarnExpDebug", "LN", Read<CQuarnExpDebug_i, Evnts, Long>),
    Cls<CQuarnExpDebug_i2, &CQuarnExpUtil::GetExpDebug_i2Param>(
        "CQuarnExpDebug", "LTN", Read<CQuarnExpDebug_i2, Evnts, Name, Long>),
    Cls<CQuarnExpDebug_d, &CQuarnExpUtil::GetExpDebug_dParam>(
        "CQuarnExpDebug", "LN", Read<CQuarnExpDebug_d, Evnts, Double>),
};

} // namespace

const CQuarnExpClassRow* CQuarnExpUtil::GetRows(int* count)
{
    if (count)
        *count = static_cast<int>(std::size(kRows));
    return kRows;
}

const CQuarnExpClassRow* CQuarnExpUtil::Find(std::string_view name)
{
    static const std::unordered_map<std::string_view, const Row*> byName = [] {
        std::unordered_map<std::string_view, const Row*> map;
        for (const Row& row : kRows)
            map.emplace(row.name, &row);
        return map;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}
