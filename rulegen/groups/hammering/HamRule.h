#pragma once
// The rule items of the Hammering group: one object per hammer-on rule set,
// holding the set's on flag and parameters. Each item copies, stores, loads
// and writes its own set; the group owns them in its item list.
//
// CHamRule is the common part: the copy of the base fields, the reading of
// an item's first stored layout, and the helpers every hammer-on set is
// written with (the variant by voice kind, the closing debug record). The
// six items below add their members; item 18's set number belongs to the
// Strings group, so its set is never asked for and its page and block
// operations do nothing.

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithSetGen.h"

#include <string>
#include <string_view>
#include <tuple>

// Writes the lines of one set into a text, each ended by a line feed.
class CHamText {
public:
    explicit CHamText(std::string& text) : m_text(text) {}
    void Put(std::string_view line);
    void PutF(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string& m_text;
};

class CHamRule : public CRuleSmithSetGen {
public:
    CHamRule& operator=(const CHamRule& other)
    {
        CopyRule(&other);
        return *this;
    }

    // Loading reads the item's first layout; storing writes nothing.
    void Serialize(Archive& ar) override;
    // Name, set number and on flag.
    virtual void CopyRule(const CHamRule* other) { CRuleSmithSetGen::Copy(other); }
    // Reads the item's first stored layout; 0 when read.
    virtual int SerializeV1(Archive& ar) { return 0; }
    // The item's own members, then the base fields; nothing from an item
    // of another kind.
    virtual void CopyParam(const CHamRule* other) { CopyRule(other); }

protected:
    // The voice kind as the sets tell their variants apart: 0 plain pitch
    // bend, 1 articulation-model tunes, 2 a Lumo voice with a hammer layer.
    // A negative or unknown kind, and kind 2 without an owning set whose
    // layer table has a hammer slot on, count as 0.
    int Variant() const;
    // Empties the text and starts the set: two line feeds, "#set", a
    // comment, "#name" and "#dir".
    void Begin(std::string* text, const char* name, int dir, const char* comment) const;
    // The closing debug record: on the last note of the work that the set
    // takes, a marker and the set number for the expression listing.
    void PutDebug(CHamText& w, int func, int evnt, int foundVal, int notVal, int exp) const;
    // A double for the text as it stands; one that is not finite gives 0
    // and a notice naming it.
    static double Num(double value, const char* name);
    // The Common group's onset-interval multiple, through Num.
    double CommonMulIntvl() const;
};

// The stored part of an item kind, from the list of its fields in stored
// order (Self::StoredFields(), member pointers). The first stored layout and
// the parameter block hold the first fields of the list: Self::kFirstLayout
// and Self::kBlockFields of them (no block when 0). A kind whose first
// layout is shorter sets the later fields through its DataConvV2. The copy
// takes the fields and, where Self::kCopiesName, name and set number too.
template <class Self>
class CHamRuleOf : public CHamRule {
public:
    // Storing writes every field; loading reads the current layout, which
    // for every kind is its whole field list.
    void Serialize(Archive& ar) override
    {
        if (ar.IsLoading()) {
            ReadFields(ar, FieldCount());
            return;
        }
        Visit(FieldCount(), [&ar](auto& v) { ar << v; });
    }
    int SerializeV1(Archive& ar) override
    {
        ReadFields(ar, Self::kFirstLayout);
        if constexpr (Self::kFirstLayout < std::tuple_size_v<decltype(Self::StoredFields())>)
            self().DataConvV2();
        return 0;
    }
    void CopyParam(const CHamRule* other) override
    {
        const auto* o = dynamic_cast<const Self*>(other);
        if (!o || o == this)
            return;
        std::apply([&](auto... member) { ((self().*member = o->*member), ...); }, Self::StoredFields());
        if constexpr (Self::kCopiesName)
            CopyRule(o);
    }
    int GetPrmBlockSize(int* size) override
    {
        if (Self::kBlockFields == 0)
            return 1;
        int bytes = 0;
        Visit(Self::kBlockFields, [&bytes](auto& v) { bytes += static_cast<int>(sizeof v); });
        if (size)
            *size = bytes;
        return 0;
    }
    int PutPrmBlock(int len, BYTE** block) override
    {
        if (Self::kBlockFields == 0)
            return 1;
        int pos = 0;
        int failed = 0;
        Visit(Self::kBlockFields, [&](auto& v) { failed = failed ? failed : PutField(&pos, len, block, v); });
        return failed;
    }
    int GetPrmBlock(int len, const BYTE* block) override
    {
        if (Self::kBlockFields == 0)
            return 1;
        int pos = 0;
        int failed = 0;
        Visit(Self::kBlockFields, [&](auto& v) { failed = failed ? failed : GetField(&pos, len, block, &v); });
        return failed;
    }

protected:
    // Reads the first count fields; a section that ends early throws.
    int ReadFields(Archive& ar, size_t count)
    {
        Visit(count, [&ar](auto& v) { ar >> v; });
        return 0;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    static constexpr size_t FieldCount() { return std::tuple_size_v<decltype(Self::StoredFields())>; }
    template <class F>
    void Visit(size_t count, F&& f)
    {
        size_t i = 0;
        std::apply([&](auto... member) { ((i++ < count ? f(self().*member) : void()), ...); },
                   Self::StoredFields());
    }
    static int PutField(int* pos, int len, BYTE** block, BOOL v) { return PutPrmBool(pos, len, block, v); }
    static int PutField(int* pos, int len, BYTE** block, short v) { return PutPrmShort(pos, len, block, v); }
    static int PutField(int* pos, int len, BYTE** block, double v) { return PutPrmDouble(pos, len, block, v); }
    static int GetField(int* pos, int len, const BYTE* block, BOOL* v) { return GetPrmBool(pos, len, block, v); }
    static int GetField(int* pos, int len, const BYTE* block, short* v) { return GetPrmShort(pos, len, block, v); }
    static int GetField(int* pos, int len, const BYTE* block, double* v)
    {
        return GetPrmDouble(pos, len, block, v);
    }
};

// Set 12: the general hammer-on or pull-off between a note and the one
// before it.
class CHamGeneral : public CHamRuleOf<CHamGeneral> {
public:
    static constexpr size_t kFirstLayout = 4;
    static constexpr size_t kBlockFields = 5;
    static constexpr bool kCopiesName = true;
    static constexpr auto StoredFields()
    {
        return std::make_tuple(&CHamGeneral::m_bOn, &CHamGeneral::m_dPro, &CHamGeneral::m_sKey,
                               &CHamGeneral::m_dDiv, &CHamGeneral::m_bProhibitOnBeat);
    }

