#pragma once
// One rule set: the compiled form of one "#set:" group of rule text. It owns
// its numbered data, its search functions and subroutine calls (run in line
// order for the current note), its probability formula, its exv and searched
// data and its expression calls. Compilation runs in two phases: the first
// declares every datum and checks each statement, the second builds the
// executable content once every datum exists.

#include "engine/rules/QuarnRulDataAry.h"
#include "engine/rules/QuarnRulDataEvnt.h"
#include "engine/rules/QuarnRulDataExv.h"
#include "engine/rules/QuarnRulDataStr.h"
#include "engine/rules/QuarnRulDataVAry.h"
#include "engine/rules/QuarnRulDataVal.h"
#include "engine/rules/QuarnRulExpEvnt.h"
#include "engine/rules/QuarnRulUtil.h"
#include "engine/rules/QuarnSrchEvnt.h"
#include "engine/rules/QuarnSrchSubRoutine.h"
#include "engine/rules/RulExpArgs.h"
#include "engine/rules/RulSlots.h"
#include "engine/work/ExString.h"

#include <functional>
#include <unordered_map>
#include <memory>
#include <vector>

class CQuarnRul;
class CQuarnRulSub;
class CQuarnWrk;
class CQuarnWrkEvnt;
struct RulFormulaCheck;

// A four-part report of a failing line or search (title, message, operation,
// detail). Reports are built only when a receiver is attached.
using RulReport = std::function<void(const CExString&, const CExString&, const CExString&, const CExString&)>;

class CQuarnRulSet {
public:
    CQuarnRulSet(CQuarnRul* rul, CQuarnWrk* wrk);
    // A set made to be loaded or copied into at once: Load and CopyFrom
    // clear it first, and that first Clear keeps the four data the
    // constructor made, as Clear would make them again.
    enum class ForLoad { Made };
    CQuarnRulSet(CQuarnRul* rul, CQuarnWrk* wrk, ForLoad);
    CQuarnRulSet(const CQuarnRulSet&) = delete;
    CQuarnRulSet& operator=(const CQuarnRulSet&) = delete;
    virtual ~CQuarnRulSet();

    virtual const char* GetClassNameA() const { return "CQuarnRulSet"; }

    // --- Compilation ---
    // Compiles a group of lines; 0 when every line compiled. dup is or-ed
    // with 1 when the group's set number is already used in the rule.
    int Load(const CExStringList& lines, int* dup);
    virtual void Clear();
    // Makes this set a copy of other (its own rule and work stay); every
    // element of the copy refers to the copy's data. 1 when a search function
    // could not be rebuilt.
    int CopyFrom(const CQuarnRulSet& other);

    // --- Running ---
    int SetWrkEvnt(CQuarnWrkEvnt* e);
    // Runs the search list for the current event; 1 without one.
    virtual int Search();
    virtual int Search(CQuarnWrkEvnt* e);
    // What the set's first entry does for the current event, where it is a
    // Break on a number worked out from the note alone (a probability or
    // output another set stored on it, constants, formulas of them): half
    // the runs of a part's sets open so. The note is read without setting
    // up the run. Unknown for any other first entry, and always while
    // derived forms are off.
    enum class FirstEntry : BYTE { Unknown, Breaks, Passes };
    FirstEntry TestFirstEntry() const;
    // Leaves the set as a run for the current event that ends at its first
    // entry leaves it: broken, without an error text, with what the rule
    // had pending settled.
    void EndAtFirst();
    // Runs the search list from its second entry on, for a first entry that
    // passes: a Break that does not break changes nothing but kept results.
    int SearchAfterFirst();
    // The set's probability: 0.0 after a break, else the "#prob" value.
    int GetDataVal(double* out) const;
    int GetDataExv(double* out) const;
    int SetDataExv(int value) const;
    int SetSearchFlag(int flag) const;
    // Texts of the calls whose create flag is above 0 (master calls get ", Mstr").
    int GetExpEvnt(CExStringList& out) const;
    // With shortDebug, a debug record whose text reads back without a
    // notice is given as its class name alone (see CQuarnCreExpMgr).
    int GetExpEvnt(CExStringList& out, int* master, bool shortDebug = false) const;
    void ClearOnlyEvntOfDataEvntArray();
    void ClearOnlyEvntOfDataAryArray();
    void ClearOnlyEvntOfDataVAryArray();

