// Seeds of the byte-level targets: pictures made by the engine's own PNG writer and small JPEGs,
// gzip streams, Base64 texts and tokens, and freshly made RSA keys (nothing that looks like a
// secret is kept in the repository).

#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Gzip.h"
#include "Platform/Engine/ImageConversion.h"
#include "Seeds/SeedWriter.h"
#include "Support/Crypto/TestKeys.h"

#include <string>
#include <vector>

namespace Fuzz::Seeds
{

namespace
{

using Platform::Engine::ImageConversion;
using Platform::Engine::TextureFormat;

// The view borrows the vector's memory and copies nothing, so the vector has to outlive it. A
// temporary passed straight into a Seed call is fine, since it lives until that call has returned.
std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<uint8_t> Pixels(int width, int height, int bytesPerPixel)
{
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * size_t(bytesPerPixel));
    // Deterministic, so a picture seed starts from the same pixels on each run. The cast keeps the
    // low eight bits: byte 5 is 185 + 1 = 186, and byte 7 is 259 + 1 = 260, which becomes 4.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 37 + i / 5);
    return pixels;
}

// 16x16, top half red, bottom half blue (baseline, 4:2:0).
const char* const BaselineJpeg =
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAIBAQEBAQIBAQECAgICAgQDAgICAgUEBAMEBgUGBgYFBgYGBwkIBgcJBwYGCAsICQoK"
    "CgoKBggLDAsKDAkKCgr/2wBDAQICAgICAgUDAwUKBwYHCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoK"
    "CgoKCgoKCgr/wAARCAAQABADASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUF"
    "BAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVW"
    "V1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi"
    "4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAEC"
    "AxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVm"
    "Z2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq"
    "8vP09fb3+Pn6/9oADAMBAAIRAxEAPwD4vor5Dor+qP8AimX/ANVX/wCWP/34f2p/xUM/6pn/AMvf/vQ//9k=";

// A grey progressive JPEG of side x side pixels: a DC scan, then `acScans` scans that end every
// block at once with end-of-band runs.
std::vector<uint8_t> ProgressiveJpeg(uint16_t side, int acScans)
{
    std::vector<uint8_t> out = {0xFF, 0xD8};
    auto segment = [&](uint8_t marker, std::vector<uint8_t> payload)
    {
        // The length field counts its own two bytes but not the marker, high byte first: the
        // 65-byte quantization payload gives 67, written as 00 43.
        const size_t length = payload.size() + 2;
        out.insert(out.end(), {0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
        out.insert(out.end(), payload.begin(), payload.end());
    };
    std::vector<uint8_t> quantization(65, 1);
    quantization[0] = 0x00;
    segment(0xDB, quantization);
    segment(0xC2, {8, static_cast<uint8_t>(side >> 8), static_cast<uint8_t>(side), static_cast<uint8_t>(side >> 8),
                   static_cast<uint8_t>(side), 1, 1, 0x11, 0});
    // One table byte, sixteen counts of codes by length, then the symbols. The single code is one
    // bit long and stands for symbol 0, no change in DC, so a 0 bit is a whole block.
    std::vector<uint8_t> dcTable(18, 0);
    dcTable[1] = 1;
    segment(0xC4, dcTable);
    std::vector<uint8_t> acTable(18, 0);
    acTable[0] = 0x10;
    acTable[1] = 1;
    // Symbol E0 ends the band for 2^14 blocks plus the number in the 14 bits after it. With those
    // bits at zero, one run covers up to 16384 blocks and takes 1 + 14 = 15 bits.
    acTable[17] = 0xE0;
    segment(0xC4, acTable);
    // Sides round up to whole blocks: 24 gives 3 x 3 = 9 blocks, whose 9 DC bits fill 2 bytes.
    const size_t blocks = size_t((side + 7) / 8) * size_t((side + 7) / 8);
    segment(0xDA, {1, 1, 0x00, 0, 0, 0x00});
    out.insert(out.end(), (blocks + 7) / 8, 0x00);
    // Rounded up, so a partly used last run counts: 9 blocks need 1 run, and its 15 bits take 2
    // bytes in each AC scan.
    const size_t runs = (blocks + 16383) / 16384;
    for (int scan = 0; scan < acScans; ++scan)
    {
        segment(0xDA, {1, 1, 0x00, 1, 63, 0x00});
        out.insert(out.end(), (runs * 15 + 7) / 8, 0x00);
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

void WritePictureSeeds(SeedWriter& out)
{
    // Mode 1: the target makes the chunk checksums right, so a changed chunk reaches the decoder.
    for (auto [name, width, height, format, bytesPerPixel] :
         {std::tuple{"png-rgba-1x1", 1, 1, TextureFormat::RGBA32, 4}, std::tuple{"png-rgba-7x5", 7, 5, TextureFormat::RGBA32, 4},
          std::tuple{"png-rgb-16x3", 16, 3, TextureFormat::RGB24, 3}})
    {
        // The format and the bytes per pixel have to agree, because the buffer is sized from the
        // latter: 7 x 5 x 4 = 140 bytes for RGBA32, 16 x 3 x 3 = 144 for RGB24.
        const auto png = ImageConversion::EncodeToPNG(width, height, format, Pixels(width, height, bytesPerPixel));
        out.Seed("fuzz_pictures", name, 1, AsText(png));
    }
    const auto jpeg = Platform::Crypto::Base64Decode(BaselineJpeg);
    out.Seed("fuzz_pictures", "jpeg-baseline-16x16", 0, AsText(jpeg));
    out.Seed("fuzz_pictures", "jpeg-progressive-24x24", 0, AsText(ProgressiveJpeg(24, 3)));

    for (const char* chunk : {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "tEXt", "zTXt",
                              "iTXt", "bKGD", "pHYs", "sBIT", "acTL", "fcTL", "fdAT"})
        out.Word("pictures", chunk);
    out.Word("pictures", "\x89PNG\r\n\x1A\n");
    for (const char* marker : {"\xFF\xD8", "\xFF\xD9", "\xFF\xC0", "\xFF\xC1", "\xFF\xC2", "\xFF\xC4", "\xFF\xDA",
                               "\xFF\xDB", "\xFF\xDD", "\xFF\xE0", "\xFF\xE1", "\xFF\xFE", "\xFF\xD0"})
        out.Word("pictures", marker);
}

void WriteGzipAndEncodingSeeds(SeedWriter& out, const std::string& jwt)
{
    const std::string text = R"({"Name":"dress","Version":3,"Tags":["a","b","c","a","b","c"]})";
    out.Seed("fuzz_gzip", "json", AsText(Platform::Crypto::GzipCompress(text)));
    out.Seed("fuzz_gzip", "empty", AsText(Platform::Crypto::GzipCompress(std::string_view{})));
    out.Seed("fuzz_gzip", "repeats", AsText(Platform::Crypto::GzipCompress(std::string(4096, 'x'))));

    // The standard form is APv//j4/EIA=, so the seeds cover the slash, which the URL alphabet
    // replaces with an underscore, and the padding left by a last group of two bytes.
    const std::vector<uint8_t> bytes = {0x00, 0xFB, 0xFF, 0xFE, 0x3E, 0x3F, 0x10, 0x80};
    out.Seed("fuzz_encodings", "base64", Platform::Crypto::Base64Encode(bytes));
    out.Seed("fuzz_encodings", "base64-url", Platform::Crypto::Base64UrlEncode(bytes));
    out.Seed("fuzz_encodings", "base64-padded", Platform::Crypto::Base64Encode(std::string_view("ab")));
    out.Seed("fuzz_encodings", "token", jwt);
}

} // namespace

void WriteBinarySeeds(SeedWriter& out)
{
    WritePictureSeeds(out);

    // Made anew on each run, so the key seeds change between runs while their names stay the same.
    const auto keys = Support::GenerateRsaTestKeyPair(1024);
    out.Seed("fuzz_pem_keys", "private-pkcs8", 0, keys.PrivateKeyPem);
    out.Seed("fuzz_pem_keys", "private-pkcs1", 0, keys.Pkcs1PrivateKeyPem);
    out.Seed("fuzz_pem_keys", "public", 1, keys.PublicKeyPem);
    // The pieces join into full PEM lines, such as the first with the fourth. The line break comes
    // both as a backslash with an n and as the real byte.
    for (const char* word : {"-----BEGIN ", "-----END ", "PRIVATE KEY-----", "RSA PRIVATE KEY-----", "PUBLIC KEY-----",
                             "\\n", "\n"})
        out.Word("pem", word);

    const std::string header = Platform::Crypto::Base64UrlEncode(std::string_view(R"({"alg":"RS256","typ":"JWT"})"));
    const std::string payload = Platform::Crypto::Base64UrlEncode(
        std::string_view(R"({"iss":"fuzz@example.invalid","scope":"pubsub","exp":1700000000})"));
    // The third part is a fixed text, not computed from the other two, so the token is one by its
    // shape only.
    WriteGzipAndEncodingSeeds(out, header + "." + payload + ".c2lnbmF0dXJl");
}

} // namespace Fuzz::Seeds
