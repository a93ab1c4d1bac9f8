#pragma once
// The expression registry: the one place that knows every expression
// function by class name. Its table (QuarnExpUtilTable.cpp) holds the 95
// classes, in the order the text reader compares them, each with its
// argument signature, copier, parameter-text writer and text reader. On it
// stand the signature query of the rule language, the copy of one
// expression and of whole trees, and the parameter texts of the listing.
// Static operations, no state of its own.
//
// Adding a class: give it ClassName() (its kClassName), a placeholder
// constructor (block, number) and a copy assignment; write its parameter
// writer here (GetExp<Name>Param) and its reader in CQuarnLoadMgrExp
// (LoadExp<Name>); then turn its Sig row in the table into a Cls row.

#include "engine/expressions/QuarnExpBlk.h"
#include "engine/registry/QuarnExpClassRow.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <memory>
#include <string_view>

class CQuarnExp;
class CQuarnExpDebug_d;
class CQuarnExpDebug_i;
class CQuarnExpDebug_i2;
// The trill, turn and phrase-library families.
class CQuarnExpArrayTrill1;
class CQuarnExpArrayTrill2;
class CQuarnExpArrayTurn;
class CQuarnExpFileSmfContCc;
class CQuarnExpFileSmfContCc2;
class CQuarnExpFileSmfContCc3;
class CQuarnExpFileSmfContPb;
class CQuarnExpFileSmfContPb2;
class CQuarnExpFileSmfContPb3;
class CQuarnExpFileSmfContPb4;
class CQuarnExpFileSmfContPbEg;
class CQuarnExpFileSmfContPbEg2;
class CQuarnExpFileSmfFree;
class CQuarnExpFileSmfNoteArpg;
class CQuarnExpFileSmfNoteGlis1;
class CQuarnExpFileSmfNoteMord2;
class CQuarnExpFileSmfNoteTril2;
class CQuarnExpFileSmfNoteTril3;
class CQuarnExpFileSmfNoteTrml1;
class CQuarnExpFileSmfNoteTrml2;
class CQuarnExpFileSmfNoteTurn;
class CQuarnExpFileSmfNoteTurn2;
class CQuarnExpCreNote;
class CQuarnExpCreNote2;
class CQuarnExpDurAbs;
class CQuarnExpDurAll;
class CQuarnExpDurBp;
class CQuarnExpDurRel;
class CQuarnExpDurRel2;
class CQuarnExpKeySft;
class CQuarnExpLayerBow1;
class CQuarnExpLayerBow2;
class CQuarnExpLayerNote1;
class CQuarnExpLayerNote2;
class CQuarnExpArraySlurPb;
class CQuarnExpArraySlurDur;
class CQuarnExpArrayTie;
class CQuarnExpArrayStop;
class CQuarnExpArrayUsrStop;
class CQuarnExpDel;
class CQuarnExpStresContCcNoteCreAbs;
class CQuarnExpStresContCcNoteCreAbs2;
class CQuarnExpStresContCcNoteCreRel;
class CQuarnExpStresContCcNoteCreRel2;
class CQuarnExpStresContCcNoteCrv;
class CQuarnExpStresContCcTimeAbs;
class CQuarnExpStresContCcTimeRelFix;
class CQuarnExpStresContCcTimeRelAreaFix;
class CQuarnExpStresContCcTimeRelCrv;
class CQuarnExpPackNrpnNoteCreAbs;
class CQuarnExpPackNrpnNoteCreRel;
class CQuarnExpPackRpnNoteCreAbs;
class CQuarnExpPackRpnNoteCreRel;
class CQuarnExpTempoAbs;
class CQuarnExpTempoAbsRel;
class CQuarnExpTempoBreath;
class CQuarnExpTempoFermata;
class CQuarnExpTempoRelCrv;
class CQuarnExpTempoRelFix;
class CQuarnExpPitchCrv;
class CQuarnExpPitchGtrBend;
class CQuarnExpPitchGtrSlide;
class CQuarnExpPitchCrv2;
class CQuarnExpPitchSlide;
class CQuarnExpPitchSlide2;
class CQuarnExpInitPbRange;
class CQuarnExpInitPbRange2;
class CQuarnExpInitPbRange3;
class CQuarnExpInitPrmChange;
class CQuarnExpInitPrmChange2;
class CQuarnExpInitPrmChange3;
class CQuarnExpInitPrmChangeXg;
class CQuarnExpInitPrmChangeXg2;
class CQuarnExpInitPrmChangeXg3;
class CQuarnExpInitPro;
class CQuarnExpInitPro2;
class CQuarnExpInitPro3;
class CQuarnExpInitXginit;
class CQuarnExpInitXginit2;
class CQuarnExpStresVeloNoteAbs;
class CQuarnExpStresVeloNoteRel;
class CQuarnExpStresVeloTimeAbs;
class CQuarnExpStresVeloTimeRel;
class CQuarnExpStresVeloTimeRelCrv;
class CQuarnExpTimeSft;
class CQuarnExpTimeSwing;
class CQuarnExpTimeWaltz;
class CQuarnWrk;
class IQuarnExpRegistry;
class IQuarnProgress;

