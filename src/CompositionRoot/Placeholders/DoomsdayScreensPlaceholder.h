/*
 * Reports the request for the invalid-token screen and returns without showing one.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Client/IDoomsdayScreens.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the invalid-token screen until it is built: nothing shows.
class DoomsdayScreensPlaceholder final : public Placeholder, public Client::Dependencies::IDoomsdayScreens
{
public:
    explicit DoomsdayScreensPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IDoomsdayScreens", std::move(loggerProvider))
    {
    }

    Platform::Task<> ShowAccessTokenIsInvalid() override
    {
        Called("ShowAccessTokenIsInvalid");
        // Already complete, so a caller that awaits the screen continues at once and must not take
        // this as a sign that the player saw or dismissed anything.
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
