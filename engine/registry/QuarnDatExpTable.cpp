// The binary-record table and the record codec that works through it.

#include "engine/registry/QuarnDatExpTable.h"

#include "engine/expressions/ExpArrayTrill.h"
#include "engine/expressions/ExpArrayTurn.h"
#include "engine/expressions/ExpCre.h"
#include "engine/expressions/ExpDebug.h"
#include "engine/expressions/ExpDur.h"
#include "engine/expressions/ExpFileSmfContCc.h"
#include "engine/expressions/ExpFileSmfContPb.h"
#include "engine/expressions/ExpKey.h"
#include "engine/expressions/ExpStresVelo.h"
#include "engine/expressions/ExpTime.h"
#include "engine/expressions/ExpArrayDur.h"
#include "engine/expressions/ExpInit.h"
#include "engine/expressions/ExpLayer.h"
#include "engine/expressions/ExpLegato.h"
#include "engine/expressions/ExpPack.h"
#include "engine/expressions/ExpPitch.h"
#include "engine/expressions/ExpPitchGtr.h"
#include "engine/expressions/ExpStresCont.h"
#include "engine/expressions/ExpTempo.h"
#include "engine/expressions/QuarnExpBlk.h"
#include "engine/expressions/QuarnExpEvnt.h"
#include "engine/registry/ClassRowByAddress.h"

#include <unordered_map>
#include <vector>