class CQuarnExpUtil {
public:
    CQuarnExpUtil() = delete;

    // Installs the registry as the class table the expression tree copies
    // and lists through. The engine calls it once when it is made (the
    // expression loader and manager do too); calling it again is harmless.
    static void Register();
    // The registry as the rule language asks it for signatures.
    static const IQuarnExpRegistry& Registry();

    // --- The table ---
    // The row of a class name compared whole, byte for byte; none for a
    // name not in the table (abstract bases, misspellings, the empty text).
    static const CQuarnExpClassRow* Find(std::string_view name);
    // The row of an expression's own class: every copy and parameter text
    // looks one up.
    static const CQuarnExpClassRow* FindOf(const CQuarnExpEvnt& exp);
    // Every row, in the reader's order.
    static const CQuarnExpClassRow* GetRows(int* count);

    // The argument count and one kind mask per argument into a buffer of
    // capacity entries; 0, or 1 (nothing written) for a name not in the
    // table or a signature longer than the buffer.
    static int GetArgmentInfo(const CExString& name, int* count, int* masks,
                              int capacity = CQuarnExpClassRow::kMaxArgs);

    // --- Copies ---
    // A new expression of the source's class owned by blk and numbered no,
    // with the source's parameters (event lists refer to the same events),
    // re-linked to wrk when one is given. A null source: 0, *out untouched.
    // A class without a copier: an error posted to the engine message
    // list, 1, *out untouched. The copy is not added to the block.
    static int CopyEvnt(const CQuarnExpEvnt* src, std::unique_ptr<CQuarnExpEvnt>* out, CQuarnExpBlk* blk, DWORD no,
                        CQuarnWrk* wrk);
    // Makes target a copy of the whole source tree linked to wrk: tracks and
    // blocks matched by number (new ones channel -2, port -1, linked to the
    // work's track and block of that number), expressions copied in order;
    // a failing copy skips the rest of its block. The last copy's result,
    // 1 when nothing was copied; the progress hook once per 51 entries.
    static int CopyExp(const CQuarnExp* src, CQuarnExp* target, CQuarnWrk* wrk, IQuarnProgress* progress = nullptr);
    // The same without the debug records: the copy the conversion core runs.
    static int CopyExpForCore(const CQuarnExp* src, CQuarnExp* target, CQuarnWrk* wrk,
                              IQuarnProgress* progress = nullptr);
    // Appends the non-null expression pointers of a list (no copies).
    static void CopyEvntList(const CQuarnExpEvntList* src, CQuarnExpEvntRefList* dst);
    static void CopyEvntList(const CQuarnExpEvntRefList* src, CQuarnExpEvntRefList* dst);
    // The block of that number in the track of that number; none when missing.
    static CQuarnExpBlk* GetExpBlk(const CQuarnExp* exp, DWORD trkNo, DWORD blkNo);

