#pragma once

// The engine's default logger. Every line of the program ends in exactly one call on the logger's
// handler, which is replaceable (the framework installs its own chain of handlers; until then a
// handler that writes to stderr is in place). The logger may be called from any thread: the
// handler is read under a lock and called outside it, so a handler serialises its own writing.
//
// Tagged forms hand the handler the format "{0}: {1}" with the tag and the message, so a tagged
// line reads tag, colon, blank, message.
//
// Repeated identical warnings are bounded, so that a peer that provokes one warning over and over
// cannot fill the log: of one warning text, the first `RepeatedWarningsWritten` reach the handler,
// then only every tenfold count (the 10th, 100th, 1000th, ...), with the count. A text's count
// starts again once `RepeatWindow` has passed since its count began, and with a new handler.
// Other types of line are never held back.

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform
{

// The engine's classification of a line (values as the engine numbers them).
enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

// Something a line is about (an engine object); its name is shown in the line.
class ILogContext
{
public:
    virtual ~ILogContext() = default;
    virtual std::string LogContextName() const = 0;
};

class ILogHandler
{
public:
    virtual ~ILogHandler() = default;
    // `format` holds "{N}" placeholders filled from `args` (see FormatPlaceholders).
    virtual void LogFormat(LogType type, const ILogContext* context, std::string_view format,
                           std::span<const std::string> args) = 0;
    virtual void LogException(const std::exception_ptr& exception, const ILogContext* context) = 0;
};

class ILogger
{
public:
    virtual ~ILogger() = default;

    virtual void Log(LogType type, const std::string& message) = 0;
    virtual void Log(LogType type, const std::string& tag, const std::string& message) = 0;
    virtual void LogFormat(LogType type, const ILogContext* context, std::string_view format,
                           std::span<const std::string> args) = 0;
    virtual void LogException(const std::exception_ptr& exception, const ILogContext* context = nullptr) = 0;

    virtual std::shared_ptr<ILogHandler> Handler() const = 0;
    virtual void SetHandler(std::shared_ptr<ILogHandler> handler) = 0;

    void Log(const std::string& message) { Log(LogType::Log, message); }
    void Log(const std::string& tag, const std::string& message) { Log(LogType::Log, tag, message); }
    void LogWarning(const std::string& tag, const std::string& message) { Log(LogType::Warning, tag, message); }
    void LogError(const std::string& tag, const std::string& message) { Log(LogType::Error, tag, message); }
    void Log(const char* message) { Log(LogType::Log, std::string(message)); }
};

class Logger final : public ILogger
{
public:
    static constexpr int RepeatedWarningsWritten = 3;
    static constexpr std::chrono::seconds RepeatWindow{60};

    explicit Logger(std::shared_ptr<ILogHandler> handler);

    using ILogger::Log;
    void Log(LogType type, const std::string& message) override;
    void Log(LogType type, const std::string& tag, const std::string& message) override;
    void LogFormat(LogType type, const ILogContext* context, std::string_view format,
                   std::span<const std::string> args) override;
    void LogException(const std::exception_ptr& exception, const ILogContext* context = nullptr) override;

    std::shared_ptr<ILogHandler> Handler() const override;
    void SetHandler(std::shared_ptr<ILogHandler> handler) override;

private:
    struct Repeats
    {
        int64_t count = 0;
        std::chrono::steady_clock::time_point since;
    };
    static constexpr size_t MaxTrackedWarnings = 256;

    // The warning text to hand on (the text itself, or with its count), or none to hold it back.
    std::optional<std::string> AdmitWarning(const std::string& text);

    mutable std::mutex _mutex;
    std::shared_ptr<ILogHandler> _handler;
    std::unordered_map<std::string, Repeats> _warnings;
};

// Writes every line to stderr: "<Type>: <text>", exceptions with their type, message and inner
// exceptions. The engine's own console output.
class StderrLogHandler final : public ILogHandler
{
public:
    void LogFormat(LogType type, const ILogContext* context, std::string_view format,
                   std::span<const std::string> args) override;
    void LogException(const std::exception_ptr& exception, const ILogContext* context) override;

private:
    std::mutex _mutex;
};

// The engine's default logger (one per process). Test fixtures call ResetDefaultLogger.
ILogger& DefaultLogger();
std::shared_ptr<ILogger> DefaultLoggerShared();
// Puts a fresh stderr handler back on the default logger.
void ResetDefaultLogger();

const char* LogTypeName(LogType type);

// Fills "{0}", "{1}", ... with the arguments; "{{" and "}}" are literal braces. A placeholder
// without an argument, or a malformed one, is copied as it stands (logging never throws).
std::string FormatPlaceholders(std::string_view format, std::span<const std::string> args);

// A one-line description of an exception: "Type: message" followed by " ---> " and the inner
// exception's description for each inner exception. Messages may carry outside text (a server's
// error, a close reason): their control characters are escaped.
std::string DescribeException(const std::exception_ptr& exception);

// Outside text made safe for one log line: line feeds, carriage returns and tabs as "\n", "\r"
// and "\t", other control characters (C0, DEL, C1) and the line and paragraph separators as
// "\xHH" or "\uHHHH", so that a server's or a player's text cannot start a line of its own.
// Everything else, invalid UTF-8 included, stays as it is.
std::string EscapeControlCharacters(std::string_view text);

} // namespace Platform
