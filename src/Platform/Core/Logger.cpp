/*
 * Turns each log call into at most one handler call, after replacing registered secrets and
 * thinning out repeated warnings. The short forms build an argument array and go through
 * LogFormat, which takes a snapshot of the handler, redacts, and then asks AdmitWarning about
 * warnings only. The handler pointer and the warning counts share one mutex, which is released
 * before a handler runs. Exceptions skip that path: the logger passes them on as they are, and
 * DescribeException escapes and redacts when the stderr handler asks for text.
 */
#include "Platform/Core/Logger.h"

#include <cstdio>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/SecretRedaction.h"

namespace Platform
{

Logger::Logger(std::shared_ptr<ILogHandler> handler) : _handler(std::move(handler)) {}

void Logger::Log(LogType type, const std::string& message)
{
    // The message travels as an argument, not as the format, so braces in it are printed as they
    // stand.
    const std::string args[] = {message};
    LogFormat(type, nullptr, "{0}", args);
}

void Logger::Log(LogType type, const std::string& tag, const std::string& message)
{
    const std::string args[] = {tag, message};
    LogFormat(type, nullptr, "{0}: {1}", args);
}

void Logger::LogFormat(LogType type, const ILogContext* context, std::string_view format,
                       std::span<const std::string> args)
{
    // The local shared_ptr keeps the handler alive through the call even if SetHandler replaces it
    // meanwhile. A null handler drops the line before a warning is counted.
    auto handler = Handler();
    if (!handler)
        return;
    // A registered secret (the device id, a token: Platform/Core/SecretRedaction.h) reaches no
    // handler: the line goes on whole, with the secret's tag in its place.
    bool secret = SecretRedaction::Holds(format);
    for (size_t i = 0; !secret && i < args.size(); ++i)
        secret = SecretRedaction::Holds(args[i]);
    // Declared outside the block because `args` becomes a span over it and must stay valid until
    // the handler returns.
    std::string redacted[1];
    if (secret)
    {
        // Redaction needs the finished text; handing that on under "{0}" keeps its braces from
        // being read as placeholders a second time.
        redacted[0] = SecretRedaction::Redact(FormatPlaceholders(format, args));
        format = "{0}";
        args = redacted;
    }
    if (type != LogType::Warning)
        return handler->LogFormat(type, context, format, args);
    // Repeats are counted per finished text, so one format with different arguments makes
    // different warnings.
    const std::string text = FormatPlaceholders(format, args);
    auto admitted = AdmitWarning(text);
    if (!admitted)
        return;
    // An unchanged text carries no count, so the handler still gets the format and arguments
    // apart.
    if (*admitted == text)
        return handler->LogFormat(type, context, format, args);
    const std::string counted[] = {std::move(*admitted)};
    handler->LogFormat(type, context, "{0}", counted);
}

// Counts under the lock, then decides from the local copy. Occurrences 1 to 3 come back unchanged,
// 4 to 9 give none, the 10th comes back with its count, 11 to 99 give none.
std::optional<std::string> Logger::AdmitWarning(const std::string& text)
{
    const auto now = std::chrono::steady_clock::now();
    int64_t count = 0;
    {
        std::lock_guard lock(_mutex);
        auto it = _warnings.find(text);
        if (it == _warnings.end())
        {
            // The scan for the oldest entry is linear, but runs only when a new text meets a full
            // map. A text evicted here starts from one if it returns.
            if (_warnings.size() >= MaxTrackedWarnings)
            {
                // The text whose count began longest ago makes room.
                auto oldest = _warnings.begin();
                for (auto at = _warnings.begin(); at != _warnings.end(); ++at)
                    if (at->second.since < oldest->second.since)
                        oldest = at;
                _warnings.erase(oldest);
            }
            it = _warnings.emplace(text, Repeats{0, now}).first;
        }
        else if (now - it->second.since >= RepeatWindow)
        {
            // The window runs from the first occurrence, not the latest, so a steady stream starts
            // over after 60 seconds and has its first three written again. Zero is right here
            // because the increment below counts this occurrence.
            it->second = Repeats{0, now};
        }
        count = ++it->second.count;
    }
    if (count <= RepeatedWarningsWritten)
        return text;
    // Finds the smallest power of ten not below the count: 57 stops at 100 and is held back, 100
    // stops at 100 and is written.
    int64_t power = 10;
    while (power < count)
        power *= 10;
    if (power != count)
        return std::nullopt;
    return text + " (the same warning " + std::to_string(count) +
           " times; further repeats are counted, not written)";
}

void Logger::LogException(const std::exception_ptr& exception, const ILogContext* context)
{
    auto handler = Handler();
    if (handler)
        handler->LogException(exception, context);
}

std::shared_ptr<ILogHandler> Logger::Handler() const
{
    std::lock_guard lock(_mutex);
    return _handler;
}

void Logger::SetHandler(std::shared_ptr<ILogHandler> handler)
{
    std::lock_guard lock(_mutex);
    _handler = std::move(handler);
    _warnings.clear();
}

void StderrLogHandler::LogFormat(LogType type, const ILogContext* context, std::string_view format,
                                 std::span<const std::string> args)
{
    std::string text = FormatPlaceholders(format, args);
    std::string prefix = context ? "[" + context->LogContextName() + "] " : std::string();
    // Taken only after the text is built, so threads wait for each other's writing, not
    // formatting.
    std::lock_guard lock(_mutex);
    std::fprintf(stderr, "%s: %s%s\n", LogTypeName(type), prefix.c_str(), text.c_str());
    std::fflush(stderr);
}

void StderrLogHandler::LogException(const std::exception_ptr& exception, const ILogContext* context)
{
    std::string text = DescribeException(exception);
    std::string prefix = context ? "[" + context->LogContextName() + "] " : std::string();
    std::lock_guard lock(_mutex);
    std::fprintf(stderr, "Exception: %s%s\n", prefix.c_str(), text.c_str());
    std::fflush(stderr);
}

namespace
{
std::shared_ptr<Logger>& DefaultLoggerSlot()
{
    // Built on first use, so code that runs during static initialisation can already log.
    static auto logger = std::make_shared<Logger>(std::make_shared<StderrLogHandler>());
    return logger;
}
} // namespace

ILogger& DefaultLogger()
{
    return *DefaultLoggerSlot();
}

std::shared_ptr<ILogger> DefaultLoggerShared()
{
    return DefaultLoggerSlot();
}

void ResetDefaultLogger()
{
    // Changes the handler inside the same logger, so references and pointers handed out earlier
    // stay valid.
    DefaultLoggerSlot()->SetHandler(std::make_shared<StderrLogHandler>());
}

const char* LogTypeName(LogType type)
{
    switch (type)
    {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Log";
}

// One pass from left to right; inserted arguments are not scanned again. "{{{0}}}" with the
// argument "a" gives "{a}".
std::string FormatPlaceholders(std::string_view format, std::span<const std::string> args)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i)
    {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{')
        {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}')
        {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{')
        {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // The bound on `j - i` allows at most seven digits, so the index cannot overflow.
            while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i < 8)
            {
                index = index * 10 + static_cast<size_t>(format[j] - '0');
                digits = true;
                ++j;
            }
            // If any test fails, only the brace is copied below and the following characters take
            // their normal turn: "{5}" with two arguments stays "{5}".
            if (digits && j < format.size() && format[j] == '}' && index < args.size())
            {
                out += args[index];
                i = j;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string DescribeException(const std::exception_ptr& exception)
{
    if (!exception)
        return "(null exception)";
    std::string text;
    std::exception_ptr current = exception;
    // The depth limit describes at most 16 levels, however long the chain is.
    for (int depth = 0; current && depth < 16; ++depth)
    {
        std::exception_ptr inner;
        VisitException(current, [&](const std::exception& e) {
            if (depth > 0)
                text += " ---> ";
            text += ExceptionTypeName(e);
            std::string message = EscapeControlCharacters(ExceptionMessage(e));
            if (!message.empty())
                text += ": " + message;
            // Only the platform's own Exception yields an inner one; for other types `inner` stays
            // null and the loop ends.
            if (auto* own = dynamic_cast<const Exception*>(&e))
                inner = own->InnerException();
        });
        current = inner;
    }
    return SecretRedaction::Redact(text);
}

std::string EscapeControlCharacters(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    // 0xC2 and 0xE2 are only possible first bytes of a UTF-8 sequence to escape; they end the
    // quick scan, and the loop below looks at the bytes after them.
    auto needsEscape = [](unsigned char c) { return c < 0x20 || c == 0x7F || c == 0xC2 || c == 0xE2; };
    size_t i = 0;
    while (i < text.size() && !needsEscape(static_cast<unsigned char>(text[i])))
        ++i;
    if (i == text.size())
        return std::string(text);
    std::string out(text.substr(0, i));
    out.reserve(text.size() + 16);
    for (; i < text.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        // Zero stands in past the end and matches no continuation byte, so a sequence cut short is
        // copied unchanged.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
        {
            out += "\\x";
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        }
        else if (c == 0xC2 && next >= 0x80 && next <= 0x9F)
        {
            // U+0080 to U+009F, the C1 controls (NEL among them).
            out += "\\u00";
            out += Hex[next >> 4];
            out += Hex[next & 0x0F];
            ++i;
        }
        else if (c == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9))
        {
            out += third == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        }
        else
            out += static_cast<char>(c);
    }
    return out;
}

} // namespace Platform
