// The Pedal group's switches, its section of a preset and its dump. The
// section is one list of fields; the layout of 2.001 to 2.069 holds its
// first nine.

#include "rulegen/groups/pedal/RuleSmithDataPedal.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithMemberOps.h"
#include "rulegen/framework/RuleSmithBlockFields.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithPageRows.h"
#include "rulegen/framework/RuleTextWriter.h"

#include <iterator>

namespace {

using G = CRuleSmithDataPedal;

// One entry ties a member to its archive, copy and dump functions. The same move function serves
// storing and loading, with the archive's direction deciding which.
struct Field {
    void (*move)(G& group, Archive& ar);
    void (*copy)(G& to, const G& from);
    void (*dump)(std::string& out, const char* section, const char* name, const G& group, const G& def);
    const char* name;
};

// Builds an entry from the member's name alone: the pointer to member picks the function instances
// at compile time, and the name itself becomes the dump text.
#define F(member)                                                                                                      \
    {&RuleSmithMemberOps::Move<&G::member, G>, &RuleSmithMemberOps::Copy<&G::member, G>,                               \
     &RuleSmithMemberOps::Dump<&G::member, G>, #member}

// The section in file order: the low-chord switch and key stand before the
// rest limit of set 183, not in the order of the members.
const Field kFields[] = {
    F(m_bPedal),
    F(m_cPedalSwIncChordNum),
    F(m_cPedalSw2Deg),
    F(m_cPedalKey2Deg),
    F(m_cPedalSwLowShort),
    F(m_cPedalKeyLowShort),
    F(m_dPedalDurLowShort),
    F(m_cPedalSwLastEvnt),
    F(m_dPedalTimeLastEvnt),
    F(m_cPedalSwLowOnOff),
    F(m_cPedalKeyLowOnOff),
    F(m_dPedalDivLastEvnt),
    F(m_cPedalSwOffShorten),
};
// Counts the entries up to and including m_dPedalTimeLastEvnt, 26 of the section's 37 bytes.
// Inserting or moving an entry among these nine would make files of the older layout load wrongly.
constexpr int kFieldsOf2001 = 9;

// The dump goes by the members' declaration order.
const Field kDump[] = {
    F(m_bPedal),
    F(m_cPedalSwIncChordNum),
    F(m_cPedalSw2Deg),
    F(m_cPedalKey2Deg),
    F(m_cPedalSwLowShort),
    F(m_cPedalKeyLowShort),
    F(m_dPedalDurLowShort),
    F(m_cPedalSwLastEvnt),
    F(m_dPedalTimeLastEvnt),
    F(m_dPedalDivLastEvnt),
    F(m_cPedalSwLowOnOff),
    F(m_cPedalKeyLowOnOff),
    F(m_cPedalSwOffShorten),
};

#undef F

// The block of set 184: the section's fields in file order.
using BF = CRuleSmithBlockField<G>;
// This table is separate from kFields, so a new parameter has to be entered in both, and in kDump
// and kPage as well if it is to be dumped and edited.
const BF kBlock[] = {
    BF::Bool(&G::m_bPedal),           BF::Char(&G::m_cPedalSwIncChordNum), BF::Char(&G::m_cPedalSw2Deg),
    BF::Char(&G::m_cPedalKey2Deg),    BF::Char(&G::m_cPedalSwLowShort),    BF::Char(&G::m_cPedalKeyLowShort),
    BF::Double(&G::m_dPedalDurLowShort), BF::Char(&G::m_cPedalSwLastEvnt), BF::Double(&G::m_dPedalTimeLastEvnt),
    BF::Char(&G::m_cPedalSwLowOnOff), BF::Char(&G::m_cPedalKeyLowOnOff),   BF::Double(&G::m_dPedalDivLastEvnt),
    BF::Char(&G::m_cPedalSwOffShorten),
};

// The page of set 184; its labels are short texts of our own.
using R = CRuleSmithPageRow<G>;
constexpr auto E = R::kExp;
constexpr auto S = R::kSrch;
// Twelve rows for thirteen parameters: m_bPedal has no row because PrmToPage and PageToPrm carry
// it in the page's title flag.
const R kPage[] = {
    R::OnOff(S, 0, "chord grows", &G::m_cPedalSwIncChordNum),
    R::OnOff(S, 1, "second", &G::m_cPedalSw2Deg),
    R::OnOff(S, 2, "low short", &G::m_cPedalSwLowShort),
    R::OnOff(S, 4, "last note", &G::m_cPedalSwLastEvnt),
    R::OnOff(S, 6, "low chord", &G::m_cPedalSwLowOnOff),
    R::OnOff(S, 8, "shortened", &G::m_cPedalSwOffShorten),
    R::Key(E, 1, "second below", &G::m_cPedalKey2Deg),
    R::Key(E, 2, "low below", &G::m_cPedalKeyLowShort),
    R::Num(E, 3, "short below", 1000, 1, 0.01, &G::m_dPedalDurLowShort),
    R::Num(E, 4, "release after", 1000, 1, 0.01, &G::m_dPedalTimeLastEvnt),
    R::Num(E, 5, "rest limit", 1000, 1, 0.01, &G::m_dPedalDivLastEvnt),
    R::Key(E, 6, "low chord below", &G::m_cPedalKeyLowOnOff),
};

} // namespace

// The qualified call names this class's Init outright, as virtual dispatch in a constructor would
// not reach a derived class anyway.
CRuleSmithDataPedal::CRuleSmithDataPedal() { CRuleSmithDataPedal::Init(); }

// Goes through kFields, so only the parameters are copied. The links to the Common and default
// groups stay, and so does the state of the base class, whose assignment is not called.
CRuleSmithDataPedal& CRuleSmithDataPedal::operator=(const CRuleSmithDataPedal& other)
{
    if (this != &other)
        for (const Field& f : kFields)
            f.copy(*this, other);
    return *this;
}

void CRuleSmithDataPedal::SetCommon(CRuleSmithDataCommon* common)
{
    // Init puts all parameters back to their defaults, so the link has to be made before a preset
    // is loaded or values are copied in; afterwards it would wipe them.
    m_pCommon = common;
    Init();
}

void CRuleSmithDataPedal::Init()
{
    CRuleSmithData::Init();
    m_bPedal = 1;
    m_cPedalSwIncChordNum = 1;
    m_cPedalSw2Deg = 1;
    // 127 is the highest MIDI key number, so by default the key limit of set 181 shuts out next to
    // nothing.
    m_cPedalKey2Deg = 127;
    m_cPedalSwLowShort = 1;
    m_cPedalKeyLowShort = 60;
    m_dPedalDurLowShort = 0.25;
    m_cPedalSwLastEvnt = 1;
    m_dPedalTimeLastEvnt = 1.0;
    m_dPedalDivLastEvnt = 1.0;
    m_cPedalSwLowOnOff = 1;
    m_cPedalKeyLowOnOff = 60;
    m_cPedalSwOffShorten = 1;
}

// The other pedal sets answer 0 even when their own switches are on; those switches change through
// the page, the block or a loader instead.
BOOL CRuleSmithDataPedal::IsSetOn(int setNo) { return setNo == 184 ? m_bPedal : 0; }

void CRuleSmithDataPedal::SetSetOn(int setNo, BOOL on)
{
    if (setNo == 184)
        m_bPedal = on;
}

void CRuleSmithDataPedal::SetAllSetOn(BOOL on) { SetSetOn(184, on); }

int CRuleSmithDataPedal::GenerateSet(int setNo)
{
    // Indexed by set number minus 180, so the order must follow the set numbers: 186 gives index
    // 6, MakePedalLowOnOff.
    static int (G::*const kMakers[])() = {
        &G::MakePedalIncChordNum, &G::MakePedalOff2deg, &G::MakePedalOffLowShort, &G::MakePedalOffLastEvnt,
        &G::MakeExecPedalOn,      &G::MakeExecPedalOff, &G::MakePedalLowOnOff,    &G::MakePedalOffShorten,
    };
    if (setNo < 180 || setNo > 187)
        return 1;
    // The makers answer 1 for success and this method answers 0, so the result is turned round. A
    // 1 therefore also comes back for sets 180, 183 and 187 when no Common group is linked.
    return (this->*kMakers[setNo - 180])() ? 0 : 1;
}

int CRuleSmithDataPedal::PutPrmBlock(int setNo, int len, BYTE** block)
{
    return setNo == 184 ? RuleSmithBlockFields::Put<G>(*this, kBlock, len, block) : 1;
}

int CRuleSmithDataPedal::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    return setNo == 184 ? RuleSmithBlockFields::Get<G>(*this, kBlock, len, block) : 1;
}

