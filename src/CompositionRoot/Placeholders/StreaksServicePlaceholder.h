/*
 * Answers that the player has no streak, whatever the start-up reply says, because the reply is
 * received but not read.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Rewards/IStreaksService.h"
#include "Api/Initialization/IInitializeResponseListener.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the daily streaks until they are built: fourth of the start-up reply's listeners; no streak.
class StreaksServicePlaceholder final : public Placeholder,
    public Api::Rewards::IStreaksService,
    public ApplicationLayer::API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IStreaksService, ApplicationLayer::API::IInitializeResponseListener>;

    explicit StreaksServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IStreaksService", std::move(loggerProvider))
    {
    }

    // Null stands for "no streak", so callers must test the pointer before reading the model.
    std::shared_ptr<const Shared::Models::Rewards::Responses::UserStreakModel> LocalUserStreak() const override
    {
        Called("LocalUserStreak");
        return nullptr;
    }
    // Nothing is stored from the reply, so `LocalUserStreak` gives the same null before and after
    // this call. The class still takes its place among the listeners through `Interfaces`.
    void Initialize(const Shared::Models::Users::Responses::InitializationResponse&) override { Called("Initialize"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
