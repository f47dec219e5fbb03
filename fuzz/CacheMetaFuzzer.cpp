// The picture cache's metadata files: one line of JSON per cached picture, after a byte-order
// mark or without one. Reading one gives the entry's metadata, or none; an unreadable one removes
// the picture and its metadata both, so that a damaged entry is fetched again rather than kept.
// Input: one byte (bit 0: write the byte-order mark first), then the file's text.

#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Platform/Core/MainThread.h"
#include "Services/TextureCache/Mobile/ImageCacheLoader.h"
#include "Support/FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace
{

using Drapo::ApplicationLayer::TextureCache::Mobile::ImageCacheLoader;

std::shared_ptr<ImageCacheLoader> store;

void WriteFile(const std::filesystem::path& path, std::string_view first, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(first.data(), static_cast<std::streamsize>(first.size()));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::MainThread::Bind();
    Fuzz::SilenceDefaultLogger();
    ::setenv("DRAPO_DATA_DIR", Fuzz::ScratchFolder().c_str(), 1);
    store = std::make_shared<ImageCacheLoader>(Platform::DefaultLoggerShared(), nullptr,
                                               std::make_shared<Framework::Core::Async::SemaphoreSlimAsyncLocker>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string fileName = store->GetFileName("http://127.0.0.1/picture.png");
    const std::filesystem::path picture = store->ImageDirectoryPath() + fileName;
    const std::filesystem::path meta = store->MetaDirectoryPath() + fileName;
    WriteFile(picture, {}, "picture bytes");
    WriteFile(meta, (data[0] & 1) ? "\xEF\xBB\xBF" : "", Fuzz::AsText(data + 1, size - 1));

    auto read = store->LoadMetaAsync(fileName);
    Fuzz::Require(read.IsCompleted(), "a metadata read of a free entry waited");
    const auto result = read.Result();
    if (result)
        Fuzz::Require(std::filesystem::exists(picture) && std::filesystem::exists(meta),
                      "a readable entry lost a file");
    else
        Fuzz::Require(!std::filesystem::exists(picture) && !std::filesystem::exists(meta),
                      "an unreadable entry kept a file");
    return 0;
}
