#pragma once

// The engine's default logger. Every line of the program ends in exactly one call on the logger's
// handler, which is replaceable (the framework installs its own chain of handlers; until then a
// handler that writes to stderr is in place). The logger may be called from any thread: the
// handler is read under a lock and called outside it, so a handler serialises its own writing.
//
// Tagged forms hand the handler the format "{0}: {1}" with the tag and the message, so a tagged
// line reads tag, colon, blank, message.

#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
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
    mutable std::mutex _mutex;
    std::shared_ptr<ILogHandler> _handler;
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
// exception's description for each inner exception.
std::string DescribeException(const std::exception_ptr& exception);

} // namespace Platform