namespace {

using namespace QuarnDatField;
using Row = CQuarnDatExpRow;

// The file name of the phrase-library classes as a string field (the
// getter is overloaded).
constexpr CExString (CQuarnExpFile::*FileName)() const = &CQuarnExpFile::GetFileName;

// Kinds: 1 time, 2 note length, 3 key, 4 velocity, 5 note creation, 6
// layer, 7 controller, 8 packed parameter, 9 pitch, 10 tempo, 17 array,
// 18 library file, 19 ornament, 20 set-up, 21 deletion.
const Row kRows[] = {
    Rec<CQuarnExpTimeSft, L, Q<&CQuarnExpTimeSft::GetTime>>(1, 1, 1),
    Rec<CQuarnExpTimeSwing, L, B<&CQuarnExpTimeSwing::GetType>, D<&CQuarnExpTimeSwing::GetGroupTime>,
        B<&CQuarnExpTimeSwing::GetDevNum>, B<&CQuarnExpTimeSwing::GetPoint>, D<&CQuarnExpTimeSwing::GetPointTime>>(1, 2,
                                                                                                                    1),
    Rec<CQuarnExpDurAbs, L, D<&CQuarnExpDurAbs::GetDur>>(2, 1, 1),
    Rec<CQuarnExpDurRel, L, W<&CQuarnExpDurRel::GetMag>>(2, 1, 2),
    Rec<CQuarnExpDurRel2, L, Q<&CQuarnExpDurRel2::GetAdd>>(2, 1, 3),
    Rec<CQuarnExpDurBp, L, D<&CQuarnExpDurBp::GetBeatUnit>, W<&CQuarnExpDurBp::GetMag>>(2, 2, 2),
    Rec<CQuarnExpArraySlurDur, L, B<&CQuarnExpArraySlurDur::GetType>, Q<&CQuarnExpArraySlurDur::GetGap>>(2, 2, 3),
    Rec<CQuarnExpArrayStop, L, B<&CQuarnExpArrayStop::GetDirection>, D<&CQuarnExpArrayStop::GetDirectionTime>, D<&CQuarnExpArrayStop::GetAllowableTime>>(2, 3, 1),
    Rec<CQuarnExpKeySft, L, B<&CQuarnExpKeySft::GetShift>>(3, 1, 1),
    Rec<CQuarnExpStresVeloNoteAbs, L, B<&CQuarnExpStresVeloNoteAbs::GetVelo>>(4, 1, 1),
    Rec<CQuarnExpStresVeloNoteRel, L, B<&CQuarnExpStresVeloNoteRel::GetAdd>>(4, 1, 2),
    Rec<CQuarnExpCreNote, L, B<&CQuarnExpCreNote::GetType>, Q<&CQuarnExpCreNote::GetTime>,
        D<&CQuarnExpCreNote::GetDur>, B<&CQuarnExpCreNote::GetKey>, B<&CQuarnExpCreNote::GetVelo>>(5, 1, 1),
    Rec<CQuarnExpCreNote2, L, B<&CQuarnExpCreNote2::GetType>, Q<&CQuarnExpCreNote2::GetTime>,
        D<&CQuarnExpCreNote2::GetDur>, B<&CQuarnExpCreNote2::GetKey>, B<&CQuarnExpCreNote2::GetVelo>,
        B<&CQuarnExpCreNote2::GetGen>>(5, 1, 2),
    Rec<CQuarnExpLayerNote1, L, B<&CQuarnExpLayerNote1::GetType>, B<&CQuarnExpLayerNote1::GetLayer>, Q<&CQuarnExpLayerNote1::GetTime>, D<&CQuarnExpLayerNote1::GetDur>, B<&CQuarnExpLayerNote1::GetKey>, B<&CQuarnExpLayerNote1::GetVelo>, B<&CQuarnExpLayerNote1::GetBSelMSB>, B<&CQuarnExpLayerNote1::GetBSelLSB>, B<&CQuarnExpLayerNote1::GetProNo>>(6, 1, 1),
    Rec<CQuarnExpLayerNote2, L, B<&CQuarnExpLayerNote2::GetType>, B<&CQuarnExpLayerNote2::GetLayer>, Q<&CQuarnExpLayerNote2::GetTime>, D<&CQuarnExpLayerNote2::GetDur>, B<&CQuarnExpLayerNote2::GetKey>, B<&CQuarnExpLayerNote2::GetVelo>, B<&CQuarnExpLayerNote2::GetBSelMSB>, B<&CQuarnExpLayerNote2::GetBSelLSB>, B<&CQuarnExpLayerNote2::GetProNo>, L2>(6, 1, 2),
    Rec<CQuarnExpLayerBow2, L, B<&CQuarnExpLayerBow2::GetType>, B<&CQuarnExpLayerBow2::GetLayer>, W<&CQuarnExpLayerBow2::GetDevSize>>(6, 2, 1),
    Rec<CQuarnExpStresContCcNoteCrv, L, B<&CQuarnExpStresContCcNoteCrv::GetType>, B<&CQuarnExpStresContCcNoteCrv::GetContNo>, Q<&CQuarnExpStresContCcNoteCrv::GetStart>, Q<&CQuarnExpStresContCcNoteCrv::GetEnd>, W<&CQuarnExpStresContCcNoteCrv::GetStartAdd>, W<&CQuarnExpStresContCcNoteCrv::GetEndAdd>, B<&CQuarnExpStresContCcNoteCrv::GetCurve>, W<&CQuarnExpStresContCcNoteCrv::GetDevide>>(7, 1, 1),
    Rec<CQuarnExpStresContCcNoteCreAbs, L, B<&CQuarnExpStresContCcNoteCreAbs::GetType>, B<&CQuarnExpStresContCcNoteCreAbs::GetContNo>, Q<&CQuarnExpStresContCcNoteCreAbs::GetTime>, B<&CQuarnExpStresContCcNoteCreAbs::GetVal>>(7, 1, 2),
    Rec<CQuarnExpStresContCcNoteCreRel, L, B<&CQuarnExpStresContCcNoteCreRel::GetType>, B<&CQuarnExpStresContCcNoteCreRel::GetContNo>, Q<&CQuarnExpStresContCcNoteCreRel::GetTime>, B<&CQuarnExpStresContCcNoteCreRel::GetAdd>>(7, 1, 3),
    Rec<CQuarnExpStresContCcNoteCreAbs2, L, B<&CQuarnExpStresContCcNoteCreAbs2::GetType>, B<&CQuarnExpStresContCcNoteCreAbs2::GetContNo>, Q<&CQuarnExpStresContCcNoteCreAbs2::GetTime>, Q<&CQuarnExpStresContCcNoteCreAbs2::GetTimeR>, B<&CQuarnExpStresContCcNoteCreAbs2::GetVal>>(7, 1, 4),
    Rec<CQuarnExpStresContCcNoteCreRel2, L, B<&CQuarnExpStresContCcNoteCreRel2::GetType>, B<&CQuarnExpStresContCcNoteCreRel2::GetContNo>, Q<&CQuarnExpStresContCcNoteCreRel2::GetTime>, Q<&CQuarnExpStresContCcNoteCreRel2::GetTimeR>, B<&CQuarnExpStresContCcNoteCreRel2::GetAdd>>(7, 1, 5),
    Rec<CQuarnExpPackNrpnNoteCreAbs, L, B<&CQuarnExpPackNrpnNoteCreAbs::GetType>, B<&CQuarnExpPackNrpnNoteCreAbs::GetMSB>, B<&CQuarnExpPackNrpnNoteCreAbs::GetLSB>, Q<&CQuarnExpPackNrpnNoteCreAbs::GetTime>, B<&CQuarnExpPackNrpnNoteCreAbs::GetVal>>(8, 1, 1),
    Rec<CQuarnExpPackNrpnNoteCreRel, L, B<&CQuarnExpPackNrpnNoteCreRel::GetType>, B<&CQuarnExpPackNrpnNoteCreRel::GetMSB>, B<&CQuarnExpPackNrpnNoteCreRel::GetLSB>, Q<&CQuarnExpPackNrpnNoteCreRel::GetTime>, B<&CQuarnExpPackNrpnNoteCreRel::GetAdd>>(8, 1, 2),
    Rec<CQuarnExpPackRpnNoteCreAbs, L, B<&CQuarnExpPackRpnNoteCreAbs::GetType>, B<&CQuarnExpPackRpnNoteCreAbs::GetMSB>, B<&CQuarnExpPackRpnNoteCreAbs::GetLSB>, Q<&CQuarnExpPackRpnNoteCreAbs::GetTime>, B<&CQuarnExpPackRpnNoteCreAbs::GetVal>>(8, 1, 3),
    Rec<CQuarnExpPackRpnNoteCreRel, L, B<&CQuarnExpPackRpnNoteCreRel::GetType>, B<&CQuarnExpPackRpnNoteCreRel::GetMSB>, B<&CQuarnExpPackRpnNoteCreRel::GetLSB>, Q<&CQuarnExpPackRpnNoteCreRel::GetTime>, B<&CQuarnExpPackRpnNoteCreRel::GetAdd>>(8, 1, 4),
    Rec<CQuarnExpPitchCrv2, L, B<&CQuarnExpPitchCrv2::GetType>, Q<&CQuarnExpPitchCrv2::GetStart>, Q<&CQuarnExpPitchCrv2::GetEnd>, W<&CQuarnExpPitchCrv2::GetStartAdd>, W<&CQuarnExpPitchCrv2::GetEndAdd>, B<&CQuarnExpPitchCrv2::GetCurve>, W<&CQuarnExpPitchCrv2::GetDevide>>(9, 1, 1),
    Rec<CQuarnExpPitchSlide2, L, B<&CQuarnExpPitchSlide2::GetType>, Q<&CQuarnExpPitchSlide2::GetStart>, Q<&CQuarnExpPitchSlide2::GetEnd>, W<&CQuarnExpPitchSlide2::GetStartAdd>, W<&CQuarnExpPitchSlide2::GetEndAdd>, B<&CQuarnExpPitchSlide2::GetCurve>, W<&CQuarnExpPitchSlide2::GetDevide>>(9, 1, 2),
    Rec<CQuarnExpTempoAbs, B<&CQuarnExpTempoAbs::GetType>, QLow<&CQuarnExpTempoAbs::GetTime>, W<&CQuarnExpTempoAbs::GetTickPerBeat>, W<&CQuarnExpTempoAbs::GetTempo>>(10, 1, 1),
    Rec<CQuarnExpTempoAbsRel, B<&CQuarnExpTempoAbsRel::GetType>, QLow<&CQuarnExpTempoAbsRel::GetTime>>(10, 1, 2),
    Rec<CQuarnExpTempoRelCrv, B<&CQuarnExpTempoRelCrv::GetType>, Q<&CQuarnExpTempoRelCrv::GetTime>, QLow<&CQuarnExpTempoRelCrv::GetTimeW>, W<&CQuarnExpTempoRelCrv::GetStartMag>, W<&CQuarnExpTempoRelCrv::GetEndMag>, B<&CQuarnExpTempoRelCrv::GetCurve>, W<&CQuarnExpTempoRelCrv::GetDevide>>(10, 1, 18),
    Rec<CQuarnExpTempoFermata, B<&CQuarnExpTempoFermata::GetType>, L, W<&CQuarnExpTempoFermata::GetMag>, D<&CQuarnExpTempoFermata::GetFermataTime>>(10, 2, 1),
    Rec<CQuarnExpTempoBreath, B<&CQuarnExpTempoBreath::GetType>, L, W<&CQuarnExpTempoBreath::GetMag>, D<&CQuarnExpTempoBreath::GetBreathTime>>(10, 2, 2),
    Rec<CQuarnExpArrayTie, L, B<&CQuarnExpArrayTie::GetType>>(17, 1, 1),
    Rec<CQuarnExpArraySlurPb, L, B<&CQuarnExpArraySlurPb::GetType>>(17, 2, 1),
    Rec<CQuarnExpPitchGtrBend, L, B<&CQuarnExpPitchGtrBend::GetType>, Q<&CQuarnExpPitchGtrBend::GetStartTime>, Q<&CQuarnExpPitchGtrBend::GetEndTime>, B<&CQuarnExpPitchGtrBend::GetUpCurve>, B<&CQuarnExpPitchGtrBend::GetDownCurve>, W<&CQuarnExpPitchGtrBend::GetDevide>>(17, 2, 2),
    Rec<CQuarnExpPitchGtrSlide, L, B<&CQuarnExpPitchGtrSlide::GetType>, Q<&CQuarnExpPitchGtrSlide::GetStartTime>, Q<&CQuarnExpPitchGtrSlide::GetEndTime>, B<&CQuarnExpPitchGtrSlide::GetUpCurve>, B<&CQuarnExpPitchGtrSlide::GetDownCurve>, W<&CQuarnExpPitchGtrSlide::GetDevide>>(17, 2, 3),
    Rec<CQuarnExpFileSmfContCc3, L, S<FileName>, B<&CQuarnExpFileSmfContCc3::GetType>,
        Q<&CQuarnExpFileSmfContCc3::GetStart>, Q<&CQuarnExpFileSmfContCc3::GetEnd>,
        B<&CQuarnExpFileSmfContCc3::GetContNo>, W<&CQuarnExpFileSmfContCc3::GetMag>,
        W<&CQuarnExpFileSmfContCc3::GetReso>>(18, 2, 1),
    Rec<CQuarnExpFileSmfContPb4, L, S<FileName>, B<&CQuarnExpFileSmfContPb4::GetType>,
        Q<&CQuarnExpFileSmfContPb4::GetStart>, Q<&CQuarnExpFileSmfContPb4::GetEnd>,
        W<&CQuarnExpFileSmfContPb4::GetMag>, W<&CQuarnExpFileSmfContPb4::GetTimeMag>,
        W<&CQuarnExpFileSmfContPb4::GetReso>>(18, 3, 1),
    Rec<CQuarnExpFileSmfContPbEg, L, S<FileName>, B<&CQuarnExpFileSmfContPbEg::GetType>,
        Q<&CQuarnExpFileSmfContPbEg::GetStart>, Q<&CQuarnExpFileSmfContPbEg::GetEnd>,
        W<&CQuarnExpFileSmfContPbEg::GetMag>, Q<&CQuarnExpFileSmfContPbEg::GetAtkTime>,
        Q<&CQuarnExpFileSmfContPbEg::GetRlsTime>, W<&CQuarnExpFileSmfContPbEg::GetTimeMag>,
        W<&CQuarnExpFileSmfContPbEg::GetReso>>(18, 3, 2),
    Rec<CQuarnExpFileSmfContPbEg2, L, S<FileName>, B<&CQuarnExpFileSmfContPbEg2::GetType>,
        Q<&CQuarnExpFileSmfContPbEg2::GetStart>, Q<&CQuarnExpFileSmfContPbEg2::GetEnd>,
        W<&CQuarnExpFileSmfContPbEg2::GetMag>, Q<&CQuarnExpFileSmfContPbEg2::GetAtkTime>,
        Q<&CQuarnExpFileSmfContPbEg2::GetRlsTime>, W<&CQuarnExpFileSmfContPbEg2::GetTimeMag>,
        W<&CQuarnExpFileSmfContPbEg2::GetRandMag>, W<&CQuarnExpFileSmfContPbEg2::GetReso>>(18, 3, 3),
    Rec<CQuarnExpArrayTrill2, L, Q<&CQuarnExpArrayTrill2::GetTrillTime>, B<&CQuarnExpArrayTrill2::GetTemp>,
        B<&CQuarnExpArrayTrill2::GetUpShift>, B<&CQuarnExpArrayTrill2::GetDownShift>,
        B<&CQuarnExpArrayTrill2::GetFront>, Q<&CQuarnExpArrayTrill2::GetFrontTime>,
        B<&CQuarnExpArrayTrill2::GetBack>, Q<&CQuarnExpArrayTrill2::GetBackTime>>(19, 1, 1),
    Rec<CQuarnExpArrayTurn, L, B<&CQuarnExpArrayTurn::GetType>, B<&CQuarnExpArrayTurn::GetUpNote>,
        B<&CQuarnExpArrayTurn::GetDownNote>, B<&CQuarnExpArrayTurn::GetTemp>, B<&CQuarnExpArrayTurn::GetUpShift>,
        B<&CQuarnExpArrayTurn::GetDownShift>>(19, 1, 2),
    // Written, but never read back: its records are refused when decoded.
    WriteOnly(Rec<CQuarnExpInitXginit2, W<&CQuarnExpInitXginit2::GetTrkNo>, W<&CQuarnExpInitXginit2::GetBlkNo>, Q<&CQuarnExpInitXginit2::GetTime>>(20, 1, 1)),
    Rec<CQuarnExpInitPro2, W<&CQuarnExpInitPro2::GetTrkNo>, W<&CQuarnExpInitPro2::GetBlkNo>, Q<&CQuarnExpInitPro2::GetTime>, B<&CQuarnExpInitPro2::GetBsMsb>, B<&CQuarnExpInitPro2::GetBsLsb>, B<&CQuarnExpInitPro2::GetProgNo>>(20, 2, 1),
    Rec<CQuarnExpInitPro3, L, Q<&CQuarnExpInitPro3::GetTime>, B<&CQuarnExpInitPro3::GetBsMsb>, B<&CQuarnExpInitPro3::GetBsLsb>, B<&CQuarnExpInitPro3::GetProgNo>>(20, 2, 2),
    Rec<CQuarnExpInitPbRange2, B<&CQuarnExpInitPbRange2::GetType>, W<&CQuarnExpInitPbRange2::GetTrkNo>, W<&CQuarnExpInitPbRange2::GetBlkNo>, Q<&CQuarnExpInitPbRange2::GetTime>, B<&CQuarnExpInitPbRange2::GetRange>>(20, 3, 1),
    Rec<CQuarnExpInitPbRange3, L, Q<&CQuarnExpInitPbRange3::GetTime>, B<&CQuarnExpInitPbRange3::GetRange>>(20, 3, 2),
    Rec<CQuarnExpInitPrmChange2, W<&CQuarnExpInitPrmChange2::GetTrkNo>, W<&CQuarnExpInitPrmChange2::GetBlkNo>, Q<&CQuarnExpInitPrmChange2::GetTime>, S<&CQuarnExpInitPrmChange2::GetModelID>, S<&CQuarnExpInitPrmChange2::GetPrmAdrs>, S<&CQuarnExpInitPrmChange2::GetPrmData>>(20, 4, 1),
    Rec<CQuarnExpInitPrmChangeXg2, W<&CQuarnExpInitPrmChangeXg2::GetTrkNo>, W<&CQuarnExpInitPrmChangeXg2::GetBlkNo>, Q<&CQuarnExpInitPrmChangeXg2::GetTime>, S<&CQuarnExpInitPrmChangeXg2::GetPrmAdrs>, S<&CQuarnExpInitPrmChangeXg2::GetPrmData>>(20, 4, 2),
    Rec<CQuarnExpInitPrmChange3, L, Q<&CQuarnExpInitPrmChange3::GetTime>, S<&CQuarnExpInitPrmChange3::GetModelID>, S<&CQuarnExpInitPrmChange3::GetPrmAdrs>, S<&CQuarnExpInitPrmChange3::GetPrmData>>(20, 4, 3),
    Rec<CQuarnExpInitPrmChangeXg3, L, Q<&CQuarnExpInitPrmChangeXg3::GetTime>, S<&CQuarnExpInitPrmChangeXg3::GetPrmAdrs>, S<&CQuarnExpInitPrmChangeXg3::GetPrmData>>(20, 4, 4),
    Rec<CQuarnExpDel, L>(21, 1, 0),
};

// The labelled debug record has a text the format cannot hold: its record
// stays empty.
constexpr std::string_view kEmptyRecord = CQuarnExpDebug_i2::kClassName;

// Packs the three ID numbers into one integer with eight bits each, so different triples can't
// share a key. Row (7, 1, 4) becomes 0x070104 and row (21, 1, 0) becomes 0x150100. Building the ID
// map and searching it both go through this function, which keeps the two sides in step.
uint32_t Key(BYTE kind, BYTE sub, BYTE ver) { return (uint32_t{kind} << 16) | (uint32_t{sub} << 8) | ver; }

// Shared by Encode and SetID, so a class gets the same ID bytes whichever way its record is
// filled. Both callers check the record and the row for null first, because nothing is checked
// here.
void WriteID(CQuarnDatExpEvnt* pRec, const Row& row)
{
    // The numbers go in plain, in the order kind, sub-kind, version. Find expects that order when
    // it takes an ID apart, and it strips bit 7 from the first two bytes itself.
    const BYTE groups[3] = {row.kind, row.sub, row.ver};
    // The span covers just the leading bytes that the row counts as its ID, so IdLen must not
    // exceed 3. A row with version 0 has to give 2 here, since Find refuses a three-byte ID whose
    // version is 0 and the record could not be looked up again.
    pRec->SetIDBytes(std::span<const BYTE>(groups, static_cast<size_t>(row.IdLen())));
}

// Every kept expression of a conversion is recorded.
const Row* RowOf(const CQuarnExpEvnt& exp)
{
    // The search runs on the class name the expression itself reports, so the row follows the real
    // class of the object and not the base type of the reference. A class without a row gives
    // null, which Encode turns into a failure.
    return FindClassRowByAddress<Row, &CQuarnDatExpTable::Find>(exp.ClassName());
}

// Each operation finds the row first and then calls that row's own function pointer, so no class
// is named here except the one whose record stays empty. The class has no data members. Zero means
// success, and the codes of the row functions for encoding and decoding are passed through
// unchanged.
class Codec : public IQuarnDatExpCodec {
public:
    // Fills the record from the expression it already holds: the ID comes from the table row, the
    // payload from the row's encoder.
    int Encode(CQuarnDatExpEvnt* pRec) const override
    {
        // A missing record and a record without an expression end up as the same null pointer, so
        // one test below covers both.
        const CQuarnExpEvnt* exp = pRec ? pRec->GetExpEvnt() : nullptr;
        if (!exp)
            return 1;
        const std::string_view name = exp->ClassName();
        // This test has to come before the row search. The class has no row in the table, so the
        // search would report a failure where an empty record is the wanted result.
        if (name == kEmptyRecord)
            return 0;
        const Row* row = RowOf(*exp);
        // A class can be missing from the table, or have a row that carries no encoder. Both fail
        // here, before anything has been written to the record.
        if (!row || !row->encode)
            return 1;
        // The ID is set before the payload is encoded. If the row's encoder then fails, its code
        // goes back to the caller and the ID is already in the record.
        WriteID(pRec, *row);
        return row->encode(*exp, pRec);
    }

