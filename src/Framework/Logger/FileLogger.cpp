/*
 * Writes log lines to dated, size-limited files in one folder, and lists, joins and deletes those
 * files. LogFormat and LogException each make one message for Write, which formats it through
 * Entry, closes a file without room and has OpenLogWriter choose the next. Names carry the UTC day
 * and an attempt number; LogFiles sorts them newest day first, and choosing, exporting and
 * deleting rely on that order. `_writerLock` guards the writer's state, and functions holding it
 * call CloseWriter and Folder, which take it again, so it must be a lock one thread can take
 * repeatedly.
 */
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

// One write call may take only part of the text, so the loop drops what was taken and continues;
// an interrupted call is repeated. False can leave the beginning of the text in the file.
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

// 5 January 2024 with attempt 0 gives "vestora.20240105.0.log". Month and day are padded to two
// digits so that sorting names as text also sorts the days.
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

// The labels are all five characters wide, which keeps the text after them aligned. A value
// outside the enum is written as its number.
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
    // The length test above keeps this subtraction from wrapping: "vestora.log" matches both
    // prefix and extension, but they share the point. For "vestora.20240105.0.log" the middle is
    // "20240105.0".
    const std::string_view middle = std::string_view(name).substr(
        FilePrefix.size(), name.size() - FilePrefix.size() - FileExtension.size());
    return middle.find('.') != std::string_view::npos;
}

// Reads the number back out of a name: "vestora.20240105.3.log" loses its extension, and the third
// part, "3", gives 3. A missing part, an overflow or trailing characters, as in "3a", give no
// number.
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
    // A TraceException is left out of the file altogether.
    if (Platform::TryGetException<TraceException>(exception))
        return;
    Write(Platform::LogType::Exception, context, ExceptionText(exception));
}

void FileLogger::Write(Platform::LogType type, const Platform::ILogContext* context,
                       const std::string& message)
{
    // The name is fetched before the lock is taken, so the context's own code does not run under
    // it. If that code throws, the line is still written, with empty brackets.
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
        const Platform::DateTime now = Platform::Engine::WallClock::UtcNow();
        if (_fullDay)
        {
            // The day's files are full: nothing until the next day, which starts from 0.
            if (*_fullDay == DayOf(now))
                return;
            _fullDay.reset();
            _attempts = 0;
        }
        std::string line = Entry(now, type, context ? &contextName : nullptr, message);
        // A full file is closed; the open below finds the day's next one.
        if (_writer >= 0 && _writtenBytes + line.size() + StopLineReserve > static_cast<size_t>(MaxFileSizeInBytes))
            CloseWriter();
        // The line's length goes along so that the chosen file has room for it. When no file can
        // be opened the line is dropped.
        if (_writer < 0 && !OpenLogWriter(line.size()))
            return;
        // A failed write may have left half a line behind. Closing makes the next call open a file
        // again and start with a separator.
        if (!WriteAll(_writer, line))
            return CloseWriter();
        _writtenBytes += line.size();
    }
    catch (...)
    {
        CloseWriter();
    }
}

std::string FileLogger::Entry(const Platform::DateTime& time, Platform::LogType type, const std::string* contextName,
                              std::string_view message)
{
    std::string line;
    line.reserve(32 + message.size() + (contextName ? contextName->size() : 0));
    // A line reads "2024-01-05 09:03:07.042 INFO  [Shop] text", or without a context "2024-01-05
    // 09:03:07.042 INFO  text".
    AppendTime(line, time);
    line += ' ';
    line += LevelLabel(type);
    if (contextName)
    {
        line += " [";
        line += *contextName;
        line += "] ";
    }
    else
    {
        line += ' ';
    }
    // A line that would not fit even an empty file is cut (at a character's start).
    const size_t room = static_cast<size_t>(MaxFileSizeInBytes) - SeparatorBytes - StopLineReserve - 1 - line.size();
    if (message.size() > room)
    {
        const std::string_view cutMark = " [cut]";
        // In UTF-8 a byte of the form 10xxxxxx continues a character. If the first byte to be
        // dropped is one, the cut moves back to the character's start, leaving the whole character
        // out instead of half of it.
        size_t keep = room - cutMark.size();
        while (keep > 0 && (static_cast<unsigned char>(message[keep]) & 0xC0) == 0x80)
            --keep;
        line.append(message.substr(0, keep));
        line += cutMark;
    }
    else
    {
        line += message;
    }
    // This is the single byte that the room calculation sets aside.
    line += '\n';
    return line;
}

// Packs the date into one number, 5 January 2024 giving 20240105, so that two times can be
// compared by day.
int FileLogger::DayOf(const Platform::DateTime& time)
{
    return time.Year() * 10000 + time.Month() * 100 + time.Day();
}

std::filesystem::path FileLogger::Folder()
{
    std::lock_guard lock(_writerLock);
    // An empty folder is filled in on first use and then kept.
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
        // The entry's type has its own error code: an entry that cannot be examined is skipped and
        // does not end the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsLogFileName(it->path().filename().string()))
            files.push_back(it->path());
    }
    // A failed increment turns the iterator into the end iterator, which leaves the loop before
    // the check inside it can run. Without this check a broken listing would pass for a complete
    // one.
    if (error)
        ThrowIo("Cannot list the log folder " + folder.string(), error);
    // All paths share one folder, so comparing them compares the file names; the reversed
    // comparison puts the latest day in front.
    std::sort(files.begin(), files.end(),
              [](const std::filesystem::path& a, const std::filesystem::path& b)
              { return a.native() > b.native(); });
    return files;
}

