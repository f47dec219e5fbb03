/*
 * Small commands that forward to a shared ILevelUpService, so that code able to run commands can
 * steer level-ups without holding the service. The suppress pair sets and clears a single flag,
 * not a counter: one disable undoes any number of enables. The third command calls the show method
 * that does not read this flag.
 */
#pragma once

#include "Api/Levels/ILevelUpService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <utility>

namespace Drapo::ApplicationLayer::Levels
{

// Holds back the automatic level-up show (around look submission and challenge results).
class EnableLevelUpSuppress final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ILevelUpService>>;
    explicit EnableLevelUpSuppress(std::shared_ptr<ILevelUpService> levelUpService)
        : _levelUpService(std::move(levelUpService))
    {
    }

protected:
    void ExecuteInternal() override { _levelUpService->SetSuppressAutoLevelUp(true); }

private:
    std::shared_ptr<ILevelUpService> _levelUpService;
};

// Lets automatic shows through again. It shows nothing itself: a level queued in the meantime
// waits for the next TryAutoLevelUp or TryShowLevelUp call.
class DisableLevelUpSuppress final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ILevelUpService>>;
    explicit DisableLevelUpSuppress(std::shared_ptr<ILevelUpService> levelUpService)
        : _levelUpService(std::move(levelUpService))
    {
    }

protected:
    void ExecuteInternal() override { _levelUpService->SetSuppressAutoLevelUp(false); }

private:
    std::shared_ptr<ILevelUpService> _levelUpService;
};

// Shows the earliest pending level now, whatever the suppression.
class TryShowLevelUpReward final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ILevelUpService>>;
    explicit TryShowLevelUpReward(std::shared_ptr<ILevelUpService> levelUpService)
        : _levelUpService(std::move(levelUpService))
    {
    }

protected:
    // Has no effect when no level is pending or when one is still open and unclaimed.
    void ExecuteInternal() override { _levelUpService->TryShowLevelUp(); }

private:
    std::shared_ptr<ILevelUpService> _levelUpService;
};

} // namespace Drapo::ApplicationLayer::Levels