int CRuleSmithDataPedal::GetPrmBlockSize(int setNo, int* size)
{
    // On a refusal the caller's size is left untouched.
    if (setNo != 184 || !size)
        return 1;
    *size = RuleSmithBlockFields::Size<G>(kBlock);
    return 0;
}

void CRuleSmithDataPedal::PrmToPage(int setNo, CRuleSmithEditPage* page)
{
    if (setNo != 184 || !page)
        return;
    page->SetGroupName("Pedal");
    page->SetSetName("-");
    page->m_iTitleFlag = m_bPedal;
    RuleSmithPageRows::Fill<G>(kPage, *this, m_pCommon, page);
}

void CRuleSmithDataPedal::PageToPrm(int setNo, CRuleSmithEditPage* page, int)
{
    if (setNo != 184 || !page)
        return;
    m_bPedal = page->m_iTitleFlag;
    RuleSmithPageRows::Read<G>(kPage, *this, m_pCommon, page);
}

void CRuleSmithDataPedal::Serialize(Archive& ar)
{
    // A loading archive is ignored here, since the section's layout depends on the file version
    // and has its own loaders.
    if (!ar.IsStoring())
        return;
    for (const Field& f : kFields)
        f.move(*this, ar);
}

void CRuleSmithDataPedal::ReadFields(Archive& ar, int last)
{
    // The argument works as a count: 9 reads entries 0 to 8. It must not exceed the table's size,
    // which is not checked.
    for (int i = 0; i < last; ++i)
        kFields[i].move(*this, ar);
}