    // --- Errors ---
    void SetErrInfo(const CExString& text) { m_strErrInfo = text; }
    CExString GetErrInfo() const { return m_strErrInfo; }
    int IsErrInfo() const { return m_strErrInfo.empty() ? 0 : 1; }
    void ClearErrInfo() { m_strErrInfo.clear(); }
    BYTE GetErrKind() const { return m_byErrKind; }
    void SetErrKind(BYTE kind) { m_byErrKind = kind; }
    void SetReport(RulReport report) { m_report = std::move(report); }
    virtual void DispSrchErrMsg(const CQuarnSrchEvnt* f, int err);

    // --- Accessors ---
    CQuarnRul* GetRul() const { return m_pRul; }
    void SetRul(CQuarnRul* rul) { m_pRul = rul; }
    CQuarnWrk* GetWrk() const { return m_pWrk; }
    void SetWrk(CQuarnWrk* wrk) { m_pWrk = wrk; }
    int GetSetNo() const { return m_iSetNo; }
    void SetSetNo(int no);
    const CExString& GetName() const { return m_strName; }
    void SetName(const CExString& name) { m_strName = name; }
    int GetDirection() const { return m_iDirection; }
    void SetDirection(int d) { m_iDirection = d; }
    int GetBreak() const { return m_iBreak; }
    void SetBreak(int b) { m_iBreak = b; }
    int GetHasExp() const { return m_iHasExp; }
    void SetHasExp(int v) { m_iHasExp = v; }
    CQuarnWrkEvnt* GetWrkEvnt() const { return m_pThis->GetEvnt(0); }

    CQuarnRulDataEvnt* GetDataEvnt() const { return m_pThis.get(); }
    CQuarnRulDataVal* GetDataVal() const { return m_pProb.get(); }
    CQuarnRulDataExv* GetDataExv() const { return m_pExv.get(); }
    CQuarnRulDataSrchd* GetDataSrchd() const { return m_pSrchd.get(); }
    CQuarnRulDataEvnt* GetDataEvnt(UINT n) const { return SlotAt(m_evnt, n); }
    CQuarnRulDataVal* GetDataVal(UINT n) const { return SlotAt(m_val, n); }
    CQuarnRulDataStr* GetDataStr(UINT n) const { return SlotAt(m_str, n); }
    CQuarnRulDataAry* GetDataAry(UINT n) const { return SlotAt(m_ary, n); }
    CQuarnRulDataVAry* GetDataVAry(UINT n) const { return SlotAt(m_vary, n); }
    CQuarnSrchEvnt* GetSrchEvnt(UINT n) const { return SlotAt(m_srch, n); }
    CQuarnSrchSubRoutine* GetSubRoutine(UINT n) const { return SlotAt(m_sub, n); }
    CQuarnRulExpEvnt* GetRulExpEvnt(UINT n) const { return SlotAt(m_exp, n); }
    const std::vector<CQuarnSrchEvnt*>& GetSrchEvntList() const { return m_srchList; }
    const std::vector<CQuarnRulExpEvnt*>& GetRulExpEvntList() const { return m_expList; }

    // Which list of its rule holds the set (set by the rule when it adds it):
    // a held set or subroutine that changes its number has the rule's look-up
    // by number rebuilt.
    enum class Listed : BYTE { No, AsSet, AsSub };
    void SetListed(Listed how) { m_listed = how; }

    // The subroutine numbers its calls looked up while it compiled, in
    // order: what it compiled to depends on what the rule held under them.
    const std::vector<int>& GetSubsLookedUp() const { return m_subsLookedUp; }

    // Whether the set holds datum <name><no> ("val", "str", "evnt", "ary", "vary").
    bool HasData(std::string_view name, int no) const;
    // Creates and stores datum <name><no>; false when it cannot.
    bool CreateData(std::string_view name, int no);

protected:
    enum class Kind { None, Set, Dir, Name, Exv, Searched, Prob, Val, Str, Evnt, Func, Sub, Exp, In, Out };

