/*
 * Restores what tests change outside their own objects: the engine's process-wide state,
 * environment variables and the default logger's handler. The scoped types save the earlier value
 * when built and put it back when destroyed, so nested ones must end in reverse order. LogCapture
 * routes logging to its Handler, which keeps formatted lines under a mutex.
 */
#include "Support/Engine/EngineTestSupport.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Font.h"
#include "Platform/Engine/OnlineServices.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/WallClock.h"
#include "Support/GlobalResets.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace Support
{

namespace
{

// One callback for the engine's static state, which would otherwise outlive the test that set it.
const GlobalReset engineReset{[]
                              {
                                  Platform::Engine::PlayerPrefs::Close();
                                  Platform::Engine::Application::Reset();
                                  Platform::Engine::QualitySettings::Reset();
                                  Platform::Engine::Device::SetReachabilityProbe(nullptr);
                                  Platform::Engine::Font::CloseAll();
                                  Platform::Engine::WallClock::SetSource(nullptr);
                                  Platform::Engine::OnlineServices::Reset();
                                  Platform::Engine::Screen::Reset();
                              }};

} // namespace

ScopedEnvironment::ScopedEnvironment(std::string name, std::optional<std::string> value)
    : _name(std::move(name))
{
    // Copied into a string at once, because the pointer from getenv may be invalid after setenv or
    // unsetenv.
    if (const char* previous = std::getenv(_name.c_str()))
        _previous = previous;
    if (value)
        ::setenv(_name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(_name.c_str());
}

ScopedEnvironment::~ScopedEnvironment()
{
    // An unset variable is told from an empty one: without a previous value it is removed, not set
    // to an empty string.
    if (_previous)
        ::setenv(_name.c_str(), _previous->c_str(), 1);
    else
        ::unsetenv(_name.c_str());
}

class LogCapture::Handler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType type, const Platform::ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        std::lock_guard lock(_mutex);
        _lines.push_back({type, Platform::FormatPlaceholders(format, args)});
    }

    void LogException(const std::exception_ptr& exception, const Platform::ILogContext*) override
    {
        std::lock_guard lock(_mutex);
        _lines.push_back({Platform::LogType::Exception, Platform::DescribeException(exception)});
    }

    std::vector<LoggedLine> Lines() const
    {
        std::lock_guard lock(_mutex);
        // Returns a copy made under the lock, so the caller can walk it while logging goes on.
        return _lines;
    }

private:
    mutable std::mutex _mutex;
    std::vector<LoggedLine> _lines;
};

LogCapture::LogCapture()
    : _handler(std::make_shared<Handler>()), _previous(Platform::DefaultLogger().Handler())
{
    // The initializers have already saved the old handler; reading it after this line would save
    // the capture itself.
    Platform::DefaultLogger().SetHandler(_handler);
}

LogCapture::~LogCapture()
{
    Platform::DefaultLogger().SetHandler(_previous);
}

std::vector<LoggedLine> LogCapture::Lines() const
{
    return _handler->Lines();
}

} // namespace Support
