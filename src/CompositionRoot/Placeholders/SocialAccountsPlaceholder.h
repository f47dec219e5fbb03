#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Client/ISocialAccounts.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the social sign-in accounts until they are built: there is none to sign out of.
class SocialAccountsPlaceholder final : public Placeholder, public Client::Dependencies::ISocialAccounts
{
public:
    explicit SocialAccountsPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ISocialAccounts", std::move(loggerProvider))
    {
    }

    Platform::Task<> SignOutFromAll() override
    {
        Called("SignOutFromAll");
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