    // --- Text ---
    // Appends one text per parameter through the class's writer. A null
    // expression: 0, nothing written. A class without a writer, or a writer
    // that fails: an error posted to the engine message list and 1 (or the
    // writer's code); lines written before a failure stay.
    static int GetEvntParam(const CQuarnExpEvnt* exp, CExStringList* list);
    // Takes a file name off the front of an argument text: the token up to
    // the next ",", "(", ")", "{" or "}" (a ":" belongs to the name, as in a
    // drive letter), without its double quotes; the text keeps the rest.
    // 1 (name unchanged) for an empty text or when no "," follows the name.
    static int GetFileName(CExString* text, CExString* name);

    // --- Parameter writers of the classes built so far ---
    static int GetExpStresVeloNoteAbsParam(const CQuarnExpStresVeloNoteAbs* exp, CExStringList* list);
    static int GetExpStresVeloNoteRelParam(const CQuarnExpStresVeloNoteRel* exp, CExStringList* list);
    static int GetExpStresVeloTimeAbsParam(const CQuarnExpStresVeloTimeAbs* exp, CExStringList* list);
    static int GetExpStresVeloTimeRelParam(const CQuarnExpStresVeloTimeRel* exp, CExStringList* list);
    static int GetExpStresVeloTimeRelCrvParam(const CQuarnExpStresVeloTimeRelCrv* exp, CExStringList* list);
    static int GetExpDurRelParam(const CQuarnExpDurRel* exp, CExStringList* list);
    static int GetExpDurRel2Param(const CQuarnExpDurRel2* exp, CExStringList* list);
    static int GetExpDurAbsParam(const CQuarnExpDurAbs* exp, CExStringList* list);
    static int GetExpDurBpParam(const CQuarnExpDurBp* exp, CExStringList* list);
    static int GetExpDurAllParam(const CQuarnExpDurAll* exp, CExStringList* list);
    static int GetExpKeySftParam(const CQuarnExpKeySft* exp, CExStringList* list);
    static int GetExpTimeSftParam(const CQuarnExpTimeSft* exp, CExStringList* list);
    static int GetExpTimeSwingParam(const CQuarnExpTimeSwing* exp, CExStringList* list);
    static int GetExpTimeWaltzParam(const CQuarnExpTimeWaltz* exp, CExStringList* list);
    static int GetExpCreNoteParam(const CQuarnExpCreNote* exp, CExStringList* list);
    static int GetExpCreNote2Param(const CQuarnExpCreNote2* exp, CExStringList* list);
    static int GetExpDebug_iParam(const CQuarnExpDebug_i* exp, CExStringList* list);
    static int GetExpDebug_i2Param(const CQuarnExpDebug_i2* exp, CExStringList* list);
    static int GetExpDebug_dParam(const CQuarnExpDebug_d* exp, CExStringList* list);

    // Tempo
    static int GetExpTempoAbsParam(const CQuarnExpTempoAbs* exp, CExStringList* list);
    static int GetExpTempoAbsRelParam(const CQuarnExpTempoAbsRel* exp, CExStringList* list);
    static int GetExpTempoRelFixParam(const CQuarnExpTempoRelFix* exp, CExStringList* list);
    static int GetExpTempoRelCrvParam(const CQuarnExpTempoRelCrv* exp, CExStringList* list);
    static int GetExpTempoFermataParam(const CQuarnExpTempoFermata* exp, CExStringList* list);
    static int GetExpTempoBreathParam(const CQuarnExpTempoBreath* exp, CExStringList* list);

