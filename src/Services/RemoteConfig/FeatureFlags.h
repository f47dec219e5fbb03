#pragma once

#include "Api/AccountProgress/IAccountProgressSettings.h"
#include "Api/Client/IFeatureFlags.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::RemoteConfig
{

// The account flows' switches, read from the progress-saving settings on every access (so each
// read sees the last parsed "AccountProgress").
class FeatureFlags final : public Client::Dependencies::IFeatureFlags
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<AccountProgress::IAccountProgressSettings>>;

    explicit FeatureFlags(std::shared_ptr<AccountProgress::IAccountProgressSettings> settings)
        : _settings(std::move(settings))
    {
    }

    Client::Dependencies::NewGameSocialProgressConnectionOpportunity WhenConnectSocialProgressForNewGame() const override
    {
        return _settings->Configuration().WhenConnectNewGameToSocialProgressParsed();
    }

private:
    std::shared_ptr<AccountProgress::IAccountProgressSettings> _settings;
};

} // namespace Drapo::ApplicationLayer::RemoteConfig
