// The registry's class table and the operations that dispatch through it.

#include "engine/registry/QuarnExpUtil.h"

#include "engine/expressions/ExpArrayDur.h"
#include "engine/expressions/ExpArrayTrill.h"
#include "engine/expressions/ExpArrayTurn.h"
#include "engine/expressions/ExpCre.h"
#include "engine/expressions/ExpDebug.h"
#include "engine/expressions/ExpDur.h"
#include "engine/expressions/ExpFileSmfContCc.h"
#include "engine/expressions/ExpFileSmfContPb.h"
#include "engine/expressions/ExpFileSmfNoteTrill.h"
#include "engine/expressions/ExpFileSmfNoteTrml.h"
#include "engine/expressions/ExpInit.h"
#include "engine/expressions/ExpKey.h"
#include "engine/expressions/ExpLayer.h"
#include "engine/expressions/ExpLegato.h"
#include "engine/expressions/ExpPack.h"
#include "engine/expressions/ExpPitch.h"
#include "engine/expressions/ExpPitchGtr.h"
#include "engine/expressions/ExpStresCont.h"
#include "engine/expressions/ExpStresVelo.h"
#include "engine/expressions/ExpTempo.h"
#include "engine/expressions/ExpTime.h"
#include "engine/registry/ClassRowByAddress.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/registry/QuarnLoadMgrExpArgs.h"

#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace {

using ClassRow = CQuarnExpClassRow;
using namespace QuarnArg;

// Argument kinds by letter: N number, T text, V text variable, L event
// list, O array output.
int Kind(char c)
{
    // Each letter gives the mask for one argument place, and Sig turns a whole string into a row
    // of them. The letters do not say which type the expression takes in that place; that is
    // settled by the reader given in the same table row.
    switch (c) {
    // N says nothing of width or range: CQuarnExpTimeSft has it for a Long, CQuarnExpLayerBow1 for
    // a Byte and a Word, CQuarnExpDebug_d for a Double.
    case 'N': return ClassRow::kNumber;
    // T stands for names as well as positions: in CQuarnExpFileSmfContCc2 it pairs with Name,
    // while the two T places of CQuarnExpPitchCrv pair with StartMeas and End.
    case 'T': return ClassRow::kText;
    // V is used by two rows, CQuarnExpFileSmfContCc and CQuarnExpFileSmfContPb, both times for the
    // Meas and End pair.
    case 'V': return ClassRow::kTextVar;
    // A row may hold more than one list: CQuarnExpFileSmfNoteTrml2 starts with two L places, read
    // as two Evnts.
    case 'L': return ClassRow::kEvntList;
    // O occurs once, as the last place of CQuarnExpLayerNote2, where the reader has NewEvnts.
    case 'O': return ClassRow::kAryOut;
    // A letter outside the five is not refused. It gives a mask without a kind while Sig still
    // counts the place, so a mistyped letter in the table builds without complaint.
    default: return 0;
    }
}

// A class known by its signature; copier, writer and reader come with it.
ClassRow Sig(const char* name, const char* base, std::string_view kinds)
{
    // As an example, "NTNN" gives count 4 and the masks kNumber, kText, kNumber, kNumber. The
    // three function pointers are left for Cls to fill in.
    ClassRow row;
    row.name = name;
    row.base = base;
    // count takes the full length of kinds, even where the loop below stops at the end of masks.
    // The array must therefore hold the longest string in the table, the thirteen letters of
    // CQuarnExpFileSmfNoteTril2, or the last arguments would be counted without having a mask.
    row.count = static_cast<int>(kinds.size());
    for (size_t i = 0; i < kinds.size() && i < row.masks.size(); ++i)
        row.masks[i] = Kind(kinds[i]);
    return row;
}