    // Controller stress and packed parameters
    static int GetExpStresContCcNoteCreAbsParam(const CQuarnExpStresContCcNoteCreAbs* exp, CExStringList* list);
    static int GetExpStresContCcNoteCreAbs2Param(const CQuarnExpStresContCcNoteCreAbs2* exp, CExStringList* list);
    static int GetExpStresContCcNoteCreRelParam(const CQuarnExpStresContCcNoteCreRel* exp, CExStringList* list);
    static int GetExpStresContCcNoteCreRel2Param(const CQuarnExpStresContCcNoteCreRel2* exp, CExStringList* list);
    static int GetExpStresContCcNoteCrvParam(const CQuarnExpStresContCcNoteCrv* exp, CExStringList* list);
    static int GetExpStresContCcTimeAbsParam(const CQuarnExpStresContCcTimeAbs* exp, CExStringList* list);
    static int GetExpStresContCcTimeRelFixParam(const CQuarnExpStresContCcTimeRelFix* exp, CExStringList* list);
    static int GetExpStresContCcTimeRelAreaFixParam(const CQuarnExpStresContCcTimeRelAreaFix* exp, CExStringList* list);
    static int GetExpStresContCcTimeRelCrvParam(const CQuarnExpStresContCcTimeRelCrv* exp, CExStringList* list);
    static int GetExpPackNrpnNoteCreAbsParam(const CQuarnExpPackNrpnNoteCreAbs* exp, CExStringList* list);
    static int GetExpPackNrpnNoteCreRelParam(const CQuarnExpPackNrpnNoteCreRel* exp, CExStringList* list);
    static int GetExpPackRpnNoteCreAbsParam(const CQuarnExpPackRpnNoteCreAbs* exp, CExStringList* list);
    static int GetExpPackRpnNoteCreRelParam(const CQuarnExpPackRpnNoteCreRel* exp, CExStringList* list);

    // Legato, ties, chord stops and deletion
    static int GetExpArraySlurPbParam(const CQuarnExpArraySlurPb* exp, CExStringList* list);
    static int GetExpArraySlurDurParam(const CQuarnExpArraySlurDur* exp, CExStringList* list);
    static int GetExpArrayTieParam(const CQuarnExpArrayTie* exp, CExStringList* list);
    static int GetExpArrayStopParam(const CQuarnExpArrayStop* exp, CExStringList* list);
    static int GetExpArrayUsrStopParam(const CQuarnExpArrayUsrStop* exp, CExStringList* list);
    static int GetExpDelParam(const CQuarnExpDel* exp, CExStringList* list);

    // Layer parts
    static int GetExpLayerBow1Param(const CQuarnExpLayerBow1* exp, CExStringList* list);
    static int GetExpLayerBow2Param(const CQuarnExpLayerBow2* exp, CExStringList* list);
    static int GetExpLayerNote1Param(const CQuarnExpLayerNote1* exp, CExStringList* list);
    static int GetExpLayerNote2Param(const CQuarnExpLayerNote2* exp, CExStringList* list);

    // Set-up
    static int GetExpInitPrmChangeParam(const CQuarnExpInitPrmChange* exp, CExStringList* list);
    static int GetExpInitPrmChange2Param(const CQuarnExpInitPrmChange2* exp, CExStringList* list);
    static int GetExpInitPrmChange3Param(const CQuarnExpInitPrmChange3* exp, CExStringList* list);
    static int GetExpInitPrmChangeXgParam(const CQuarnExpInitPrmChangeXg* exp, CExStringList* list);
    static int GetExpInitPrmChangeXg2Param(const CQuarnExpInitPrmChangeXg2* exp, CExStringList* list);
    static int GetExpInitPrmChangeXg3Param(const CQuarnExpInitPrmChangeXg3* exp, CExStringList* list);
    static int GetExpInitXginitParam(const CQuarnExpInitXginit* exp, CExStringList* list);
    static int GetExpInitXginit2Param(const CQuarnExpInitXginit2* exp, CExStringList* list);
    static int GetExpInitProParam(const CQuarnExpInitPro* exp, CExStringList* list);
    static int GetExpInitPro2Param(const CQuarnExpInitPro2* exp, CExStringList* list);
    static int GetExpInitPro3Param(const CQuarnExpInitPro3* exp, CExStringList* list);
    static int GetExpInitPbRangeParam(const CQuarnExpInitPbRange* exp, CExStringList* list);
    static int GetExpInitPbRange2Param(const CQuarnExpInitPbRange2* exp, CExStringList* list);
    static int GetExpInitPbRange3Param(const CQuarnExpInitPbRange3* exp, CExStringList* list);

