#pragma once

#include "Api/Rewards/IStreaksService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Streaks
{

// Takes the streak a look submission answered (null keeps the held one, still raising the
// update) and stores its broken state.
class UpdateLocalUserStreakCommand final
    : public ::Framework::Core::Commands::Command<std::shared_ptr<const Shared::Models::Rewards::Responses::UserStreakModel>>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Rewards::IStreaksService>>;

    explicit UpdateLocalUserStreakCommand(std::shared_ptr<Api::Rewards::IStreaksService> streaks)
        : _streaks(std::move(streaks))
    {
    }

protected:
    void ExecuteInternal(std::shared_ptr<const Shared::Models::Rewards::Responses::UserStreakModel> streak) override
    {
        _streaks->UpdateLocalStreak(std::move(streak));
        _streaks->CacheBrokenStatus();
    }

private:
    std::shared_ptr<Api::Rewards::IStreaksService> _streaks;
};

} // namespace Drapo::ApplicationLayer::Streaks