    // Finds the row by the stored ID and lets its decoder work on the payload for the given block
    // and event number. The ID and the payload arrive as separate buffers, so the payload starts
    // at its first field and not at the ID.
    int Decode(CQuarnExpBlk* pBlk, DWORD evntNo, const BYTE* pId, int idLen, const BYTE* pBuf, int len) const override
    {
        // Searching before the arguments are checked is fine, because Find answers null for a null
        // ID or a wrong length and that result is tested together with the rest.
        const Row* row = CQuarnDatExpTable::Find(pId, idLen);
        // A known ID is not enough: a row without a decoder is refused too, which lets a class be
        // written by Encode and still not be read. A length of zero passes this test, so a payload
        // that is too short for its fields is a matter for the row's decoder.
        if (!pBlk || !pBuf || len < 0 || !row || !row->decode)
            return 1;
        const CQuarnWrkBlk* wrkBlk = pBlk->GetWrkBlk();
        // The cursor starts at offset 0 and is bounded by len. It also carries the work that the
        // block belongs to, or null when the block has no work block, so a row's decoder can't
        // count on a work being there.
        CQuarnDatCursor in{pBuf, 0, len, wrkBlk ? wrkBlk->GetWrk() : nullptr};
        return row->decode(in, pBlk, evntNo);
    }

