#pragma once

// The invariant round-trip texts of floating-point numbers, laid out as the server's runtime
// writes them: the shortest digits that read back as the same value (of the float itself for a
// float, never through double), plain from 0.0001 up to as many integer digits as the type's
// round-trip precision (17 for double, 9 for float) or the digits themselves, scientific
// otherwise with a signed exponent of at least two digits ("1E+20", "1E-05"). A negative zero
// keeps its sign ("-0"); NaN and the infinities read "NaN", "Infinity" and "-Infinity".

#include <string>

namespace Platform::Text
{

std::string RoundTripString(double value);
std::string RoundTripString(float value);

void AppendRoundTrip(std::string& out, double value);
void AppendRoundTrip(std::string& out, float value);

} // namespace Platform::Text
