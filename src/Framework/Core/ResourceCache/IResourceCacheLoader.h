#pragma once

#include "Framework/Core/ResourceCache/ResourceLoadResult.h"
#include "Framework/Core/ResourceCache/ResourceMeta.h"
#include "Platform/Tasks/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Core::ResourceCache
{

// The file store of a resource cache: each entry is one resource file and one metadata file of
// the same name in two folders, the name derived from the resource's name by `GetFileName` (every
// operation that takes a `fileName` expects such a name, never the resource's name itself). An
// entry is complete when both files exist; a file without its partner is an orphan that
// `CleanupAsync` removes. `CacheSize` is the store's running count of the resource files' bytes,
// kept up by writes and removals and recounted by `CalculateSizeAsync`.
//
// Main thread only; the tasks resume on the main thread. A failure of the disk is logged by the
// store and handled as each operation says; none of them crashes on bad data from the disk.
template <typename T> class IResourceCacheLoader
{
public:
    virtual ~IResourceCacheLoader() = default;

    // The bare names of the files in the resource folder and in the metadata folder, now.
    virtual std::vector<std::string> Files() const = 0;
    virtual std::vector<std::string> MetaFiles() const = 0;
    // Bytes.
    virtual int64_t CacheSize() const = 0;
    // Removes entries, least recently used first, until `CacheSize` is below `size`.
    virtual Platform::Task<> AdjustSizeAsync(int64_t size) = 0;
    virtual std::string GetFileName(const std::string& resourceName) const = 0;
    // None when the entry has no metadata; unreadable metadata removes the entry and reads as none.
    virtual Platform::Task<std::optional<ResourceMeta>> LoadMetaAsync(std::string fileName) = 0;
    // Refreshes the entry's last-use date, then reads the resource.
    virtual Platform::Task<ResourceLoadResult<T>> LoadAsync(std::string fileName) = 0;
    // Stores the resource's bytes and its metadata under `GetFileName(meta.Name)`; false without
    // metadata or when the metadata could not be written.
    virtual Platform::Task<bool> WriteAsync(std::vector<uint8_t> resource, std::optional<ResourceMeta> meta) = 0;
    virtual Platform::Task<> RemoveAsync(std::string fileName) = 0;
    // Removes every orphaned file.
    virtual Platform::Task<> CleanupAsync() = 0;
    virtual Platform::Task<> CalculateSizeAsync() = 0;
    virtual bool ResourceExists(const std::string& name) const = 0;
    virtual bool MetaExists(const std::string& name) const = 0;
};

} // namespace Framework::Core::ResourceCache
