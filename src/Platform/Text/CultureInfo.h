#pragma once

// Cultures: the number and date conventions the formatter follows. The table is small and fixed:
// the invariant culture, en-US, and the languages the game ships texts for (de-DE, fr-FR,
// es-ES, it-IT, pt-BR, ru-RU, tr-TR, ja-JP), with the conventions the runtime's ICU data gives
// them.
//
// The current culture is the device's: taken from the environment (LC_ALL, then LANG) the first
// time it is asked for; a C or POSIX locale, or none, counts as en-US; a language the table does
// not hold falls back to the table's culture of the same language, then to en-US. Tests switch it
// with SetCurrentCulture; the test support puts it back after every test. It is process-wide and
// may be read from any thread.

#include <array>
#include <string_view>

namespace Platform::Text
{

struct NumberFormatInfo
{
    std::string_view DecimalSeparator;
    std::string_view GroupSeparator;
    // Digits per group from the decimal point leftwards; the last size repeats (0 stops grouping).
    std::array<int, 2> GroupSizes;
    int GroupSizeCount;
    std::string_view NegativeSign;
    std::string_view PositiveSign;
    std::string_view NaNSymbol;
    std::string_view PositiveInfinitySymbol;
    std::string_view NegativeInfinitySymbol;
    std::string_view PercentSymbol;
    std::string_view PerMilleSymbol;
    // Fraction digits of "N" and "F" without a precision.
    int NumberDecimalDigits;
    // The runtime's NumberNegativePattern: 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -".
    int NumberNegativePattern;
};

struct DateTimeFormatInfo
{
    std::string_view ShortDatePattern;
    std::string_view LongDatePattern;
    std::string_view ShortTimePattern;
    std::string_view LongTimePattern;
    std::string_view MonthDayPattern;
    std::string_view YearMonthPattern;
    std::string_view AMDesignator;
    std::string_view PMDesignator;
    std::string_view DateSeparator;
    std::string_view TimeSeparator;
    // Sunday first.
    std::array<std::string_view, 7> DayNames;
    std::array<std::string_view, 7> AbbreviatedDayNames;
    std::array<std::string_view, 12> MonthNames;
    std::array<std::string_view, 12> AbbreviatedMonthNames;
    // The forms a month takes next to a day number ("5 января"); empty where they equal the above.
    std::array<std::string_view, 12> MonthGenitiveNames;
    std::array<std::string_view, 12> AbbreviatedMonthGenitiveNames;
};

class CultureInfo
{
public:
    constexpr CultureInfo(std::string_view name, NumberFormatInfo number, DateTimeFormatInfo dateTime)
        : _name(name), _number(number), _dateTime(dateTime)
    {
    }

    // "de-DE"; empty for the invariant culture.
    std::string_view Name() const { return _name; }
    std::string_view TwoLetterLanguageName() const;
    const NumberFormatInfo& NumberFormat() const { return _number; }
    const DateTimeFormatInfo& DateTimeFormat() const { return _dateTime; }

    static const CultureInfo& InvariantCulture();
    static const CultureInfo& CurrentCulture();
    // Takes a culture of the table (GetCulture, InvariantCulture).
    static void SetCurrentCulture(const CultureInfo& culture);
    // Back to the culture the environment names.
    static void ResetCurrentCulture();

    // A culture of the table by its name ("de-DE", "de_DE", any letter case), or null.
    static const CultureInfo* Find(std::string_view name);
    // As Find; throws ArgumentException for a name the table does not hold.
    static const CultureInfo& GetCulture(std::string_view name);
    // The culture for a POSIX locale name ("de_DE.UTF-8@euro"), with the fallbacks above.
    static const CultureInfo& FromLocaleName(std::string_view localeName);
    static const CultureInfo& FromEnvironment();

private:
    std::string_view _name;
    NumberFormatInfo _number;
    DateTimeFormatInfo _dateTime;
};

} // namespace Platform::Text
