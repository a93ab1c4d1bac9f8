/*
 * Builds the rule text for a template vibrato with an added feedback layer, a second note that
 * fades in while the first fades out, and stores and edits its settings. Generate scales times by
 * tempo and speed, drops notes that don't qualify, then writes the vibrato, the layer and the
 * cross-fade. The settings shared with other vibratos go through the base class's common helpers;
 * the three layer times are added after them. Archive and byte block are read by position, so each
 * reader must follow its writer's order.
 */
#include "rulegen/groups/vibrato/VibFb.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithEditPage.h"

void CVibFb::Init()
{
    CVibRule::Init();
    // Unlike the hand-set vibratos, this one starts switched on.
    m_bOn = 1;
    m_dMl = 100.0;
    m_dTs = 100.0;
    m_dRnd = 10.0;
    m_byKsc = 47;
    m_dKsd = 0.001;
    m_cTimeAfct = 1;
    m_bSmf = 1;
    m_strSmf = "Vib3-g02.mid";
    m_dGTime = 1.8;
    m_dSt = 0.48;
    m_dEt = 0.17;
    m_dAt = 2.3;
    m_dSTime = 4.0;
    m_dFadeOutTime = 8.0;
    m_dFadeInTime = 4.0;
}

void CVibFb::Serialize(Archive& ar)
{
    if (ar.IsLoading()) {
        Load(ar);
        return;
    }
    // Load must read in exactly this order. It differs from the order in Init: random part and key
    // scaling come between depth and speed.
    ar << m_bOn << m_dMl << m_dRnd << m_byKsc << m_dKsd << m_dTs << m_cTimeAfct << m_bSmf << m_strSmf << m_dGTime
       << m_dSt << m_dEt << m_dAt << m_dSTime << m_dFadeOutTime << m_dFadeInTime;
}

void CVibFb::Load(Archive& ar)
{
    ar >> m_bOn >> m_dMl >> m_dRnd >> m_byKsc >> m_dKsd >> m_dTs >> m_cTimeAfct >> m_bSmf >> m_strSmf >> m_dGTime >>
        m_dSt >> m_dEt >> m_dAt >> m_dSTime >> m_dFadeOutTime >> m_dFadeInTime;
}

void CVibFb::CopyPrm(const CVibRule& other)
{
    // The cast also accepts a class derived from CVibFb. For another kind of vibrato it gives
    // null, and nothing is copied, not even the common part.
    const auto* o = dynamic_cast<const CVibFb*>(&other);
    if (!o || o == this)
        return;
    CopyCommon(other);
    m_dSTime = o->m_dSTime;
    m_dFadeOutTime = o->m_dFadeOutTime;
    m_dFadeInTime = o->m_dFadeInTime;
    CopyRule(other);
}

