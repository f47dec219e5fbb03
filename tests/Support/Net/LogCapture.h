#pragma once

// Every line written through the default logger while a capture lives, as text, so that a test
// can search them (for a marker token, say). Exceptions are captured with their description.

#include "Platform/Core/Logger.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Support
{

// Puts the previous handler back at its end.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    // All lines joined by newlines.
    std::string Text() const;

    struct Sink;

private:
    std::shared_ptr<Sink> _sink;
    std::shared_ptr<Platform::ILogHandler> _previous;
};

} // namespace Support
