#pragma once
// Static text operations of the rule language: taking one operand text
// apart (constant, read or write of a datum, member), classifying it into an
// argument kind, the element-list helpers of the search-function factory,
// and the layout operations of a rule script (include expansion and the
// extraction of init and subroutine blocks).

#include "engine/rules/QuarnRulElm.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

class CQuarnRulSet;

// Argument kind bits.
enum : int {
    kArgNumber = 0x1,
    kArgString = 0x2,
    kArgVal = 0x4,
    kArgValOut = 0x8,
    kArgValGroup = 0x10,
    kArgStr = 0x20,
    kArgStrOut = 0x40,
    kArgAry = 0x80,
    kArgAryOut = 0x100,
    kArgVAry = 0x200,
    kArgVAryOut = 0x400,
    kArgEvnt = 0x800,
    kArgEvntMember = 0x1000,
    kArgEvntOut = 0x2000,
    kArgEvntList = 0x4000,
};

// Argument masks of signatures.
enum : int {
    kMaskNumber = 4117,
    kMaskNumberOrString = 4151,
    kMaskString = 34,
    kMaskVal = 4,
    kMaskEvnt = 2048,
    kMaskAry = 128,
    kMaskValOut = 8,
    kMaskStrOut = 64,
    kMaskAryOut = 256,
    kMaskEvntOut = 8192,
};

// A part of an operand text: a view into the text it was read from, which
// must outlive it. Compared with a keyword in line (SameText): every
// operand of every statement a rule text loads is compared with the names
// of the data and members.
struct RulText : std::string_view {
    RulText() = default;
    RulText(std::string_view s) : std::string_view(s) {}
    [[gnu::always_inline]] friend bool operator==(RulText a, const char* b) { return SameText(a, b); }
};

// Whether text opens with the C string, compared in line: the head of
// every line of a rule text is asked so while the text is laid out.
[[gnu::always_inline]] inline bool OpensWith(std::string_view text, const char* head)
{
    const std::size_t n = __builtin_strlen(head);
    return text.size() >= n && __builtin_memcmp(text.data(), head, n) == 0;
}

// The parts of one operand text, views into it.
struct RulOperand {
    RulText name;
    int number = -1;
    RulText member;
    int memberNo = -1;
    double value = 0.0;
    RulText str;
    int form = 1; // 1 constant or bare word, 2 read ("_"), 4 write ("&_")

    void Reset() { *this = RulOperand(); }
};

class CQuarnRulUtil {
public:
    // 0 when the text is a well-formed operand.
    static int DivParam(const CExString& text, CExString* name, int* number, CExString* member, int* memberNo,
                        double* value, CExString* str, int* form);
    // Reads a view: operands are cut out of a line and read where they lie.
    // The texts of out are views into text.
    static int DivParam(std::string_view text, RulOperand& out);
    // A string that ends with the call would leave out viewing nothing.
    template <class Text>
        requires(!std::is_lvalue_reference_v<Text> && std::is_convertible_v<Text, const std::string&>)
    static int DivParam(Text&& text, RulOperand& out) = delete;
    // Splits trailing member digits ("Prob24") off the text; 1 when it did.
    // kRulDelims as a table, for cutting tokens out of views.
    static const CExDelimiters& RulDelimiters();
    // kRulArgDelims as a table.
    static const CExDelimiters& RulArgDelimiters();
    static int GetMemberNum(CExString* text, int* memberNo);
    // The argument kind of a parsed operand; with a set and create set, a
    // written datum is created. 1 when a written datum already exists.
    static int GetArgType(CQuarnRulSet* set, const RulOperand& op, int create, int* kind);

    // Member code of an event member ("" 1, "Next" 2 ... "Cre" 32), 0 for none.
    static BYTE GetMemberCode(std::string_view member);
    static bool IsRelationMember(std::string_view member) { BYTE c = GetMemberCode(member); return c >= 1 && c <= 7; }
    static bool IsDataMember(std::string_view member) { return GetMemberCode(member) >= 11; }

    static void ClearRulElmList(CQuarnRulElmList* list)
    {
        if (list)
            list->clear();
    }
    static CQuarnRulElm* GetRulElm(const CQuarnRulElmList* list, int index);

    // Include expansion; path is the file being expanded ("" at the top).
    // On failure errLine holds the line in error and why names the file and
    // the problem.
    static int Expand(const CExStringList& src, const CExString& path, CExStringList* dst, CExString* errLine,
                      CExString* why = nullptr);
    // Whether Expand gives src back as it is: it names no include file and
    // is not too long to expand. Its lines may then stand for the expansion.
    static bool ExpandsToItself(const CExStringList& src);
    // Takes the first init block out of src; always 0. With taken, the
    // places in src of the lines taken, in their order, are written there.
    static int GetRulInit(CExStringList* src, CExStringList* block, CExString* curLine,
                          std::vector<size_t>* taken = nullptr);
    // Takes the init block of number n out of src; 1 on a second header.
    static int GetRulInit(CExStringList* src, int n, CExStringList* block, CExString* curLine);
    // Takes every subroutine block out of src; always 0. With taken, as above.
    static int GetRulSub(CExStringList* src, CExStringList* blocks, CExString* curLine,
                         std::vector<size_t>* taken = nullptr);

    // A statement line as it is compiled: tabs and blanks outside double
    // quotes removed, cut at its first ";".
    static CExString PrepareLine(const CExString& line);
    // The common statement line, "#word" at its head after delimiters alone,
    // with no blank, tab or double quote in the word, read in one pass: the
    // word after its "#" where it lies in the line, and in rest what the
    // prepared line holds after the word, from the delimiter that ends it
    // (nothing when that delimiter ends the line), as the header read of a
    // prepared line leaves it. False for any other line, and rest is left
    // as it was.
    static bool ReadStatementHead(const CExString& line, std::string_view* word, CExString* rest);
    // The same, with what rest would hold appended to into instead: a set's
    // lines are prepared into one text, where each took memory of its own.
    // into grows by at most the line's length.
    static bool ReadStatementHead(const CExString& line, std::string_view* word, std::string* into);
    // The first token of a line at the rule delimiters ":+-*/,(){}".
    static CExString FirstToken(const CExString& line, CExString* rest = nullptr);
    // A whole integer in decimal, octal (leading 0) or hexadecimal ("0x").
    static bool ParseWholeInt(const CExString& text, long long* out);
};

// Delimiter sets of the rule language.
extern const char* const kRulDelims;     // ":+-*/,(){}"
extern const char* const kRulArgDelims;  // ":,(){}"
