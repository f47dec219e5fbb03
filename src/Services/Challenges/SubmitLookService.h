#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/ChallengeScreen/ISubmitLookService.h"
#include "Api/Client/IInternetReachability.h"
#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/Server/IServerChallenges.h"
#include "Api/Server/IUploadLookImage.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Device/IMemoryInfoService.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::Challenges
{

// Sends looks to their challenges. `SubmitLook` runs `SubmitLookCommand`, which gathers the
// selected challenge, the current look and the model picture and calls `SaveAsync`.
//
// `SaveAsync` sends the look compressed. With the image upload switched on and the hub in use
// ("Hubrix"), the look goes without its picture and the picture follows by the streamed upload
// under the reply's look id, reported with its duration and size; otherwise the picture travels
// inside the look. A failure is logged under "SubmitLookService" with the network, focus, frame
// rate and memory state, the time since the start and the look as sent (its picture written as
// its length and SHA-1 only), and the failure goes on to the caller, except a failed upload: the
// server already holds the look then, so its reply is returned. Holds no state; main thread only.
class SubmitLookService final : public ChallengeScreen::ISubmitLookService
{
public:
    static constexpr const char* LogTag = "SubmitLookService";

    using Interfaces = Platform::DI::Interfaces<ChallengeScreen::ISubmitLookService>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<::Framework::Core::Commands::CommandExecutor>, std::shared_ptr<Shared::IServerChallenges>,
        std::shared_ptr<Shared::IUploadLookImage>, std::shared_ptr<Api::FeatureFlag::IFeatureFlagService>,
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<::Framework::Device::IMemoryInfoService>,
        std::shared_ptr<Client::Dependencies::IInternetReachability>,
        std::shared_ptr<API::ApiProvider::IApiProviderService>>;

    SubmitLookService(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                      std::shared_ptr<Shared::IServerChallenges> serverChallenges,
                      std::shared_ptr<Shared::IUploadLookImage> uploadLookImage,
                      std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlagService,
                      std::shared_ptr<Platform::ILogger> logger,
                      std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                      std::shared_ptr<::Framework::Device::IMemoryInfoService> memoryInfoService,
                      std::shared_ptr<Client::Dependencies::IInternetReachability> internetReachability,
                      std::shared_ptr<API::ApiProvider::IApiProviderService> apiProviderService);

    Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents> SubmitLook() override;
    Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents>
    SaveAsync(Shared::Models::Rewards::Responses::ChallengeModel challenge, const ::Network::Data::Look& look,
              std::string base64Image) override;

    // The failure's text: eight parts, each but the last ending with a line break. Public for
    // its tests.
    std::string FailureLog(const Shared::Models::Rewards::Requests::SubmitChallengeLookModel& model,
                           Platform::DateTime started, const std::exception_ptr& error);

private:
    Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents>
    SubmitLookWithIncludedImageAsync(Shared::Models::Rewards::Requests::SubmitChallengeLookModel& model,
                                     const Shared::Models::Common::Requests::UploadImageModel& image);
    Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents>
    SubmitLookThenUploadImageAsync(Shared::Models::Rewards::Requests::SubmitChallengeLookModel& model,
                                   const Shared::Models::Common::Requests::UploadImageModel& image,
                                   Platform::DateTime started);

    // The text `part` gives, or nothing when it throws.
    static std::string SafeExecute(const std::function<std::string()>& part);

    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Shared::IServerChallenges> _serverChallenges;
    std::shared_ptr<Shared::IUploadLookImage> _uploadLookImage;
    std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> _featureFlagService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<::Framework::Device::IMemoryInfoService> _memoryInfoService;
    std::shared_ptr<Client::Dependencies::IInternetReachability> _internetReachability;
    std::shared_ptr<API::ApiProvider::IApiProviderService> _apiProviderService;
};

} // namespace Drapo::ApplicationLayer::Challenges
