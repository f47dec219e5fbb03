#pragma once

// Framework.Core.ResourceCache: the contracts of the on-device resource cache. `ICacheService`
// is its front (what the image loader asks for and hands over, and the maintenance steps),
// `IResourceCacheLoader` its file store, `ResourceMeta` the record kept beside every stored
// resource. The application has one implementation of each, over textures, in the texture-cache
// feature; the image loader's pool receives the front when the container first makes it.
//
// Names: a resource's name is its address; the cache file name is derived from it by the store's
// `GetFileName`. The save operations take the resource's name, the load and removal operations
// the file name.
//
// Main thread only; the tasks resume on the main thread.

#include "Framework/Core/ResourceCache/IResourceCacheLoader.h"
#include "Framework/Core/ResourceCache/ResourceLoadResult.h"
#include "Framework/Core/ResourceCache/ResourceMeta.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Tasks/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Framework::Core::ResourceCache
{

template <typename T> class ICacheService
{
public:
    virtual ~ICacheService() = default;

    virtual IResourceCacheLoader<T>& ImageCache() const = 0;
    // Reads a stored resource by its cache file name (which refreshes its last-use date).
    virtual Platform::Task<ResourceLoadResult<T>> LoadFromCacheAsync(std::string name) = 0;
    // Stores the resource under its resource name when the cache holds no entry for it or one of a
    // lower version: true when it started the write, false when the stored copy is as new.
    virtual Platform::Task<bool> SaveAsync(std::vector<uint8_t> resource, std::string name, int32_t version) = 0;
    // Stores the resource under its resource name, whatever is stored.
    virtual Platform::Task<> ForceSaveAsync(std::vector<uint8_t> resource, std::string name, int32_t version) = 0;
    // Removes the entries last used at or before `threshold` (UTC) and those without metadata.
    virtual Platform::Task<> ClearOldAsync(Platform::DateTime threshold) = 0;
    virtual Platform::Task<> ClearAllAsync() = 0;
    // Removes one entry by its cache file name.
    virtual Platform::Task<> ClearResourceAsync(std::string name) = 0;
};

} // namespace Framework::Core::ResourceCache