// Prefers to go on with the newest file, even one from an earlier day, unless it is over the size
// limit. With attempt 0 on 5 January and "vestora.20240105.2.log" as the newest, file 2 is
// continued instead of file 0.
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

bool FileLogger::OpenLogWriter(size_t lineBytes)
{
    if (_attempts > MaxAttemptsPerDay)
        return false;
    int fd = -1;
    try
    {
        const Platform::DateTime now = Platform::Engine::WallClock::UtcNow();
        std::filesystem::path path = DetermineLogFilePath(_attempts);
        // The number is taken over from the chosen file, so that counting goes on from there:
        // after file 2 comes 3.
        if (const auto attempt = AttemptOf(path.filename().string()))
            _attempts = *attempt;
        // A file without room for the separator and the line is full: the day goes on in its
        // next attempt number, and once the last one is full the day's log ends with one line.
        for (;;)
        {
            std::error_code error;
            const uintmax_t size = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
            // A file that does not exist counts as size 0 and is taken. An error while asking for
            // the size also ends the search, leaving it to the open below to succeed or fail.
            if (error || size + SeparatorBytes + lineBytes + StopLineReserve <= static_cast<uintmax_t>(MaxFileSizeInBytes))
                break;
            // The compared part is the prefix plus nine characters, the eight digits of the date
            // and the point after them: "vestora.20240105.".
            const bool today = path.filename().string().starts_with(FileName(now, 0).substr(0, FilePrefix.size() + 9));
            if (!today)
            {
                // A continued file of an earlier day is full: today's files start at 0.
                _attempts = 0;
            }
            else
            {
                if (_attempts >= MaxAttemptsPerDay)
                {
                    EndTheDay(path, now);
                    return false;
                }
                ++_attempts;
            }
            path = Folder() / FileName(now, _attempts);
        }
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            throw Platform::IOException("Cannot open the log file " + path.string() + ": " +
                                        std::strerror(errno));
        // The mode above applies to a new file only: a continued one left readable by others is
        // narrowed before anything more is written to it.
        if (::fchmod(fd, 0600) != 0)
            throw Platform::IOException("Cannot make the log file private " + path.string() + ": " +
                                        std::strerror(errno));
        struct stat info
        {
        };
        if (::fstat(fd, &info) != 0)
            throw Platform::IOException("Cannot read the log file " + path.string());
        // A row of '=' marks the first file this object opens, a row of '-' each later opening.
        // The row and its line break take 81 bytes, which the room checks count as SeparatorBytes.
        const std::string separator = std::string(80, _noLoggingPerformedYet ? '=' : '-') + '\n';
        if (!WriteAll(fd, separator))
            throw Platform::IOException("Cannot write the log file " + path.string());
        _noLoggingPerformedYet = false;
        // The descriptor becomes the writer only after the separator is written. Until then a
        // failure is handled by the catch block, which closes it.
        _writer = fd;
        // The size was read before the separator was written, so the separator's length is added.
        _writtenBytes = static_cast<size_t>(info.st_size) + separator.size();
        return true;
    }
    catch (...)
    {
        // The next call tries the following number, so one unusable file does not block those
        // after it.
        ++_attempts;
        if (fd >= 0)
            ::close(fd);
        return false;
    }
}

void FileLogger::EndTheDay(const std::filesystem::path& lastFile, const Platform::DateTime& now)
{
    // Set before the closing line is attempted, so the day counts as full even if that line cannot
    // be written.
    _fullDay = DayOf(now);
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", now.Year(), now.Month(), now.Day());
    const std::string line =
        Entry(now, Platform::LogType::Warning, nullptr,
              std::string("The log files of ") + day + " are full (" + std::to_string(MaxAttemptsPerDay + 1) +
                  " files of " + std::to_string(MaxFileSizeInBytes) +
                  " bytes): nothing more is written to the log today");
    // The room for this line is kept free in every file.
    const int fd = ::open(lastFile.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)WriteAll(fd, line);
    ::close(fd);
}

// May be called with no file open. The attempt number and the full-day mark stay as they are, so
// closing does not restart the day's numbering.
void FileLogger::CloseWriter()
{
    std::lock_guard lock(_writerLock);
    if (_writer >= 0)
    {
        ::close(_writer);
        _writer = -1;
    }
    _writtenBytes = 0;
}

// Collects the newest readable files up to FilesToExport and joins them oldest first: of days 5, 6
// and 7 with a limit of two, the text is day 6, a line break, day 7. An unreadable file does not
// count towards the limit. A folder that cannot be listed throws to the caller.
std::string FileLogger::ExportForSupport()
{
    std::vector<std::string> texts;
    {
        // Held until the files are read, so no line is written meanwhile; the joining needs no
        // lock.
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
    // Logging can go on afterwards: the next line opens a file again.
    CloseWriter();
}

void FileLogger::DeleteOld()
{
    const std::vector<std::filesystem::path> files = LogFiles();
    auto& logger = Platform::DefaultLogger();
    // The list starts with the newest, so the first FilesToKeep entries stay: with 5 files and 3
    // to keep, indexes 3 and 4 are deleted. With fewer files the loop does not run.
    for (size_t i = FilesToKeep; i < files.size(); ++i)
    {
        const std::string path = files[i].string();
        logger.Log(Platform::LogType::Log, "Deleting old log file: " + path);
        std::error_code error;
        std::filesystem::remove(files[i], error);
        // A file that is already gone sets no error and passes quietly. A failed deletion is
        // logged and the loop goes on to the next file.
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
