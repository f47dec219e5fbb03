#include "Framework/Logger/FileLogger.h"

#include "Framework/Logger/ExceptionText.h"
#include "Framework/Logger/TraceException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/WallClock.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Framework::Logger
{

namespace
{

constexpr std::string_view FilePrefix = "vestora.";
constexpr std::string_view FileExtension = ".log";
constexpr std::string_view CrashlyticsReportLine = "Crashlytics recording exception:";

void AppendTwoDigits(std::string& out, int value)
{
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

// "yyyy-MM-dd HH:mm:ss.fff".
void AppendTime(std::string& out, const Platform::DateTime& time)
{
    char text[32];
    const int length =
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", time.Year(), time.Month(),
                      time.Day(), time.Hour(), time.Minute(), time.Second(), time.Millisecond());
    out.append(text, static_cast<size_t>(std::max(length, 0)));
}

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty())
    {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The whole file, or none when it cannot be opened or read to its end.
std::optional<std::string> ReadWhole(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

[[noreturn]] void ThrowIo(const std::string& what, const std::error_code& error)
{
    throw Platform::IOException(what + ": " + error.message());
}

} // namespace

FileLogger::FileLogger(std::filesystem::path folder) : _folder(std::move(folder)) {}

FileLogger::~FileLogger()
{
    CloseWriter();
}

std::string FileLogger::FileName(const Platform::DateTime& utcDate, int attempt)
{
    std::string name(FilePrefix);
    name += std::to_string(utcDate.Year());
    AppendTwoDigits(name, utcDate.Month());
    AppendTwoDigits(name, utcDate.Day());
    name += '.';
    name += std::to_string(attempt);
    name += FileExtension;
    return name;
}

std::string FileLogger::LevelLabel(Platform::LogType type)
{
    switch (type)
    {
    case Platform::LogType::Error:
        return "ERROR";
    case Platform::LogType::Assert:
        return "FAIL ";
    case Platform::LogType::Warning:
        return "WARN ";
    case Platform::LogType::Log:
        return "INFO ";
    case Platform::LogType::Exception:
        return "ERROR";
    }
    return std::to_string(static_cast<int>(type));
}

bool FileLogger::IsLogFileName(const std::string& name)
{
    // "vestora." then anything, a point, anything, then ".log".
    if (!name.starts_with(FilePrefix) || !name.ends_with(FileExtension) ||
        name.size() < FilePrefix.size() + FileExtension.size())
        return false;
    const std::string_view middle = std::string_view(name).substr(
        FilePrefix.size(), name.size() - FilePrefix.size() - FileExtension.size());
    return middle.find('.') != std::string_view::npos;
}

std::optional<int> FileLogger::AttemptOf(const std::string& name)
{
    std::string_view stem(name);
    if (const size_t dot = stem.rfind('.'); dot != std::string_view::npos)
        stem = stem.substr(0, dot);
    // The third dot-separated part.
    size_t start = 0;
    for (int part = 0; part < 2; ++part)
    {
        const size_t dot = stem.find('.', start);
        if (dot == std::string_view::npos)
            return std::nullopt;
        start = dot + 1;
    }
    std::string_view third = stem.substr(start);
    third = third.substr(0, third.find('.'));
    int value = 0;
    const auto [end, error] = std::from_chars(third.data(), third.data() + third.size(), value);
    if (third.empty() || error != std::errc() || end != third.data() + third.size())
        return std::nullopt;
    return value;
}

void FileLogger::LogFormat(Platform::LogType type, const Platform::ILogContext* context,
                           std::string_view format, std::span<const std::string> args)
{
    std::string message = Platform::FormatPlaceholders(format, args);
    // The crash-reporting package reports each recording with its whole trace: the first line is
    // enough here.
    if (std::string_view(message).starts_with(CrashlyticsReportLine))
    {
        const size_t end = message.find_first_of("\r\n");
        if (end != std::string::npos)
            message.resize(end);
    }
    Write(type, context, message);
}

void FileLogger::LogException(const std::exception_ptr& exception, const Platform::ILogContext* context)
{
    if (Platform::TryGetException<TraceException>(exception))
        return;
    Write(Platform::LogType::Exception, context, ExceptionText(exception));
}

void FileLogger::Write(Platform::LogType type, const Platform::ILogContext* context,
                       const std::string& message)
{
    std::string contextName;
    if (context)
    {
        try
        {
            contextName = context->LogContextName();
        }
        catch (...)
        {
        }
    }

    std::lock_guard lock(_writerLock);
    try
    {
        if (_writer < 0 && !OpenLogWriter())
            return;
        std::string line;
        line.reserve(32 + message.size() + contextName.size());
        AppendTime(line, Platform::Engine::WallClock::UtcNow());
        line += ' ';
        line += LevelLabel(type);
        if (context)
        {
            line += " [";
            line += contextName;
            line += "] ";
        }
        else
        {
            line += ' ';
        }
        line += message;
        line += '\n';
        if (!WriteAll(_writer, line))
            CloseWriter();
    }
    catch (...)
    {
        CloseWriter();
    }
}

std::filesystem::path FileLogger::Folder()
{
    std::lock_guard lock(_writerLock);
    if (_folder.empty())
        _folder = Platform::Engine::Application::PersistentDataPath();
    return _folder;
}

std::vector<std::filesystem::path> FileLogger::LogFiles()
{
    const std::filesystem::path folder = Folder();
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error)
        ThrowIo("Cannot list the log folder " + folder.string(), error);
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error))
    {
        if (error)
            ThrowIo("Cannot list the log folder " + folder.string(), error);
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsLogFileName(it->path().filename().string()))
            files.push_back(it->path());
    }
    if (error)
        ThrowIo("Cannot list the log folder " + folder.string(), error);
    std::sort(files.begin(), files.end(),
              [](const std::filesystem::path& a, const std::filesystem::path& b)
              { return a.native() > b.native(); });
    return files;
}

