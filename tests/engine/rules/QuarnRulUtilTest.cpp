/*
 * Pins down with Google Test how CQuarnRulUtil reads rule text: taking operands apart, classing
 * them against a set's data, stripping lines, cutting blocks out of a script and expanding include
 * lines. Much of it is table driven: a row holds a text and what is expected of it, and
 * SCOPED_TRACE puts that text into the failure message. The block tests pass one script through
 * call after call, so a later expectation depends on what the earlier calls removed. The include
 * tests write real files into a temporary directory that their fixture makes the library path, and
 * the last of them loads through the engine on a small thread stack.
 */
#include "engine/rules/QuarnRulUtil.h"

#include "RulFixture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <pthread.h>

using namespace rules_test;

namespace {

// One operand text and what DivParam is expected to make of it. A number or memberNo of -1 and an
// empty text mean that the operand has no such part. In rows with result 1 only the result is
// compared, so their other columns carry no meaning.
struct DivCase {
    const char* text;
    int result;
    const char* name;
    int number;
    const char* member;
    // Digits at the end of the member: "Prob24" gives "Prob" and 24. A leading zero makes them
    // octal, so "Prob010" gives 8 and "Prob08" is refused, 8 not being an octal digit.
    int memberNo;
    double value;
    const char* str;
    // 2 for a name written after "_", 4 for one after "&_", 1 for the rest. "_x/y" has form 1
    // despite its underscore, because the slash makes it a plain text that is kept whole in str.
    int form;
};

} // namespace

TEST(QuarnRulUtil, TakesOperandTextsApart)
{
    // The number of a name is the run of digits at its very end: "_val_3" gives "val_" and 3,
    // while "_val3x" stays one name without a number. Plain constants are read differently from
    // datum numbers: "0040" is decimal 40, and "$-1F" is hexadecimal, -(16 + 15) = -31. A quoted
    // text keeps its quotes and loses what follows the closing one.
    const DivCase cases[] = {
        {"_val5", 0, "val", 5, "", -1, 0, "", 2},
        {"_val+5", 0, "val", 5, "", -1, 0, "", 2},
        {"_val-5", 1, "val", -1, "", -1, 0, "", 2},
        {"&_ary2", 0, "ary", 2, "", -1, 0, "", 4},
        {"str1", 0, "str", 1, "", -1, 0, "", 1},
        {"_evnt1.WrkPre", 0, "evnt", 1, "WrkPre", -1, 0, "", 2},
        {"_thisEvnt.Prob24", 0, "thisEvnt", -1, "Prob", 24, 0, "", 2},
        {"_thisEvnt.Prob010", 0, "thisEvnt", -1, "Prob", 8, 0, "", 2},
        {"_thisEvnt.Prob08", 1, "thisEvnt", -1, "Prob", -1, 0, "", 2},
        {"_thisEvnt.Prob", 1, "thisEvnt", -1, "Prob", -1, 0, "", 2},
        {"-0.5", 0, "", -1, "", -1, -0.5, "", 1},
        {".5", 0, "", -1, "", -1, 0.5, "", 1},
        {"1.5", 0, "", -1, "", -1, 1.5, "", 1},
        // Numbers with a point, and texts that read as one only in part:
        // the member split reads some of them whole before the walk does.
        {"0.5", 0, "", -1, "", -1, 0.5, "", 1},
        {"-.5", 0, "", -1, "", -1, -0.5, "", 1},
        {"+.25", 0, "", -1, "", -1, 0.25, "", 1},
        {"1.", 1, "", -1, "", -1, 0, "", 1},
        {"1.-", 1, "", -1, "", -1, 0, "", 1},
        {"1.2.3", 1, "", -1, "", -1, 0, "", 1},
        {"1.5e3", 1, "", -1, "", -1, 0, "", 1},
        {".", 0, ".", -1, "", -1, 0, "", 1},
        {"$7F", 0, "", -1, "", -1, 127, "", 1},
        {"$-1F", 0, "", -1, "", -1, -31, "", 1},
        {"$", 1, "", -1, "", -1, 0, "", 1},
        {"$G1", 1, "", -1, "", -1, 0, "", 1},
        {"\"abc\"", 0, "", -1, "", -1, 0, "\"abc\"", 1},
        {"\"a b\"7", 0, "", -1, "", -1, 0, "\"a b\"", 1},
        {"1/2/0", 0, "", -1, "", -1, 0, "1/2/0", 1},
        {"_x/y", 0, "", -1, "", -1, 0, "_x/y", 1},
        {"__val1", 1, "", -1, "", -1, 0, "", 1},
        {"&val1", 1, "", -1, "", -1, 0, "", 1},
        {"&&_val1", 1, "", -1, "", -1, 0, "", 1},
        {"", 1, "", -1, "", -1, 0, "", 1},
        {"+", 1, "", -1, "", -1, 0, "", 1},
        {"\"x\"", 0, "", -1, "", -1, 0, "\"x\"", 1},
        {"7", 0, "", -1, "", -1, 7, "", 1},
        {"0040", 0, "", -1, "", -1, 40, "", 1},
        {"123456789012345", 0, "", -1, "", -1, 123456789012345.0, "", 1},
        {"1234567890123456", 0, "", -1, "", -1, 1234567890123456.0, "", 1},
        {"12x", 0, "12x", -1, "", -1, 0, "", 1},
        // Words of letters with a number or none, and near misses of them.
        {"_thisEvnt", 0, "thisEvnt", -1, "", -1, 0, "", 2},
        {"&_val12", 0, "val", 12, "", -1, 0, "", 4},
        {"func7", 0, "func", 7, "", -1, 0, "", 1},
        {"x", 0, "x", -1, "", -1, 0, "", 1},
        {"_val0", 0, "val", 0, "", -1, 0, "", 2},
        {"_val3x", 0, "val3x", -1, "", -1, 0, "", 2},
        {"_val_3", 0, "val_", 3, "", -1, 0, "", 2},
        {"&_", 1, "", -1, "", -1, 0, "", 1},
    };
    // One operand read into case after case: nothing of an earlier text
    // may stay in it.
    RulOperand op;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CQuarnRulUtil::DivParam(c.text, op), c.result);
        if (c.result)
            continue;
        EXPECT_EQ(op.name, c.name);
        EXPECT_EQ(op.number, c.number);
        EXPECT_EQ(op.member, c.member);
        EXPECT_EQ(op.memberNo, c.memberNo);
        // The long integers in the table lie below 2^53, so a double holds them exactly and no
        // digit is lost in the comparison.
        EXPECT_DOUBLE_EQ(op.value, c.value);
        EXPECT_EQ(op.str, c.str);
        EXPECT_EQ(op.form, c.form);
    }
}

