#include "Platform/Text/NumberText.h"

#include <algorithm>
#include <cmath>

#include "Platform/Text/Detail/NumberBuffer.h"

namespace Platform::Text
{

namespace
{
template <typename F>
void Append(std::string& out, F value, int roundTripDigits)
{
    if (std::isnan(value))
    {
        out += "NaN";
        return;
    }
    if (std::isinf(value))
    {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    Detail::NumberBuffer number = Detail::ShortestDigits(value);
    if (number.Negative)
        out += '-';
    int maxDigits = std::max(static_cast<int>(number.Digits.size()), roundTripDigits);
    Detail::AppendGeneral(out, number, maxDigits, 'E', ".", "-", "+");
}
} // namespace

void AppendRoundTrip(std::string& out, double value) { Append(out, value, 17); }
void AppendRoundTrip(std::string& out, float value) { Append(out, value, 9); }

std::string RoundTripString(double value)
{
    std::string out;
    AppendRoundTrip(out, value);
    return out;
}

std::string RoundTripString(float value)
{
    std::string out;
    AppendRoundTrip(out, value);
    return out;
}

} // namespace Platform::Text
