/*
 * Writes the rule that gives a two-note chord a vibrato followed by a falling glissando, and keeps
 * the settings the rule is built from. The rule text first filters chords, then sorts the two
 * notes by their end, and derives the times from the later-ending note. Those times are shifted by
 * the onset distance to serve the other note, so both glissandi start and end together. The last
 * part either plays curves over both notes or, in mode 1, shortens them and creates slide notes.
 * The remaining methods move the same settings to and from an archive, an edit page, a parameter
 * block or another item.
 */
#include "rulegen/groups/vibrato/VibGlis2Poly.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithEditPage.h"

// The base goes first so that the values below replace whatever it sets. The constructor calls
// this version by its qualified name, so a new item starts with these values.
void CVibGlis2Poly::Init()
{
    CVibRule::Init();
    m_bOn = 1;
    m_dMl = 40.0;
    m_dTs = 100.0;
    m_dRnd = 30.0;
    m_byKsc = 47;
    m_dKsd = 0.001;
    m_cTimeAfct = 1;
    m_dExMl = 10.0;
    m_bSmf = 1;
    m_strSmf = "Vib3-g02.mid";
    m_dGTime = 0.48;
    m_dSt = 0.17;
    m_dEt = 0.25;
    m_dAt = 2.3;
}

// The fall level sits between the tempo flag and the template switch, and Load expects it there.
// Changing one list without the other would shift the fields that follow.
void CVibGlis2Poly::Serialize(Archive& ar)
{
    if (ar.IsLoading()) {
        Load(ar);
        return;
    }
    ar << m_bOn << m_dMl << m_dRnd << m_byKsc << m_dKsd << m_dTs << m_cTimeAfct << m_dExMl << m_bSmf << m_strSmf
       << m_dGTime << m_dSt << m_dEt << m_dAt;
}

void CVibGlis2Poly::Load(Archive& ar)
{
    ar >> m_bOn >> m_dMl >> m_dRnd >> m_byKsc >> m_dKsd >> m_dTs >> m_cTimeAfct >> m_dExMl >> m_bSmf >> m_strSmf >>
        m_dGTime >> m_dSt >> m_dEt >> m_dAt;
}

// The cast also gives access to the fall level, which the base copies cannot reach through their
// base reference. A field added to this class needs its own line here.
void CVibGlis2Poly::CopyPrm(const CVibRule& other)
{
    const auto* o = dynamic_cast<const CVibGlis2Poly*>(&other);
    if (!o || o == this)
        return;
    CopyCommon(other);
    m_dExMl = o->m_dExMl;
    CopyRule(other);
}

