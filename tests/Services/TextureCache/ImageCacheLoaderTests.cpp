/*
 * Checks the file store of the picture cache directly, without a network or the cache service.
 * Each picture is a pair of files with the same name, one in the picture folder and one in the
 * metadata folder, and the tests write pairs through the store, then damage, remove or age one
 * half on disk. What they look at afterwards is the file lists, the running size, the captured log
 * and the live texture count. Dates are fixed or come from the virtual clock, so they compare
 * exactly.
 */
#include "TextureCache/CacheTestSupport.h"

#include "Platform/Engine/Texture2D.h"
#include "Platform/Text/IsoDateTime.h"

#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>

namespace
{

using Framework::Core::ResourceCache::ResourceMeta;
using Platform::DateTime;
using Platform::DateTimeKind;

constexpr std::string_view Bom = "\xEF\xBB\xBF";

ResourceMeta Meta(std::string name, int version, DateTime lastUse)
{
    ResourceMeta meta;
    meta.Name = std::move(name);
    meta.Version = version;
    meta.LastUseDate = lastUse;
    return meta;
}

DateTime Utc(const char* iso)
{
    // The parse result is dereferenced unchecked, so the text must be a valid ISO date; this is
    // for literals in the tests.
    return *Platform::Text::TryParseIsoDateTime(iso);
}

class ImageCacheLoaderTest : public Support::CacheTest
{
protected:
    // Stores one pair and returns the file name both halves share. Writing the same name again
    // replaces the pair, as the file name depends on the name alone.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes, int version = 1,
                      DateTime lastUse = Utc("2024-01-15T10:00:00Z"))
    {
        EXPECT_TRUE(Await(store->WriteAsync(bytes, Meta(name, version, lastUse))));
        return store->GetFileName(name);
    }
};

