/*
 * Runs a texture cache through its service and checks what it leaves on disk. Each test seeds the
 * store directly with a chosen version, size and last-use time, then runs a save or a maintenance
 * pass and reads the images, metadata and total size back. Maintenance takes its limits from a
 * config passed per call, while the last force-clean index it has handled lives in PlayerPrefs
 * between calls. The final test builds the same service through the container and checks that the
 * image loader receives it.
 */
#include "TextureCache/CacheTestSupport.h"

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Text/Json.h"
#include "Services/TextureCache/CacheInstaller.h"

#include <gtest/gtest.h>

namespace
{

using Drapo::ApplicationLayer::TextureCache::CacheConfig;
using Framework::Core::ResourceCache::ResourceMeta;
using Platform::DateTime;

class TextureCacheServiceTest : public Support::CacheTest
{
protected:
    // A stored entry of `bytes` bytes, last used at `lastUse`.
    std::string Store(const std::string& name, int version, std::size_t bytes = 16,
                      DateTime lastUse = Platform::Engine::WallClock::UtcNow())
    {
        ResourceMeta meta;
        meta.Name = name;
        meta.Version = version;
        meta.LastUseDate = lastUse;
        // Goes straight to the store, so the service's version check does not apply and a test can
        // plant whatever state it needs.
        EXPECT_TRUE(Await(store->WriteAsync(std::vector<uint8_t>(bytes, 7), meta)));
        return store->GetFileName(name);
    }

    std::optional<ResourceMeta> MetaOf(const std::string& name)
    {
        return Await(store->LoadMetaAsync(store->GetFileName(name)));
    }

    void Maintain(CacheConfig config) { Await(service->MaintainAsync(config)); }

    // The braces fill CacheConfig by position, so the argument order here has to follow the order
    // of its members.
    static CacheConfig Config(int days, int forceClean, int maxMb) { return {days, forceClean, maxMb}; }
};

TEST_F(TextureCacheServiceTest, SavesOnlyWhatIsNewerThanTheStoredVersion)
{
    Store("http://h/a", 2, 16);
    // The rows share one entry and run in order: versions 1 and 2 are refused against the stored
    // 2, then 3 replaces it. The offered image is 32 bytes each time and the stored one 16, so the
    // file size shows whether a refused save touched the image.
    struct Case
    {
        int version;
        bool saved;
        int storedAfter;
        std::size_t sizeAfter;
    } cases[] = {{1, false, 2, 16}, {2, false, 2, 16}, {3, true, 3, 32}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Await(service->SaveAsync(std::vector<uint8_t>(32, 1), "http://h/a", c.version)), c.saved)
            << c.version;
        EXPECT_EQ(MetaOf("http://h/a")->Version, c.storedAfter);
        EXPECT_EQ(std::filesystem::file_size(ImagePath(store->GetFileName("http://h/a"))), c.sizeAfter);
    }
    // Version 0 is accepted where nothing is stored, so a missing entry must not be treated as an
    // entry of version 0.
    EXPECT_TRUE(Await(service->SaveAsync(std::vector<uint8_t>(4, 1), "http://h/new", 0)));
    EXPECT_EQ(MetaOf("http://h/new")->Version, 0);
}

TEST_F(TextureCacheServiceTest, ForceCleanEmptiesTheCacheOnceWhenTheIndexRises)
{
    const char* key = "texture_cache";
    Maintain(Config(30, 0, 100));
    Store("http://h/a", 1);
    Maintain(Config(30, 0, 100));
    EXPECT_EQ(store->Files().size(), 1u) << "index 0 never cleans";

    // Pretends that index 1 was handled earlier, so the config's 2 is a rise. With 30 days and 100
    // MB neither age nor size could remove this small fresh entry; only the index can.
    Platform::Engine::PlayerPrefs::SetInt(key, 1);
    Maintain(Config(30, 2, 100));
    EXPECT_TRUE(store->Files().empty());
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetInt(key), 2);

    Store("http://h/b", 1);
    // An equal index and then a lower one: the new entry has to survive both runs.
    Maintain(Config(30, 2, 100));
    Maintain(Config(30, 1, 100));
    EXPECT_EQ(store->Files().size(), 1u);
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetInt(key), 2) << "a lower index never lowers the stored one";
}

