/*
 * Appends log messages, user ids and exceptions to a text file, one line per record. The public
 * calls pass through `Record`, which builds the redacted line first and then takes the state's
 * mutex to find the folder and write. The folder is looked up on first need and cached until
 * `Reset`. The helper `FolderLocked` expects its caller to hold the mutex already.
 */
#include "Platform/Sdk/Firebase/Crashlytics.h"

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/SecretRedaction.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/WallClock.h"

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Sdk::Firebase
{

namespace
{

struct State
{
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    bool collectionEnabled = true;
    std::optional<std::string> userId;
};

State& GetState()
{
    static State state;
    return state;
}

// The folder under the lock; empty when the data folder cannot be had.
std::filesystem::path FolderLocked(State& state)
{
    // Only a successful lookup is cached; after a failure the next call tries again.
    if (!state.folder)
    {
        try
        {
            state.folder = Engine::Application::PersistentDataPath();
        }
        catch (...)
        {
            return {};
        }
    }
    return *state.folder;
}

std::string TimeText()
{
    const DateTime now = Engine::WallClock::UtcNow();
    // With a four-digit year the text takes 24 characters and a terminator, so 32 bytes hold it.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second(), now.Millisecond());
    return text;
}

void Record(std::string_view kind, std::string_view text)
{
    try
    {
        std::string line = TimeText();
        line += ' ';
        line += kind;
        line += ": ";
        // The records are what a player hands to support: a secret (the device id, a token)
        // is written as its tag.
        for (char c : SecretRedaction::Redact(text))
        {
            // Keeps each record on one line: a text of a, CR, LF, b is written as a\nb, with a
            // backslash and an n in place of the break.
            if (c == '\n')
                line += "\\n";
            else if (c != '\r')
                line += c;
        }
        line += '\n';

        auto& state = GetState();
        // Held until the write is done, so records from two threads cannot mix even when one needs
        // several writes.
        std::lock_guard lock(state.mutex);
        const std::filesystem::path folder = FolderLocked(state);
        if (folder.empty())
            return;
        const std::filesystem::path path = folder / Crashlytics::RecordsFileName;
        // The mode given here applies only when the file is created, which is why the rights are
        // set again below. O_APPEND puts each write at the end of the file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        // A file left by someone else with wider rights is narrowed before anything is added.
        ::fchmod(fd, 0600);
        size_t written = 0;
        // One write may take only part of the line: if 60 of 100 bytes go out, the next round
        // starts at byte 60 and asks for 40.
        while (written < line.size())
        {
            const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
            if (n <= 0)
                break;
            written += static_cast<size_t>(n);
        }
        ::close(fd);
    }
    catch (...)
    {
        // The reporter never fails its caller.
    }
}

} // namespace

bool Crashlytics::IsCrashlyticsCollectionEnabled()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.collectionEnabled;
}

void Crashlytics::SetIsCrashlyticsCollectionEnabled(bool enabled)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.collectionEnabled = enabled;
}

void Crashlytics::SetUserId(std::string_view identifier)
{
    {
        // The inner block releases the mutex before `Record` locks it again; a std::mutex must not
        // be locked twice by the same thread.
        auto& state = GetState();
        std::lock_guard lock(state.mutex);
        state.userId = std::string(identifier);
    }
    Record("user", identifier);
}

std::optional<std::string> Crashlytics::UserId()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.userId;
}

void Crashlytics::Log(std::string_view message)
{
    Record("log", message);
}

void Crashlytics::LogException(const std::exception_ptr& exception)
{
    Record("exception", exception ? DescribeException(exception) : std::string("<null>"));
}

std::filesystem::path Crashlytics::RecordsPath()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    const std::filesystem::path folder = FolderLocked(state);
    // An empty folder is returned as it is, since joining the file name to it would give a
    // relative path in the working directory.
    return folder.empty() ? folder : folder / RecordsFileName;
}

// The records file itself stays on disk.
void Crashlytics::Reset()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.folder.reset();
    state.collectionEnabled = true;
    state.userId.reset();
}

} // namespace Platform::Sdk::Firebase