TEST_F(ImageCacheLoaderTest, FileNamesAreTheUpperCaseMd5OfTheAsciiBytesAndStayInsideTheFolders)
{
    // The digest of "abc" is a published test vector.
    EXPECT_EQ(store->GetFileName("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Each character outside ASCII counts as one "?", whatever its length in UTF-8.
    EXPECT_EQ(store->GetFileName("http://h/caf\xC3\xA9"), store->GetFileName("http://h/caf?"));
    // The accented letter is two bytes in UTF-8 and the emoji four, yet each becomes a single "?",
    // so both addresses hash the same text as "caf?".
    EXPECT_EQ(store->GetFileName("http://h/caf\xC3\xA9"), store->GetFileName("http://h/caf\xF0\x9F\x98\x80"));
    EXPECT_NE(store->GetFileName("http://h/cafe"), store->GetFileName("http://h/caf?"));

    // The name is made of parent-folder steps. Only its digest, 32 hex digits with no separator,
    // becomes the file name, so one file turns up in each of the two folders.
    const std::string hostile = "../../../../../../tmp/../../etc/passwd/../..";
    const std::string fileName = Write(hostile, Support::PngBytes());
    EXPECT_TRUE(std::regex_match(fileName, std::regex("[0-9A-F]{32}")));
    EXPECT_EQ(store->Files(), std::vector<std::string>{fileName});
    EXPECT_EQ(store->MetaFiles(), std::vector<std::string>{fileName});
    EXPECT_TRUE(std::filesystem::exists(ImagePath(fileName)));
    EXPECT_TRUE(std::filesystem::exists(MetaPath(fileName)));
}

TEST_F(ImageCacheLoaderTest, WritesThePictureAsGivenAndTheMetadataAsOneAsciiJsonLineAfterAByteOrderMark)
{
    const auto bytes = Support::PngBytes();
    const std::string name = "http://h/caf\xC3\xA9\"\\";
    const std::string fileName = Write(name, bytes, 3, Utc("2024-01-15T10:00:00.5Z"));

    EXPECT_EQ(Support::ReadBytes(ImagePath(fileName)), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(Support::ReadBytes(MetaPath(fileName)),
              std::string(Bom) + R"({"Name":"http://h/caf\u00e9\"\\","Version":3,"LastUseDate":"2024-01-15T10:00:00.5Z"})");
    // The size counts the picture's bytes only; the metadata file adds nothing.
    EXPECT_EQ(store->CacheSize(), static_cast<int64_t>(bytes.size()));

    auto meta = Await(store->LoadMetaAsync(fileName));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->Name, name);
    EXPECT_EQ(meta->Version, 3);
    EXPECT_EQ(meta->LastUseDate, Utc("2024-01-15T10:00:00.5Z"));

    // No record, or a record without a name, writes nothing.
    EXPECT_FALSE(Await(store->WriteAsync(bytes, std::nullopt)));
    EXPECT_FALSE(Await(store->WriteAsync(bytes, ResourceMeta{})));
    EXPECT_EQ(store->Files().size(), 1u);
}

// Both files are private, also when an older build left them readable by others.
TEST_F(ImageCacheLoaderTest, PictureAndMetadataFilesAreReadableByTheirOwnerOnly)
{
    // The mask keeps the nine permission bits and drops the file type. A file that cannot be
    // examined gives 0, which differs from 0600 and so fails the check.
    auto mode = [](const std::filesystem::path& path)
    {
        struct stat info
        {
        };
        return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0u;
    };
    const std::string fileName = Write("http://h/a.png", Support::PngBytes());
    EXPECT_EQ(mode(ImagePath(fileName)), 0600u);
    EXPECT_EQ(mode(MetaPath(fileName)), 0600u);

    ::chmod(ImagePath(fileName).c_str(), 0644);
    ::chmod(MetaPath(fileName).c_str(), 0644);
    // Both files now exist with mode 0644. Opening an existing file leaves its mode as it was, so
    // setting the mode only at creation would not bring 0600 back here.
    Write("http://h/a.png", Support::PngBytes(), 2);
    EXPECT_EQ(mode(ImagePath(fileName)), 0600u);
    EXPECT_EQ(mode(MetaPath(fileName)), 0600u);
}

TEST_F(ImageCacheLoaderTest, ReadsMetadataWithOrWithoutTheByteOrderMark)
{
    const std::string json = R"({"Name":"http://h/a","Version":7,"LastUseDate":"2024-01-01T00:00:00Z"})";
    for (const std::string& text : {std::string(Bom) + json, json})
    {
        const std::string fileName = store->GetFileName("http://h/a");
        // Only the metadata half is written, so reading a record does not depend on its picture.
        // The stream creates no folders; the metadata folder has to exist before anything is
        // stored.
        Support::WriteBytes(MetaPath(fileName), text);
        auto meta = Await(store->LoadMetaAsync(fileName));
        ASSERT_TRUE(meta) << text;
        EXPECT_EQ(meta->Version, 7);
        EXPECT_EQ(meta->LastUseDate.Kind(), DateTimeKind::Utc);
    }
    EXPECT_FALSE(Await(store->LoadMetaAsync("0123456789ABCDEF0123456789ABCDEF")));
}

TEST_F(ImageCacheLoaderTest, UnreadableMetadataIsLoggedRemovesTheEntryAndReadsAsNone)
{
    // The three texts are a cut-off object, valid JSON that is not an object, and an empty file.
    for (const std::string& broken : {std::string("{\"Name\":"), std::string(Bom) + "null", std::string()})
    {
        // Each round stores the pair again, because the round before ended with both files
        // removed.
        const std::string fileName = Write("http://h/a", Support::PngBytes());
        Support::WriteBytes(MetaPath(fileName), broken);

        EXPECT_FALSE(Await(store->LoadMetaAsync(fileName))) << broken;
        EXPECT_TRUE(Logged("ImageCacheLoader: Failed to Load Meta Data, available disk space: 123 Mb"));
        EXPECT_FALSE(std::filesystem::exists(ImagePath(fileName)));
        EXPECT_FALSE(std::filesystem::exists(MetaPath(fileName)));
        // Removing the entry also takes the picture's bytes off the running size.
        EXPECT_EQ(store->CacheSize(), 0);
    }
}

TEST_F(ImageCacheLoaderTest, ACachedReadRefreshesTheLastUseDateAlsoWhenThePictureIsGone)
{
    // The old date makes the refresh visible: the read has to move it from 2020 to the clock's
    // present.
    const std::string fileName = Write("http://h/a", Support::PngBytes(3, 2), 1, Utc("2020-01-01T00:00:00Z"));
    const int64_t textures = Platform::Engine::Texture2D::LiveCount();

    auto result = Await(store->LoadAsync(fileName));
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(result.Resource->Width(), 3);
    EXPECT_EQ(result.Resource->Height(), 2);
    EXPECT_EQ(Await(store->LoadMetaAsync(fileName))->LastUseDate, Platform::Engine::WallClock::UtcNow());

    // Dropping the result releases the texture, so the count falls back to where it was before the
    // read.
    result = {};
    EXPECT_EQ(Platform::Engine::Texture2D::LiveCount(), textures);
    // A minute later the expected date is a new one, so the date left by the first read cannot
    // satisfy the check after the failed read.
    loop.Step(60'000);
    std::filesystem::remove(ImagePath(fileName));
    result = Await(store->LoadAsync(fileName));
    EXPECT_FALSE(result.Succeeded());
    EXPECT_FALSE(result.Error.empty());
    EXPECT_EQ(Await(store->LoadMetaAsync(fileName))->LastUseDate, Platform::Engine::WallClock::UtcNow());

    // Bytes that are not a picture read as no texture and leave no texture behind.
    Support::WriteBytes(ImagePath(fileName), "not a picture");
    result = Await(store->LoadAsync(fileName));
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(Platform::Engine::Texture2D::LiveCount(), textures);
}

TEST_F(ImageCacheLoaderTest, TheSizeCountsEveryWriteUntilItIsRecounted)
{
    const auto bytes = Support::PngBytes();
    Write("http://h/a", bytes);
    Write("http://h/a", bytes);
    // Two writes of one name leave one file but count twice: for a picture of s bytes the size is
    // 2s, and the recount brings it to s.
    EXPECT_EQ(store->CacheSize(), 2 * static_cast<int64_t>(bytes.size()));
    Await(store->CalculateSizeAsync());
    EXPECT_EQ(store->CacheSize(), static_cast<int64_t>(bytes.size()));
    // A new store starts from 0 until it recounts.
    EXPECT_EQ(MakeStore()->CacheSize(), 0);
}

TEST_F(ImageCacheLoaderTest, CleanupRemovesOrphansOnlyAndRemovalLogsAMissingPicture)
{
    const std::string complete = Write("http://h/complete", Support::PngBytes());
    const std::string pictureOnly = Write("http://h/picture", Support::PngBytes());
    const std::string metaOnly = Write("http://h/meta", Support::PngBytes());
    // After these two removals there is one whole pair, one picture without metadata and one
    // metadata file without a picture.
    std::filesystem::remove(MetaPath(pictureOnly));
    std::filesystem::remove(ImagePath(metaOnly));

    Await(store->CleanupAsync());

    EXPECT_EQ(store->Files(), std::vector<std::string>{complete});
    EXPECT_EQ(store->MetaFiles(), std::vector<std::string>{complete});
    // Removing the entry that has only metadata also tries to delete its picture, which is not
    // there; that is the source of this line. The "123 Mb" comes from FixedMemoryInfo.
    EXPECT_TRUE(Logged("ImageCacheLoader: Failed to Remove Resource File, available disk space: 123 Mb"));
}

TEST_F(ImageCacheLoaderTest, AdjustingTheSizeRemovesTheLeastRecentlyUsedUntilBelowTheLimit)
{
    const auto bytes = Support::PngBytes();
    const auto size = static_cast<int64_t>(bytes.size());
    // The pictures are written in neither date order nor its reverse, so the right one goes first
    // only if the walk follows LastUseDate.
    const std::string newest = Write("http://h/newest", bytes, 1, Utc("2024-01-03T00:00:00Z"));
    const std::string oldest = Write("http://h/oldest", bytes, 1, Utc("2024-01-01T00:00:00Z"));
    const std::string middle = Write("http://h/middle", bytes, 1, Utc("2024-01-02T00:00:00Z"));

    // Three pictures against a limit of two: the oldest goes, and the walk stops there.
    Await(store->AdjustSizeAsync(2 * size + 1));
    // With pictures of s bytes, 3s is over the limit of 2s + 1. Removing one leaves 2s, which is
    // below it.
    EXPECT_FALSE(store->ResourceExists(oldest));
    EXPECT_TRUE(store->ResourceExists(middle));
    EXPECT_TRUE(store->ResourceExists(newest));

    // Exactly at the limit is not below it: one more goes.
    Await(store->AdjustSizeAsync(2 * size));
    // The remaining 2s is not below a limit of 2s, so the middle one goes and s is left.
    EXPECT_FALSE(store->ResourceExists(middle));
    EXPECT_TRUE(store->ResourceExists(newest));

    // No size is below 0, so this walk ends only when there is nothing left to remove.
    Await(store->AdjustSizeAsync(0));
    EXPECT_TRUE(store->Files().empty());
    EXPECT_TRUE(store->MetaFiles().empty());
    EXPECT_EQ(store->CacheSize(), 0);
}

} // namespace