    // Pitch-bend curves and slides
    static int GetExpPitchCrvParam(const CQuarnExpPitchCrv* exp, CExStringList* list);
    static int GetExpPitchCrv2Param(const CQuarnExpPitchCrv2* exp, CExStringList* list);
    static int GetExpPitchSlideParam(const CQuarnExpPitchSlide* exp, CExStringList* list);
    static int GetExpPitchSlide2Param(const CQuarnExpPitchSlide2* exp, CExStringList* list);
    static int GetExpPitchGtrBendParam(const CQuarnExpPitchGtrBend* exp, CExStringList* list);
    static int GetExpPitchGtrSlideParam(const CQuarnExpPitchGtrSlide* exp, CExStringList* list);

    // --- Trills and turns (Turn1-3 and Turn4-6 share a writer each) ---
    static int GetExpArrayTrill1Param(const CQuarnExpArrayTrill1* exp, CExStringList* list);
    static int GetExpArrayTrill2Param(const CQuarnExpArrayTrill2* exp, CExStringList* list);
    static int GetExpArrayTurn123Param(const CQuarnExpArrayTurn* exp, CExStringList* list);
    static int GetExpArrayTurn456Param(const CQuarnExpArrayTurn* exp, CExStringList* list);

    // --- Phrase-library curves, ornaments and free insertion ---
    static int GetExpFileSmfContCcParam(const CQuarnExpFileSmfContCc* exp, CExStringList* list);
    static int GetExpFileSmfContCc2Param(const CQuarnExpFileSmfContCc2* exp, CExStringList* list);
    static int GetExpFileSmfContCc3Param(const CQuarnExpFileSmfContCc3* exp, CExStringList* list);
    static int GetExpFileSmfContPbParam(const CQuarnExpFileSmfContPb* exp, CExStringList* list);
    static int GetExpFileSmfContPb2Param(const CQuarnExpFileSmfContPb2* exp, CExStringList* list);
    static int GetExpFileSmfContPb3Param(const CQuarnExpFileSmfContPb3* exp, CExStringList* list);
    static int GetExpFileSmfContPb4Param(const CQuarnExpFileSmfContPb4* exp, CExStringList* list);
    static int GetExpFileSmfContPbEgParam(const CQuarnExpFileSmfContPbEg* exp, CExStringList* list);
    static int GetExpFileSmfContPbEg2Param(const CQuarnExpFileSmfContPbEg2* exp, CExStringList* list);
    static int GetExpFileSmfNoteTril2Param(const CQuarnExpFileSmfNoteTril2* exp, CExStringList* list);
    static int GetExpFileSmfNoteTril3Param(const CQuarnExpFileSmfNoteTril3* exp, CExStringList* list);
    static int GetExpFileSmfNoteTurnParam(const CQuarnExpFileSmfNoteTurn* exp, CExStringList* list);
    static int GetExpFileSmfNoteTurn2Param(const CQuarnExpFileSmfNoteTurn2* exp, CExStringList* list);
    static int GetExpFileSmfNoteMord2Param(const CQuarnExpFileSmfNoteMord2* exp, CExStringList* list);
    static int GetExpFileSmfNoteTrml1Param(const CQuarnExpFileSmfNoteTrml1* exp, CExStringList* list);
    static int GetExpFileSmfNoteTrml2Param(const CQuarnExpFileSmfNoteTrml2* exp, CExStringList* list);
    static int GetExpFileSmfNoteGlis1Param(const CQuarnExpFileSmfNoteGlis1* exp, CExStringList* list);
    static int GetExpFileSmfNoteArpgParam(const CQuarnExpFileSmfNoteArpg* exp, CExStringList* list);
    static int GetExpFileSmfFreeParam(const CQuarnExpFileSmfFree* exp, CExStringList* list);

private:
    static int CopyTree(const CQuarnExp* src, CQuarnExp* target, CQuarnWrk* wrk, IQuarnProgress* progress,
                        bool bForCore);
};
