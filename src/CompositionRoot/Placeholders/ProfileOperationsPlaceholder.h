#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Profile/IProfileOperations.h"
#include "Services/DressUp/Look.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the profile's server operations until the profile is built: nothing is fetched or sent, no profile is shown.
// The look of a profile that holds none is a new empty look, so that the way to the profile can prepare it.
class ProfileOperationsPlaceholder final : public Placeholder,
                                   public ApplicationLayer::Profile::IProfileOperations
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Profile::IProfileOperations>;

    explicit ProfileOperationsPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IProfileOperations", std::move(loggerProvider))
    {
    }

    Platform::Task<> LoadUserProfile() override { return Done("LoadUserProfile"); }
    Platform::Task<ProfilePtr> LoadUserProfileById(int) override
    {
        Called("LoadUserProfileById");
        return Platform::Task<ProfilePtr>::FromResult(nullptr);
    }
    void SetUserProfile(ProfilePtr) override { Called("SetUserProfile"); }
    ::Drapo::DressUpServices::IDressUpService::LookPtr CreateProfileLook() override
    {
        Called("CreateProfileLook");
        return std::make_shared<Network::Data::Look>();
    }
    void PopProfile() override { Called("PopProfile"); }
    Platform::Task<> UpdateUserName(std::string) override { return Done("UpdateUserName"); }
    Platform::Task<> SaveProfileLook() override { return Done("SaveProfileLook"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