// A copy for another work takes the work's events into its matched list as
// it is assigned, where a plain copy would enter the source's events only
// for the re-linking to take them out again.
template <class T>
std::unique_ptr<CQuarnExpEvnt> CopyAs(const CQuarnExpEvnt& src, CQuarnExpBlk* blk, DWORD no, CQuarnWrk* wrk)
{
    // The copy starts with the target block and number and then takes its content from the
    // assignment below. The casts to T are not checked at run time, so src must really be a T: the
    // caller has to take the copier from the row of src's own class, as FindOf looks it up.
    auto copy = std::make_unique<T>(blk, no);
    constexpr bool kMatched = std::is_base_of_v<CQuarnExpMatched, T>;
    // The choice is made at compile time, so a class outside CQuarnExpMatched never has the
    // ReLinkingCopy branch compiled for it.
    if constexpr (kMatched) {
        // This object must have a name: an unnamed temporary would be destroyed at the end of its
        // own statement, before the assignment it is meant to cover. It ends with this block, so
        // the re-linking calls further down run after it is gone. It is made even when wrk is
        // null.
        const CQuarnExpMatched::ReLinkingCopy into(*copy, wrk);
        *copy = static_cast<const T&>(src);
    } else {
        *copy = static_cast<const T&>(src);
    }
    // A null wrk means a plain copy: nothing is re-linked, and the links stay as the assignment
    // left them.
    if (wrk) {
        copy->ReLinkWrkBlk(wrk);
        // A matched class has already taken the work's events during the assignment, so its list
        // is not gone over again. The second list gets no such treatment and is re-linked for both
        // kinds of class.
        if constexpr (!kMatched)
            copy->ReLinkWrkEvntList(wrk);
        copy->ReLinkWrkEvntList2(wrk);
    }
    // The unique_ptr to T turns into one to CQuarnExpEvnt, and the caller owns the copy. It will
    // be deleted through that base class, which therefore needs a virtual destructor.
    return copy;
}

// Write takes the class or one of its bases (writers shared by a group).
template <class T, auto Write>
int WriteAs(const CQuarnExpEvnt* exp, CExStringList* list)
{
    // This adapter gives the writers the one signature that row.writer holds. The cast goes to T
    // first, and the call then converts to the writer's own parameter type: CQuarnExpArrayTurn1,
    // CQuarnExpArrayTurn2 and CQuarnExpArrayTurn3 share GetExpArrayTurn123Param this way. The cast
    // is unchecked, so exp must be a T. A null exp stays null, which lets GetExpTempoFermataParam
    // make its own test for it. The writer's result is passed on unchanged.
    return Write(static_cast<const T*>(exp), list);
}

// A built class: its name comes from the class itself.
template <class T, auto Write>
ClassRow Cls(const char* base, std::string_view kinds, ClassRow::Reader reader = nullptr)
{
    // Taking the name from T::kClassName means the table cannot spell it differently from the
    // class. The base, in contrast, is typed by hand, and Cls does not compare it with T's real
    // base class.
    ClassRow row = Sig(T::kClassName, base, kinds);
    // Taking the address makes the compiler build CopyAs for T. A class can thus have a row only
    // if it is not abstract, can be made from a block and a number, and can be assigned.
    row.copier = &CopyAs<T>;
    // Rows that share a writer still get an adapter each, cast to their own class. The writer has
    // to put its arguments out in the order of kinds: GetExpTempoRelCrvParam writes the type, two
    // positions and four numbers, which matches "NTTNNNN".
    row.writer = &WriteAs<T, Write>;
    // Nothing in Cls compares kinds with what the reader takes, so the two have to be changed
    // together. CQuarnExpDebug_i2 shows the match: "LTN" stands beside Evnts, Name, Long. The
    // default argument would leave the reader null; every row of the table passes one.
    row.reader = reader;
    return row;
}

