#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Engine/Detail/DecodeThread.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Support/Engine/EngineLoop.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string_view>
#include <thread>

using namespace Platform::Engine;
using Platform::Crypto::Base64Decode;

namespace
{

// 1×2 RGBA PNG: top pixel opaque red, bottom pixel half-transparent blue.
const std::vector<uint8_t> TopRedPng = Base64Decode(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAYAAACZgbYnAAAAEElEQVR4nGP4z8AARAz/GwAReQN+2g8YyAAAAABJRU5ErkJggg==");

// 16×16 JPEG: top half red, bottom half blue.
const std::vector<uint8_t> TopRedJpeg = Base64Decode(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAIBAQEBAQIBAQECAgICAgQDAgICAgUEBAMEBgUGBgYFBgYGBwkIBgcJBwYGCAsICQoK"
    "CgoKBggLDAsKDAkKCgr/2wBDAQICAgICAgUDAwUKBwYHCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoK"
    "CgoKCgoKCgr/wAARCAAQABADASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUF"
    "BAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVW"
    "V1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi"
    "4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAEC"
    "AxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVm"
    "Z2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq"
    "8vP09fb3+Pn6/9oADAMBAAIRAxEAPwD4vor5Dor+qP8AimX/ANVX/wCWP/34f2p/xUM/6pn/AMvf/vQ//9k=");

// A PNG that is only its signature and IHDR chunk, claiming the given size.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(value >> shift));
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0}); // depth, colour type, methods, CRC
    return bytes;
}

// A JPEG that is SOI, an APP0 segment and a baseline frame header claiming the given size.
std::vector<uint8_t> JpegHeader(uint16_t width, uint16_t height)
{
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0x00,
            0x04,
            0x00,
            0x00,
            0xFF,
            0xC0,
            0x00,
            0x0B,
            0x08,
            static_cast<uint8_t>(height >> 8),
            static_cast<uint8_t>(height),
            static_cast<uint8_t>(width >> 8),
            static_cast<uint8_t>(width),
            0x01,
            0x01,
            0x11,
            0x00};
}