void CRuleSmithDataPedal::Serialize2070(Archive& ar)
{
    if (ar.IsLoading())
        ReadFields(ar, static_cast<int>(std::size(kFields)));
}

void CRuleSmithDataPedal::Serialize2001(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadFields(ar, kFieldsOf2001);
    // Runs after the read and switches off the two rules this layout did not know. The low-chord
    // key and the rest limit are not in the file either and keep the values they had.
    DataConv2001();
}

void CRuleSmithDataPedal::Serialize1100(Archive& ar)
{
    // Reads no bytes, because these files have no Pedal section; the group is merely switched off.
    if (ar.IsLoading())
        DataConv1100();
}

void CRuleSmithDataPedal::DataConv1100()
{
    m_bPedal = 0;
    DataConv2001();
}

void CRuleSmithDataPedal::DataConv2001()
{
    m_cPedalSwLowOnOff = 0;
    m_cPedalSwOffShorten = 0;
}

void CRuleSmithDataPedal::DumpPrm(std::string& out) const
{
    // Without a default group the values are compared with themselves, so none can count as
    // changed.
    const CRuleSmithDataPedal& def = m_pDefault ? *m_pDefault : *this;
    out += "Pedal\n";
    // Only the first entry is handed the section name; the loop empties it for the rest.
    const char* section = "Pedal";
    for (const Field& f : kDump) {
        f.dump(out, section, f.name, *this, def);
        section = "";
    }
}