    // Copies what a derived kind adds (a subroutine's number and parameters).
    virtual void CopyDataFrom(const CQuarnRulSet& other);
    // In a copy of other whose data are made: the copy's datum for d, a
    // datum of other's (d itself for any other datum).
    CQuarnRulData* CopyOfDatum(const CQuarnRulSet& other, CQuarnRulData* d) const;
    // The same for every element of the list and its groups.
    void RemapToCopy(const CQuarnRulSet& other, CQuarnRulElmList& list) const;
    // One prepared line of phase 1 or 2.
    virtual int LoadLine(const CExString& line, int phase, int* dup);
    virtual int CheckHeader(std::string_view head, std::string_view rest, Kind* kind, int* number, int phase, int* dup);
    // A line's header: 0 and its kind, number and the text after it, or the
    // code of a line that cannot be read. A comment reads as kind None.
    // The line is taken: what follows the header keeps its room as the rest.
    int ReadHead(CExString line, int phase, int* dup, Kind* kind, int* number, CExString* rest);
    virtual void DispLoadErrMsg(const char* stage, const CExString& line, int code);
    // "ｾｯﾄ番号 = " and the number; with undefinedText, "未定義" while it is -1.
    virtual CExString NumberLabel(bool undefinedText) const;
    // A search function's statement as phase 1 read it: its class, the counts
    // it takes and each argument parsed, with its sign. Phase 2 builds from
    // it where a statement was read so, rather than reading it again.
    struct ReadFunc {
        struct Argument {
            RulOperand op;
            int plus = 1;
        };
        bool read = false;
        // The class name where it lies in the statement.
        std::string_view cls;
        // Its row among the registered names.
        int row = -1;
        int inNum = 0;
        int outNum = 0;
        // Where its arguments lie in the list the statements of a text are
        // read into: a list of its own would be one allocation a statement.
        size_t first = 0;
        size_t count = 0;
    };
    // A "#val" or "#prob" formula as phase 1 read it: its terms are built in
    // the walk that checks them, and phase 2 takes them where it would have
    // built the same terms from the text.
    struct ReadFormula {
        bool read = false;
        int built = 1; // 0 when every term was built
        CQuarnRulElmList terms;
    };
    // An expression call's statement as phase 1 read it: its prefixes,
    // class name and arguments parsed. Kept only where phase 2, which cuts
    // the words before the arguments at fewer delimiters, reads the same.
    struct ReadExp {
        bool read = false;
        int searched = 1;
        int mstr = 0;
        CQuarnRulDataVal* cond = nullptr;
        // Where it lies in the statement.
        std::string_view cls;
        std::vector<ExpArg> args;
    };
    // What phase 1 read of the statements of a text that takes room of its
    // own, for every line of the text: a list for each line would be an
    // allocation a statement, and the room of an expression call's reading
    // made and let go for every line.
    struct ReadText {
        std::vector<ReadFunc::Argument> args;
        std::vector<ReadExp> exps;
    };
    // What phase 1 read of a line, for phase 2.
    struct ReadLine {
        ReadFunc func;
        ReadFormula formula;
        // The reading of an expression call in the text's list, or none.
        int exp = -1;
        ReadText* text = nullptr;
    };
    // kept, where given, carries what phase 1 read of the statement to phase 2.
    virtual int Dispatch(Kind kind, int number, std::string_view rest, int phase, ReadLine* kept = nullptr);
    // A bare "#val"/"#str"/"#evnt" head (and, in a subroutine, "#in"/"#out").
    int DeclareHead(const RulOperand& op, Kind kind, int phase);
    void Report(const CExString& title, const CExString& msg, const CExString& op, const CExString& detail) const;
    // Tells the rule that a number it finds this set (or subroutine) by changed.
    void Renumbered(Listed list) const;
    bool IsReporting() const { return static_cast<bool>(m_report); }