// A grey progressive JPEG of side x side pixels: a scan of the blocks' DC values, then `acScans`
// scans that each end every block at once with end-of-band runs (40 bytes a scan). Each scan costs
// the decoder a pass over every block: a few thousand of them take seconds to decode.
std::vector<uint8_t> ProgressiveJpeg(uint16_t side, int acScans)
{
    std::vector<uint8_t> out = {0xFF, 0xD8};
    auto segment = [&](uint8_t marker, std::vector<uint8_t> payload)
    {
        const size_t length = payload.size() + 2;
        out.insert(out.end(),
                   {0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
        out.insert(out.end(), payload.begin(), payload.end());
    };
    std::vector<uint8_t> quantization(65, 1);
    quantization[0] = 0x00;
    segment(0xDB, quantization);
    segment(0xC2, {8, static_cast<uint8_t>(side >> 8), static_cast<uint8_t>(side),
                   static_cast<uint8_t>(side >> 8), static_cast<uint8_t>(side), 1, 1, 0x11, 0});
    // One code each, "0": a DC difference of 0, and an end-of-band run of 2^14 blocks (0xE0).
    std::vector<uint8_t> dcTable(18, 0);
    dcTable[1] = 1;
    segment(0xC4, dcTable);
    std::vector<uint8_t> acTable(18, 0);
    acTable[0] = 0x10;
    acTable[1] = 1;
    acTable[17] = 0xE0;
    segment(0xC4, acTable);
    const size_t blocks = static_cast<size_t>((side + 7) / 8) * static_cast<size_t>((side + 7) / 8);
    segment(0xDA, {1, 1, 0x00, 0, 0, 0x00});
    out.insert(out.end(), (blocks + 7) / 8, 0x00);
    const size_t runs = (blocks + 16383) / 16384;
    for (int scan = 0; scan < acScans; ++scan)
    {
        segment(0xDA, {1, 1, 0x00, 1, 63, 0x00});
        out.insert(out.end(), (runs * 15 + 7) / 8, 0x00);
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

bool Near(Color32 actual, Color32 expected, int tolerance)
{
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

std::shared_ptr<Texture2D> Filled(int width, int height, TextureFormat format = TextureFormat::RGBA32)
{
    auto texture = std::make_shared<Texture2D>(width, height, format);
    std::vector<Color32> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.push_back({static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13),
                          static_cast<uint8_t>(i * 29), static_cast<uint8_t>(255 - i * 3)});
    texture->SetPixels32(pixels);
    return texture;
}

TEST(TextureTest, DecodedPicturesStandUprightWithRowZeroAtTheBottom)
{
    Texture2D png(4, 4);
    png.LoadImage(TopRedPng);
    EXPECT_EQ(png.Width(), 1);
    EXPECT_EQ(png.Height(), 2);
    EXPECT_EQ(png.Format(), TextureFormat::RGBA32);
    EXPECT_EQ(png.GetPixel(0, 0), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(png.GetPixel(0, 1), (Color32{255, 0, 0, 255}));

    Texture2D jpeg(1, 1);
    jpeg.LoadImage(TopRedJpeg);
    EXPECT_EQ(jpeg.Width(), 16);
    EXPECT_EQ(jpeg.Height(), 16);
    EXPECT_EQ(jpeg.Format(), TextureFormat::RGB24);
    EXPECT_TRUE(Near(jpeg.GetPixel(3, 2), {0, 0, 255, 255}, 16));
    EXPECT_TRUE(Near(jpeg.GetPixel(12, 13), {255, 0, 0, 255}, 16));
}

TEST(TextureTest, PngEncodeThenDecodeGivesTheSamePixels)
{
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24})
    {
        auto original = Filled(7, 5, format);
        auto png = original->EncodeToPNG();
        auto header = ImageConversion::ReadHeader(png);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->width, 7u);
        EXPECT_EQ(header->height, 5u);

        Texture2D decoded(1, 1);
        decoded.LoadImage(png);
        ASSERT_EQ(decoded.Width(), 7);
        ASSERT_EQ(decoded.Height(), 5);
        EXPECT_EQ(decoded.GetPixels32(), original->GetPixels32()) << "format " << static_cast<int>(format);
    }
}

struct BadPicture
{
    const char* name;
    std::vector<uint8_t> bytes;
    const char* messagePart;
};

void PrintTo(const BadPicture& c, std::ostream* os)
{
    *os << c.name;
}

class BadPictureTest : public testing::TestWithParam<BadPicture>
{
};

// A failed load is an error that leaves the texture's size, layout and pixels as they were.
TEST_P(BadPictureTest, FailsAndKeepsThePreviousPixels)
{
    auto texture = Filled(3, 2);
    const auto before = texture->GetPixels32();
    try
    {
        texture->LoadImage(GetParam().bytes);
        FAIL() << "the load succeeded";
    }
    catch (const Platform::FormatException& e)
    {
        EXPECT_THAT(e.Message(), testing::HasSubstr(GetParam().messagePart));
    }
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Format(), TextureFormat::RGBA32);
    EXPECT_EQ(texture->GetPixels32(), before);
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

// A 16×2 PNG cut short one byte into the chunk after an oversized sRGB chunk: the decoder's reads
// past the end once left it reading stale bytes as chunk after chunk, for ever.
const std::vector<uint8_t> PngCutAfterAChunk = Base64Decode(
    "iVBORw0KGgoAAAANSUhEUgAAABAAAAACCAIAAADej8umAAAASXNSR0IImWP4LGGb1LH20ncZp/Sejdf+KLplT9h2m0EuAAAAAAAAAP4lM/c94dQL"
    "rph3+AWvUUTtouNMbGzs7GwkEEykKWdnAwC4mYkArINZVyM=");

// A picture with a text chunk right after its header that claims about a gigabyte: the reader
// allocated what the chunk claimed before reading it.
std::vector<uint8_t> WithChunkClaiming(std::vector<uint8_t> bytes, uint32_t length)
{
    std::vector<uint8_t> chunk;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.push_back(static_cast<uint8_t>(length >> shift));
    for (char c : std::string_view("tEXtabcd"))
        chunk.push_back(static_cast<uint8_t>(c));
    bytes.insert(bytes.begin() + 33, chunk.begin(), chunk.end());
    return bytes;
}

std::vector<uint8_t> Scrambled(std::vector<uint8_t> bytes, size_t from)
{
    for (size_t i = from; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(bytes[i] * 31 + 7);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BadPictureTest,
    testing::Values(BadPicture{"Empty", {}, "not a PNG or JPEG"},
                    BadPicture{"Text", {'<', 'h', 't', 'm', 'l', '>'}, "not a PNG or JPEG"},
                    BadPicture{"PngCutInItsHeader", Truncated(TopRedPng, 20), "not a PNG or JPEG"},
                    BadPicture{"PngWithoutData", PngHeader(2, 2), "could not be decoded"},
                    BadPicture{"PngDamagedData", Scrambled(TopRedPng, 33), "could not be decoded"},
                    BadPicture{"PngCutAfterAChunk", PngCutAfterAChunk, "could not be decoded"},
                    BadPicture{"PngChunkClaimsAGigabyte", WithChunkClaiming(TopRedPng, 0x41DE0000),
                               "claims more bytes than the file holds"},
                    BadPicture{"JpegWithoutFrame", {0xFF, 0xD8, 0xFF, 0xD9}, "not a PNG or JPEG"},
                    // The headers alone claim the size: nothing is decoded or allocated.
                    BadPicture{"PngTooWide", PngHeader(8193, 1), "more than 8192 pixels a side"},
                    BadPicture{"PngTooManyBytes", PngHeader(8192, 2049), "more than 64 MB"},
                    BadPicture{"PngHugeClaim", PngHeader(0x7FFFFFFF, 0x7FFFFFFF),
                               "more than 8192 pixels a side"},
                    BadPicture{"JpegTooTall", JpegHeader(100, 9000), "more than 8192 pixels a side"},
                    BadPicture{"JpegTooManyBytes", JpegHeader(8192, 2800), "more than 64 MB"},
                    // 130 KB that decode for seconds, refused from the count of its scans.
                    BadPicture{"JpegTooManyScans", ProgressiveJpeg(4096, 2500), "2501 scans, more than 256"}),
    [](const testing::TestParamInfo<BadPicture>& info) { return info.param.name; });

TEST(TextureTest, HeadersAtTheLimitPassTheSizeCheck)
{
    // 8192 × 2048 RGBA is exactly 64 MB: the size check passes, and the missing data fails later.
    auto header = ImageConversion::ReadHeader(PngHeader(8192, 2048));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->type, ImageFileType::Png);
    Texture2D texture(1, 1);
    EXPECT_THROW(
        {
            try
            {
                texture.LoadImage(PngHeader(8192, 2048));
            }
            catch (const Platform::FormatException& e)
            {
                EXPECT_THAT(e.Message(), testing::HasSubstr("could not be decoded"));
                throw;
            }
        },
        Platform::FormatException);
    auto jpeg = ImageConversion::ReadHeader(JpegHeader(640, 480));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->type, ImageFileType::Jpeg);
    EXPECT_EQ(jpeg->width, 640u);
    EXPECT_EQ(jpeg->height, 480u);
}

TEST(TextureTest, JpegScansAreCountedUpToTheEndOfTheFile)
{
    // The baseline picture's entropy-coded data holds stuffed 0xFF bytes: one scan.
    EXPECT_EQ(ImageConversion::ReadHeader(TopRedJpeg)->scans, 1u);
    EXPECT_EQ(ImageConversion::ReadHeader(TopRedPng)->scans, 0u);

    // At the bound a progressive picture decodes; one scan more and it is refused.
    const auto atTheBound = ProgressiveJpeg(64, 255);
    EXPECT_EQ(ImageConversion::ReadHeader(atTheBound)->scans, 256u);
    Texture2D texture(1, 1);
    texture.LoadImage(atTheBound);
    EXPECT_EQ(texture.Width(), 64);
    EXPECT_TRUE(Near(texture.GetPixel(10, 50), Color32{128, 128, 128, 255}, 2));
    EXPECT_THROW(texture.LoadImage(ProgressiveJpeg(64, 256)), Platform::FormatException);
}

// Steps frames, with a moment of real time between them for the decoding thread, until the task
// ends; the number of frames stepped, or -1 when it did not end within 20 s.
template <typename T> int FramesUntilDone(Support::EngineLoop& loop, const Platform::Task<T>& task)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int frames = 0;
    while (!task.IsCompleted())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        loop.Step();
        ++frames;
    }
    return frames;
}