    CHamGeneral() { CHamGeneral::Init(); }
    CHamGeneral& operator=(const CHamGeneral& other)
    {
        CopyParam(&other);
        return *this;
    }

    void Init() override;
    int SerializeV2(Archive& ar) { return ReadFields(ar, 5); }
    void DataConvV2() { m_bProhibitOnBeat = 0; }
    int Generate(std::string* text) override;
    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int arg) override;

    // Generation probability in percent.
    double m_dPro = 100.0;
    // Largest key step of the pair, semitones (exclusive).
    short m_sKey = 4;
    // Stored, not written into the text.
    double m_dDiv = 0.8;
    BOOL m_bProhibitOnBeat = 0;
};

// Set 17: a three-note trill figure, hammered on and pulled off.
class CHamOnTril : public CHamRuleOf<CHamOnTril> {
public:
    static constexpr size_t kFirstLayout = 3;
    static constexpr size_t kBlockFields = 3;
    static constexpr bool kCopiesName = true;
    static constexpr auto StoredFields()
    {
        return std::make_tuple(&CHamOnTril::m_bOn, &CHamOnTril::m_sKey, &CHamOnTril::m_dDiv);
    }

    CHamOnTril() { CHamOnTril::Init(); }
    CHamOnTril& operator=(const CHamOnTril& other)
    {
        CopyParam(&other);
        return *this;
    }

