#pragma once

// The picture cache as the image loader sees it, in memory: every address counts as stored, so
// each load is a cache read that takes no loader slot and never touches the network. A picture
// added with `Add` is a plain rectangle of one colour, served at once (in the loader's call) or,
// for an address the test holds, when the test lets it through; an address nobody added reads as
// a missing file, which the loader reports as its error. Every read makes a new texture, as a read
// from the disk does, so `Texture2D::LiveCount` shows who keeps them. With `storesNothing` set the
// store holds nothing and keeps nothing: every picture is downloaded from its address.
//
//     auto pictures = std::make_shared<Support::Fakes::FakePictureStore>();
//     ImageLoader::SetTextureCacheService(pictures);
//     pictures->Add("front.png", 4, 4, {255, 0, 0, 255});
//     pictures->Hold("front.png");   // ... later: pictures->Let("front.png");

#include "Framework/Core/ResourceCache/ICacheService.h"
#include "Framework/Core/ResourceCache/IResourceCacheLoader.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Support::Fakes
{

class FakePictureStore final : public Framework::Core::ResourceCache::ICacheService<Platform::Engine::Texture2D>,
                               public Framework::Core::ResourceCache::IResourceCacheLoader<Platform::Engine::Texture2D>
{
public:
    using Result = Framework::Core::ResourceCache::ResourceLoadResult<Platform::Engine::Texture2D>;

    struct Picture
    {
        int width = 4;
        int height = 4;
        Platform::Engine::Color32 colour{255, 255, 255, 255};
    };

    void Add(const std::string& url, int width, int height, Platform::Engine::Color32 colour)
    {
        pictures[url] = {width, height, colour};
    }
    // Reads of the address wait until `Let`.
    void Hold(const std::string& url) { held.insert(url); }
    // Serves the waiting reads of the address (and later ones at once).
    void Let(const std::string& url)
    {
        held.erase(url);
        auto waiting = std::move(_waiting[url]);
        _waiting.erase(url);
        for (auto& read : waiting)
            read.TrySetResult(Read(url));
    }
    // Reads of the address waiting now.
    int Waiting(const std::string& url) const
    {
        auto found = _waiting.find(url);
        return found == _waiting.end() ? 0 : static_cast<int>(found->second.size());
    }
    // Reads asked for the address so far.
    int Reads(const std::string& url) const
    {
        auto found = _reads.find(url);
        return found == _reads.end() ? 0 : found->second;
    }
    int TotalReads() const
    {
        int total = 0;
        for (const auto& [url, count] : _reads)
            total += count;
        return total;
    }

    // The cache front.
    IResourceCacheLoader<Platform::Engine::Texture2D>& ImageCache() const override
    {
        return const_cast<FakePictureStore&>(*this);
    }
    Platform::Task<Result> LoadFromCacheAsync(std::string name) override
    {
        ++_reads[name];
        if (!held.contains(name))
            return Platform::Task<Result>::FromResult(Read(name));
        _waiting[name].emplace_back();
        return _waiting[name].back().Task();
    }
    Platform::Task<bool> SaveAsync(std::vector<uint8_t>, std::string, int32_t) override
    {
        return Platform::Task<bool>::FromResult(false);
    }
    Platform::Task<> ForceSaveAsync(std::vector<uint8_t>, std::string, int32_t) override
    {
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> ClearOldAsync(Platform::DateTime) override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> ClearAllAsync() override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> ClearResourceAsync(std::string) override { return Platform::Task<>::CompletedTask(); }

    // The file store: one entry per address, stored under the address itself.
    std::vector<std::string> Files() const override { return {}; }
    std::vector<std::string> MetaFiles() const override { return {}; }
    int64_t CacheSize() const override { return 0; }
    Platform::Task<> AdjustSizeAsync(int64_t) override { return Platform::Task<>::CompletedTask(); }
    std::string GetFileName(const std::string& resourceName) const override { return resourceName; }
    Platform::Task<std::optional<Framework::Core::ResourceCache::ResourceMeta>> LoadMetaAsync(std::string fileName) override
    {
        if (storesNothing)
            return Platform::Task<std::optional<Framework::Core::ResourceCache::ResourceMeta>>::FromResult(std::nullopt);
        Framework::Core::ResourceCache::ResourceMeta meta;
        meta.Name = fileName;
        meta.Version = std::numeric_limits<int32_t>::max();
        return Platform::Task<std::optional<Framework::Core::ResourceCache::ResourceMeta>>::FromResult(meta);
    }
    Platform::Task<Result> LoadAsync(std::string fileName) override { return LoadFromCacheAsync(std::move(fileName)); }
    Platform::Task<bool> WriteAsync(std::vector<uint8_t>, std::optional<Framework::Core::ResourceCache::ResourceMeta>) override
    {
        return Platform::Task<bool>::FromResult(false);
    }
    Platform::Task<> RemoveAsync(std::string) override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> CleanupAsync() override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> CalculateSizeAsync() override { return Platform::Task<>::CompletedTask(); }
    bool ResourceExists(const std::string&) const override { return !storesNothing; }
    bool MetaExists(const std::string&) const override { return !storesNothing; }

    std::map<std::string, Picture> pictures;
    std::set<std::string> held;
    bool storesNothing = false;

private:
    Result Read(const std::string& url) const
    {
        Result result;
        auto found = pictures.find(url);
        if (found == pictures.end())
        {
            result.Error = "no stored picture for " + url;
            return result;
        }
        const Picture& picture = found->second;
        auto texture = std::make_shared<Platform::Engine::Texture2D>(picture.width, picture.height);
        texture->SetPixels32(std::vector<Platform::Engine::Color32>(
            static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height), picture.colour));
        result.Resource = std::move(texture);
        return result;
    }

    std::map<std::string, int> _reads;
    std::map<std::string, std::vector<Platform::TaskCompletionSource<Result>>> _waiting;
};

} // namespace Support::Fakes