    // Phase 1 checks and phase 2 builders of the statements. A formula's
    // check, given kept, builds its terms as well, and its build takes them.
    int CheckArithmetic(std::string_view formula, int selfVal, ReadFormula* kept = nullptr) const;
    // depth, where given, receives how deep the built formula reads.
    int SetArithmetic(std::string_view formula, CQuarnRulElmList& list, int* depth = nullptr) const;
    int SetArithmetic(std::string_view formula, CQuarnRulDataVal& into, ReadFormula* kept, int* depth = nullptr) const;
    // The terms of a formula and, with check, the phase 1 check of each in
    // the same walk; 1 when a term cannot be built.
    int ReadArithmetic(std::string_view text, CQuarnRulElmList& list, int depth, RulFormulaCheck* check) const;
    int CheckEvntParam(const CExString& rest, int self) const;
    int MakeEvntInfo(const CExString& rest, int n);
    int CheckExvParam(const CExString& rest);
    int SrchdParam(const CExString& rest, int phase);
    int SrchFunc(std::string_view rest, UINT n, int phase, ReadLine* kept = nullptr);
    // Cuts a search function's statement into f, its arguments added to
    // args: in phase 1 each argument is checked against what the class takes
    // (creating the data it writes), in phase 2 only parsed.
    int ReadSrchFunc(std::string_view rest, int phase, ReadFunc& f, std::vector<ReadFunc::Argument>& args);
    int SrchSubRoutine(std::string_view rest, int subNo, int phase);
    int ProbParam(std::string_view rest, int phase, ReadFormula* kept = nullptr);
    int ExpFunc(std::string_view rest, UINT n, int phase, ReadLine* kept = nullptr);
    static int CheckSign(CExString* text);
    // The element of one argument operand of a search function or call.
    std::unique_ptr<CQuarnRulElm> MakeArgElm(const CExString& token, bool textAllowed) const;
    std::unique_ptr<CQuarnRulElm> MakeArgElm(const RulOperand& op, int plus, bool textAllowed) const;
    // parsed receives the arguments as the check parsed them.
    int CheckExpArgument(const CExString& args, int count, const int* masks, std::vector<ExpArg>& parsed);
    int MakeExpArgument(const std::vector<ExpArg>& parsed, CQuarnRulElmList& out) const;
    // Parses and classifies an argument operand (creating a written datum);
    // -1 when it is malformed or writes a datum that exists. plus, where
    // given, is 0 for an operand written with a leading minus, else 1.
    int ArgKind(std::string_view token, RulOperand& op, int* plus = nullptr);
    // The datum an event operand names (the current event for "thisEvnt").
    CQuarnRulDataEvnt* EvntOperand(const RulOperand& op) const;
    // Gives an element an event operand with its member or relation; with
    // dataMember only a read with a data member of a declared datum passes.
    bool SetEvntOperand(CQuarnRulElm& e, const RulOperand& op, bool dataMember) const;

    CQuarnRul* m_pRul;
    CQuarnWrk* m_pWrk;
    int m_iSetNo = -1;
    CExString m_strName;
    int m_iDirection = 0;
    int m_iBreak = 0;
    int m_iSubCount = 0;
    int m_iHasExp = 0;
    BYTE m_byErrKind = 0;
    Listed m_listed = Listed::No;
    CExString m_strErrInfo;
    RulReport m_report;

    // Made with ForLoad and not cleared since.
    bool m_bMadeForLoad = false;
    void MakeOwnData();
    std::unique_ptr<CQuarnRulDataEvnt> m_pThis;
    std::unique_ptr<CQuarnRulDataVal> m_pProb;
    std::unique_ptr<CQuarnRulDataExv> m_pExv;
    std::unique_ptr<CQuarnRulDataSrchd> m_pSrchd;
    std::vector<std::unique_ptr<CQuarnRulDataEvnt>> m_evnt;
    // Let go of after the members below, ahead of its frees (see ReleaseSlots).
    ReleasedSlots<CQuarnRulDataVal> m_val;
    std::vector<std::unique_ptr<CQuarnRulDataStr>> m_str;
    std::vector<std::unique_ptr<CQuarnRulDataAry>> m_ary;
    // The array data m_ary holds, in slot order: every run of the set
    // empties them, and most sets hold none in slots of twenty or more.
    // Listed again wherever a slot of m_ary is made, copied or cleared.
    std::vector<CQuarnRulDataAry*> m_aryHeld;
    void ListAry();
    std::vector<std::unique_ptr<CQuarnRulDataVAry>> m_vary;
    std::vector<std::unique_ptr<CQuarnSrchEvnt>> m_srch;
    std::vector<std::unique_ptr<CQuarnSrchSubRoutine>> m_sub;
    std::vector<std::unique_ptr<CQuarnRulExpEvnt>> m_exp;
    std::vector<CQuarnSrchEvnt*> m_srchList;
    // Lists f to run, asking it once whether it keeps the events: the run
    // reads the answer at every statement of every note.
    void List(CQuarnSrchEvnt* f)
    {
        f->KeepsEvents();
        m_srchList.push_back(f);
    }
    std::vector<CQuarnRulExpEvnt*> m_expList;
    std::vector<int> m_subsLookedUp;
    // The elements of the search function being built, kept for the next.
    CQuarnRulElmList m_buildElms;

    // What BreaksAtFirst found of the first entry, for the entry and the
    // count of definition edits it was found at.
    struct FirstBreak {
        std::uint64_t edits = 0;
        const CQuarnSrchEvnt* entry = nullptr;
        bool breaks = false;
        double factor = 1.0;
        CQuarnRulDataVal::Shape shape;
    };
    mutable FirstBreak m_firstBreak;
    void FindFirstBreak() const;
    int SearchFrom(size_t first);
};
