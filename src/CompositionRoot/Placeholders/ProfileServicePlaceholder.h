/*
 * Reports that no profile is shown: the current profile is null and does not belong to the player.
 * The same object also takes the start-up command, which changes neither answer.
 */
#pragma once

#include "Api/Initialization/IInitServicesCommandListener.h"
#include "Api/Profile/IProfileService.h"
#include "CompositionRoot/Placeholders/Placeholder.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the shown profile until it is built: second of the start-up command listeners; no
// profile is shown.
class ProfileServicePlaceholder final : public Placeholder,
                                        public ApplicationLayer::Profile::IProfileService,
                                        public ApplicationLayer::API::IInitServicesCommandListener
{
public:
    using Interfaces =
        Platform::DI::Interfaces<ApplicationLayer::Profile::IProfileService, ApplicationLayer::API::IInitServicesCommandListener>;

    explicit ProfileServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IProfileService", std::move(loggerProvider))
    {
    }

    std::shared_ptr<const Shared::Models::Users::Responses::FullUserDetailsResponse> Current() const override
    {
        Called("Current");
        // A null pointer is the answer for "no profile", so callers have to test it before reading
        // any details.
        return nullptr;
    }
    bool IsCurrentPlayer() const override
    {
        Called("IsCurrentPlayer");
        // Agrees with the null from Current(): with no profile shown, none can be the player's
        // own.
        return false;
    }
    // Loads nothing, so Current() returns null after start-up just as it does before.
    void Initialize() override { Called("Initialize"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