TEST(ImageDecodeTest, SmallPicturesDecodeInlineAndLargeOnesWhileTheFramesGoOn)
{
    Support::EngineLoop loop;
    auto small = ImageConversion::DecodeAsync(TopRedJpeg);
    ASSERT_TRUE(small.IsCompletedSuccessfully());
    EXPECT_EQ(small.Result().width, 16);

    // 2048 x 2048 with 200 scans: a long decode, within the bounds. The caller's bytes may go
    // as soon as the call returns.
    auto bytes = ProgressiveJpeg(2048, 199);
    auto large = ImageConversion::DecodeAsync(bytes);
    bytes.clear();
    bytes.shrink_to_fit();
    EXPECT_FALSE(large.IsCompleted());
    const int frames = FramesUntilDone(loop, large);
    ASSERT_GT(frames, 0) << "the decode did not end";
    ASSERT_TRUE(large.IsCompletedSuccessfully());
    EXPECT_EQ(large.Result().width, 2048);
    EXPECT_EQ(large.Result().height, 2048);
    EXPECT_EQ(large.Result().format, TextureFormat::RGB24);
    EXPECT_NEAR(large.Result().pixels[12345], 128, 2);

    // A failure of a large picture travels through the task, as Decode's would.
    auto damaged = ImageConversion::DecodeAsync(PngHeader(1024, 1024));
    ASSERT_GT(FramesUntilDone(loop, damaged), 0);
    EXPECT_TRUE(damaged.IsFaulted());
    EXPECT_THROW(damaged.Result(), Platform::FormatException);
    // A refusal by the header needs no thread.
    EXPECT_TRUE(ImageConversion::DecodeAsync(ProgressiveJpeg(4096, 2500)).IsFaulted());
}