    // Rewrites the payload of an existing record in place when it moves from one work to another.
    // The old bytes are read through a cursor while the row writes the new ones into the same
    // record; the ID is only read. The result is 0 when the record is renumbered or needs no
    // change, otherwise 1.
    int Renumber(CQuarnDatExpEvnt* pRec, const CQuarnWrk* pNewWrk, const CQuarnWrk* pOldWrk) const override
    {
        if (!pRec)
            return 1;
        const Row* row = CQuarnDatExpTable::Find(pRec->GetID(), pRec->GetLenID());
        // The decoder is tested before the renumber function, and the order matters: a record that
        // can't be read back is reported as a failure, not passed as one that needs no change.
        if (!row || !row->decode)
            return 1;
        // A row without a renumber function has nothing to adapt to the new work, so the record
        // counts as done and its payload stays as it is.
        if (!row->renumber)
            return 0;
        // The copy must be taken before ClearBuffer, as the row needs the old bytes as input while
        // the record is being refilled. It also serves as the backup if the row fails.
        const std::vector<BYTE> old(pRec->Payload().begin(), pRec->Payload().end());
        // No work goes into this cursor, unlike in Decode. The row gets the old and the new work
        // as separate arguments instead.
        CQuarnDatCursor in{old.data(), 0, static_cast<int>(old.size()), nullptr};
        pRec->ClearBuffer();
        // Any result other than zero counts as failure and is reported as 1, so the row's own code
        // does not reach the caller.
        if (row->renumber(in, pRec, pNewWrk, pOldWrk)) {
            // By now the buffer has been cleared and may hold part of a new payload, so the saved
            // bytes are copied back into the record before the failure is reported.
            pRec->CopyBuffer(old.data(), static_cast<int>(old.size()));
            return 1;
        }
        return 0;
    }
};

// One constant object is enough for all callers, because the codec keeps nothing between calls.
const Codec kCodec;

} // namespace

