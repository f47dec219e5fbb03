/*
 * Compares a rendered frame with a stored PNG, channel by channel, and turns the outcome into a
 * gtest result. `MatchesGolden` builds the paths from the running test's suite and hands over to
 * `MatchesGoldenFile`, which either rewrites the golden or goes through its checks in order:
 * readable file, decodable picture, same size, pixels within tolerance. Each failed check writes
 * the frame to the captures folder; only the pixel check also writes a difference picture.
 */
#include "Support/GoldenFrame/GoldenFrame.h"

#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/Texture2D.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace Support
{

namespace
{

using Platform::Engine::Color32;
using Platform::Engine::Texture2D;

std::string SizeOf(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

std::filesystem::path CaptureFolder()
{
    const char* dir = std::getenv("DRAPO_CAPTURE_DIR");
    // A variable set to the empty text counts as unset, so the captures then go to the folder
    // fixed at build time.
    return dir != nullptr && *dir != '\0' ? std::filesystem::path(dir) : std::filesystem::path(DRAPO_DEFAULT_CAPTURE_DIR);
}

bool UpdateAsked()
{
    const char* update = std::getenv("DRAPO_UPDATE_GOLDEN");
    // Only the exact text "1" asks for an update; "0", "true" or an empty value do not.
    return update != nullptr && std::string_view(update) == "1";
}

// Writes `bytes` to `path`, making its folder; the error's text when it cannot.
std::string Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::error_code error;
    // The error is not looked at here: without the folder the file does not open, and the stream's
    // state below reports that.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write that fails only at this point still shows in
    // the check of `out`.
    out.close();
    return out ? std::string() : "cannot write " + path.string();
}

std::vector<uint8_t> EncodePixels(int width, int height, const std::vector<Color32>& pixels)
{
    // Four bytes a pixel in the order r, g, b, a, as RGBA32 expects: pixel 2 fills bytes 8 to 11.
    std::vector<uint8_t> bytes(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        bytes[i * 4] = pixels[i].r;
        bytes[i * 4 + 1] = pixels[i].g;
        bytes[i * 4 + 2] = pixels[i].b;
        bytes[i * 4 + 3] = pixels[i].a;
    }
    return Platform::Engine::ImageConversion::EncodeToPNG(width, height, Platform::Engine::TextureFormat::RGBA32,
                                                          bytes);
}

// The frame written where a failure leaves it; names the file in `message`.
void LeaveActual(const Texture2D& frame, const std::filesystem::path& actual, testing::AssertionResult& message)
{
    // A failed write does not hide the mismatch: its error text takes the path's place in the
    // message.
    const std::string failed = Write(actual, frame.EncodeToPNG());
    message << "\n  the frame: " << (failed.empty() ? actual.string() : failed);
}

} // namespace

std::filesystem::path GoldenFolder()
{
    return DRAPO_GOLDEN_DIR;
}

testing::AssertionResult MatchesGolden(const Texture2D& frame, std::string_view name, GoldenTolerance tolerance)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test gtest gives a null info, and the folder is then "NoTest".
    const std::string suite = test != nullptr ? test->test_suite_name() : "NoTest";
    const std::string file = std::string(name) + ".png";
    return MatchesGoldenFile(frame, GoldenFolder() / suite / file, CaptureFolder() / suite, tolerance);
}