int CVibFb::Generate(std::string* text)
{
    std::string& t = *text;
    Begin(t);
    Put(t, "#set:264");
    Put(t, "; template vibrato and a feedback layer that fades in as the note fades out");
    Put(t, "#name:FeedBackVib");
    Put(t, "#dir:1");
    Put(t, "#exv:4");
    PutF(t, "#val13:%d  ; the tempo acts on the time", int(m_cTimeAfct));
    // _val36 is the tempo factor, 1 when the tempo switch is off, and _val30 adds the speed to it.
    // At tempo 60 with the switch on and a speed of 100, _val36 is 0.5, _val29 is 50, _val30 is
    // 0.5 and _val57 is 240.
    PutF(t, "#val9:%5.0lf  ; time multiplier", ScaledSpeed());
    Put(t, "#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val10)");
    Put(t, "#val35:_val10 / 120");
    Put(t, "#func6:CQuarnSrchSelSw( _val13, 1, _val35, &_val36)");
    Put(t, "#val29:_val9 * _val36");
    Put(t, "#val30:_val29 / 100");
    Put(t, "#val22:_thisEvnt.Prob22");
    Put(t, "#val57:480 * _val30");
    PutF(t, "#val1:_val22 * %5.2lf  ; minimum length", m_dGTime);
    PutF(t, "#val2:%5.0lf / 5  ; depth", ScaledDepth());
    PutF(t, "#val3:%5.0lf  ; random part", ScaledRnd());
    PutF(t, "#val5:_val22 * %5.2lf  ; delay", m_dSt);
    PutF(t, "#val38:_val22 * %5.2lf  ; attack", m_dAt);
    // The two fades are based on _val57 and so follow tempo and speed already here. The times
    // based on _val22 are scaled further down.
    PutF(t, "#val40:_val57 * %5.2lf  ; fade-out of the note", m_dFadeOutTime);
    PutF(t, "#val41:_val57 * %5.2lf  ; fade-in of the layer", m_dFadeInTime);
    PutF(t, "#val6:_val22 * %5.2lf  ; end margin", m_dEt);
    PutF(t, "#val7:%d  ; key-scale key", int(m_byKsc));
    // Four decimals are needed here: the default slope of 0.001 would print as 0.00 with the two
    // used for the times.
    PutF(t, "#val8:%7.4lf  ; key-scale slope", m_dKsd);
    PutF(t, "#val4:_val22 * %5.2lf  ; start of the layer", m_dSTime);
    PutF(t, "#str1:%s", m_strSmf.c_str());
    Put(t, "; not a note that has its vibrato, a chord or a chord harmony");
    // This is the same bit, 9 and 4, that the hand-set vibratos write, so a note they have marked
    // is left alone.
    Put(t, "#func4:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 4, &_val24)");
    Put(t, "#val25:1 - _val24");
    Put(t, "#func5:CQuarnSrchBreak( _val25)");
    Put(t, "#val16:1 - _thisEvnt.Prob24");
    Put(t, "#val17:1 - _thisEvnt.Prob404");
    // The product is 0 as soon as either probability is 1, so one break covers both cases.
    Put(t, "#val18:_val16 * _val17");
    Put(t, "#func3:CQuarnSrchBreak( _val18)");
    Put(t, "#func9:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val1, &_val27)");
    Put(t, "#func7:CQuarnSrchBreak( _val27)");
    // Delay and end margin follow the tempo alone, while the attack also follows the speed.
    Put(t, "#val42:_val5 * _val36");
    Put(t, "#val43:_val38 * _val30");
    Put(t, "#val45:_val6 * _val36");
    Put(t, "#func13:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val54)");
    Put(t, "#val52:_val42 + _val45");
    Put(t, "#func15:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val52, &_val53)");
    Put(t, "#func14:CQuarnSrchBreak( _val53)");
    // The vibrato runs from _val42 to _val44, both counted from the note's start. With a length of
    // 3840 and a margin of 81.6 it ends at 3758.4; the breaks drop notes where no span is left.
    Put(t, "#val44:_val54 - _val45");
    Put(t, "#func1:CQuarnSrchValMore( _val44, _val42, &_val21)");
    Put(t, "#func16:CQuarnSrchBreak( _val21)");
    Put(t, "; the layer starts _val15 after the note and lasts to its end");
    Put(t, "#val15:_val4 * _val36");
    Put(t, "#val26:_val54 - _val15");
    // A layer that starts where the vibrato has ended has no vibrato to
    // carry, and one past the note's end would be refused while the
    // note's fade-out ran on over the notes after it.
    Put(t, "; only a layer that starts before the note's vibrato ends");
    Put(t, "#func19:CQuarnSrchValMore( _val15, 0, &_val58)");
    Put(t, "#func26:CQuarnSrchValMore( _val44, _val15, &_val59)");
    // Both tests give 0 or 1, so _val11 is 1 only when both hold. It is the weight of exp2, exp3,
    // exp6 and exp7, so layer and cross-fade come together or not at all, and otherwise exp1
    // stands alone.
    Put(t, "#val11:_val58 * _val59");
    // Depth grows with the distance above the key-scale key, by at most half either way. Key 67
    // against 47 at a slope of 0.001 gives 0.02, which turns a depth of 20 into 20.4 before the
    // random part.
    Put(t, "#val31:_thisEvnt.Key - _val7");
    Put(t, "#val32:_val31 *  _val8");
    Put(t, "#func2:CQuarnSrchLim( _val32, -0.5, 0.5, &_val33)");
    // The random part is a percentage of the depth: 10 on a depth of 20 gives 2.
    Put(t, "#val46:_val2 * _val3 * 0.01");
    Put(t, "#func8:CQuarnSrchRnd( _val46 , &_val47)");
    Put(t, "#val61:( 1 + _val33 ) * _val2 + _val47");
    // A large random part can push the sum below 0, so a negative depth is replaced by 0.
    Put(t, "#func24:CQuarnSrchValLess( _val61, 0, &_val62)");
    Put(t, "#func25:CQuarnSrchSelSw( _val62, _val61, 0, &_val48)");
    // A _val30 of 1 gives 10 and 0.5 gives 5; a value of 3 would give 30 and is held at 20.
    Put(t, "#val49:10 * _val30");
    Put(t, "#func11:CQuarnSrchInt( _val49, &_val50)");
    Put(t, "#func12:CQuarnSrchLim( _val50, 1, 20, &_val51)");
    Put(t, "#prob:exv4:1");
    Put(t, "#func52:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 4, 1)");
    Put(t, "#exp1:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str1, 22, _val42, _val44, _val48, _val43, 0, _val29, "
           "_val3, _val51)");
    Put(t, "#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val28)");
    Put(t, "#func18:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val34)");
    // exp2 puts the new note in _vary1, which exp3 and exp7 work on, so it has to come before
    // them.
    Put(t, "#exp2:_val11:CQuarnExpLayerNote2( 1{_thisEvnt}, 1, 1, _val15, _val26, _val28, _val34, 0, 65, 31, "
           "&_vary1)");
    Put(t, "; the layer's vibrato, shifted to its start");
    // Times for the layer count from its own start, so _val15 is taken off each. Where the layer
    // starts after the vibrato does, _val12 is negative, which is why it goes through SelType with
    // 0 before exp3 uses it.
    Put(t, "#val12:_val42 - _val15");
    Put(t, "#func10:CQuarnSrchSelType( 0, _val12, 0, &_val20)");
    Put(t, "#val19:_val44 - _val15");
    Put(t, "#val23:_val43 - _val15");
    Put(t, "#func20:CQuarnSrchSelType( 0, _val23, 0, &_val37)");
    Put(t, "#exp3:_val11:CQuarnExpFileSmfContPbEg2( _vary1, _str1, 22, _val20, _val19, _val48, _val37, 0, _val29, "
           "_val3, _val51)");
    Put(t, "; the cross-fade");
    // The note's fade counts from the note's start and is held within its length: a layer start of
    // 1920 and a fade of 3840 would end at 5760, but a note of 3840 stops it there. The layer's
    // fade counts from 0 at the layer's start and is held to _val26.
    Put(t, "#val39:_val15 + _val40");
    Put(t, "#func22:CQuarnSrchLim( _val39, _val15, _val54, &_val55)");
    Put(t, "#exp6:_val11:CQuarnExpStresContCcNoteCrv( 1{_thisEvnt}, 4, 11, _val15, _val55, 0, -127, 12, 10)");
    Put(t, "#func23:CQuarnSrchLim( _val41, 0, _val26, &_val56)");
    Put(t, "#exp7:_val11:CQuarnExpStresContCcNoteCrv( _vary1, 5, 11, 0, _val56, 0, 100, -12, 10)");
    return 0;
}

