/*
 * Wraps CQuarnErr for engine steps: opens a step's log entry, reports failed listings and reduces
 * several result codes to one.
 */
#include "engine/control/QuarnStep.h"

#include "engine/work/QuarnErr.h"

void CQuarnStep::Begin(const char* title)
{
    CQuarnErr::Set(1, title, "", "", "");
    CQuarnErr::DispErrDlg(1);
}

int CQuarnStep::Listed(int code, const char* message, bool withLatest)
{
    if (code == 0)
        return 0;
    CExString text = message;
    if (withLatest) {
        CExString latest;
        CQuarnErr::Get(&latest);
        text += "\r";
        text += latest;
    }
    CQuarnErr::DoModalErrDlg(text, kIconError);
    return code;
}

int CQuarnStep::LastFailure(std::initializer_list<int> codes)
{
    int result = 0;
    // Zeros never overwrite an earlier failure: codes 3, 0, 5, 0 give 5.
    for (int code : codes)
        if (code)
            result = code;
    return result;
}
