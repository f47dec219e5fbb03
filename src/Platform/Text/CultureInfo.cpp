#include "Platform/Text/CultureInfo.h"

#include <atomic>
#include <iterator>
#include <cstdlib>
#include <string>

#include "Platform/Core/Assert.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Detail/Ascii.h"

namespace Platform::Text
{

namespace
{
using Days = std::array<std::string_view, 7>;
using Months = std::array<std::string_view, 12>;

constexpr Days EnglishDays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr Days EnglishShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr Months EnglishMonths{"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
constexpr Months EnglishShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr Months NoMonths{};

// Number conventions: separators, grouping by threes, "-n" for negatives, two decimals.
constexpr NumberFormatInfo Numbers(std::string_view decimal, std::string_view group, std::string_view nan = "NaN",
                                   std::string_view infinity = "∞", std::string_view negativeInfinity = "-∞")
{
    return NumberFormatInfo{decimal, group, {3, 0}, 1, "-", "+", nan, infinity, negativeInfinity, "%", "‰", 2, 1};
}

// NOTE: the invariant culture must stay first: lookups by name skip it (its name is empty).
constexpr CultureInfo Cultures[] = {
    CultureInfo("", Numbers(".", ",", "NaN", "Infinity", "-Infinity"),
                DateTimeFormatInfo{"MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss", "MMMM dd", "yyyy MMMM",
                                   "AM", "PM", "/", ":", EnglishDays, EnglishShortDays, EnglishMonths,
                                   EnglishShortMonths, NoMonths, NoMonths}),
    CultureInfo("en-US", Numbers(".", ","),
                DateTimeFormatInfo{"M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "MMMM d", "MMMM yyyy",
                                   "AM", "PM", "/", ":", EnglishDays, EnglishShortDays, EnglishMonths,
                                   EnglishShortMonths, NoMonths, NoMonths}),
    CultureInfo("de-DE", Numbers(",", "."),
                DateTimeFormatInfo{"dd.MM.yyyy",
                                   "dddd, d. MMMM yyyy",
                                   "HH:mm",
                                   "HH:mm:ss",
                                   "d. MMMM",
                                   "MMMM yyyy",
                                   "AM",
                                   "PM",
                                   ".",
                                   ":",
                                   {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
                                   {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
                                   {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                                    "September", "Oktober", "November", "Dezember"},
                                   {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.",
                                    "Nov.", "Dez."},
                                   NoMonths,
                                   NoMonths}),
    CultureInfo("fr-FR", Numbers(",", "\u202F"),
                DateTimeFormatInfo{"dd/MM/yyyy",
                                   "dddd d MMMM yyyy",
                                   "HH:mm",
                                   "HH:mm:ss",
                                   "d MMMM",
                                   "MMMM yyyy",
                                   "AM",
                                   "PM",
                                   "/",
                                   ":",
                                   {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
                                   {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
                                   {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
                                    "septembre", "octobre", "novembre", "décembre"},
                                   {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.",
                                    "nov.", "déc."},
                                   NoMonths,
                                   NoMonths}),
    CultureInfo("es-ES", Numbers(",", "."),
                DateTimeFormatInfo{"d/M/yyyy",
                                   "dddd, d 'de' MMMM 'de' yyyy",
                                   "H:mm",
                                   "H:mm:ss",
                                   "d 'de' MMMM",
                                   "MMMM 'de' yyyy",
                                   "a.\u00A0m.",
                                   "p.\u00A0m.",
                                   "/",
                                   ":",
                                   {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
                                   {"dom.", "lun.", "mar.", "mié.", "jue.", "vie.", "sáb."},
                                   {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto",
                                    "septiembre", "octubre", "noviembre", "diciembre"},
                                   {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sept.", "oct.",
                                    "nov.", "dic."},
                                   NoMonths,
                                   NoMonths}),
    CultureInfo("it-IT", Numbers(",", "."),
                DateTimeFormatInfo{"dd/MM/yyyy",
                                   "dddd d MMMM yyyy",
                                   "HH:mm",
                                   "HH:mm:ss",
                                   "d MMMM",
                                   "MMMM yyyy",
                                   "AM",
                                   "PM",
                                   "/",
                                   ":",
                                   {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
                                   {"dom", "lun", "mar", "mer", "gio", "ven", "sab"},
                                   {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
                                    "settembre", "ottobre", "novembre", "dicembre"},
                                   {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov",
                                    "dic"},
                                   NoMonths,
                                   NoMonths}),
    CultureInfo("pt-BR", Numbers(",", "."),
                DateTimeFormatInfo{"dd/MM/yyyy",
                                   "dddd, d 'de' MMMM 'de' yyyy",
                                   "HH:mm",
                                   "HH:mm:ss",
                                   "d 'de' MMMM",
                                   "MMMM 'de' yyyy",
                                   "AM",
                                   "PM",
                                   "/",
                                   ":",
                                   {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                    "sexta-feira", "sábado"},
                                   {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "sáb."},
                                   {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto",
                                    "setembro", "outubro", "novembro", "dezembro"},
                                   {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.", "jul.", "ago.", "set.", "out.",
                                    "nov.", "dez."},
                                   NoMonths,
                                   NoMonths}),
    CultureInfo("ru-RU", Numbers(",", "\u00A0", "не\u00A0число"),
                DateTimeFormatInfo{"dd.MM.yyyy",
                                   "dddd, d MMMM yyyy 'г.'",
                                   "HH:mm",
                                   "HH:mm:ss",
                                   "d MMMM",
                                   "MMMM yyyy 'г.'",
                                   "AM",
                                   "PM",
                                   ".",
                                   ":",
                                   {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
                                   {"вс", "пн", "вт", "ср", "чт", "пт", "сб"},
                                   {"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь",
                                    "октябрь", "ноябрь", "декабрь"},
                                   {"янв.", "февр.", "март", "апр.", "май", "июнь", "июль", "авг.", "сент.", "окт.",
                                    "нояб.", "дек."},
                                   {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа",
                                    "сентября", "октября", "ноября", "декабря"},
                                   {"янв.", "февр.", "мар.", "апр.", "мая", "июн.", "июл.", "авг.", "сент.", "окт.",
                                    "нояб.", "дек."}}),
    CultureInfo("tr-TR", Numbers(",", "."),
                DateTimeFormatInfo{"d.MM.yyyy",
                                   "d MMMM yyyy dddd",
                                   "HH:mm",
                                   "HH:mm:ss",
                                   "d MMMM",
                                   "MMMM yyyy",
                                   "ÖÖ",
                                   "ÖS",
                                   ".",
                                   ":",
                                   {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"},
                                   {"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"},
                                   {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül",
                                    "Ekim", "Kasım", "Aralık"},
                                   {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"},
                                   NoMonths,
                                   NoMonths}),
    CultureInfo("ja-JP", Numbers(".", ","),
                DateTimeFormatInfo{"yyyy/MM/dd",
                                   "yyyy年M月d日dddd",
                                   "H:mm",
                                   "H:mm:ss",
                                   "M月d日",
                                   "yyyy年M月",
                                   "午前",
                                   "午後",
                                   "/",
                                   ":",
                                   {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
                                   {"日", "月", "火", "水", "木", "金", "土"},
                                   {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
                                   {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
                                   NoMonths,
                                   NoMonths}),
};

const CultureInfo& EnUs()
{
    return Cultures[1];
}

// Compares culture names with '-' and '_' alike and letter case aside.
bool SameCultureName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        char x = a[i] == '_' ? '-' : Detail::ToLowerAscii(a[i]);
        char y = b[i] == '_' ? '-' : Detail::ToLowerAscii(b[i]);
        if (x != y)
            return false;
    }
    return true;
}

std::atomic<const CultureInfo*>& Current()
{
    static std::atomic<const CultureInfo*> current{&CultureInfo::FromEnvironment()};
    return current;
}
} // namespace

std::string_view CultureInfo::TwoLetterLanguageName() const
{
    if (_name.empty())
        return "iv";
    return _name.substr(0, _name.find('-'));
}

const CultureInfo& CultureInfo::InvariantCulture()
{
    return Cultures[0];
}

const CultureInfo& CultureInfo::CurrentCulture()
{
    return *Current().load(std::memory_order_acquire);
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture)
{
    // The current culture is read from any thread for the whole run: only the table's own
    // entries live long enough.
    PLATFORM_ASSERT(&culture >= std::begin(Cultures) && &culture < std::end(Cultures),
                    "the current culture must be one of the table's (CultureInfo::GetCulture)");
    Current().store(&culture, std::memory_order_release);
}

void CultureInfo::ResetCurrentCulture()
{
    Current().store(&FromEnvironment(), std::memory_order_release);
}

const CultureInfo* CultureInfo::Find(std::string_view name)
{
    if (name.empty())
        return &InvariantCulture();
    for (const auto& culture : Cultures)
        if (!culture.Name().empty() && SameCultureName(culture.Name(), name))
            return &culture;
    return nullptr;
}

const CultureInfo& CultureInfo::GetCulture(std::string_view name)
{
    if (const CultureInfo* culture = Find(name))
        return *culture;
    throw ArgumentException("Culture is not supported: '" + std::string(name) + "'.");
}

const CultureInfo& CultureInfo::FromLocaleName(std::string_view localeName)
{
    // "language_TERRITORY.codeset@modifier": the codeset and modifier say nothing of conventions.
    std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return EnUs();
    if (const CultureInfo* culture = Find(name))
        return *culture;
    std::string_view language = name.substr(0, name.find_first_of("_-"));
    for (const auto& culture : Cultures)
        if (!culture.Name().empty() && Detail::EqualsIgnoreCaseAscii(culture.TwoLetterLanguageName(), language))
            return culture;
    return EnUs();
}

const CultureInfo& CultureInfo::FromEnvironment()
{
    for (const char* variable : {"LC_ALL", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return FromLocaleName(value);
    }
    return EnUs();
}

} // namespace Platform::Text
