#pragma once

// The picture cache as the image loader sees it, holding the pictures a test stores: a picture
// stored for an address (`Store`, a plain colour of a size) is a current copy for every version,
// so a loader takes it from here at once, each load a new texture of it; an address `Hold`s
// answers only when the test releases it (`Release`), which lets a test overtake a load. Nothing
// is downloaded: an address with no picture fails its load. Every load is logged with its
// address. Give it to the loaders with `ImageLoader::SetTextureCacheService`.

#include "Framework/Core/ResourceCache/ICacheService.h"
#include "Framework/Core/ResourceCache/IResourceCacheLoader.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/Fakes/CallLog.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Support::Fakes
{

class FakeTextureCache final : public Framework::Core::ResourceCache::ICacheService<Platform::Engine::Texture2D>,
                               public Framework::Core::ResourceCache::IResourceCacheLoader<Platform::Engine::Texture2D>
{
public:
    using Texture = Platform::Engine::Texture2D;
    using LoadResult = Framework::Core::ResourceCache::ResourceLoadResult<Texture>;

    // A picture of `width` × `height` in one colour at `url`.
    void Store(const std::string& url, Platform::Engine::Color32 colour, int width = 64, int height = 64)
    {
        _pictures[url] = {colour, width, height};
    }
    // Loads of `url` wait until `Release(url)`.
    void Hold(const std::string& url) { _held[url]; }
    void Release(const std::string& url)
    {
        auto held = _held.find(url);
        if (held == _held.end())
            return;
        auto waiting = std::move(held->second);
        _held.erase(held);
        for (auto& source : waiting)
            source.TrySetResult(Picture(url));
    }

    // ICacheService
    IResourceCacheLoader<Texture>& ImageCache() const override { return const_cast<FakeTextureCache&>(*this); }
    Platform::Task<LoadResult> LoadFromCacheAsync(std::string name) override
    {
        calls.Record("Load", name);
        if (auto held = _held.find(name); held != _held.end())
        {
            held->second.emplace_back();
            return held->second.back().Task();
        }
        return Platform::Task<LoadResult>::FromResult(Picture(name));
    }
    Platform::Task<bool> SaveAsync(std::vector<uint8_t>, std::string, int32_t) override
    {
        return Platform::Task<bool>::FromResult(false);
    }
    Platform::Task<> ForceSaveAsync(std::vector<uint8_t>, std::string, int32_t) override { return Done(); }
    Platform::Task<> ClearOldAsync(Platform::DateTime) override { return Done(); }
    Platform::Task<> ClearAllAsync() override { return Done(); }
    Platform::Task<> ClearResourceAsync(std::string) override { return Done(); }

    // IResourceCacheLoader: the address is the file name.
    std::vector<std::string> Files() const override { return Names(); }
    std::vector<std::string> MetaFiles() const override { return Names(); }
    int64_t CacheSize() const override { return 0; }
    Platform::Task<> AdjustSizeAsync(int64_t) override { return Done(); }
    std::string GetFileName(const std::string& resourceName) const override { return resourceName; }
    Platform::Task<std::optional<Framework::Core::ResourceCache::ResourceMeta>> LoadMetaAsync(std::string fileName) override
    {
        std::optional<Framework::Core::ResourceCache::ResourceMeta> meta;
        if (Known(fileName))
        {
            meta.emplace();
            meta->Name = fileName;
            meta->Version = std::numeric_limits<int32_t>::max();
        }
        return Platform::Task<std::optional<Framework::Core::ResourceCache::ResourceMeta>>::FromResult(meta);
    }
    Platform::Task<LoadResult> LoadAsync(std::string fileName) override { return LoadFromCacheAsync(fileName); }
    Platform::Task<bool> WriteAsync(std::vector<uint8_t>, std::optional<Framework::Core::ResourceCache::ResourceMeta>) override
    {
        return Platform::Task<bool>::FromResult(false);
    }
    Platform::Task<> RemoveAsync(std::string) override { return Done(); }
    Platform::Task<> CleanupAsync() override { return Done(); }
    Platform::Task<> CalculateSizeAsync() override { return Done(); }
    bool ResourceExists(const std::string& name) const override { return Known(name); }
    bool MetaExists(const std::string& name) const override { return Known(name); }

    CallLog calls;

private:
    struct Stored
    {
        Platform::Engine::Color32 colour;
        int width = 0;
        int height = 0;
    };

    static Platform::Task<> Done() { return Platform::Task<>::CompletedTask(); }
    bool Known(const std::string& url) const { return _pictures.contains(url); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& [url, picture] : _pictures)
            names.push_back(url);
        return names;
    }
    LoadResult Picture(const std::string& url) const
    {
        LoadResult result;
        const auto stored = _pictures.find(url);
        if (stored == _pictures.end())
        {
            result.Error = "no picture stored";
            return result;
        }
        auto texture = std::make_shared<Texture>(stored->second.width, stored->second.height);
        texture->SetPixels32(std::vector<Platform::Engine::Color32>(
            static_cast<std::size_t>(stored->second.width * stored->second.height), stored->second.colour));
        result.Resource = std::move(texture);
        return result;
    }

    std::map<std::string, Stored> _pictures;
    std::map<std::string, std::vector<Platform::TaskCompletionSource<LoadResult>>> _held;
};

} // namespace Support::Fakes
