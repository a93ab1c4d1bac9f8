#pragma once
// Notices the groups post while they write rule text, for values of a
// preset that the text cannot carry. They go to the engine's message list,
// each text once, so a conversion shows why a set misbehaves.

#include <string>

// Posts the notice unless the list holds the same text already.
void PostRuleTextNotice(const std::string& content, const char* cls, const char* func);

// A preset double to be formatted into rule text: the engine would read
// "nan" or "inf" as no number at all and refuse the whole text, so a value
// that is not finite gives 0 and a notice naming it.
double FiniteRuleValue(double value, const char* name, const char* cls);
