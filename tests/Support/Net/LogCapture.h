#pragma once

// Every line written through the default logger while a capture lives, as text, so that a test
// can search them (for a marker token, say). Exceptions are captured with their description.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Support
{

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines() const;
    // All lines joined by newlines.
    std::string Text() const;

    struct Sink;

private:
    std::shared_ptr<Sink> _sink;
};

} // namespace Support
