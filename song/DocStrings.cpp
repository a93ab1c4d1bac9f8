// The document's texts, by the string ids the resources give them.

#include "song/VolantrixDoc.h"

// An id without a case gives an empty string, not an error, so a new id needs its case here before
// its text can appear.
std::string LoadDocString(UINT id)
{
    switch (id) {
    case DocString::Untitled:
        return "Untitled";
    case DocString::SaveFilter:
        // Text and pattern alternate, and the doubled bar ends the list. All three patterns are
        // *.mid, so the extension cannot tell the formats apart; only the position can: counted
        // from 1, filter 2 is format 1 and filter 3 is XF. Reordering the pairs changes what an
        // index means.
        return "SMF format0 file (*.mid)|*.mid|SMF format1 file (*.mid)|*.mid|XF file (*.mid)|*.mid||";
    case DocString::SaveBeforeOpen:
        return "Save the current data before opening another file?";
    case DocString::SomeErrorOccurred:
        return "Some error occurred. Please confirm in Error.log file.";
    case DocString::ErrorLogName:
        return "Error.log";
    case DocString::SaveBeforeExit:
        return "Save document before exit application?";
    case DocString::MaybeGsSong:
        return "This file may be GS song.\r\nThis application does not work well for GS song.";
    case DocString::NeedMidExtension:
        return "You must completely rename the file with .mid extension.";
    case DocString::MissingFiles:
        return "Cannot find required file. \nMight not be correctly installed.";
    case DocString::OutOfMemory:
        return "Out of memory.";
    case DocString::AppTitle:
        return "VOLANTR1_3";
    case DocString::UnnamedFile:
        return "Untitled";
    case DocString::PromptFileNotFound:
        return "File not found.";
    case DocString::PromptInvalidFormat:
        return "Unexpected file format.";
    default:
        return {};
    }
}
