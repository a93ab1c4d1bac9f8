/*
 * Supplies the expected text that TheItemsWriteTheirSetsWhetherOnOrNot splits with ReadGolden and
 * compares, line for line, with what WriteSet gets from a group left at its defaults. A changed
 * default, number format or statement order therefore has to be matched here.
 */
#pragma once
// The statements of every set the group writes with its defaults, each
// after an "@" line with the set number.

inline const char* GoldenTempoText()
{
    // The literals join into one string, so each needs its own newline. Numbers are padded to five
    // characters, hence the blank in " 1.00" and the double blank before 0.50. In set 161, a _val2
    // and _val4 of 4 give 1920 / 4 = 480, then 4 * 480 = 1920 as _val6.
    return
        "@160\n"
        "#set:160\n"
        "#name:initTempo\n"
        "#dir:0\n"
        "#func2:CQuarnSrchIsWrkPre( _thisEvnt, &_val5)\n"
        "#val6:1 - _val5\n"
        "#func3:CQuarnSrchBreak( _val6)\n"
        "#func1:CQuarnSrchProcArea( &_val2, &_val3)\n"
        "#func4:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val1)\n"
        "#func5:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val8, &_val9)\n"
        "#func6:CQuarnSrchPow( 2, _val9, &_val4)\n"
        "#prob:1\n"
        "#val7:480/_val4*_val1\n"
        "#func7:CQuarnSrchTimeToMeas( _val2, &_str1)\n"
        "#exp1:Mstr:CQuarnExpTempoAbs( 0, _str1, _val4, _val7)\n"
        "@161\n"
        "#set:161\n"
        "#name:rit1\n"
        "#dir:0\n"
        "#val1: 1.00\n"
        "#val9:100 *  0.50\n"
        "#func3:CQuarnSrchIsWrkNext( _thisEvnt, &_val7)\n"
        "#val8:1 - _val7\n"
        "#func4:CQuarnSrchBreak( _val8)\n"
        "#func1:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val2, &_val3)\n"
        "#func2:CQuarnSrchPow( 2, _val3, &_val4)\n"
        "#val5:1920 / _val4\n"
        "#val6:_val2 * _val5\n"
        "#val13:_thisEvnt.Time\n"
        "#func10:CQuarnSrchTimeToMeas( _val13, &_str2)\n"
        "#val12:_val13 - (_val6 * _val1)\n"
        "#func9:CQuarnSrchLim( _val12, 0, _val13, &_val14)\n"
        "#func11:CQuarnSrchTimeToMeas( _val14, &_str3)\n"
        "#val15:_thisEvnt.Time + _thisEvnt.Dur\n"
        "#func12:CQuarnSrchTimeToMeas( _val15, &_str4)\n"
        "#prob:1\n"
        "#exp1:Mstr:CQuarnExpTempoRelCrv( 0, _str3, _str2, 100, _val9, -5, 10)\n"
        "#exp2:Mstr:CQuarnExpTempoAbsRel( 0, _str4)\n";
}