// In the order the text reader compares the names.
const ClassRow kClassRows[] = {
    Cls<CQuarnExpTempoAbs, &CQuarnExpUtil::GetExpTempoAbsParam>("CQuarnExpTempo", "NTNN", &CQuarnLoadMgrExp::LoadExpTempoAbs),
    Cls<CQuarnExpTempoAbsRel, &CQuarnExpUtil::GetExpTempoAbsRelParam>("CQuarnExpTempo", "NT", &CQuarnLoadMgrExp::LoadExpTempoAbsRel),
    Cls<CQuarnExpTempoRelFix, &CQuarnExpUtil::GetExpTempoRelFixParam>("CQuarnExpTempo", "NTN", &CQuarnLoadMgrExp::LoadExpTempoRelFix),
    Cls<CQuarnExpTempoRelCrv, &CQuarnExpUtil::GetExpTempoRelCrvParam>("CQuarnExpTempoRel", "NTTNNNN", &CQuarnLoadMgrExp::LoadExpTempoRelCrv),
    Cls<CQuarnExpTempoFermata, &CQuarnExpUtil::GetExpTempoFermataParam>("CQuarnExpTempo", "NLNN", &CQuarnLoadMgrExp::LoadExpTempoFermata),
    Cls<CQuarnExpTempoBreath, &CQuarnExpUtil::GetExpTempoBreathParam>("CQuarnExpTempo", "NLNN", &CQuarnLoadMgrExp::LoadExpTempoBreath),
    Cls<CQuarnExpInitPrmChange, &CQuarnExpUtil::GetExpInitPrmChangeParam>("CQuarnExpInitPrm", "TTTT", &CQuarnLoadMgrExp::LoadExpInitPrmChange),
    Cls<CQuarnExpInitPrmChange2, &CQuarnExpUtil::GetExpInitPrmChange2Param>("CQuarnExpInitPrmChange", "NNTTTT", &CQuarnLoadMgrExp::LoadExpInitPrmChange2),
    Cls<CQuarnExpInitPrmChange3, &CQuarnExpUtil::GetExpInitPrmChange3Param>("CQuarnExpArray", "LNTTT", &CQuarnLoadMgrExp::LoadExpInitPrmChange3),
    Cls<CQuarnExpInitPrmChangeXg, &CQuarnExpUtil::GetExpInitPrmChangeXgParam>("CQuarnExpInitPrm", "TTT", &CQuarnLoadMgrExp::LoadExpInitPrmChangeXg),
    Cls<CQuarnExpInitPrmChangeXg2, &CQuarnExpUtil::GetExpInitPrmChangeXg2Param>("CQuarnExpInitPrmChangeXg", "NNTTT", &CQuarnLoadMgrExp::LoadExpInitPrmChangeXg2),
    Cls<CQuarnExpInitPrmChangeXg3, &CQuarnExpUtil::GetExpInitPrmChangeXg3Param>("CQuarnExpInitPrmChange3", "LNTT", &CQuarnLoadMgrExp::LoadExpInitPrmChangeXg3),
    Cls<CQuarnExpInitXginit, &CQuarnExpUtil::GetExpInitXginitParam>("CQuarnExpInit", "T", &CQuarnLoadMgrExp::LoadExpInitXginit),
    Cls<CQuarnExpInitXginit2, &CQuarnExpUtil::GetExpInitXginit2Param>("CQuarnExpInit", "NNT", &CQuarnLoadMgrExp::LoadExpInitXginit2),
    Cls<CQuarnExpInitPro, &CQuarnExpUtil::GetExpInitProParam>("CQuarnExpInit", "TNNN", &CQuarnLoadMgrExp::LoadExpInitPro),
    Cls<CQuarnExpInitPro2, &CQuarnExpUtil::GetExpInitPro2Param>("CQuarnExpInitPro", "NNTNNN", &CQuarnLoadMgrExp::LoadExpInitPro2),
    Cls<CQuarnExpInitPro3, &CQuarnExpUtil::GetExpInitPro3Param>("CQuarnExpArray", "LNNNN", &CQuarnLoadMgrExp::LoadExpInitPro3),
    Cls<CQuarnExpInitPbRange, &CQuarnExpUtil::GetExpInitPbRangeParam>("CQuarnExpInit", "NTN", &CQuarnLoadMgrExp::LoadExpInitPbRange),
    Cls<CQuarnExpInitPbRange2, &CQuarnExpUtil::GetExpInitPbRange2Param>("CQuarnExpInitPbRange", "NNNTN", &CQuarnLoadMgrExp::LoadExpInitPbRange2),
    Cls<CQuarnExpInitPbRange3, &CQuarnExpUtil::GetExpInitPbRange3Param>("CQuarnExpArray", "LNN", &CQuarnLoadMgrExp::LoadExpInitPbRange3),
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
    Cls<CQuarnExpArraySlurPb, &CQuarnExpUtil::GetExpArraySlurPbParam>("CQuarnExpArraySlur", "LN", &CQuarnLoadMgrExp::LoadExpArraySlurPb),
    Cls<CQuarnExpArraySlurDur, &CQuarnExpUtil::GetExpArraySlurDurParam>("CQuarnExpArraySlur", "LNN", &CQuarnLoadMgrExp::LoadExpArraySlurDur),
    Cls<CQuarnExpArrayTie, &CQuarnExpUtil::GetExpArrayTieParam>("CQuarnExpArraySlur", "LN", &CQuarnLoadMgrExp::LoadExpArrayTie),
    Cls<CQuarnExpArrayTurn1, &CQuarnExpUtil::GetExpArrayTurn123Param>("CQuarnExpArrayTurn", "LNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn123),
    Cls<CQuarnExpArrayTurn2, &CQuarnExpUtil::GetExpArrayTurn123Param>("CQuarnExpArrayTurn", "LNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn123),
    Cls<CQuarnExpArrayTurn3, &CQuarnExpUtil::GetExpArrayTurn123Param>("CQuarnExpArrayTurn", "LNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn123),
    Cls<CQuarnExpArrayTurn4, &CQuarnExpUtil::GetExpArrayTurn456Param>("CQuarnExpArrayTurn", "LNNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn456),
    Cls<CQuarnExpArrayTurn5, &CQuarnExpUtil::GetExpArrayTurn456Param>("CQuarnExpArrayTurn", "LNNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn456),
    Cls<CQuarnExpArrayTurn6, &CQuarnExpUtil::GetExpArrayTurn456Param>("CQuarnExpArrayTurn", "LNNNN", &CQuarnLoadMgrExp::LoadExpArrayTurn456),
    Cls<CQuarnExpArrayTrill1, &CQuarnExpUtil::GetExpArrayTrill1Param>("CQuarnExpArrayTrill", "LNNNNNNN", &CQuarnLoadMgrExp::LoadExpArrayTrill1),
    Cls<CQuarnExpArrayTrill2, &CQuarnExpUtil::GetExpArrayTrill2Param>("CQuarnExpArrayTrill", "LNNNNNNNN", &CQuarnLoadMgrExp::LoadExpArrayTrill2),
    Cls<CQuarnExpArrayStop, &CQuarnExpUtil::GetExpArrayStopParam>("CQuarnExpArray", "LNNN", &CQuarnLoadMgrExp::LoadExpArrayStop),
    Cls<CQuarnExpArrayUsrStop, &CQuarnExpUtil::GetExpArrayUsrStopParam>("CQuarnExpArrayStop", "LTNTTNNN", &CQuarnLoadMgrExp::LoadExpArrayUsrStop),
    Cls<CQuarnExpStresContCcTimeAbs, &CQuarnExpUtil::GetExpStresContCcTimeAbsParam>("CQuarnExpStresContCcTime", "NTNN", &CQuarnLoadMgrExp::LoadExpStresContCcTimeAbs),
    Cls<CQuarnExpStresContCcTimeRelFix, &CQuarnExpUtil::GetExpStresContCcTimeRelFixParam>("CQuarnExpStresContCcTimeRel", "NTNN", &CQuarnLoadMgrExp::LoadExpStresContCcTimeRelFix),
    Cls<CQuarnExpStresContCcTimeRelAreaFix, &CQuarnExpUtil::GetExpStresContCcTimeRelAreaFixParam>("CQuarnExpStresContCcTimeRel", "NTTNNN", &CQuarnLoadMgrExp::LoadExpStresContCcTimeRelAreaFix),
    Cls<CQuarnExpStresContCcTimeRelCrv, &CQuarnExpUtil::GetExpStresContCcTimeRelCrvParam>("CQuarnExpStresContCcTimeRel", "NTTNNNNN", &CQuarnLoadMgrExp::LoadExpStresContCcTimeRelCrv),
    Cls<CQuarnExpStresContCcNoteCrv, &CQuarnExpUtil::GetExpStresContCcNoteCrvParam>("CQuarnExpStresContCcNote", "LNNNNNNNN", &CQuarnLoadMgrExp::LoadExpStresContCcNoteCrv),
    Cls<CQuarnExpStresContCcNoteCreAbs, &CQuarnExpUtil::GetExpStresContCcNoteCreAbsParam>("CQuarnExpStresContCcNote", "LNNNN", &CQuarnLoadMgrExp::LoadExpStresContCcNoteCreAbs),
    Cls<CQuarnExpStresContCcNoteCreAbs2, &CQuarnExpUtil::GetExpStresContCcNoteCreAbs2Param>("CQuarnExpStresContCcNoteCreAbs", "LNNNNN", &CQuarnLoadMgrExp::LoadExpStresContCcNoteCreAbs2),
    Cls<CQuarnExpStresContCcNoteCreRel, &CQuarnExpUtil::GetExpStresContCcNoteCreRelParam>("CQuarnExpStresContCcNote", "LNNNN", &CQuarnLoadMgrExp::LoadExpStresContCcNoteCreRel),
    Cls<CQuarnExpStresContCcNoteCreRel2, &CQuarnExpUtil::GetExpStresContCcNoteCreRel2Param>("CQuarnExpStresContCcNoteCreRel", "LNNNNN", &CQuarnLoadMgrExp::LoadExpStresContCcNoteCreRel2),
    Cls<CQuarnExpPackNrpnNoteCreAbs, &CQuarnExpUtil::GetExpPackNrpnNoteCreAbsParam>("CQuarnExpPack", "LNNNNN", &CQuarnLoadMgrExp::LoadExpPackNrpnNoteCreAbs),
    Cls<CQuarnExpPackNrpnNoteCreRel, &CQuarnExpUtil::GetExpPackNrpnNoteCreRelParam>("CQuarnExpPack", "LNNNNN", &CQuarnLoadMgrExp::LoadExpPackNrpnNoteCreRel),
    Cls<CQuarnExpPackRpnNoteCreAbs, &CQuarnExpUtil::GetExpPackRpnNoteCreAbsParam>("CQuarnExpPack", "LNNNNN", &CQuarnLoadMgrExp::LoadExpPackRpnNoteCreAbs),
    Cls<CQuarnExpPackRpnNoteCreRel, &CQuarnExpUtil::GetExpPackRpnNoteCreRelParam>("CQuarnExpPack", "LNNNNN", &CQuarnLoadMgrExp::LoadExpPackRpnNoteCreRel),
    Cls<CQuarnExpPitchCrv, &CQuarnExpUtil::GetExpPitchCrvParam>("CQuarnExpPitch", "NTTNNNN",
        Read<CQuarnExpPitchCrv, Byte, StartMeas, End, Short, Short, Char, Word>),
    Cls<CQuarnExpPitchCrv2, &CQuarnExpUtil::GetExpPitchCrv2Param>("CQuarnExpPitch", "LNNNNNNN",
        Read<CQuarnExpPitchCrv2, Evnts, Byte, Long, Long, Short, Short, Char, Word>),
    Cls<CQuarnExpPitchSlide, &CQuarnExpUtil::GetExpPitchSlideParam>("CQuarnExpPitch", "LNNNNNNN",
        Read<CQuarnExpPitchSlide, Evnts, Byte, Long, Long, Short, Short, Char, Word>),
    Cls<CQuarnExpPitchSlide2, &CQuarnExpUtil::GetExpPitchSlide2Param>("CQuarnExpPitch", "LNNNNNNN",
        Read<CQuarnExpPitchSlide2, Evnts, Byte, Long, Long, Short, Short, Char, Word>),
    Cls<CQuarnExpPitchGtrBend, &CQuarnExpUtil::GetExpPitchGtrBendParam>("CQuarnExpPitch", "LNNNNNN",
        Read<CQuarnExpPitchGtrBend, Evnts, Byte, Long, Long, Char, Char, Word>),
    Cls<CQuarnExpPitchGtrSlide, &CQuarnExpUtil::GetExpPitchGtrSlideParam>("CQuarnExpPitch", "LNNNNNN",
        Read<CQuarnExpPitchGtrSlide, Evnts, Byte, Long, Long, Char, Char, Word>),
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
    Cls<CQuarnExpLayerBow1, &CQuarnExpUtil::GetExpLayerBow1Param>("CQuarnExpLayer", "LNN",
        Read<CQuarnExpLayerBow1, Evnts, Byte, Word>),
    Cls<CQuarnExpLayerBow2, &CQuarnExpUtil::GetExpLayerBow2Param>("CQuarnExpLayer", "LNNN",
        Read<CQuarnExpLayerBow2, Evnts, Byte, Byte, Word>),
    Cls<CQuarnExpLayerNote1, &CQuarnExpUtil::GetExpLayerNote1Param>("CQuarnExpLayer", "LNNNNNNNNN",
        Read<CQuarnExpLayerNote1, Evnts, Byte, Byte, Long, ULong, Byte, Byte, Byte, Byte, Byte>),
    Cls<CQuarnExpLayerNote2, &CQuarnExpUtil::GetExpLayerNote2Param>("CQuarnExpLayerNote1", "LNNNNNNNNNO",
        Read<CQuarnExpLayerNote2, Evnts, Byte, Byte, Long, ULong, Byte, Byte, Byte, Byte, Byte, NewEvnts>),
    Cls<CQuarnExpCreNote, &CQuarnExpUtil::GetExpCreNoteParam>(
        "CQuarnExpCre", "LNNNNN", Read<CQuarnExpCreNote, Evnts, Byte, Long, ULong, Byte, Byte>),
    Cls<CQuarnExpCreNote2, &CQuarnExpUtil::GetExpCreNote2Param>(
        "CQuarnExpCreNote", "LNNNNNN", Read<CQuarnExpCreNote2, Evnts, Byte, Long, ULong, Byte, Byte, Byte>),
    Cls<CQuarnExpDel, &CQuarnExpUtil::GetExpDelParam>("CQuarnExpArray", "L",
        Read<CQuarnExpDel, Evnts>),
    Cls<CQuarnExpDebug_i, &CQuarnExpUtil::GetExpDebug_iParam>(
        "CQuarnExpDebug", "LN", Read<CQuarnExpDebug_i, Evnts, Long>),
    Cls<CQuarnExpDebug_i2, &CQuarnExpUtil::GetExpDebug_i2Param>(
        "CQuarnExpDebug", "LTN", Read<CQuarnExpDebug_i2, Evnts, Name, Long>),
    Cls<CQuarnExpDebug_d, &CQuarnExpUtil::GetExpDebug_dParam>(
        "CQuarnExpDebug", "LN", Read<CQuarnExpDebug_d, Evnts, Double>),
};

} // namespace

// The pointer leads to the table itself, not to a copy: it stays valid until the program ends, and
// the caller must not free it. count may be null when only the pointer is wanted, but the rows
// have no end mark, so walking them needs the number.
const CQuarnExpClassRow* CQuarnExpUtil::GetRows(int* count)
{
    // The size comes from the array, so a new row is counted without a second edit.
    if (count)
        *count = static_cast<int>(std::size(kClassRows));
    // kClassRows is filled by calls to Cls while this file's statics are initialised. A static
    // initialiser in another file may run before that, so the table is to be used only once main
    // has begun; the same holds for Find, which would keep a map built from unfilled rows.
    return kClassRows;
}

// The row is chosen by the name exp reports, with Find given as a template argument for the search
// by name. That row decides which class exp is cast to in CopyAs and WriteAs. A class that
// reported its base's name would be copied and written as that base, losing what it adds, so
// ClassName() has to agree with the class's kClassName.
const CQuarnExpClassRow* CQuarnExpUtil::FindOf(const CQuarnExpEvnt& exp)
{
    return FindClassRowByAddress<ClassRow, &CQuarnExpUtil::Find>(exp.ClassName());
}

// The whole name must match, case included. Only a row's own name is a key; the base column is not
// indexed, so a name that occurs there alone gives null. Callers have to test for null before they
// use the row.
const CQuarnExpClassRow* CQuarnExpUtil::Find(std::string_view name)
{
    // The map is built on the first call and kept. C++ guarantees a single initialisation even
    // when several threads arrive together, and afterwards the map is const and only read, so
    // later calls need no lock.
    static const std::unordered_map<std::string_view, const ClassRow*> byName = [] {
        // The keys are views, not copies of the names. They point to characters that last as long
        // as kClassRows, so the map holds no strings of its own. Filling it from rows that go away
        // earlier would leave dangling keys.
        std::unordered_map<std::string_view, const ClassRow*> map;
        // The loop variable must be a reference, because the address of the table's own row is
        // stored; with a copy the pointers would dangle. emplace keeps the first entry for a
        // repeated name: of two rows with one name, the later could not be reached through Find,
        // though GetRows would still list it.
        for (const ClassRow& row : kClassRows)
            map.emplace(row.name, &row);
        // Moving the map into the static is harmless to its content, since keys and values point
        // into the table's data and not into the map.
        return map;
    }();
    // A search with find leaves the map as it is for an unknown name, where the [] operator would
    // add an entry and does not compile on a const map.
    const auto it = byName.find(name);
    // The row found is the same object GetRows lists, so its distance from the pointer GetRows
    // returns is its index. For the name of CQuarnExpTempoAbsRel, the second row, that distance is
    // 1.
    return it == byName.end() ? nullptr : it->second;
}