    void Init() override;
    // Answers 1 and writes nothing without a Common group.
    int Generate(std::string* text) override;
    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int arg) override;

    short m_sKey = 4;
    // Phrase-movement limit as a share of the group time.
    double m_dDiv = 0.51;
};

// Set 18: the pull-off trill. Loaded from the files that hold it, never
// copied, stored or generated by the group; it has no block and no page.
class CHamOffTril : public CHamRuleOf<CHamOffTril> {
public:
    static constexpr size_t kFirstLayout = 2;
    static constexpr size_t kBlockFields = 0;
    static constexpr bool kCopiesName = true;
    static constexpr auto StoredFields() { return std::make_tuple(&CHamOffTril::m_bOn, &CHamOffTril::m_dDiv); }

    CHamOffTril() { CHamOffTril::Init(); }
    CHamOffTril& operator=(const CHamOffTril& other)
    {
        CopyParam(&other);
        return *this;
    }

    void Init() override;
    // There is no second layout: reads nothing and answers 1.
    int SerializeV2(Archive&) { return 1; }
    int Generate(std::string* text) override;

    double m_dDiv = 0.51;
};

// Set 33: the middle note of a chromatic run of three.
class CHamCroma : public CHamRuleOf<CHamCroma> {
public:
    static constexpr size_t kFirstLayout = 3;
    static constexpr size_t kBlockFields = 4;
    static constexpr bool kCopiesName = true;
    static constexpr auto StoredFields()
    {
        return std::make_tuple(&CHamCroma::m_bOn, &CHamCroma::m_sKey, &CHamCroma::m_dDiv,
                               &CHamCroma::m_bProhibitOnBeat);
    }

    CHamCroma() { CHamCroma::Init(); }
    CHamCroma& operator=(const CHamCroma& other)
    {
        CopyParam(&other);
        return *this;
    }

    void Init() override;
    int SerializeV2(Archive& ar) { return ReadFields(ar, 4); }
    void DataConvV2() { m_bProhibitOnBeat = 0; }
    // Answers 1 and writes nothing without a Common group.
    int Generate(std::string* text) override;
    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int arg) override;

    // Stored; the set's steps are fixed.
    short m_sKey = 3;
    double m_dDiv = 0.51;
    BOOL m_bProhibitOnBeat = 0;
};

// Set 53: both notes of a two-note chord from the chord before.
class CDoubleHam : public CHamRuleOf<CDoubleHam> {
public:
    static constexpr size_t kFirstLayout = 2;
    static constexpr size_t kBlockFields = 2;
    static constexpr bool kCopiesName = true;
    static constexpr auto StoredFields() { return std::make_tuple(&CDoubleHam::m_bOn, &CDoubleHam::m_sKey); }

    CDoubleHam() { CDoubleHam::Init(); }
    CDoubleHam& operator=(const CDoubleHam& other)
    {
        CopyParam(&other);
        return *this;
    }

    void Init() override;
    int Generate(std::string* text) override;
    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int arg) override;

    short m_sKey = 3;
};

// Set 442: joins every qualifying pair of single notes when its execution
// switch is on. The switch lives in the item's integer value; the copy
// takes the on flag and the switch alone, the block the on flag alone.
class CExecHam : public CHamRuleOf<CExecHam> {
public:
    static constexpr size_t kFirstLayout = 1;
    static constexpr size_t kBlockFields = 1;
    static constexpr bool kCopiesName = false;
    static constexpr auto StoredFields() { return std::make_tuple(&CExecHam::m_bOn, &CExecHam::m_iVal); }

    CExecHam() { CExecHam::Init(); }
    CExecHam& operator=(const CExecHam& other)
    {
        CopyParam(&other);
        return *this;
    }

    void Init() override;
    int SerializeV2(Archive& ar) { return ReadFields(ar, 2); }
    void DataConvV2() { SetExec(0); }
    int Generate(std::string* text) override;
    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int arg) override;

    BOOL GetExec() const { return m_iVal; }
    void SetExec(BOOL exec) { m_iVal = exec; }
};
