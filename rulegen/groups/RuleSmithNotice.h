#pragma once
// Notices the rule groups post to the engine's message list while they write
// rule text. Each text is posted once per list, so a value that many sets
// or channels read tells its problem once.

#include <string>

namespace RuleSmithNotice {

// Posts the text as a status message of the class and function unless the
// list holds it already.
void Post(const std::string& content, const char* cls, const char* func);

// The value when it is finite. The engine would read "nan" or "inf" as no
// number at all and refuse the whole rule text; 0 keeps the set loadable,
// and the notice names the preset value that made it misbehave.
double Finite(double value, const char* name, const char* cls);

} // namespace RuleSmithNotice
