#include "FixtureGenerator.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "FixtureTable.h"

namespace DevServer
{

namespace
{

void PutBigEndian(std::string& out, uint32_t value)
{
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

void PutChunk(std::string& png, const char* type, const std::string& data)
{
    PutBigEndian(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    PutBigEndian(png, static_cast<uint32_t>(crc));
}

} // namespace

std::string EncodePng(uint32_t width, uint32_t height, const std::string& rgba)
{
    // Scanlines of filter type 0 and RGBA pixels.
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (1 + width * 4));
    for (uint32_t y = 0; y < height; ++y)
    {
        raw += '\0';
        raw.append(rgba, static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> compressed(size);
    compress2(compressed.data(), &size, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9);

    std::string png = MakePngHeader(width, height);
    PutChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(compressed.data()), size));
    PutChunk(png, "IEND", {});
    return png;
}

std::string MakePngHeader(uint32_t width, uint32_t height)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header += '\x08'; // bit depth
    header += '\x06'; // RGBA
    header += '\0';   // deflate
    header += '\0';   // adaptive filtering
    header += '\0';   // no interlace
    PutChunk(png, "IHDR", header);
    return png;
}

std::string MakePng(uint32_t width, uint32_t height, uint32_t seed)
{
    // A gradient with a seeded tint, opaque but for a transparent border (so that alpha handling
    // shows in the pictures).
    std::string rgba;
    rgba.reserve(static_cast<size_t>(height) * width * 4);
    for (uint32_t y = 0; y < height; ++y)
    {
        for (uint32_t x = 0; x < width; ++x)
        {
            bool border = x == 0 || y == 0 || x + 1 == width || y + 1 == height;
            rgba += static_cast<char>((x * 255 / std::max(1u, width - 1) + seed * 37) & 0xFF);
            rgba += static_cast<char>((y * 255 / std::max(1u, height - 1) + seed * 91) & 0xFF);
            rgba += static_cast<char>((seed * 53) & 0xFF);
            rgba += static_cast<char>(border ? 0 : 255);
        }
    }
    return EncodePng(width, height, rgba);
}

namespace
{

// One row of a sheet: the key, then the same cell in each of the eight languages with the
// language's word put in place of "{lang}".
std::string SheetRow(const std::string& key, const std::string& cell)
{
    static const char* const words[] = {"EN", "ES", "FR", "PT", "DE", "IT", "RU", "UK"};
    std::string row = key;
    for (const char* word : words)
    {
        std::string text = cell;
        for (auto at = text.find("{lang}"); at != std::string::npos; at = text.find("{lang}"))
            text.replace(at, 6, word);
        row += ',';
        const bool quoted = text.find_first_of(",\"\n") != std::string::npos;
        if (!quoted)
        {
            row += text;
            continue;
        }
        row += '"';
        for (char c : text)
            row += c == '"' ? std::string("\"\"") : std::string(1, c);
        row += '"';
    }
    return row + "\n";
}

} // namespace

std::string MakeSheet(int scale, bool newer)
{
    std::string sheet = "Key,English,Spanish,French,Portuguese,German,Italian,Russian,Ukrainian\n";
    sheet += SheetRow("Server/Greeting", newer ? "Hello again from the local server ({lang})"
                                               : "Hello from the local server ({lang})");
    sheet += SheetRow("Server/Quoted", "A \"quoted\" text, with a comma\nand a second line ({lang})");
    sheet += SheetRow("UI/Ok", newer ? "Okay" : "OK");
    sheet += SheetRow("Time/SecondPlural", "[plural_One]{value} second[plural_Plural]{value} seconds");
    // The partner dialog of the fixture brand ("partners" in the remote configuration).
    sheet += SheetRow("Partners/Header", "{0} by {1}");
    sheet += SheetRow("Partners/Description", "Find this piece in the brand's own shop ({lang})");
    sheet += SheetRow("Partners/Button", "To the shop");
    if (newer)
        sheet += SheetRow("Server/NewKey", "Only in the newer sheet ({lang})");
    for (int i = 0; i < 20 * std::max(1, scale); ++i)
        sheet += SheetRow("Server/Text_" + std::to_string(i), "Text " + std::to_string(i) + " ({lang})");
    return sheet;
}

void GenerateFixtures(FixtureTable& table, int scale)
{
    scale = std::max(1, scale);
    uint32_t side = static_cast<uint32_t>(32 * scale);
    for (int i = 0; i < 8 * scale; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "picture-%03d.png", i);
        table.Add(FixtureTable::Pictures, name, {"image/png", MakePng(side, side, static_cast<uint32_t>(i))});
    }

    // The translation sheets, in the client's sheet format (UTF-8 CSV as spreadsheets export it):
    // "default.txt" is the server's own sheet, "update-2.txt" a newer one that changes some texts
    // and adds a key. Both hold quoted cells with a comma, a quote and a line break.
    table.Add(FixtureTable::Sheets, "default.txt", {"text/plain; charset=utf-8", MakeSheet(scale, false)});
    table.Add(FixtureTable::Sheets, "update-2.txt", {"text/plain; charset=utf-8", MakeSheet(scale, true)});
}

} // namespace DevServer
