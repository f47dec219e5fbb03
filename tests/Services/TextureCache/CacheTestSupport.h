#pragma once

// What the picture cache's tests share: a running engine on the virtual clock (the device's UTC
// clock follows it), a private data folder with its stored settings, a captured log, and the
// file store and cache service over that folder.

#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Framework/Device/IMemoryInfoService.h"
#include "Platform/Tasks/Task.h"
#include "Services/TextureCache/Api/TextureCacheService.h"
#include "Services/TextureCache/Mobile/ImageCacheLoader.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Support
{

class FixedMemoryInfo final : public Framework::Device::IMemoryInfoService
{
public:
    Platform::Task<> InitializeAsync() override { return Platform::Task<>::CompletedTask(); }
    std::string GetAvailableSpace() override { return "123 Mb"; }
    std::string GetUnusedRam() override { return "1 Mb"; }
    std::string GetTotalReservedRam() override { return "2 Mb"; }
};

class CacheTest : public testing::Test
{
protected:
    CacheTest();
    ~CacheTest() override;

    // A new store over the data folder (a second store sees the first one's files).
    std::shared_ptr<Drapo::ApplicationLayer::TextureCache::Mobile::ImageCacheLoader> MakeStore();

    // Steps frames (pausing a little real time for the network) until `predicate` holds; false
    // after `realTimeout`.
    bool Pump(const std::function<bool()>& predicate,
              std::chrono::milliseconds realTimeout = std::chrono::seconds(15));
    // The finished task's value (rethrows its failure); fails the test when it does not end.
    template <typename T> T Await(const Platform::Task<T>& task)
    {
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); })) << "the task did not end";
        if constexpr (std::is_void_v<T>)
            task.Result();
        else
            return task.Result();
    }

    bool Logged(const std::string& text) const;
    std::filesystem::path ImagePath(const std::string& fileName) const;
    std::filesystem::path MetaPath(const std::string& fileName) const;

    TempFolder folder;
    ScopedEnvironment dataDir;
    EngineLoop loop;
    LogCapture log;
    std::shared_ptr<Drapo::ApplicationLayer::TextureCache::Mobile::ImageCacheLoader> store;
    std::shared_ptr<Drapo::ApplicationLayer::TextureCache::Api::TextureCacheService> service;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// A small valid PNG of the given size.
std::vector<uint8_t> PngBytes(int width = 4, int height = 4);

} // namespace Support