// --- Parameter editing ------------------------------------------------------------

void CVibFb::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    CommonToPage(page, "vib.FB", 1);
    // The group name is set after CommonToPage so that it stands whatever the common part puts
    // there.
    page->SetGroupName("FeedBack");
    page->SetExpNum(7, m_dSTime, 1000, 0, 0.01, "layer start");
    page->SetExpNum(10, m_dFadeOutTime, 1000, 0, 0.01, "fade-out");
    page->SetExpNum(11, m_dFadeInTime, 1000, 0, 0.01, "fade-in");
}

void CVibFb::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    // Slots 7, 10 and 11 must match PrmToPage. Slot 7 is the layer start here but the attack on
    // the hand-set vibratos' page, so the two layouts can't be swapped.
    PageToCommon(page, 1);
    m_dSTime = page->m_exp[7].value;
    m_dFadeOutTime = page->m_exp[10].value;
    m_dFadeInTime = page->m_exp[11].value;
}

int CVibFb::PutPrmBlock(int len, BYTE** block)
{
    int pos = 0;
    // PutCommonBlock moves pos past the common part, so the layer times follow it directly. The
    // first nonzero result ends the chain and is returned as 1.
    return PutCommonBlock(&pos, len, block) || PutPrmDouble(&pos, len, block, m_dSTime) ||
           PutPrmDouble(&pos, len, block, m_dFadeOutTime) || PutPrmDouble(&pos, len, block, m_dFadeInTime);
}

int CVibFb::GetPrmBlock(int len, const BYTE* block)
{
    int pos = 0;
    // Values go straight into the members, so a block that fails partway leaves the earlier ones
    // already replaced.
    return GetCommonBlock(&pos, len, block) || GetPrmDouble(&pos, len, block, &m_dSTime) ||
           GetPrmDouble(&pos, len, block, &m_dFadeOutTime) || GetPrmDouble(&pos, len, block, &m_dFadeInTime);
}

int CVibFb::GetPrmBlockSize(int* size)
{
    if (size)
        *size = CommonBlockSize() + 24;
    return 0;
}
