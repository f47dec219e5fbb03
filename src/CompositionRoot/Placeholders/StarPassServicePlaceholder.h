#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/StarPass/IStarPassService.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the season pass until it is built: last of the start-up reply's listeners; no season.
class StarPassServicePlaceholder final : public Placeholder,
    public ApplicationLayer::StarPass::IStarPassService,
    public ApplicationLayer::API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::StarPass::IStarPassService, ApplicationLayer::API::IInitializeResponseListener>;

    explicit StarPassServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IStarPassService", std::move(loggerProvider))
    {
    }

    std::shared_ptr<const std::map<int, Shared::Models::Rewards::Responses::StarPassSeasonLevelModel>>
    LevelsMap() const override
    {
        Called("LevelsMap");
        return std::make_shared<const std::map<int, Shared::Models::Rewards::Responses::StarPassSeasonLevelModel>>();
    }
    std::shared_ptr<const Shared::Models::Rewards::Responses::StarPassSeasonModel> CurrentSeasonModel() const override
    {
        Called("CurrentSeasonModel");
        return nullptr;
    }
    void SetSeasonsData(const Platform::Nullable<Shared::Models::Rewards::Responses::StarPassDataModel>&) override
    {
        Called("SetSeasonsData");
    }
    Platform::Task<> FocusChanged(bool) override
    {
        Called("FocusChanged");
        return Platform::Task<>::CompletedTask();
    }
    Platform::Rx::Observable<ApplicationLayer::StarPass::StarsChange> StarsChanged() const override
    {
        Called("StarsChanged");
        return _starsChanged.AsObservable();
    }
    void Initialize(const Shared::Models::Users::Responses::InitializationResponse&) override { Called("Initialize"); }

private:
    Platform::Rx::Subject<ApplicationLayer::StarPass::StarsChange> _starsChanged;
};

} // namespace Drapo::CompositionRoot::Placeholders