TEST(ImageDecodeTest, ACancelledDecodeEndsInsideTheCancelCall)
{
    Support::EngineLoop loop;
    Platform::CancellationTokenSource source;
    auto task = ImageConversion::DecodeAsync(ProgressiveJpeg(2048, 199), source.Token());
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    // The picture the thread may still finish goes nowhere.
    auto after = ImageConversion::DecodeAsync(ProgressiveJpeg(1024, 0));
    EXPECT_GT(FramesUntilDone(loop, after), 0);
    EXPECT_TRUE(task.IsCanceled());

    // A picture the thread has already decoded, its result not yet taken by the main thread,
    // still ends cancelled inside the call. The thread works in order: once work posted after
    // the picture has run, so has the picture's.
    Platform::CancellationTokenSource late;
    auto decoded = ImageConversion::DecodeAsync(ProgressiveJpeg(1024, 0), late.Token());
    std::promise<void> passed;
    Detail::DecodeThread::Post([&passed] { passed.set_value(); });
    passed.get_future().wait();
    EXPECT_FALSE(decoded.IsCompleted());
    late.Cancel();
    EXPECT_TRUE(decoded.IsCanceled());
    loop.Step();
    EXPECT_TRUE(decoded.IsCanceled());

    Platform::CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(ImageConversion::DecodeAsync(TopRedPng, cancelled.Token()).IsCanceled());
}

TEST(TextureTest, BilinearScalingOfAKnownPattern)
{
    // Black to white, doubled: pixel centres fall at a quarter and three quarters between.
    Texture2D ramp(2, 1);
    ramp.SetPixels32(std::vector<Color32>{{0, 0, 0, 255}, {255, 255, 255, 255}});
    auto wide = ramp.Scaled(4, 1);
    std::vector<uint8_t> reds;
    for (const auto& c : wide->GetPixels32())
        reds.push_back(c.r);
    EXPECT_EQ(reds, (std::vector<uint8_t>{0, 64, 191, 255}));

    // A 2×2 checkerboard of 2×2 blocks halves to its blocks' colours exactly.
    Texture2D checker(4, 4, TextureFormat::RGB24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.SetPixel(
                x, y, ((x / 2 + y / 2) % 2) != 0 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255});
    auto half = checker.Scaled(2, 2);
    EXPECT_EQ(half->Format(), TextureFormat::RGB24);
    EXPECT_EQ(
        half->GetPixels32(),
        (std::vector<Color32>{{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}));

    // A transparent neighbour lowers the alpha but lends no colour.
    Texture2D edge(2, 1);
    edge.SetPixels32(std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 0}});
    EXPECT_EQ(edge.Scaled(1, 1)->GetPixel(0, 0), (Color32{255, 0, 0, 128}));
}

