// Seeds of the text targets: label texts with tags, wire dates, durations and versions, addresses
// and composite format strings, as the server and the translation sheet send them.

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/IsoDateTime.h"
#include "Seeds/SeedWriter.h"

#include <fstream>
#include <string>

namespace Fuzz::Seeds
{

namespace
{

void SeedEach(SeedWriter& out, std::string_view target, std::string_view prefix,
              std::initializer_list<std::string_view> texts)
{
    int count = 0;
    for (const auto text : texts)
        out.Seed(target, std::string(prefix) + "-" + std::to_string(++count), text);
}

// The first records of the built-in sheet.
std::string BuiltInSheetHead(int records)
{
    std::ifstream file(DRAPO_DEFAULT_SHEET, std::ios::binary);
    std::string head;
    std::string line;
    for (int i = 0; i < records && std::getline(file, line); ++i)
        head += line + "\n";
    return head;
}

void WriteSheetSeeds(SeedWriter& out)
{
    // Mode bit 0: the text is read as the cache of the last import.
    const std::string builtIn = BuiltInSheetHead(12);
    out.Seed("fuzz_sheets", "built-in-import", 0, builtIn);
    out.Seed("fuzz_sheets", "built-in-cache", 1, builtIn);
    out.Seed("fuzz_sheets", "quoting", 0,
             "\xEF\xBB\xBFKey,English,French\r\n\"UI/Rules\",\"Line one\nline two, with a comma and a \"\"quote\"\"\",\"x\"\r\n"
             "UI/Ok,OK\nUI/Ok,Okay,D'accord\n,skipped\n\nTime/Seconds,\"[plural_One]{value} second[plural_Plural]{value} seconds\",a\"b\n");
    out.Seed("fuzz_sheets", "other-languages", 1, "Key,,German,English,English\nUI/Ok,leer,OK,OK,second\n");
    for (const char* word : {"\"", "\"\"", ",", "\r\n", "\n", "Key,", "Key,English", "\xEF\xBB\xBF", "[plural_One]",
                             "[plural_Plural]", "[plural_Few]", "{0}", "{value}", "English", "French", "Russian"})
        out.Word("sheets", word);
}

} // namespace

void WriteTextSeeds(SeedWriter& out)
{
    WriteSheetSeeds(out);

    SeedEach(out, "fuzz_rich_text", "label",
             {"Plain title", "<b>Bold</b> and <color=#FF8800>orange</color>", "<#11223344>tinted</color> <alpha=#80>half",
              "<size=120%>big</size><voffset=0.5em>up</voffset>", "coins <sprite=3> and <sprite index=2 tint=1 color=#FFFFFF>",
              "<color=red><b>open tags", "a < b > c </b>", "caf\xC3\xA9\xC2\xA0\xE2\x81\xA0<"});
    for (const char* word : {"<b>", "</b>", "<color=", "</color>", "<#", "<alpha=#", "<size=", "</size>", "%>",
                             "<voffset=", "em>", "</voffset>", "<sprite=", "<sprite index=", " tint", " tint=0",
                             " color=#", "#FFFFFFFF", "\xE2\x81\xA0", "\xC2\xA0"})
        out.Word("rich_text", word);

    using Platform::DateTime;
    using Platform::DateTimeKind;
    using Platform::TimeSpan;
    namespace Text = Platform::Text;
    SeedEach(out, "fuzz_dates_and_versions", "date",
             {Text::ToIsoString(DateTime(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc)),
              Text::ToIsoString(DateTime(1, 1, 1, 0, 0, 0)),
              Text::ToIsoString(Platform::DateTimeOffset(DateTime(2023, 10, 1, 8, 30, 0), TimeSpan(-5, -30, 0))),
              "2024-05-06T07:08:09.1234567+14:00", "9999-12-31T23:59:59.9999999Z", "2024-05-06",
              Text::ToConstantString(TimeSpan(3, 4, 5, 6, 7)), Text::ToConstantString(TimeSpan(-1234567890123)),
              "10675199.02:48:05.4775807", "1.2", "1.2.3.4", "2147483647.0.0", "01.002.0003"});
    for (const char* word : {"T", "Z", "+", "-", ":", ".", "9999", "0001", "23:59:59", "14:00", "9999999", "2147483647"})
        out.Word("dates", word);

    SeedEach(out, "fuzz_addresses", "address",
             {"https://api.example.invalid:8443/hub/users?access_token=abc&x=%20y#frag",
              "http://127.0.0.1:5000/pictures/1.png", "http://[::1]:8080/a/../b/./c", "https://user:secret@host/",
              "wss://example.invalid/hub\n../other?q=1", "http://localhost\n//cdn.example.invalid/x.png",
              "HTTPS://EXAMPLE.INVALID:443", "http://192.168.0.1.nip.io/\n?only=query", "file:///etc/passwd",
              "http://xn--caf-dma.example/%E2%82%AC"});
    for (const char* word : {"http://", "https://", "ws://", "wss://", "://", "[::1]", "[::ffff:127.0.0.1]", "127.0.0.1",
                             "localhost", "0x7f.1", ":65535", ":65536", "%2e", "%00", "@", "?", "#", "../", "./", "//"})
        out.Word("addresses", word);

    // Formats: one byte of culture (0 en-US, 1 de-DE, 2 ru-RU, 3 ja-JP, others the invariant).
    int count = 0;
    for (const char* format : {"{0} coins", "{0:N0} / {1,8:X}", "{2,-20}|{3:F3}|{4:E2}", "{5:C} {5:P1} {5:0.00}",
                               "{6} {7} {8:yyyy-MM-dd HH:mm:ss} {9:O}", "{10:c} {10:g} {11:N} {12} {13} {14}",
                               "{{escaped}} {15:R}", "{0:#,##0.00;(#,##0.00);zero}", "{8:dddd d MMMM} {8:t}"})
        for (uint8_t culture : {uint8_t(0), uint8_t(1)})
            out.Seed("fuzz_format", "format-" + std::to_string(++count), culture, format);
    for (const char* word : {"{0}", "{15}", "{", "}", "{{", "}}", ",-", ":N", ":X8", ":D", ":F", ":E", ":C", ":P", ":G",
                             ":R", "#,##0", "0.00", ";", "yyyy", "MM", "dd", "HH", "mm", "ss", "fffffff", "zzz", "tt"})
        out.Word("format", word);
}

} // namespace Fuzz::Seeds
