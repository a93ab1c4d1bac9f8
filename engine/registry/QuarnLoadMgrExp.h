#pragma once
// The engine loader's expression side: it reads expression text ("TRK:",
// "BLK:" and "e<n>:" lines) into the expression data, creating the tracks
// and blocks and linking them to the work data, and hands each expression
// to the reader of its class, picked by name through the registry's table.
// It is the expression data's text reader (IQuarnExpReader), so the rule
// side's driver creates real expressions through it, and it gives its rule
// the registry's signatures. The rule and work-text side is CQuarnLoadMgr's.
// Owns none of the objects it points to.
//
// A line it cannot use fails (LoadExp goes on with the next line); an
// expression whose class is unknown, whose arguments a reader refuses, or
// whose position form the class does not take is skipped without failing
// its line, and a message naming class, number and arguments is posted to
// the engine message list.

#include "engine/expressions/QuarnExpReader.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/work/ExString.h"
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

#include <string_view>

class CQuarnExp;
class CQuarnExpBlk;
class CQuarnExpTrk;
class CQuarnLoadArgs;
class CQuarnWrk;
class CQuarnWrkTrk;

class CQuarnLoadMgrExp : public CQuarnLoadMgr, public IQuarnExpReader {
public:
    // Becomes the expression data's text reader and gives the rule the
    // registry's signatures. The expression data must outlive the loader
    // (or be let go with SetExp(nullptr) first): the loader takes itself
    // back from it when it goes.
    CQuarnLoadMgrExp(CQuarnWrk* wrk, CQuarnExp* exp, CQuarnRul* rul);
    ~CQuarnLoadMgrExp() override;

    CQuarnExp* GetExp() const { return m_pExp; }
    void SetExp(CQuarnExp* exp);

    // --- Expression text ---
    // Resets the work's event positions and the rule's event count, empties
    // the tree and reads every line. 0 when every line was read, else the
    // code of the last failing line; 1 at once without tree, work or rule,
    // or for an empty list.
    int LoadExp(const CExStringList& lines);
    // One line without blanks, with the current track and block in and out.
    int LoadExpEvnt(const CExString& line, CQuarnExpTrk** ppTrk, CQuarnExpBlk** ppBlk);
    // The class dispatch: the class name, then its arguments. 1 for an
    // empty text; else 0, also when the expression is skipped.
    int LoadExpEvnt(const CExString& text, DWORD no, CQuarnExpTrk* trk, CQuarnExpBlk* blk);
    int LoadExpEvnt(const CExString& text, DWORD no, CQuarnExpBlk* blk, bool bDebug) override;
    int LoadExpEvnt(const CExString& text, DWORD no, CQuarnExpBlk* blk) { return LoadExpEvnt(text, no, blk, true); }

    // --- Pieces of the readers ---
    // Three whole non-negative numbers joined by "/" off the front of the
    // text; 0, or 1 when a part is missing or malformed.
    static int GetMeas(CExString* text, ULONG* pMeas, ULONG* pBeat, ULONG* pTick);
    // Up to count items ":w<n>" of events the work holds (the entry's
    // stored event when its positions lead nowhere), ending at "}". 0, or 1
    // with the list emptied for an item that is not "w" and a whole number,
    // an event the work lacks, or a text that ends right after an item.
    // A null list checks the items alone and keeps none.
    int LoadWrkEvntList(CQuarnLoadArgs& args, DWORD count, CQuarnWrkEvntList* list, const CQuarnWrk* wrk) const;
    // The same over the loader's work, from the text after the count.
    int LoadWrkEvntList(CExString* text, DWORD count, CQuarnWrkEvntList* list) const;
    // As LoadWrkEvntList for numbers no live event holds: each gets a new
    // empty event of that number, registered in the work (which owns it);
    // a number with a live event fails the list.
    int LoadWrkEvntList2(CQuarnLoadArgs& args, DWORD count, CQuarnWrkEvntList* list, CQuarnWrk* wrk) const;