// The reference is to an object with static lifetime, so callers may keep it but must not delete
// it.
const IQuarnDatExpCodec& CQuarnDatExpTable::Codec() { return kCodec; }

// Gives the whole table in its written order, for callers that walk it. The count may be left out
// by passing null. The rows are static and constant, so the pointer stays valid and nothing is to
// be freed.
const CQuarnDatExpRow* CQuarnDatExpTable::GetRows(int* count)
{
    if (count)
        *count = static_cast<int>(std::size(kRows));
    return kRows;
}

// Serves Encode, through RowOf, and SetID. The result points into the static table, so it can be
// kept and compared by address.
const CQuarnDatExpRow* CQuarnDatExpTable::Find(std::string_view name)
{
    // The map is built on the first call and then reused; the language guarantees that this
    // happens once even when several threads arrive together. The keys are views of the row names,
    // not copies, so the name texts must live as long as the program.
    static const std::unordered_map<std::string_view, const Row*> byName = [] {
        std::unordered_map<std::string_view, const Row*> map;
        // emplace leaves an existing key alone. If two rows had the same name, the later one could
        // never be found by name, so names in the table must be unique.
        for (const Row& row : kRows)
            map.emplace(row.name, &row);
        return map;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// Serves Decode and Renumber. The bytes 0x87 0x81 0x04 lose bit 7 in the first two places, give
// the triple 7, 1, 4 and the key 0x070104, and so lead to the row of
// CQuarnExpStresContCcNoteCreAbs2. The two bytes 0x95 0x01 give 21, 1 and version 0, which is the
// row of CQuarnExpDel.
const CQuarnDatExpRow* CQuarnDatExpTable::Find(const BYTE* pId, int idLen)
{
    static const std::unordered_map<uint32_t, const Row*> byId = [] {
        std::unordered_map<uint32_t, const Row*> map;
        // As with names, the first row wins if a triple occurs twice, and records of the later
        // class would then be decoded as the first. A new row therefore needs a triple that is not
        // in use yet.
        for (const Row& row : kRows)
            map.emplace(Key(row.kind, row.sub, row.ver), &row);
        return map;
    }();
    // The length is settled before any byte is read, so the first two bytes exist from here on and
    // the third is touched only for a length of 3.
    if (!pId || (idLen != 2 && idLen != 3))
        return nullptr;
    // The last ID byte is stored without bit 7, so the version compares as
    // it stands.
    const BYTE ver = idLen == 3 ? pId[2] : 0;
    // A version byte of 0 would produce the same key as the two-byte ID. Refusing it keeps one
    // valid form for each row: 21, 1 is found, while 21, 1, 0 is not.
    if (idLen == 3 && ver == 0)
        return nullptr;
    // Bit 7 is dropped from the first two bytes whatever the length, but the version keeps it. A
    // third byte of 0x84 therefore stays 132 and matches no row, although 0x04 might.
    const auto it = byId.find(Key(static_cast<BYTE>(pId[0] & 0x7F), static_cast<BYTE>(pId[1] & 0x7F), ver));
    return it == byId.end() ? nullptr : it->second;
}

// Sets the ID from a class name alone, with no expression needed, and leaves the payload to the
// caller. Unlike Encode it does not ask whether the row has an encoder.
int CQuarnDatExpTable::SetID(CQuarnDatExpEvnt* pRec, std::string_view name)
{
    if (!pRec)
        return 1;
    // The same exception as in Encode, again placed before the search, which would find no row for
    // this name and answer 1.
    if (name == kEmptyRecord)
        return 0;
    const Row* row = Find(name);
    if (!row)
        return 1;
    WriteID(pRec, *row);
    return 0;
}
