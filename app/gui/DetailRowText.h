#pragma once
// How a row of the Detail page is shown and how a typed text is read back,
// by the row's kind (number, key, on/off, power, 32 bits, four or six hex
// digits, articulation kind), and how a value is held to the row's step and
// limits. The limits count steps (for a power row: exponents of the step).

#include <string>

namespace DetailRow {

std::string Format(int kind, double value, double step, int min);
// The number a text stands for. False only when the text cannot be read at
// all (a number row whose text is not wholly a number, a bits row that is
// not up to 32 binary digits); the other kinds read anything, as 0 when
// they make nothing of it. A power row's text gives the step raised to its
// exponent, held to the limits.
bool Read(int kind, const std::string& text, double step, int min, int max, double& number);
// The number as a whole count of steps, nearest, halves away from zero (a
// power row: the exponent of the step), held to min and then max.
int Steps(int kind, double number, double step, int min, int max);
// The value of a count of steps.
double Value(int kind, int steps, double step);

// The name shown for an articulation kind; "not reserved" for others.
std::string LumoKindName(int kind);
// The kind of a name ("pckHrm" also gives 10); 0 for any other text.
int LumoKindOf(const std::string& name);
// Note names: "C3(60)" for 60.
std::string KeyName(int key);

} // namespace DetailRow
