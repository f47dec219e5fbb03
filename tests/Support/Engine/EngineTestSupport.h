#pragma once

// Helpers for the engine's tests (the stepped engine loop is in EngineLoop.h). Linking this
// library also registers the reset of the engine's globals around every test: the current stored
// settings are closed, the application's command line and folders forgotten, the reachability
// probe, the font cache, the device clock, the online-services stand-in and the screen's size
// put back.

#include "Platform/Core/Logger.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Support
{

// Sets (or, with none, removes) an environment variable for the scope and puts it back after.
class ScopedEnvironment
{
public:
    ScopedEnvironment(std::string name, std::optional<std::string> value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    std::optional<std::string> _previous;
};

// One line the default logger received.
struct LoggedLine
{
    Platform::LogType type;
    std::string text;
};

// Installs itself as the default logger's handler and keeps every line; puts the previous
// handler back at its end.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<LoggedLine> Lines() const;

private:
    class Handler;
    std::shared_ptr<Handler> _handler;
    std::shared_ptr<Platform::ILogHandler> _previous;
};

} // namespace Support
