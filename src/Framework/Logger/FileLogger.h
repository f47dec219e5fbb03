#pragma once

#include "Framework/Logger/ILogFiles.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Logger
{

// The client's log on the device: one file per UTC day and attempt, "vestora.yyyyMMdd.N.log", in
// the application's private data folder. The newest file is continued across runs while it is
// small; every line is written through at once, so the log survives a crash of the process.
//
// A line reads "yyyy-MM-dd HH:mm:ss.fff" (UTC), a blank, the five-character level label, then
// " [context] " or a blank, then the message. Each time a file is opened a separator line comes
// first: 80 "=" for the first open of the run, 80 "-" for later ones.
//
// No file grows past `MaxFileSizeInBytes`, whatever a peer makes the client write: a line that
// would pass it goes to the day's next attempt number ("vestora.yyyyMMdd.N+1.log"); once the file
// of the last number (`MaxAttemptsPerDay`) is full, one line says that the day's log is full and
// nothing more is written until the next UTC day, which starts again from 0. A line longer than
// a whole file is cut to fit.
//
// Threads: lines arrive from any thread. Writing, export and reset hold one writer lock (a
// reentrant one) for their whole work; `DeleteOld` writes its own lines through the default
// logger, which takes the lock per line. No failure of writing, opening or resetting reaches the
// caller: a file that cannot be opened costs the line and raises the attempt counter, and once
// the counter is above `MaxAttemptsPerDay` no file is opened for the rest of the run.
class FileLogger final : public Platform::ILogHandler, public ILogFiles, public Platform::IDisposable
{
public:
    static constexpr int64_t MaxFileSizeInBytes = 524288;
    static constexpr int FilesToKeep = 7;
    static constexpr int MaxAttemptsPerDay = 7;
    static constexpr int FilesToExport = 2;

    // Writes into `folder`; without one, into the application's persistent data folder, looked
    // up when it is first needed (a folder that cannot be had is a failed open).
    explicit FileLogger(std::filesystem::path folder = {});
    ~FileLogger() override;
    FileLogger(const FileLogger&) = delete;
    FileLogger& operator=(const FileLogger&) = delete;

    void LogFormat(Platform::LogType type, const Platform::ILogContext* context, std::string_view format,
                   std::span<const std::string> args) override;
    // Writes the exception's text under "ERROR"; a TraceException (or one derived from it) is
    // skipped.
    void LogException(const std::exception_ptr& exception, const Platform::ILogContext* context) override;

    void DeleteOld() override;
    std::string ExportForSupport() override;
    void Reset() override;
    // Closes the current file.
    void Dispose() override;

    // "vestora.{0:yyyyMMdd}.{1}.log".
    static std::string FileName(const Platform::DateTime& utcDate, int attempt);
    // The five-character label of a log type; a type outside the table gives its number.
    static std::string LevelLabel(Platform::LogType type);
    // Whether a file name matches the pattern "vestora.*.*.log".
    static bool IsLogFileName(const std::string& name);
    // The attempt number of a log file's name: the third dot-separated part, without the
    // extension; none when it does not read as a decimal number.
    static std::optional<int> AttemptOf(const std::string& name);

private:
    // The separator line written at every open.
    static constexpr size_t SeparatorBytes = 81;
    // Kept free in every file for the line that ends a full day.
    static constexpr size_t StopLineReserve = 160;

    void Write(Platform::LogType type, const Platform::ILogContext* context, const std::string& message);
    // One entry with its line feed, the message cut where the whole line would not fit a file.
    static std::string Entry(const Platform::DateTime& time, Platform::LogType type, const std::string* contextName,
                             std::string_view message);
    static int DayOf(const Platform::DateTime& time);
    // Opens the file that takes the next line of `lineBytes`.
    bool OpenLogWriter(size_t lineBytes);
    // Writes the line that ends a full day into its last file, and stops the day.
    void EndTheDay(const std::filesystem::path& lastFile, const Platform::DateTime& now);
    std::filesystem::path DetermineLogFilePath(int attempts);
    // The log files, newest first (by path, descending). Throws IOException.
    std::vector<std::filesystem::path> LogFiles();
    std::filesystem::path Folder();
    void CloseWriter();

    std::filesystem::path _folder;
    bool _noLoggingPerformedYet = true;
    int _attempts = 0;
    // The open file (a descriptor opened for appending), or -1, and its size.
    int _writer = -1;
    size_t _writtenBytes = 0;
    // The day (yyyyMMdd) whose files are all full, while it lasts.
    std::optional<int> _fullDay;
    std::recursive_mutex _writerLock;
};

} // namespace Framework::Logger