std::filesystem::path FileLogger::DetermineLogFilePath(int attempts)
{
    const std::string todayName = FileName(Platform::Engine::WallClock::UtcNow(), attempts);
    const std::vector<std::filesystem::path> files = LogFiles();
    if (!files.empty())
    {
        const std::filesystem::path& newest = files.front();
        if (newest.filename().string() != todayName &&
            std::filesystem::file_size(newest) <= static_cast<uintmax_t>(MaxFileSizeInBytes))
            return newest;
    }
    return Folder() / todayName;
}

bool FileLogger::OpenLogWriter()
{
    if (_attempts > MaxAttemptsPerDay)
        return false;
    int fd = -1;
    try
    {
        const std::filesystem::path path = DetermineLogFilePath(_attempts);
        if (const auto attempt = AttemptOf(path.filename().string()))
            _attempts = *attempt;
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            throw Platform::IOException("Cannot open the log file " + path.string() + ": " +
                                        std::strerror(errno));
        // The mode above applies to a new file only: a continued one left readable by others is
        // narrowed before anything more is written to it.
        if (::fchmod(fd, 0600) != 0)
            throw Platform::IOException("Cannot make the log file private " + path.string() + ": " +
                                        std::strerror(errno));
        const std::string separator = std::string(80, _noLoggingPerformedYet ? '=' : '-') + '\n';
        if (!WriteAll(fd, separator))
            throw Platform::IOException("Cannot write the log file " + path.string());
        _noLoggingPerformedYet = false;
        _writer = fd;
        return true;
    }
    catch (...)
    {
        ++_attempts;
        if (fd >= 0)
            ::close(fd);
        return false;
    }
}

void FileLogger::CloseWriter()
{
    std::lock_guard lock(_writerLock);
    if (_writer >= 0)
    {
        ::close(_writer);
        _writer = -1;
    }
}

std::string FileLogger::ExportForSupport()
{
    std::vector<std::string> texts;
    {
        std::lock_guard lock(_writerLock);
        CloseWriter();
        for (const auto& file : LogFiles())
        {
            std::optional<std::string> text = ReadWhole(file);
            if (!text)
                continue;
            texts.push_back(std::move(*text));
            if (static_cast<int>(texts.size()) == FilesToExport)
                break;
        }
    }
    std::string joined;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
    {
        if (it != texts.rbegin())
            joined += '\n';
        joined += *it;
    }
    return joined;
}

void FileLogger::Reset()
{
    CloseWriter();
}

void FileLogger::DeleteOld()
{
    const std::vector<std::filesystem::path> files = LogFiles();
    auto& logger = Platform::DefaultLogger();
    for (size_t i = FilesToKeep; i < files.size(); ++i)
    {
        const std::string path = files[i].string();
        logger.Log(Platform::LogType::Log, "Deleting old log file: " + path);
        std::error_code error;
        std::filesystem::remove(files[i], error);
        if (error)
        {
            logger.Log(Platform::LogType::Warning, "Failed to delete old log file: " + path);
            logger.LogException(std::make_exception_ptr(
                Platform::IOException("Cannot delete " + path + ": " + error.message())));
        }
    }
}

void FileLogger::Dispose()
{
    CloseWriter();
}

} // namespace Framework::Logger