int CVibGlis2Poly::Generate(std::string* text)
{
    std::string& t = *text;
    Begin(t);
    Put(t, "#set:106");
    Put(t, "; vibrato, then a glissando down, on both notes of a two-note chord before a rest");
    Put(t, "#name:vibGliss2Poly");
    Put(t, "#dir:1");
    Put(t, "#exv:4");
    PutF(t, "#val33:%d  ; the tempo acts on the time", int(m_cTimeAfct));
    PutF(t, "#val5:%5.0lf  ; time multiplier", ScaledSpeed());
    Put(t, "#func27:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val25)");
    Put(t, "#val34:_val25 / 120");
    Put(t, "#func26:CQuarnSrchSelSw( _val33, 1, _val34, &_val37)");
    Put(t, "#val31:_val5 * _val37");
    Put(t, "#val32:_val31 / 100");
    Put(t, "#val11:_thisEvnt.Prob22");
    Put(t, "#val29:480 * _val32");
    // The times below are fractions of _val11, printed to two decimals, so a factor of 0.004 would
    // reach the rule as 0.00.
    PutF(t, "#val12:_val11 * %5.2lf  ; minimum length of the later-ending note", m_dGTime);
    PutF(t, "#val14:%5.0lf / 5  ; depth", ScaledDepth());
    PutF(t, "#val13:%5.0lf  ; random part", ScaledRnd());
    PutF(t, "#val15:_val11 * %5.2lf  ; delay", m_dSt);
    PutF(t, "#val40:_val11 * %5.2lf  ; attack", m_dAt);
    PutF(t, "#val16:_val11 * %5.2lf  ; glissando length", m_dEt);
    PutF(t, "#val3:%d  ; key-scale key", int(m_byKsc));
    PutF(t, "#val4:%7.4lf  ; key-scale slope", m_dKsd);
    Put(t, "; not a note that has its vibrato or the front of a joined pair");
    Put(t, "#func2:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 4, &_val20)");
    Put(t, "#val21:1 - _val20");
    Put(t, "#func4:CQuarnSrchBreak( _val21)");
    Put(t, "#func18:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val22)");
    Put(t, "#val23:1 - _val22");
    Put(t, "#func19:CQuarnSrchBreak( _val23)");
    Put(t, "; the first note of a chord of two");
    Put(t, "#val2:_thisEvnt.Prob127");
    Put(t, "#func24:CQuarnSrchBreak( _val2)");
    Put(t, "#sub19( _thisEvnt, &_val8)");
    // The count must equal 2, so a chord of three is left alone. The array steps below rely on
    // this, as they collect two notes and read places 0 and 1.
    Put(t, "#func23:CQuarnSrchValCmp( _val8, 2, 0, &_val30)");
    Put(t, "#func25:CQuarnSrchBreak( _val30)");
    Put(t, "; the earlier-ending note is _evnt1, the later-ending one _evnt2");
    // Clearing comes before collecting, so that the sort and the two reads below work on this
    // chord's notes and no earlier ones.
    Put(t, "#func5:CQuarnSrchClrAllArrayEvnt()");
    Put(t, "#func11:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 2, &_val49)");
    Put(t, "#func12:CQuarnSrchSortArrayEvntType( 8, &_val50)");
    Put(t, "#func13:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put(t, "#func14:CQuarnSrchGetArrayEvnt( 1, &_evnt2)");
    Put(t, "; on one string only the later-ending note gets the vibrato");
    Put(t, "#func20:CQuarnSrchGetGen( _evnt1, &_val6)");
    Put(t, "#func21:CQuarnSrchGetGen( _evnt2, &_val7)");
    Put(t, "#func22:CQuarnSrchValCmp( _val6, _val7, 0, &_val26)");
    // 0 when both notes lie on the same string. It is a factor in the conditions of the _evnt1
    // curves, which switches them off in that case.
    Put(t, "#val27:1- _val26");
    Put(t, "#val24:_thisEvnt.Prob36");
    Put(t, "#func3:CQuarnSrchBreak( _val24)");
    Put(t, "#func9:CQuarnSrchNoteInfoValMore( _evnt2, 1, _val12, &_val10)");
    Put(t, "#func33:CQuarnSrchBreak( _val10)");
    PutF(t, "#str1:%s", m_strSmf.c_str());
    Put(t, "#val44:_val15 * _val37");
    Put(t, "#val45:_val40 * _val32");
    Put(t, "#val47:_val16 * _val37");
    Put(t, "#val39:10");
    Put(t, "#func29:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val57)");
    Put(t, "#func28:CQuarnSrchValMore( _val47, 1, &_val38)");
    Put(t, "#val48:_val47 + _val39");
    // The note must outlast the glissando plus the 10 ticks after it; this keeps the start worked
    // out below above 0.
    Put(t, "#func31:CQuarnSrchNoteInfoValMore( _evnt2, 1, _val48, &_val56)");
    Put(t, "#func30:CQuarnSrchBreak( _val56)");
    Put(t, "; the glissandi end 10 ticks before the later-ending note does");
    // Start and end of the glissando, counted from the onset of _evnt2. For a length of 960 and a
    // glissando of 120 ticks, it runs from 830 to 950.
    Put(t, "#val46:_val57 - _val47 - _val39");
    Put(t, "#val9:_val57 - _val39");
    Put(t, "#func32:CQuarnSrchValMore( _val46, _val44, &_val55)");
    // Moves the times to the onset of _evnt1. If _evnt2 starts 20 ticks later, the glissando from
    // 830 to 950 becomes 850 to 970, the same moment in the song.
    Put(t, "#val1:_evnt2.Time - _evnt1.Time");
    Put(t, "#val60:_val44 + _val1");
    Put(t, "#val61:_val46 + _val1");
    Put(t, "#val62:_val9 + _val1");
    Put(t, "#func36:CQuarnSrchValMore( _val61, _val60, &_val63)");
    // Key scale and random part are worked out once, from the later-ending note, so both notes
    // share one depth.
    Put(t, "#val17:_evnt2.Key - _val3");
    Put(t, "#val18:_val17 *  _val4");
    Put(t, "#func10:CQuarnSrchLim( _val18, -0.5, 0.5, &_val19)");
    // The random part is a percentage of the depth: a depth of 40 / 5 = 8 with 30 passes 2.4 to
    // the random call.
    Put(t, "#val51:_val14 * _val13 * 0.01");
    Put(t, "#func6:CQuarnSrchRnd( _val51 , &_val52)");
    Put(t, "#val42:( 1 + _val19 ) * _val14 + _val52");
    Put(t, "#func34:CQuarnSrchValLess( _val42, 0, &_val58)");
    Put(t, "#func35:CQuarnSrchSelSw( _val58, _val42, 0, &_val53)");
    Put(t, "#val54:10 * _val32");
    Put(t, "#func7:CQuarnSrchInt( _val54, &_val35)");
    Put(t, "#func8:CQuarnSrchLim( _val35, 1, 20, &_val36)");
    Put(t, "#prob:exv4,exv8:1");
    // Both notes get both bits, which are the ones tested at the top. When the search reaches the
    // chord's other note, it stops there instead of handling the pair again.
    Put(t, "#func1:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 4, 1)");
    Put(t, "#func16:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 4, 1)");
    Put(t, "#func17:CQuarnSrchPutNoteInfoBitType( 1, _evnt1, 9, 8, 1)");
    Put(t, "#func15:CQuarnSrchPutNoteInfoBitType( 1, _evnt2, 9, 8, 1)");
    if (m_iMode == 1) {
        Put(t, "; the tunes: both notes up to their glissando on the vibrato part, then five slide notes each");
        Put(t, "#val28:_val63 * _val27");
        Put(t, "#val41:_val38 * _val27");
        // The full lengths must be read before func43 and func44 overwrite them, because the slide
        // notes are spread between the cut and the old end.
        Put(t, "#func41:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val65)");
        Put(t, "#func42:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val87)");
        Put(t, "#func43:CQuarnSrchPutNoteInfo( _evnt2, 1, _val46)");
        Put(t, "#func44:CQuarnSrchPutNoteInfo( _evnt1, 1, _val61)");
        Put(t, "#func37:CQuarnSrchPutGenType( 1, _evnt2, 8)");
        Put(t, "#func38:CQuarnSrchPutGenType( 1, _evnt1, 8)");
        // One fifth of the stretch from the cut to the old end, so five notes in a row fill it. In
        // the example above, (960 - 830) / 5 is 26 ticks, with starts at 830, 856, 882, 908 and
        // 934.
        Put(t, "#val66:(_val65 - _val46) /5");
        Put(t, "#val43:_evnt2.Key -1");
        Put(t, "#func39:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val59)");
        Put(t, "#val80:_val59 -32");
        Put(t, "#exp1:CQuarnExpCreNote2( 1{_evnt2}, 0, _val46, _val66, _val43, _val80, 5)");
        Put(t, "#val68:_val46 + _val66");
        Put(t, "#val69:_evnt2.Key -2");
        Put(t, "#exp2:CQuarnExpCreNote2( 1{_evnt2}, 0, _val68, _val66, _val69, _val80, 5)");
        Put(t, "#val71:_val46 + (_val66*2)");
        Put(t, "#val72:_evnt2.Key -3");
        Put(t, "#exp3:CQuarnExpCreNote2( 1{_evnt2}, 0, _val71, _val66, _val72, _val80, 5)");
        Put(t, "#val73:_val46 + (_val66*3)");
        Put(t, "#val74:_evnt2.Key -4");
        Put(t, "#exp4:CQuarnExpCreNote2( 1{_evnt2}, 0, _val73, _val66, _val74, _val80, 5)");
        Put(t, "#val75:_val46 + (_val66*4)");
        Put(t, "#val76:_evnt2.Key -5");
        Put(t, "#exp5:CQuarnExpCreNote2( 1{_evnt2}, 0, _val75, _val66, _val76, _val80, 5)");
        // The other note has its own step, since its old end differs. Its slide starts at _val61,
        // the same moment as the first slide.
        Put(t, "#val64:(_val87 - _val61) /5");
        Put(t, "#val67:_evnt1.Key -1");
        Put(t, "#func40:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val77)");
        Put(t, "#val70:_val77 -32");
        Put(t, "#exp6:CQuarnExpCreNote2( 1{_evnt1}, 0, _val61, _val64, _val67, _val70, 5)");
        Put(t, "#val78:_val61 + _val64");
        Put(t, "#val79:_evnt1.Key -2");
        Put(t, "#exp7:CQuarnExpCreNote2( 1{_evnt1}, 0, _val78, _val64, _val79, _val70, 5)");
        Put(t, "#val81:_val61 + (_val64*2)");
        Put(t, "#val82:_evnt1.Key -3");
        Put(t, "#exp8:CQuarnExpCreNote2( 1{_evnt1}, 0, _val81, _val64, _val82, _val70, 5)");
        Put(t, "#val83:_val61 + (_val64*3)");
        Put(t, "#val84:_evnt1.Key -4");
        Put(t, "#exp9:CQuarnExpCreNote2( 1{_evnt1}, 0, _val83, _val64, _val84, _val70, 5)");
        Put(t, "#val85:_val61 + (_val64*4)");
        Put(t, "#val86:_evnt1.Key -5");
        Put(t, "#exp10:CQuarnExpCreNote2( 1{_evnt1}, 0, _val85, _val64, _val86, _val70, 5)");
    } else {
        // Vibrato and glissando have separate conditions: with no room between the delay and the
        // glissando start, the vibrato is dropped and the falling curves can still play.
        Put(t, "#exp1:_val55:CQuarnExpFileSmfContPbEg2( 1{_evnt2}, _str1, 22, _val44, _val46, _val53, _val45, 0, "
               "_val31, _val13, _val36)");
        Put(t, "#val28:_val63 * _val27");
        Put(t, "#exp2:_val28:CQuarnExpFileSmfContPbEg2( 1{_evnt1}, _str1, 22, _val60, _val61, _val53, _val45, 0, "
               "_val31, _val13, _val36)");
        Put(t, "#val41:_val38 * _val27");
        Put(t, "#exp3:_val38:CQuarnExpFileSmfContPb4( 1{_evnt2}, \"Sdn5nt.mid\", 8, _val46, _val9, 100, 100, "
               "_val36)");
        Put(t, "#exp4:_val41:CQuarnExpFileSmfContPb4( 1{_evnt1}, \"Sdn5nt.mid\", 8, _val61, _val62, 100, 100, "
               "_val36)");
        // Runs over the same stretch as the pitch fall, so loudness and pitch drop together; 11 is
        // the MIDI expression controller.
        PutF(t,
             "#exp5:_val38:CQuarnExpFileSmfContCc3( 1{_evnt2}, \"GlisDn.mid\", 40, _val46, _val9, 11, %5.0lf, "
             "_val36)",
             m_dExMl);
        PutF(t,
             "#exp6:_val41:CQuarnExpFileSmfContCc3( 1{_evnt1}, \"GlisDn.mid\", 40, _val61, _val62, 11, %5.0lf, "
             "_val36)",
             m_dExMl);
    }
    return 0;
}

// --- Parameter editing ------------------------------------------------------------

void CVibGlis2Poly::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    CommonToPage(page, "vibGliss2Poly", 3);
    page->SetExpNum(7, m_dExMl, 500, 0, 1, "fall level");
}

// Slot 7 must be the same slot PrmToPage fills, or the fall level would be read from another
// setting.
void CVibGlis2Poly::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    PageToCommon(page, 3);
    m_dExMl = page->m_exp[7].value;
}

// The fall level follows the common part, and GetPrmBlock reads in that order. A nonzero result
// stops the chain, so nothing more is written, and the return value is just 0 or 1.
int CVibGlis2Poly::PutPrmBlock(int len, BYTE** block)
{
    int pos = 0;
    return PutCommonBlock(&pos, len, block) || PutPrmDouble(&pos, len, block, m_dExMl);
}

int CVibGlis2Poly::GetPrmBlock(int len, const BYTE* block)
{
    int pos = 0;
    return GetCommonBlock(&pos, len, block) || GetPrmDouble(&pos, len, block, &m_dExMl);
}

// The 8 bytes are the fall level as a double. Another field in the block needs its size added
// here.
int CVibGlis2Poly::GetPrmBlockSize(int* size)
{
    if (size)
        *size = CommonBlockSize() + 8;
    return 0;
}