testing::AssertionResult MatchesGoldenFile(const Texture2D& frame, const std::filesystem::path& golden,
                                           const std::filesystem::path& captures, GoldenTolerance tolerance)
{
    const std::string stem = golden.stem().string();
    const std::filesystem::path actual = captures / (stem + ".actual.png");
    const std::filesystem::path difference = captures / (stem + ".diff.png");

    // Comes before the golden is read, so a missing, unreadable or differently sized golden can be
    // replaced too.
    if (UpdateAsked())
    {
        const std::string failed = Write(golden, frame.EncodeToPNG());
        if (!failed.empty())
            return testing::AssertionFailure() << golden.string() << ": " << failed;
        return testing::AssertionSuccess() << golden.string() << " rewritten";
    }

    std::ifstream in(golden, std::ios::binary);
    if (!in)
    {
        auto failure = testing::AssertionFailure()
                       << golden.string() << ": no golden picture. Run the test with DRAPO_UPDATE_GOLDEN=1 to "
                       << "write the frame (" << SizeOf(frame.Width(), frame.Height())
                       << ") as its golden, look at it, and commit it.";
        LeaveActual(frame, actual, failure);
        return failure;
    }
    // The iterators copy the raw bytes up to the end of the file; the binary mode above keeps line
    // endings from being translated.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    Platform::Engine::DecodedImage expected;
    try
    {
        expected = Platform::Engine::ImageConversion::Decode(bytes);
    }
    catch (const std::exception& error)
    {
        auto failure = testing::AssertionFailure()
                       << golden.string() << ": the golden cannot be read as a PNG (" << error.what()
                       << "); its size is unknown, the frame is " << SizeOf(frame.Width(), frame.Height()) << ".";
        LeaveActual(frame, actual, failure);
        return failure;
    }
    // The loop below indexes the golden's pixels by the frame's index, so both must have the same
    // width and height before it starts.
    if (expected.width != frame.Width() || expected.height != frame.Height())
    {
        auto failure = testing::AssertionFailure()
                       << golden.string() << ": the golden is " << SizeOf(expected.width, expected.height)
                       << ", the frame " << SizeOf(frame.Width(), frame.Height()) << ".";
        LeaveActual(frame, actual, failure);
        return failure;
    }

    const std::vector<Color32> pixels = frame.GetPixels32();
    std::vector<Color32> picture(pixels.size());
    int beyond = 0;
    int largest = 0;
    size_t largestAt = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        const uint8_t* want = &expected.pixels[i * 4];
        const Color32 got = pixels[i];
        // A pixel's difference is that of its worst channel, alpha included, not a sum: channels
        // off by 3, 0, 7 and 1 give 7.
        const int off = std::max({std::abs(got.r - want[0]), std::abs(got.g - want[1]), std::abs(got.b - want[2]),
                                  std::abs(got.a - want[3])});
        // The strict comparison keeps the first of several equally large differences as the place
        // to report.
        if (off > largest)
        {
            largest = off;
            largestAt = i;
        }
        // The tolerance itself still passes: with 8 allowed, a difference of 8 is painted orange
        // and one of 9 red and counted.
        if (off > tolerance.maxChannelDifference)
        {
            ++beyond;
            picture[i] = {255, 0, 0, 255};
        }
        else if (off > 0)
            picture[i] = {255, 160, 0, 255};
        else
        {
            // The golden faded to a light grey, so that the differences stand out on its shapes.
            const int grey = (want[0] * 3 + want[1] * 6 + want[2]) / 10;
            // Grey runs from 0 to 255, so the result runs from 170 to 255 and always fits the
            // byte.
            const auto faded = static_cast<uint8_t>(170 + grey / 3);
            picture[i] = {faded, faded, faded, 255};
        }
    }
    // Differences within the tolerance end here without any file written, as the picture is saved
    // only on failure.
    if (beyond <= tolerance.maxDifferingPixels)
        return testing::AssertionSuccess();

    const int x = static_cast<int>(largestAt % static_cast<size_t>(frame.Width()));
    // Row 0 of the pixels is the bottom one, while the message counts from the top. In a frame 100
    // wide and 50 high, index 4907 is x 7 in row 49, which gives y 0.
    const int y = frame.Height() - 1 - static_cast<int>(largestAt / static_cast<size_t>(frame.Width()));
    auto failure = testing::AssertionFailure()
                   << golden.string() << ": " << beyond << " pixels differ by more than "
                   << tolerance.maxChannelDifference << " in a channel (at most " << tolerance.maxDifferingPixels
                   << " may); the largest difference is " << largest << ", at x " << x << ", y " << y
                   << " from the top left.";
    LeaveActual(frame, actual, failure);
    // The picture holds the pixels in the frame's own row order, so it comes out the same way up
    // as the frame.
    const std::string failed = Write(difference, EncodePixels(frame.Width(), frame.Height(), picture));
    failure << "\n  the differences: " << (failed.empty() ? difference.string() : failed)
            << "\n  If the change is meant, DRAPO_UPDATE_GOLDEN=1 renews the golden.";
    return failure;
}

} // namespace Support
