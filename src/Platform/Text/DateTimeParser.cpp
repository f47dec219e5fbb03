/*
 * Reads a month/day/year date with a time in one pass from left to right.
 * ParseInvariantGeneralDateTime moves a Reader over the text, and the order of its calls is the
 * grammar. Syntax errors throw at once from the Reader, while ranges are checked together at the
 * end, before the DateTime is built.
 */
#include "Platform/Text/DateTimeParser.h"

#include "Platform/Core/Exceptions.h"

#include <string>

namespace Platform::Text
{

namespace
{

// Holds a view, not a copy, so the text must outlive it. `_at` never passes the end.
class Reader
{
public:
    explicit Reader(std::string_view text) : _text(text) {}

    // Takes digits greedily but stops at `maxDigits`, leaving a further digit for the next step to
    // reject: "123/" yields 12, then Expect('/') fails on the 3. The small limits also keep
    // `value` from overflowing.
    int Number(std::size_t minDigits, std::size_t maxDigits)
    {
        std::size_t digits = 0;
        int value = 0;
        while (_at < _text.size() && digits < maxDigits && _text[_at] >= '0' && _text[_at] <= '9')
        {
            value = value * 10 + (_text[_at] - '0');
            ++_at;
            ++digits;
        }
        if (digits < minDigits)
            Fail();
        return value;
    }
    void Expect(char c)
    {
        if (!Take(c))
            Fail();
    }
    bool Take(char c)
    {
        if (_at < _text.size() && _text[_at] == c)
        {
            ++_at;
            return true;
        }
        return false;
    }
    void SkipBlanks()
    {
        while (_at < _text.size() && _text[_at] == ' ')
            ++_at;
    }
    bool AtEnd() const { return _at == _text.size(); }
    [[noreturn]] void Fail() const
    {
        throw FormatException("String '" + std::string(_text) + "' was not recognized as a valid DateTime.");
    }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

} // namespace

DateTime ParseInvariantGeneralDateTime(std::string_view text)
{
    Reader reader(text);
    reader.SkipBlanks();
    const int month = reader.Number(1, 2);
    reader.Expect('/');
    const int day = reader.Number(1, 2);
    reader.Expect('/');
    const int year = reader.Number(4, 4);
    // One blank is required, more are allowed.
    reader.Expect(' ');
    reader.SkipBlanks();
    const int hour = reader.Number(1, 2);
    reader.Expect(':');
    const int minute = reader.Number(1, 2);
    int second = 0;
    // Once the second colon is taken, digits must follow.
    if (reader.Take(':'))
        second = reader.Number(1, 2);
    reader.SkipBlanks();
    // The order matters: DaysInMonth runs only for a year and month already in range. 02/29/2023
    // fails there, since 29 > 28.
    if (!reader.AtEnd() || year < 1 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        reader.Fail();
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Unspecified);
}

} // namespace Platform::Text