TEST_F(TextureCacheServiceTest, RemovesEntriesLastUsedAtOrBeforeTheDayThresholdAndOrphans)
{
    // Read once, so both last-use times are measured from the same moment. The entry at exactly 7
    // days goes, and the one a second younger stays.
    const DateTime now = Platform::Engine::WallClock::UtcNow();
    const std::string exactly = Store("http://h/exactly", 1, 16, now - Platform::TimeSpan::FromDays(7));
    const std::string later =
        Store("http://h/later", 1, 16, now - Platform::TimeSpan::FromDays(7) + Platform::TimeSpan::FromSeconds(1));
    const std::string orphan = Store("http://h/orphan", 1);
    // The next two entries were used just now, so age cannot explain their removal: one loses its
    // metadata, the other gets metadata that does not parse.
    std::filesystem::remove(MetaPath(orphan));
    const std::string unreadable = Store("http://h/unreadable", 1);
    Support::WriteBytes(MetaPath(unreadable), "{");

    Maintain(Config(7, 0, 100));

    EXPECT_EQ(store->Files(), std::vector<std::string>{later});
    EXPECT_EQ(store->MetaFiles(), std::vector<std::string>{later});

    // Days 0: everything used before the run goes.
    loop.Step(1000);
    Maintain(Config(0, 0, 100));
    EXPECT_TRUE(store->Files().empty());
}

TEST_F(TextureCacheServiceTest, EvictsLeastRecentlyUsedOnlyWhenTheSizeIsAboveTheCap)
{
    const DateTime now = Platform::Engine::WallClock::UtcNow();
    const std::string old = Store("http://h/old", 1, 500'000, now - Platform::TimeSpan::FromHours(2));
    const std::string recent = Store("http://h/recent", 1, 500'000, now - Platform::TimeSpan::FromHours(1));

    // 1,000,000 bytes against 1 MB: at the cap, not above it.
    Maintain(Config(30, 0, 1));
    EXPECT_EQ(store->Files().size(), 2u);
    EXPECT_EQ(store->CacheSize(), 1'000'000);

    // Grows the image behind the store's back to 500,001 bytes. The total is then 1,000,001, one
    // byte above the cap, and dropping the older entry brings it back under.
    Support::WriteBytes(ImagePath(recent), std::string(500'001, 'x'));
    Maintain(Config(30, 0, 1));
    EXPECT_EQ(store->Files(), std::vector<std::string>{recent});

    // With a cap of 0 the one remaining entry is still too much, so being the most recently used
    // does not save it.
    Maintain(Config(30, 0, 0));
    EXPECT_TRUE(store->Files().empty());
}

TEST_F(TextureCacheServiceTest, TheConfigurationModelReadsAbsentMembersAsZero)
{
    auto config = Platform::Text::Json::Deserialize<CacheConfig>(R"({"MaxCacheSizeMb":50})");
    EXPECT_EQ(config.MaxCacheSizeMb, 50);
    EXPECT_EQ(config.CacheDaysToClean, 0);
    EXPECT_EQ(config.ForceCleanIndex, 0);
    EXPECT_EQ(service->RemoteConfigKey(), "texture_cache");
}

TEST_F(TextureCacheServiceTest, TheInstallerHandsTheServiceToTheImageLoaderWhenItIsFirstMade)
{
    using namespace Drapo::ApplicationLayer;
    Platform::DI::DiContainer container;
    container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
    container.Bind<Framework::Device::IMemoryInfoService>().To<Support::FixedMemoryInfo>().AsSingle();
    container.Bind<Framework::Core::Async::IAsyncLocker>().To<Framework::Core::Async::SemaphoreSlimAsyncLocker>();
    container.Install<TextureCache::CacheInstaller>();
    // The loader's hook is static, so this holds only while nothing earlier in the process has
    // left a service in it.
    EXPECT_EQ(ImageLoader::TextureCacheService(), nullptr) << "the service is made on first request";

    auto consumer = container.Resolve<Drapo::Api::RemoteConfig::IRemoteConfig<CacheConfig>>();
    auto front = container.Resolve<Framework::Core::ResourceCache::ICacheService<Platform::Engine::Texture2D>>();
    EXPECT_EQ(consumer->RemoteConfigKey(), "texture_cache");
    EXPECT_EQ(ImageLoader::TextureCacheService(), front);
    EXPECT_EQ(ImageLoader::Logger(), Platform::DefaultLoggerShared());
    // A dynamic_cast to void* gives the address of the whole object. The two interface pointers
    // may point at different parts of it, so this is how they are shown to be one instance.
    EXPECT_EQ(dynamic_cast<void*>(consumer.get()), dynamic_cast<void*>(front.get()));
}

} // namespace
