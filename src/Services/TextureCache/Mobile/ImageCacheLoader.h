#pragma once

// Drapo.ApplicationLayer.TextureCache: the on-device picture cache. `ImageCacheLoader` is its
// file store, `TextureCacheService` its front and maintenance, `CacheInstaller` binds both and
// hands the front to the image loader's pool.
//
// The on-disk format (kept stable between releases): under the persistent data folder, "cache/"
// holds one picture file per entry, the downloaded bytes as the server sent them, and
// "cacheMeta/" one metadata file of the same name: the entry's `ResourceMeta` as one line of
// JSON ("Name", "Version", "LastUseDate" in that order, every character outside ASCII as a \u
// escape, the date in UTC ending in "Z"), written in UTF-8 after a byte-order mark and read with
// or without it. An entry's file name is the MD5 of its address's ASCII bytes (each character
// outside ASCII counted as "?") in 32 upper-case hexadecimal digits, so no address ever names a
// path outside these two folders; addresses that differ only outside ASCII share a file.
//
// Threads and order: main thread only; operations complete on the main thread. One lock per file
// name keeps a metadata read, a picture write and a metadata write of one entry apart; removals,
// the picture read, the listings and the size counts take none. A write releases the lock between
// the picture and its metadata, so another operation on the entry can run in between.
//
// Failures of the disk are logged (tag "ImageCacheLoader", with the free disk space) and handled
// as each operation says; bad data on the disk never crashes the client.
//
// Lifetime: one store is bound for the whole run. Its operations keep a raw `this` across their
// waits for the store's own lock, whose locker the store owns, and a locker that ends cancels its
// waits before the store's members are gone. A picture's decoding may wait for the engine's
// decoding thread: that wait is the last step of a load and does not touch the store.

#include "Framework/Core/Async/IAsyncLocker.h"
#include "Framework/Core/ResourceCache/IResourceCacheLoader.h"
#include "Framework/Device/IMemoryInfoService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Text/JsonOptions.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::TextureCache::Mobile
{

class ImageCacheLoader final
    : public ::Framework::Core::ResourceCache::IResourceCacheLoader<Platform::Engine::Texture2D>
{
public:
    using ResourceMeta = ::Framework::Core::ResourceCache::ResourceMeta;
    using LoadResult = ::Framework::Core::ResourceCache::ResourceLoadResult<Platform::Engine::Texture2D>;
    using Interfaces =
        Platform::DI::Interfaces<::Framework::Core::ResourceCache::IResourceCacheLoader<Platform::Engine::Texture2D>>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<::Framework::Device::IMemoryInfoService>,
                                             std::shared_ptr<::Framework::Core::Async::IAsyncLocker>>;

    static constexpr const char* LogTag = "ImageCacheLoader";
    // The metadata files' JSON: the declared names, every character outside ASCII escaped.
    static constexpr Platform::Text::JsonOptions JsonSettings = Platform::Text::JsonOptions::AsciiOnly();

    // Creates both folders under the persistent data folder when they are missing.
    ImageCacheLoader(std::shared_ptr<Platform::ILogger> logger,
                     std::shared_ptr<::Framework::Device::IMemoryInfoService> memoryInfoService,
                     std::shared_ptr<::Framework::Core::Async::IAsyncLocker> asyncLocker);

    // With the trailing separator: persistent data folder + "/cache/" and + "/cacheMeta/".
    const std::string& ImageDirectoryPath() const { return _imageDirectoryPath; }
    const std::string& MetaDirectoryPath() const { return _metaDirectoryPath; }

    std::vector<std::string> Files() const override;
    std::vector<std::string> MetaFiles() const override;
    int64_t CacheSize() const override { return _cacheSize; }
    Platform::Task<> AdjustSizeAsync(int64_t size) override;
    std::string GetFileName(const std::string& resourceName) const override;
    Platform::Task<std::optional<ResourceMeta>> LoadMetaAsync(std::string fileName) override;
    // The picture is read as a file and decoded within the engine's picture limits; a missing or
    // undecodable file is a result without texture, carrying why.
    Platform::Task<LoadResult> LoadAsync(std::string fileName) override;
    Platform::Task<bool> WriteAsync(std::vector<uint8_t> resource, std::optional<ResourceMeta> meta) override;
    Platform::Task<> RemoveAsync(std::string fileName) override;
    Platform::Task<> CleanupAsync() override;
    Platform::Task<> CalculateSizeAsync() override;
    bool ResourceExists(const std::string& name) const override;
    bool MetaExists(const std::string& name) const override;

private:
    std::string FilePath(const std::string& fileName) const { return _imageDirectoryPath + fileName; }
    std::string MetaPath(const std::string& fileName) const { return _metaDirectoryPath + fileName; }
    Platform::Task<bool> UpdateMetaAsync(ResourceMeta meta);
    Platform::Task<> ActualizeMetaAsync(std::string fileName);
    // Decodes a picture file's bytes without the store: a result with the texture, or without
    // one carrying why the bytes do not decode.
    static Platform::Task<LoadResult> DecodeToResult(std::string bytes);
    void LogFailure(const std::exception_ptr& exception, const std::string& message) const;

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<::Framework::Device::IMemoryInfoService> _memoryInfoService;
    std::shared_ptr<::Framework::Core::Async::IAsyncLocker> _asyncLocker;
    std::string _imageDirectoryPath;
    std::string _metaDirectoryPath;
    int64_t _cacheSize = 0;
};

} // namespace Drapo::ApplicationLayer::TextureCache::Mobile
