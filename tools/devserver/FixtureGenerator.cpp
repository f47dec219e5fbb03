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

std::string MakePng(uint32_t width, uint32_t height, uint32_t seed)
{
    // Scanlines of filter type 0 and RGBA pixels: a gradient with a seeded tint, opaque but
    // for a transparent border (so that alpha handling shows in the pictures).
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (1 + width * 4));
    for (uint32_t y = 0; y < height; ++y)
    {
        raw += '\0';
        for (uint32_t x = 0; x < width; ++x)
        {
            bool border = x == 0 || y == 0 || x + 1 == width || y + 1 == height;
            raw += static_cast<char>((x * 255 / std::max(1u, width - 1) + seed * 37) & 0xFF);
            raw += static_cast<char>((y * 255 / std::max(1u, height - 1) + seed * 91) & 0xFF);
            raw += static_cast<char>((seed * 53) & 0xFF);
            raw += static_cast<char>(border ? 0 : 255);
        }
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> compressed(size);
    compress2(compressed.data(), &size, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9);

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
    PutChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(compressed.data()), size));
    PutChunk(png, "IEND", {});
    return png;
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

    // The translation sheet: a key column and one column per language, tab-separated.
    std::string sheet = "Key\tEnglish\tFrench\n";
    for (int i = 0; i < 20 * scale; ++i)
        sheet += "text_" + std::to_string(i) + "\tText " + std::to_string(i) + "\tTexte " + std::to_string(i) + "\n";
    table.Add(FixtureTable::Sheets, "default.txt", {"text/plain; charset=utf-8", sheet});
}

} // namespace DevServer