TEST(TextureTest, CopyPixelsCopiesARectangleAcrossLayouts)
{
    auto source = Filled(4, 3);
    Texture2D target(5, 5, TextureFormat::RGB24);
    target.CopyPixels(*source, {1, 1, 2, 2}, 3, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
        {
            Color32 expected = source->GetPixel(1 + x, 1 + y);
            expected.a = 255; // RGB24 has no alpha
            EXPECT_EQ(target.GetPixel(3 + x, y), expected);
        }
    EXPECT_EQ(target.GetPixel(2, 0), (Color32{0, 0, 0, 255}));
    EXPECT_THROW(target.CopyPixels(*source, {3, 0, 2, 1}, 0, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(target.CopyPixels(*source, {0, 0, 2, 2}, 4, 0), Platform::ArgumentOutOfRangeException);

    // Within one texture, an overlapping copy reads the rectangle before writing it.
    auto self = Filled(3, 1);
    auto before = self->GetPixels32();
    self->CopyPixels(*self, {0, 0, 2, 1}, 1, 0);
    EXPECT_EQ(self->GetPixels32(), (std::vector<Color32>{before[0], before[0], before[1]}));
}

TEST(TextureTest, DestroyedTexturesReadAsGoneAndLeaveTheCount)
{
    const int64_t base = Texture2D::LiveCount();
    {
        auto kept = std::make_shared<Texture2D>(2, 2);
        auto destroyed = std::make_shared<Texture2D>(2, 2);
        EXPECT_EQ(Texture2D::LiveCount(), base + 2);
        destroyed->Destroy();
        destroyed->Destroy();
        EXPECT_EQ(Texture2D::LiveCount(), base + 1);
        EXPECT_TRUE(destroyed->IsDestroyed());
        EXPECT_FALSE(kept->IsDestroyed());
        EXPECT_EQ(destroyed->Width(), 2);
        EXPECT_THROW(destroyed->GetPixel(0, 0), Platform::ObjectDisposedException);
        EXPECT_THROW(destroyed->LoadImage(TopRedPng), Platform::ObjectDisposedException);
        EXPECT_THROW(destroyed->PixelData(), Platform::ObjectDisposedException);
        EXPECT_THROW(Sprite::Create(destroyed, {0, 0, 1, 1}, {0.5f, 0.5f}), Platform::ArgumentException);
    }
    EXPECT_EQ(Texture2D::LiveCount(), base);
}

TEST(TextureTest, NonReadableTexturesKeepTheirPixelsForTheRendererOnly)
{
    Texture2D texture(1, 1);
    texture.LoadImage(TopRedPng, true);
    EXPECT_FALSE(texture.IsReadable());
    EXPECT_THROW(texture.GetPixels32(), Platform::InvalidOperationException);
    EXPECT_THROW(texture.EncodeToPNG(), Platform::InvalidOperationException);
    EXPECT_THROW(texture.Scaled(2, 2), Platform::InvalidOperationException);
    ASSERT_EQ(texture.PixelData().size(), 8u);
    EXPECT_EQ(texture.PixelData()[4], 255); // the top row, red
}

TEST(TextureTest, PixelAccessIsBoundsChecked)
{
    Texture2D texture(2, 3);
    EXPECT_THROW(texture.GetPixel(2, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(texture.SetPixel(0, -1, {}), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(5)), Platform::ArgumentException);
    EXPECT_THROW(Texture2D(0, 4), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(texture.Scaled(0, 1), Platform::ArgumentOutOfRangeException);
}

TEST(SpriteTest, PivotFromTheTopLeftAndSharedTexture)
{
    auto texture = std::make_shared<Texture2D>(200, 100);
    auto sprite = Sprite::CreateWithTopLeftPivot(texture, {0, 0, 200, 100}, {50, 20});
    EXPECT_FLOAT_EQ(sprite.NormalizedPivot().x, 0.25f);
    EXPECT_FLOAT_EQ(sprite.NormalizedPivot().y, 0.8f);
    EXPECT_FLOAT_EQ(sprite.Pivot().x, 50.0f);
    EXPECT_FLOAT_EQ(sprite.Pivot().y, 80.0f);
    EXPECT_EQ(sprite.PixelsPerUnit(), 100.0f);

    Sprite copy = sprite;
    EXPECT_EQ(copy.Texture(), texture);
    EXPECT_EQ(texture.use_count(), 3);

    auto sliced = Sprite::Create(texture, {10, 20, 60, 40}, {0.5f, 0.5f}, 100.0f, {5, 6, 7, 8});
    EXPECT_EQ(sliced.Rect(), (Rect{10, 20, 60, 40}));
    EXPECT_EQ(sliced.Border(), (Vector4{5, 6, 7, 8}));
    EXPECT_EQ(sliced.Pivot(), (Vector2{30, 20}));
}

TEST(SpriteTest, InvalidSpritesAreRefused)
{
    auto texture = std::make_shared<Texture2D>(64, 32);
    EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 1, 1}, {}), Platform::ArgumentNullException);
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 65, 32}, {}), Platform::ArgumentException);
    EXPECT_THROW(Sprite::Create(texture, {-1, 0, 10, 10}, {}), Platform::ArgumentException);
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 0, 10}, {}), Platform::ArgumentException);
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 10, 10}, {}, 0.0f), Platform::ArgumentException);
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 10, 10}, {}, 100.0f, {6, 0, 5, 0}),
                 Platform::ArgumentException);
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 10, 10}, {}, 100.0f, {-1, 0, 0, 0}),
                 Platform::ArgumentException);
}

} // namespace
