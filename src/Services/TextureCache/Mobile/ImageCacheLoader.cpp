/*
 * Stores each picture as two files of the same name in two folders: the picture's bytes, and a
 * JSON record with its address, version and last use. The shared name is a digest of the address,
 * so a listing of either folder is enough to find both files. Reading and writing records and
 * writing pictures hold a lock on that name, while RemoveAsync takes none because it is also
 * called with the lock held. A running byte count follows writes and removals, and
 * CalculateSizeAsync sets it afresh from the disk.
 */
#include "Services/TextureCache/Mobile/ImageCacheLoader.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Text/Json.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Drapo::ApplicationLayer::TextureCache::Mobile
{

namespace fs = std::filesystem;
using ::Framework::Core::ResourceCache::ResourceMeta;

namespace
{

// Written in front of each record and skipped on reading when present, so records parse with or
// without it.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Lists regular files only. A folder that cannot be opened gives an empty list, and an error on
// the way ends the walk with the names found so far.
std::vector<std::string> ListFiles(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting gives callers the same order every time for the same
    // files.
    std::sort(names.begin(), names.end());
    return names;
}

// The whole file; IOException when it cannot be read.
std::string ReadAll(const std::string& path)
{
    // Opened at the end so that the position read next is the file's length.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        throw Platform::IOException("Could not open file: " + path);
    const std::streamoff length = file.tellg();
    if (length < 0)
        throw Platform::IOException("Could not read file: " + path);
    std::string content(static_cast<std::size_t>(length), '\0');
    file.seekg(0);
    file.read(content.data(), length);
    // A file that yields fewer bytes than its measured length is an error, so callers do not get
    // part of a file.
    if (!file || file.gcount() != length)
        throw Platform::IOException("Could not read file: " + path);
    return content;
}

// Replaces the file with `content`, readable by its owner only (a file left readable by others
// is narrowed before it is written); IOException when it cannot be written.
void WriteAll(const std::string& path, std::string_view first, std::string_view second = {})
{
    // O_TRUNC empties an existing file at once, so a failure after this point loses the old
    // content. That is why the callers remove the entry when a write fails.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Platform::IOException("Could not open file for writing: " + path);
    // The mode passed to open counts only when the file is created, so an existing file is
    // narrowed here. If that fails, the loop below writes nothing.
    bool written = ::fchmod(fd, 0600) == 0;
    for (std::string_view part : {first, second})
    {
        while (written && !part.empty())
        {
            // One call may take only part of the data: if 6 of 10 bytes are accepted, the next
            // pass sends the other 4. An interrupted call is repeated, and a result of 0 counts as
            // failure, which also keeps the loop from running forever.
            const ssize_t n = ::write(fd, part.data(), part.size());
            if (n < 0 && errno == EINTR)
                continue;
            written = n > 0;
            if (written)
                part.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    // A delayed write error may show up only at close, so its result counts as part of the write.
    if (::close(fd) != 0)
        written = false;
    if (!written)
        throw Platform::IOException("Could not write file: " + path);
}

int64_t FileLength(const std::string& path)
{
    std::error_code error;
    auto length = fs::file_size(path, error);
    if (error)
        throw Platform::IOException("Could not find file: " + path);
    return static_cast<int64_t>(length);
}

void DeleteFile(const std::string& path, bool mustExist)
{
    std::error_code error;
    // Removing a missing file gives false without an error, so mustExist decides whether that is a
    // failure.
    bool removed = fs::remove(path, error);
    if (error || (mustExist && !removed))
        throw Platform::IOException("Could not delete file: " + path);
}

// The address as the digest sees it: ASCII bytes as they are, each other character (one UTF-8
// sequence, or a stray byte) as one "?".
std::string AsciiBytes(const std::string& text)
{
    // For example, the bytes 61 C3 A9 62 become "a?b": C3 opens a sequence and gives the "?", and
    // A9 continues it and adds nothing. File names are derived from this text, so a change to the
    // mapping would leave stored pictures under names that are no longer looked up.
    std::string ascii;
    ascii.reserve(text.size());
    bool inSequence = false;
    for (unsigned char byte : text)
    {
        if (byte < 0x80)
        {
            ascii += static_cast<char>(byte);
            inSequence = false;
        }
        else if (byte >= 0xC0 || !inSequence)
        {
            ascii += '?';
            inSequence = byte >= 0xC0;
        }
    }
    return ascii;
}

} // namespace

ImageCacheLoader::ImageCacheLoader(std::shared_ptr<Platform::ILogger> logger,
                                   std::shared_ptr<::Framework::Device::IMemoryInfoService> memoryInfoService,
                                   std::shared_ptr<::Framework::Core::Async::IAsyncLocker> asyncLocker)
    : _logger(std::move(logger)), _memoryInfoService(std::move(memoryInfoService)),
      _asyncLocker(std::move(asyncLocker))
{
    const std::string root = Platform::Engine::Application::PersistentDataPath();
    // Two folders let a picture and its record have the same file name, which CleanupAsync relies
    // on to match them.
    _imageDirectoryPath = root + "/cache/";
    _metaDirectoryPath = root + "/cacheMeta/";
    // Made here because WriteAll does not create folders. A failure is only logged, and later
    // writes then fail with their own errors.
    for (const std::string& folder : {_imageDirectoryPath, _metaDirectoryPath})
    {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            ::Framework::Logger::LoggerExtensions::LogError(_logger.get(), std::string(LogTag) +
                                                                               ": Could not create the folder " +
                                                                               folder);
    }
}

std::vector<std::string> ImageCacheLoader::Files() const
{
    return ListFiles(_imageDirectoryPath);
}

std::vector<std::string> ImageCacheLoader::MetaFiles() const
{
    return ListFiles(_metaDirectoryPath);
}

bool ImageCacheLoader::ResourceExists(const std::string& name) const
{
    // Any error while checking counts as the file not being there.
    std::error_code error;
    return fs::is_regular_file(FilePath(name), error);
}

bool ImageCacheLoader::MetaExists(const std::string& name) const
{
    std::error_code error;
    return fs::is_regular_file(MetaPath(name), error);
}

std::string ImageCacheLoader::GetFileName(const std::string& resourceName) const
{
    // The digest turns an address of any length, slashes included, into 32 hexadecimal digits that
    // can serve as a file name. The letter case is part of that name and must stay the same for
    // stored files to be found.
    return Platform::Crypto::Md5Hex(AsciiBytes(resourceName), Platform::Crypto::HexCase::Upper);
}

void ImageCacheLoader::LogFailure(const std::exception_ptr& exception, const std::string& message) const
{
    // The free space goes at the end of the text, so each message passed in ends with its label.
    std::string space = _memoryInfoService ? _memoryInfoService->GetAvailableSpace() : "N/A";
    ::Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), LogTag, exception, message + space);
}

Platform::Task<std::optional<ResourceMeta>> ImageCacheLoader::LoadMetaAsync(std::string fileName)
{
    // Checked before the lock, so a picture that was never stored costs no wait and no log entry.
    if (!MetaExists(fileName))
        co_return std::nullopt;
    co_await _asyncLocker->LockOrWaitAsync(fileName);
    std::optional<ResourceMeta> meta;
    std::exception_ptr failure;
    try
    {
        std::string text = ReadAll(MetaPath(fileName));
        std::string_view json = text;
        if (json.starts_with(Utf8Bom))
            json.remove_prefix(Utf8Bom.size());
        meta = Platform::Text::Json::Deserialize<ResourceMeta>(json);
    }
    catch (...)
    {
        // A handler may not contain co_await, so the exception is carried out of it; the removal
        // and the unlock then follow in ordinary code.
        failure = std::current_exception();
    }
    if (failure)
    {
        LogFailure(failure, "Failed to Load Meta Data, available disk space: ");
        // An unreadable record takes its picture with it, and the caller sees an entry that does
        // not exist. The check skips the removal when the record vanished during the wait for the
        // lock.
        if (MetaExists(fileName))
            co_await RemoveAsync(fileName);
    }
    _asyncLocker->Unlock(fileName);
    co_return meta;
}

// Marks an entry as just used by reading its record and writing it back with a new date. Each of
// the two calls takes and releases the lock itself, so none may be held here. Failures are logged
// and go no further, so they do not stop the picture from loading.
Platform::Task<> ImageCacheLoader::ActualizeMetaAsync(std::string fileName)
{
    try
    {
        auto meta = co_await LoadMetaAsync(fileName);
        if (meta)
        {
            meta->LastUseDate = Platform::Engine::WallClock::UtcNow();
            co_await UpdateMetaAsync(std::move(*meta));
        }
    }
    catch (...)
    {
        LogFailure(std::current_exception(), "Failed to Actualize Meta Data, available disk space: ");
    }
}

Platform::Task<ImageCacheLoader::LoadResult> ImageCacheLoader::LoadAsync(std::string fileName)
{
    LoadResult result;
    std::string bytes;
    std::exception_ptr failure;
    try
    {
        // Comes before the read: if the record turns out to be unreadable, both files are removed
        // and the read below reports a plain miss.
        co_await ActualizeMetaAsync(fileName);
        // The application's own file, read as a file: the URL policy is for server addresses.
        bytes = ReadAll(FilePath(fileName));
    }
    catch (const Platform::IOException& e)
    {
        // A picture that is not stored ends up here, as an error text in the result and without a
        // log entry. Failures of other kinds are logged and thrown on to the caller.
        result.Error = e.Message();
        co_return result;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        LogFailure(failure, "Failed to Load Async, available disk space: ");
        std::rethrow_exception(failure);
    }
    // NOTE: the last use of `this`: the decoding below may wait for the decoding thread, and
    // nothing after that wait touches the store.
    co_return co_await DecodeToResult(std::move(bytes));
}

// Takes the bytes by value so that the coroutine owns them: the decoder is given only a view,
// which must stay valid while it works.
Platform::Task<ImageCacheLoader::LoadResult> ImageCacheLoader::DecodeToResult(std::string bytes)
{
    LoadResult result;
    auto texture = std::make_shared<Platform::Engine::Texture2D>(1, 1);
    try
    {
        Platform::Engine::DecodedImage image = co_await Platform::Engine::ImageConversion::DecodeAsync(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        texture->LoadImage(std::move(image));
        result.Resource = std::move(texture);
    }
    catch (const Platform::FormatException& e)
    {
        // Data that cannot be decoded gives an error text and no resource, and the texture made in
        // advance is destroyed. Other exceptions pass through to the caller.
        texture->Destroy();
        result.Error = e.Message();
    }
    co_return result;
}

Platform::Task<bool> ImageCacheLoader::WriteAsync(std::vector<uint8_t> resource, std::optional<ResourceMeta> meta)
{
    // Without a name there is nothing to derive the file name from, so nothing is written.
    if (!meta || !meta->Name)
        co_return false;
    const std::string fileName = GetFileName(*meta->Name);
    co_await _asyncLocker->LockOrWaitAsync(fileName);
    std::exception_ptr failure;
    try
    {
        const std::string path = FilePath(fileName);
        WriteAll(path, std::string_view(reinterpret_cast<const char*>(resource.data()), resource.size()));
        _cacheSize += FileLength(path);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        LogFailure(failure, "Failed to Write Cache, available disk space: ");
        // The old record no longer describes the picture that failed to be written, so the pair is
        // removed. A picture with no record is left to CleanupAsync.
        if (MetaExists(fileName))
            co_await RemoveAsync(fileName);
    }
    // Released before the exception is thrown on, so a failed write does not keep the name locked,
    // and before UpdateMetaAsync, which takes the same lock.
    _asyncLocker->Unlock(fileName);
    if (failure)
        std::rethrow_exception(failure);
    // The record follows the picture, so an interruption between them leaves either a picture
    // without a record, which CleanupAsync removes, or the older record, whose lower version lets
    // the picture be saved again.
    co_return co_await UpdateMetaAsync(std::move(*meta));
}

// Writes the record under the name derived from its own address. Unlike WriteAsync it does not
// throw when the write fails: it logs, removes the entry and returns false.
Platform::Task<bool> ImageCacheLoader::UpdateMetaAsync(ResourceMeta meta)
{
    if (!meta.Name)
        co_return false;
    const std::string fileName = GetFileName(*meta.Name);
    co_await _asyncLocker->LockOrWaitAsync(fileName);
    bool written = false;
    std::exception_ptr failure;
    try
    {
        std::string json = Platform::Text::Json::Serialize(meta, JsonSettings);
        WriteAll(MetaPath(fileName), Utf8Bom, json);
        written = true;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        LogFailure(failure, "Failed to Update Meta Data, available disk space: ");
        if (MetaExists(fileName))
            co_await RemoveAsync(fileName);
    }
    _asyncLocker->Unlock(fileName);
    co_return written;
}

// Runs to its end inside the call and returns a finished task. The two files are handled
// separately, so a record without a picture is still deleted after the missing picture has been
// logged.
Platform::Task<> ImageCacheLoader::RemoveAsync(std::string fileName)
{
    try
    {
        const std::string path = FilePath(fileName);
        // Measured before the deletion, and subtracted only once the deletion has succeeded, so a
        // file that stays on disk stays in the count.
        const int64_t length = FileLength(path);
        DeleteFile(path, true);
        _cacheSize -= length;
    }
    catch (...)
    {
        LogFailure(std::current_exception(), "Failed to Remove Resource File, available disk space: ");
    }
    try
    {
        // A picture without a record is a normal case here, so a missing record is not an error.
        DeleteFile(MetaPath(fileName), false);
    }
    catch (...)
    {
        LogFailure(std::current_exception(), "Failed to Remove Meta Data File, available disk space: ");
    }
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> ImageCacheLoader::CalculateSizeAsync()
{
    // Counts picture files only, not records. A file that disappears after the listing is left out
    // of the sum.
    int64_t size = 0;
    for (const std::string& name : Files())
    {
        std::error_code error;
        auto length = fs::file_size(FilePath(name), error);
        if (!error)
            size += static_cast<int64_t>(length);
    }
    _cacheSize = size;
    return Platform::Task<>::CompletedTask();
}

// Removes files that lack their partner: with records A and B and pictures B and C, A and C go and
// B stays. The names are collected before anything is deleted.
Platform::Task<> ImageCacheLoader::CleanupAsync()
{
    const std::vector<std::string> metaFiles = MetaFiles();
    const std::vector<std::string> files = Files();
    const std::set<std::string> metaSet(metaFiles.begin(), metaFiles.end());
    const std::set<std::string> fileSet(files.begin(), files.end());
    std::vector<std::string> orphans;
    for (const std::string& name : metaFiles)
        if (!fileSet.contains(name))
            orphans.push_back(name);
    for (const std::string& name : files)
        if (!metaSet.contains(name))
            orphans.push_back(name);
    for (const std::string& name : orphans)
        co_await RemoveAsync(name);
}

Platform::Task<> ImageCacheLoader::AdjustSizeAsync(int64_t size)
{
    const std::vector<std::string> names = MetaFiles();
    std::vector<Platform::Task<std::optional<ResourceMeta>>> reads;
    reads.reserve(names.size());
    // Reads the records directly rather than through LoadAsync, which would mark every entry as
    // just used and spoil the order needed below.
    for (const std::string& name : names)
        reads.push_back(LoadMetaAsync(name));
    std::vector<std::optional<ResourceMeta>> metas = co_await Platform::WhenAll(std::move(reads));

    struct Entry
    {
        std::string fileName;
        Platform::DateTime lastUse;
    };
    std::vector<Entry> entries;
    // Result i belongs to name i. Entries without a readable record have no date to sort by and
    // are left out.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (metas[i])
            entries.push_back({names[i], metas[i]->LastUseDate});
    // Oldest use first; entries with equal dates keep the order of their file names.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    for (const Entry& entry : entries)
    {
        // The entry is removed by the name it is listed under: a record whose name is missing,
        // or hashes elsewhere, still frees its own files.
        co_await RemoveAsync(entry.fileName);
        // Tested after each removal, so the oldest entry goes in any case. With a limit of
        // 50,000,000 and 52,000,000 stored, removing 1,500,000 leaves 50,500,000 and the loop goes
        // on; removing 1,000,000 more leaves 49,500,000 and it stops.
        if (_cacheSize < size)
            break;
    }
}

} // namespace Drapo::ApplicationLayer::TextureCache::Mobile