    // --- The readers of the classes (argument text from its "(") ---
    int LoadExpStresVeloNoteAbs(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresVeloNoteRel(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresVeloTimeAbs(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresVeloTimeRel(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresVeloTimeRelCrv(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpDurRel(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpDurRel2(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpDurAbs(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpDurBp(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpDurAll(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpKeySft(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    // Tempo
    int LoadExpTempoAbs(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpTempoAbsRel(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpTempoRelFix(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpTempoRelCrv(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpTempoFermata(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpTempoBreath(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    // Controller stress and packed parameters
    int LoadExpStresContCcTimeAbs(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresContCcTimeRelFix(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresContCcTimeRelAreaFix(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresContCcTimeRelCrv(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresContCcNoteCrv(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresContCcNoteCreAbs(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresContCcNoteCreAbs2(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresContCcNoteCreRel(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpStresContCcNoteCreRel2(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpPackNrpnNoteCreAbs(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpPackNrpnNoteCreRel(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpPackRpnNoteCreAbs(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpPackRpnNoteCreRel(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    // Legato, ties and chord stops
    int LoadExpArraySlurPb(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpArraySlurDur(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpArrayTie(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpArrayStop(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpArrayUsrStop(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    // Set-up
    int LoadExpInitPrmChange(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPrmChange2(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPrmChange3(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPrmChangeXg(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPrmChangeXg2(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPrmChangeXg3(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitXginit(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitXginit2(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPro(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPro2(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPro3(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPbRange(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPbRange2(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpInitPbRange3(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);

    // --- Trills and turns (the named class of its group, or nothing) ---
    int LoadExpArrayTurn123(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpArrayTurn456(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpArrayTrill1(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);
    int LoadExpArrayTrill2(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);

    // --- The table-driven readers: a class's argument kinds, named by its
    // row in the class table as Read<Class, Kinds...> (QuarnLoadMgrExpArgs.h) ---
    template <class T, class... K>
    int LoadExpArgs(std::string_view cls, std::string_view args, DWORD no, CQuarnExpBlk* blk);

    // --- Tree and work ---
    // Gives every work track that has blocks an expression track of its
    // number, channel and port, and every work block one of its number in
    // it, each linked to its work counterpart; tracks and blocks there
    // already stay as they are. 0, or 1 without work or expression data.
    virtual int CheckExp();
    // Builds the tree from the binary records on the work events: empties
    // it, makes track 0 and track 1 (channel 0, port 0) with block 0 each,
    // linked to the first block of the work's first and second track so the
    // records find their events, and decodes the records of master texts
    // into track 0 and all others into track 1, rule set by rule set (0 up
    // to the set count), numbering the expressions 0, 1, ... in that order.
    // 0 when every record decoded; 1 without tree, work or rule, or when a
    // record failed (it is reported and the walk goes on).
    int LoadExpByDat();
    // The records of rule set setIdx with the master flag on every track
    // (the first work track only for master records) into the block; pNo
    // numbers them.
    int LoadExpByDat2(CQuarnWrk* wrk, CQuarnExpBlk* blk, UINT setIdx, DWORD* pNo, int master);
    int LoadExpByDatTrk(CQuarnWrkTrk* trk, CQuarnExpBlk* blk, UINT setIdx, DWORD* pNo, int master);

protected:
    // The work an expression of the block refers to: that of the block's
    // linked work block, else the loader's.
    CQuarnWrk* WrkOf(const CQuarnExpBlk* blk) const;
    // An event-list argument: its count, "{" and the items, from the
    // block's work.
    bool ReadEvntList(CQuarnLoadArgs& args, const CQuarnExpBlk* blk, CQuarnWrkEvntList* list) const;
    // "ｸﾗｽ名 = <class>, ｲﾍﾞﾝﾄ番号 = <no>, 引数 = <args>": what a message
    // about one expression text names.
    static CExString ArgsDetail(std::string_view cls, DWORD no, std::string_view args);
    // Posts why an expression was skipped to the engine message list.
    static void PostSkip(const char* why, std::string_view cls, DWORD no, std::string_view args);

    // --- Pieces of the table-driven readers (QuarnLoadMgrExpArgs.cpp) ---
    enum class Take { Bad, Skip, Convert };
    // One argument of the kind K into *pValue; false when it fails. Without
    // bKeep a list of the work's events or a name is checked as it would be
    // read and left out of *pValue.
    template <class K>
    bool ReadArg(CQuarnLoadArgs& args, bool bLast, const CQuarnExpBlk* blk, typename K::Value* pValue,
                 unsigned* pNotes, bool bKeep = true) const;
    // The token of an argument other than a list or a name, and whether to
    // convert it, skip it or fail.
    static Take TakeArg(CQuarnLoadArgs& args, bool bLast, std::string_view* pTok, unsigned* pNotes);
    // A whole decimal number (an empty token reads as 0), saturating at 32 bits.
    static bool ConvertLong(std::string_view tok, LONG* pValue, unsigned* pNotes);
    static bool ConvertDouble(std::string_view tok, double* pValue);
    // An end measure, or a length in ticks.
    static bool ConvertEnd(std::string_view tok, CQuarnMeas* pMeas, DWORD* pWidth, bool* pbMeas, unsigned* pNotes);
    // A name followed by ","; the text goes on from that ",". A null pName
    // passes over the name.
    static bool ReadName(CQuarnLoadArgs& args, CExString* pName);
    // One warning for each lenient case the reader met.
    static void PostLenient(unsigned notes, std::string_view cls, DWORD no, std::string_view args);

private:
    // The velocity settings from a measure position on: Abs or Rel.
    int LoadVeloTime(std::string_view cls, std::string_view text, DWORD no, CQuarnExpBlk* blk, bool bAbs);
    int LoadTrkText(const CExString& rest, CQuarnExpTrk** ppTrk, CQuarnExpBlk** ppBlk);
    int LoadBlkText(const CExString& rest, CQuarnExpTrk* trk, CQuarnExpBlk** ppBlk);
    // The fermata or breath: Type, the notes, Mag and the stretch's length.
    int LoadTempoArea(bool bFermata, std::string_view text, DWORD no, CQuarnExpBlk* blk);
    // The notes, Type, ContNo and the first time of a controller form at notes.
    bool LoadCcNote(CQuarnLoadArgs& args, CQuarnExpBlk* blk, CQuarnWrkEvntList* list, BYTE* type, BYTE* contNo,
                    LONG* time) const;
    // A packed-parameter form: the notes, Type, MSB, LSB, Time and Val or Add.
    template <class T, bool bRel>
    int LoadPack(std::string_view text, DWORD no, CQuarnExpBlk* blk);

    CQuarnExp* m_pExp;
    // Whether the readers make the debug records they read.
    bool m_bDebug = true;
};
