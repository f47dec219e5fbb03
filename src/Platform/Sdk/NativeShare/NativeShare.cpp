/*
 * Collects a title, a text and files in a request through chained setters, and on Share appends a
 * copy to a static list that serves as the record of shares. If an output folder is set, the share
 * just recorded is also written there as files. Write failures end in log warnings and never
 * remove the request from the list.
 */
#include "Platform/Sdk/NativeShare/NativeShare.h"

#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace Platform::Sdk::NativeShare
{

namespace
{

std::vector<ShareRequest>& SharedRequests()
{
    static std::vector<ShareRequest> requests;
    return requests;
}

std::string& OutputFolder()
{
    static std::string folder;
    return folder;
}

bool WriteFile(const std::filesystem::path& path, const void* data, std::size_t size)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closed before the check because buffered bytes may only reach the disk here; a failed flush,
    // like a failed open, then turns the result false.
    file.close();
    return static_cast<bool>(file);
}

// The latest share, written beside the ones before it would overwrite them: one share at a time
// is what a player looks at.
void WriteLatest(const ShareRequest& request, const std::filesystem::path& folder)
{
    std::error_code error;
    // A folder that already exists is not an error. The error code overload reports failure
    // without throwing.
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        DefaultLogger().LogWarning(NativeShare::LogTag, "The share could not be written to " + folder.string() + ": " +
                                                            error.message());
        return;
    }
    // A file that fails is logged and the loop goes on with the next. The name "a/b.png" is
    // written as "b.png"; "a/" has no file name and counts as a failure.
    for (const auto& file : request.files)
    {
        // Only the file's own name: a name with folders in it stays inside the output folder.
        const auto name = std::filesystem::path(file.name).filename();
        if (name.empty() || !WriteFile(folder / name, file.bytes.data(), file.bytes.size()))
            DefaultLogger().LogWarning(NativeShare::LogTag,
                                       "The shared file " + file.name + " could not be written to " + folder.string());
    }
    // A missing title still takes its line: no title and the text "Hi" give an empty line followed
    // by "Hi".
    std::string text = request.title.value_or("") + "\n" + request.text.value_or("") + "\n";
    // Written last, so it replaces an attached file of the same name.
    if (!WriteFile(folder / NativeShare::TextFileName, text.data(), text.size()))
        DefaultLogger().LogWarning(NativeShare::LogTag, "The shared text could not be written to " + folder.string());
}

} // namespace

NativeShare& NativeShare::SetTitle(std::string title)
{
    _request.title = std::move(title);
    return *this;
}

NativeShare& NativeShare::SetText(std::string text)
{
    _request.text = std::move(text);
    return *this;
}

NativeShare& NativeShare::AddFile(std::vector<std::uint8_t> bytes, std::string fileName)
{
    _request.files.push_back(SharedFile{std::move(fileName), std::move(bytes)});
    return *this;
}

void NativeShare::Share()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Stores a copy, so the builder keeps its contents and a second Share records the request
    // again. Growing the list can invalidate references to earlier elements obtained through
    // Shared().
    SharedRequests().push_back(_request);
    if (!OutputFolder().empty())
        WriteLatest(SharedRequests().back(), OutputFolder());
}

const std::vector<ShareRequest>& NativeShare::Shared()
{
    return SharedRequests();
}

void NativeShare::SetOutputFolder(std::string folder)
{
    OutputFolder() = std::move(folder);
}

void NativeShare::Reset()
{
    SharedRequests().clear();
    OutputFolder().clear();
}

} // namespace Platform::Sdk::NativeShare