TEST(QuarnRulUtil, ReadsDatumNumbersInDecimalAndOctal)
{
    struct Case {
        const char* text;
        int result;
        int number;
    };
    // A leading zero selects octal, so "_val010" is 8 and "_val09" is refused. The longest number
    // starts with 1 and is therefore decimal; it is above 2^63 - 1, too big even for a signed
    // 64-bit integer, and comes out as 2^31 - 1.
    const Case cases[] = {
        {"_val0", 0, 0},           {"_val7", 0, 7},
        {"_val010", 0, 8},         {"_val09", 1, -1},
        {"_val123456789", 0, 123456789}, {"_val1234567890", 0, 1234567890},
        // Past what a whole number holds: the number is read held to it.
        {"_val11777777777777777777", 0, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RulOperand op;
        EXPECT_EQ(CQuarnRulUtil::DivParam(c.text, op), c.result);
        if (c.result == 0)
            EXPECT_EQ(op.number, c.number);
    }
}

TEST(QuarnRulUtil, ClassifiesOperandsAgainstTheSetsData)
{
    Engine eng;
    // Declared after eng, whose rul and wrk it is given by address, so that it is destroyed before
    // them.
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    ASSERT_TRUE(set.CreateData("val", 1));
    struct Case {
        const char* text;
        int kind;
    };
    // Kind 0 means that the operand names nothing usable. Only val 1 has been created, so "_val2"
    // and "_str1" get 0, whereas "_evnt9.Pre" gets its kind although the test creates no event 9.
    // The rows share one set, so what an "&_" row creates is still there afterwards; the check of
    // array 3 below the loop relies on that.
    const Case cases[] = {
        {"5", kArgNumber},       {"\"s\"", kArgString},   {"_val1", kArgVal},      {"_val2", 0},
        {"_str1", 0},            {"_thisEvnt", kArgEvnt}, {"_evnt9.Pre", kArgEvnt}, {"_evnt9.Key", kArgEvntMember},
        {"_evnt9.Bad", 0},       {"str1", 0},             {"&_str3", kArgStrOut},  {"&_ary3", kArgAryOut},
        {"&_vary3", kArgVAryOut}, {"&_evnt3", kArgEvntOut}, {"&_thisEvnt", 0},      {"&_val1.Key", 0},
        // Names as long as a datum's, with other letters.
        {"_vaL1", 0},            {"_vbl1", 0},            {"&_stx3", 0},           {"_evnX9.Pre", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RulOperand op;
        ASSERT_EQ(CQuarnRulUtil::DivParam(c.text, op), 0);
        // Preset to a value that differs from 0, so that a call which left kind untouched would
        // fail the rows that expect 0. An operand without a kind is not an error: the call still
        // returns 0.
        int kind = -1;
        EXPECT_EQ(CQuarnRulUtil::GetArgType(&set, op, 1, &kind), 0);
        EXPECT_EQ(kind, c.kind);
    }
    // Writing creates the datum once; a second write of it is refused.
    EXPECT_NE(set.GetDataAry(3), nullptr);
    RulOperand op;
    CQuarnRulUtil::DivParam("&_val1", op);
    int kind = 0;
    // val 1 exists since the start of the test, so naming it as an output is the refused second
    // write, reported by the return value 1.
    EXPECT_EQ(CQuarnRulUtil::GetArgType(&set, op, 1, &kind), 1);
    // Without a set only constants have a kind.
    CQuarnRulUtil::DivParam("_val1", op);
    CQuarnRulUtil::GetArgType(nullptr, op, 0, &kind);
    EXPECT_EQ(kind, 0);
}

TEST(QuarnRulUtil, PreparesALineWithoutBlanksOutsideQuotesAndWithoutItsComment)
{
    // Quotes protect spaces but not tabs: the tab between b and c disappears although it stands
    // inside the quotes. A quote that is never closed protects the spaces up to the end of the
    // line.
    const struct {
        const char* line;
        const char* prepared;
    } cases[] = {
        {"#func1 : CQuarnSrchBreak( _val2 ) ; stops here", "#func1:CQuarnSrchBreak(_val2)"},
        {"\t#val3 :\t_val1 + 2", "#val3:_val1+2"},
        {"#str1 : \"a b\tc\" , d", "#str1:\"a bc\",d"},
        {"#str2 : \"x ; y\"", "#str2:\"x "}, // a semicolon cuts even inside quotes
        {"; a whole comment", ""},
        {"  ", ""},
        {"", ""},
        {"#str3 : \"open  quote", "#str3:\"open  quote"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQuarnRulUtil::PrepareLine(c.line), c.prepared) << c.line;
}

// The head of a statement read where it lies is the head the prepared line
// shows: the word after its "#" and what follows from the delimiter that
// ends it. Lines pieced together at random from words, delimiters, blanks,
// tabs, quotes and comments; a line that is not read so is left to the
// preparation of the whole line, and what it was given stays as it was.
TEST(QuarnRulUtil, ReadsAStatementHeadWhereItLiesAsThePreparedLineHoldsIt)
{
    const char* const pieces[] = {"#",  "func1", "val12", "set", "x", ":",  "::", "(",  ")",  ",", "+",
                                  "-",  "/",     "{",     "}",   " ", "\t", "\"", ";",  "_val3", "2", "#"};
    // A fixed seed gives the same 20000 lines on each run, so a failure can be repeated.
    std::uint32_t seed = 4711;
    auto next = [&seed](size_t n) {
        seed = seed * 1103515245u + 12345u;
        // The high half of the state is used because the low bits of such a generator, whose
        // modulus is a power of two, repeat after very short periods. The result lies between 0
        // and n - 1.
        return (seed >> 16) % static_cast<std::uint32_t>(n);
    };
    int read = 0, left = 0;
    for (int i = 0; i < 20000; ++i) {
        // Every second line starts with "#", so that heads which can be read turn up often enough;
        // zero to nine random pieces follow.
        std::string line = i % 2 ? "#" : "";
        for (std::uint32_t k = next(10); k > 0; --k)
            line += pieces[next(std::size(pieces))];
        SCOPED_TRACE(line);
        std::string_view word;
        // A marker text, so that a refused call which wrote to its output is noticed.
        CExString rest("untouched");
        // Kept in a named variable because word is only a view and would dangle if it pointed into
        // a temporary.
        const CExString written(line);
        if (!CQuarnRulUtil::ReadStatementHead(written, &word, &rest)) {
            EXPECT_EQ(rest, "untouched");
            std::string into = "kept";
            // The std::string form appends instead of replacing, so on refusal the text already
            // collected has to survive unchanged.
            EXPECT_FALSE(CQuarnRulUtil::ReadStatementHead(written, &word, &into));
            EXPECT_EQ(into, "kept");
            ++left;
            continue;
        }
        ++read;
        const CExString prepared = CQuarnRulUtil::PrepareLine(written);
        std::string_view after;
        // The slow way to the same answer: prepare the whole line, then take its first word. Both
        // tok and after are views, so prepared has to live as long as they are used.
        const std::string_view tok = CExString::Token(prepared, &after, CQuarnRulUtil::RulDelimiters());
        // Stops here on an empty token, since tok[0] below needs at least one character.
        ASSERT_FALSE(tok.empty());
        EXPECT_EQ(tok[0], '#');
        EXPECT_EQ(word, tok.substr(1));
        EXPECT_EQ(std::string_view(rest), after);
        // Appended to the text of the lines before, the same comes after it.
        std::string into = "#val1:2";
        std::string_view appendedWord;
        ASSERT_TRUE(CQuarnRulUtil::ReadStatementHead(written, &appendedWord, &into));
        EXPECT_EQ(appendedWord, word);
        EXPECT_EQ(into, "#val1:2" + std::string(after));
        // 7 is the length of "#val1:2". Reading a head only drops characters, so what is appended
        // is at most as long as the line itself.
        EXPECT_LE(into.size(), 7 + line.size());
    }
    // Keeps the loop from passing without meaning: if nearly all lines were refused, or nearly all
    // read, one of the two branches would hardly be tested.
    EXPECT_GT(read, 1000);
    EXPECT_GT(left, 1000);
    // The common shapes are read so, a line with blanks in its word is not.
    const struct {
        const char* line;
        // Where this is false, word and rest are not compared.
        bool read;
        const char* word;
        // Starts with the delimiter that ended the word, as in ":_val1+2". A delimiter that is the
        // last character of the line is not handed on: "#set:" leaves an empty rest, just like
        // "#set".
        const char* rest;
    } cases[] = {
        {"#func1:CQuarnSrchBreak( _val2 ) ; stops here", true, "func1", ":CQuarnSrchBreak(_val2)"},
        {"::#val3:\t_val1 + 2", true, "val3", ":_val1+2"},
        {"#val3 :1", false, "", ""},
        {"#str1:\"a b\" , d", true, "str1", ":\"a b\",d"},
        {"#set:", true, "set", ""},
        {"#set", true, "set", ""},
        {"#", true, "", ""},
        {"#se t:1", false, "", ""},
        {"\t#val1:1", false, "", ""},
        {"#na\"me:1", false, "", ""},
        {"; #val1:1", false, "", ""},
        {"val1:1", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string_view word;
        CExString rest;
        const CExString written(c.line);
        EXPECT_EQ(CQuarnRulUtil::ReadStatementHead(written, &word, &rest), c.read) << c.line;
        if (c.read) {
            EXPECT_EQ(word, c.word) << c.line;
            EXPECT_EQ(rest, c.rest) << c.line;
        }
    }
}

TEST(QuarnRulUtil, CutsInitAndSubroutineBlocksOutOfTheScript)
{
    CExStringList src = Lines("before\n#init:\n#procNest:1\n\n#init2:\n#trk1:\n#sub:1\n#in1:_val1\n#set:1\n#sub:2\n"
                              "#prob:1\n#init:\nlate");
    CExStringList block, subs;
    CExString cur;
    // Where the lines taken stood in the script as it was given.
    std::vector<size_t> taken{99};
    CQuarnRulUtil::GetRulInit(&src, &block, &cur, &taken);
    EXPECT_EQ(block, Lines("#init:\n#procNest:1"));
    // The blank line at index 3 is neither taken nor put into the block; it stays in the script.
    EXPECT_EQ(taken, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(cur, "#init2:") << "the line the block stopped at";
    EXPECT_EQ(src, Lines("before\n\n#init2:\n#trk1:\n#sub:1\n#in1:_val1\n#set:1\n#sub:2\n#prob:1\n#init:\nlate"));
    block.clear();
    CQuarnRulUtil::GetRulInit(&src, &block, &cur, &taken);
    EXPECT_EQ(block, Lines("#init2:\n#trk1:"));
    // Indices count in the script as it stood before this call, not in the first one: "#init2:"
    // was at 4 and moved to 2 when two lines above it were cut.
    EXPECT_EQ(taken, (std::vector<size_t>{2, 3}));
    EXPECT_EQ(cur, "#sub:1");
    CQuarnRulUtil::GetRulSub(&src, &subs, &cur, &taken);
    EXPECT_EQ(subs, Lines("#sub:1\n#in1:_val1\n#sub:2\n#prob:1"));
    // The subroutine blocks are collected over the whole script in one call. The set at index 4
    // ends the first block and stays, "#sub:2" at 5 opens the next, and "#prob:1" at 6 belongs to
    // it because only a set or an init head ends a block here.
    EXPECT_EQ(taken, (std::vector<size_t>{2, 3, 5, 6}));
    EXPECT_EQ(src, Lines("before\n\n#set:1\n#init:\nlate"));
    EXPECT_EQ(cur, "late") << "the last line, which stayed";
    block.clear();
    CQuarnRulUtil::GetRulInit(&src, &block, &cur, &taken);
    EXPECT_EQ(block, Lines("")) << "the init block after the sets is not one";
    EXPECT_TRUE(taken.empty());
    // The search for an init block ends at the first set, so the "#init:" below it is not reached.
    EXPECT_EQ(cur, "#set:1");
    EXPECT_EQ(src, Lines("before\n\n#set:1\n#init:\nlate")) << "nothing taken, nothing moved";
    subs.clear();
    CQuarnRulUtil::GetRulSub(&src, &subs, &cur);
    EXPECT_EQ(subs, Lines(""));
    EXPECT_EQ(cur, "late");
}

TEST(QuarnRulUtil, KnowsATextThatExpandsToItself)
{
    // An include line as the expansion knows one, after delimiters alone.
    struct Case {
        const char* text;
        bool itself;
    };
    // A blank is not a delimiter, so it becomes part of the word: "#include :a.rul" and "
    // #include:a.rul" are ordinary lines. A bare "#include" still counts as an include line, and
    // one such line anywhere makes the answer false.
    const Case cases[] = {
        {"", true},
        {"#set:1\n#prob:1", true},
        {"#set:1\n#include:a.rul", false},
        {"(#include:a.rul", false},
        {"#include :a.rul", true},
        {"#include", false},
        {"x\n:#include", false},
        {"#includ", true},
        {";#include:a.rul\n #include:a.rul\n#includes:a.rul\n#includ:a.rul", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CQuarnRulUtil::ExpandsToItself(Lines(c.text)), c.itself);
    }
    // A text one line longer than the expansion takes is refused by it.
    CExStringList longest(1000000, CExString("x"));
    EXPECT_TRUE(CQuarnRulUtil::ExpandsToItself(longest));
    longest.emplace_back("x");
    EXPECT_FALSE(CQuarnRulUtil::ExpandsToItself(longest));
}

TEST(QuarnRulUtil, KnowsABlockByTheFirstWordOfItsLineAlone)
{
    // Delimiters before the word are passed over; a word that only begins
    // like a head, or a head after other text, is none.
    CExStringList src = Lines(":#sub:3\n#in1:_val1\n;#set:1 in a comment\nx #init:\n#subtle\n#settle\n#sets\n(#set:2\n"
                              "#prob:1\n#subs\n,#sub:4\n#initial\nend");
    CExStringList subs;
    CExString cur;
    // The first block runs on over "#sets" and "#settle" until "(#set:2" ends it; "#prob:1" and
    // "#subs" then stand outside any block and stay. ",#sub:4" opens a block that holds its head
    // alone, because "#initial" ends it: an init head is recognised here by how it begins, which
    // lets numbered ones such as "#init2" count too.
    CQuarnRulUtil::GetRulSub(&src, &subs, &cur);
    EXPECT_EQ(subs,
              Lines(":#sub:3\n#in1:_val1\n;#set:1 in a comment\nx #init:\n#subtle\n#settle\n#sets\n,#sub:4"));
    EXPECT_EQ(src, Lines("(#set:2\n#prob:1\n#subs\n#initial\nend"));
}

TEST(QuarnRulUtil, TakesANumberedInitBlockByItsWholeHeadWord)
{
    struct Case {
        const char* name;
        const char* src;
        int n;
        // 1 when a second header of the same block turns up, otherwise 0. The lines gathered
        // before that header are still delivered.
        int result;
        const char* block;
        // The line at which the cut stopped.
        const char* cur;
    };
    // For block 1, "#init12:" is a foreign init head and ends the search at once, so the "#init1:"
    // below it is not taken. Block 2 accepts "#init:" as well as "#init2:".
    const Case cases[] = {
        {"its own header, up to a set", "x\n#init1:\n#a:1\n#set:1", 1, 0, "#init1:\n#a:1", "#set:1"},
        {"a longer number heads another block", "#init12:\n#a:1\n#init1:", 1, 0, "", "#init12:"},
        {"block 2 is also the plain header", "#init:\n#a:1\n#sub:1", 2, 0, "#init:\n#a:1", "#sub:1"},
        {"a second header of the block", "#init2:\n#a:1\n#init2:\n#b:1", 2, 1, "#init2:\n#a:1", "#init2:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExStringList src = Lines(c.src), block;
        CExString cur;
        EXPECT_EQ(CQuarnRulUtil::GetRulInit(&src, c.n, &block, &cur), c.result);
        EXPECT_EQ(block, Lines(c.block));
        EXPECT_EQ(cur, c.cur);
    }
}

// Gives each test an empty library directory of its own. The library path is set through a static
// call and outlasts the fixture object, so TearDown has to put it back for the tests that run
// later in the same process.
class IncludeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("vx_rules_inc_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        CQuarnUtil::SetLibPath(dir.string());
    }
    void TearDown() override
    {
        CQuarnUtil::SetLibPath("");
        std::filesystem::remove_all(dir);
    }
    // The temporary stream is closed at the end of the statement, so the text is on file before an
    // expansion opens it. Writing a name again replaces its old text.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::filesystem::path dir;
};

TEST_F(IncludeTest, ExpandsIncludesInPlace)
{
    Write("a.rul", "a1\n#include:b.rul\na2\n");
    Write("b.rul", "b1\n");
    CExStringList out;
    CExString err;
    // An include line is replaced as a whole, including the delimiters before it:
    // "(#include:b.rul" becomes "b1" without the bracket. Inside a.rul the nested include is
    // expanded at its own place, between a1 and a2.
    ASSERT_EQ(CQuarnRulUtil::Expand(Lines("x\n#include:a.rul\n#include :a.rul\n(#include:b.rul\n;#include:b.rul\n"
                                          " #include:b.rul\n#includes:b.rul\n#includ:b.rul\n:#include:b.rul\ny"),
                                    "", &out, &err),
              0);
    EXPECT_EQ(out, Lines("x\na1\nb1\na2\n#include :a.rul\nb1\n;#include:b.rul\n #include:b.rul\n#includes:b.rul\n"
                         "#includ:b.rul\nb1\ny"));
}

TEST_F(IncludeTest, RefusesCirclesMissingFilesAndNamesOutsideTheLibrary)
{
    Write("self.rul", "#include:self.rul\n");
    Write("a.rul", "#include:b.rul\n");
    Write("b.rul", "#include:a.rul\n");
    // In order: a file that includes itself, a circle over two files, a file that does not exist,
    // an empty name, a path climbing out of the library and an absolute path.
    const char* lines[] = {"#include:self.rul", "#include:a.rul", "#include:none.rul", "#include:",
                           "#include:../x.rul", "#include:/etc/passwd"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        CExStringList out;
        CExString err;
        EXPECT_EQ(CQuarnRulUtil::Expand(Lines(line), "", &out, &err), 1);
    }
}

TEST_F(IncludeTest, StopsAnIncludeTreeThatMultipliesWithoutBound)
{
    // Each level includes the next twice: 2^30 lines if nothing stopped it.
    for (int i = 0; i < 30; ++i)
        Write("l" + std::to_string(i) + ".rul",
              "#include:l" + std::to_string(i + 1) + ".rul\n#include:l" + std::to_string(i + 1) + ".rul\n");
    // The chain ends here without a circle and is only 31 files deep, so neither the circle rule
    // nor the depth limit can be the reason for the refusal; it has to come from the amount of
    // text.
    Write("l30.rul", "x\n");
    CExStringList out;
    CExString err;
    EXPECT_EQ(CQuarnRulUtil::Expand(Lines("#include:l0.rul"), "", &out, &err), 1);
}

TEST_F(IncludeTest, IncludesAFileAgainOnceItHasClosed)
{
    Write("a.rul", "a1\n#include:b.rul\n");
    Write("b.rul", "b1\n");
    CExStringList out;
    CExString err;
    // Only a file that is still open makes a circle. b.rul is read three times, once from within
    // a.rul, and each time it has been closed before it is opened again.
    ASSERT_EQ(CQuarnRulUtil::Expand(Lines("#include:b.rul\n#include:a.rul\n#include:b.rul"), "", &out, &err), 0);
    EXPECT_EQ(out, Lines("b1\na1\nb1\nb1"));
}

namespace {

// Runs fn on a thread of its own with a stack of the given size.
template <class Fn>
void RunOnStack(size_t bytes, Fn fn)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // A failing ASSERT returns from this helper only, and fn is then not run; the test that called
    // it goes on.
    ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
    pthread_t thread;
    // fn is handed over by address, which is valid because the join below keeps this frame alive
    // until the thread has finished. The lambda captures nothing, so it converts to the plain
    // function pointer that pthread_create takes.
    ASSERT_EQ(pthread_create(&thread, &attr, [](void* p) -> void* { (*static_cast<Fn*>(p))(); return nullptr; }, &fn),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

} // namespace

TEST_F(IncludeTest, NestsTenThousandFilesOnASmallStackAndRefusesOneMore)
{
    // n0 includes n1 ... n9999 includes n10000, which holds a rule set.
    const int last = 10000;
    for (int i = 0; i < last; ++i)
        Write("n" + std::to_string(i) + ".rul", "#include:n" + std::to_string(i + 1) + ".rul\n");
    Write("n" + std::to_string(last) + ".rul", "#set:1\n#prob:1\n");

    // 256 KiB shared by 10000 levels is about 26 bytes for each, less than a function call per
    // level would need, so this passes only if nesting does not use up the stack.
    RunOnStack(256 * 1024, [&] {
        Engine eng;
        std::vector<std::string> reports;
        eng.loader.SetReport([&](const CExString&, const CExString&, const CExString&, const CExString& detail) {
            reports.push_back(detail);
        });
        // n1 to n10000: ten thousand levels.
        EXPECT_EQ(eng.LoadRule("#include:n1.rul"), 0);
        EXPECT_EQ(eng.rul.GetCount(), 1);
        EXPECT_TRUE(reports.empty());
        // n0 to n10000: one level more.
        EXPECT_EQ(eng.LoadRule("#include:n0.rul"), 1);
        // A refused load leaves no sets at all, not even the one that the load before it brought
        // in.
        EXPECT_EQ(eng.rul.GetCount(), 0);
        // The error is reported once and not again for each of the files that are open around it.
        // The check also guards the access to reports[0].
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], "#include:n10000.rul   (n10000.rul: include files nested deeper than 10000 levels)");
    });
}
