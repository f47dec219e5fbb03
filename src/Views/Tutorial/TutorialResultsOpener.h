#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Tutorial
{

// The results panel's way on: a tap on `button` opens the player's open result (the first of the
// latest completed list whose result is calculated and not yet viewed with every reward claimed)
// through the results opening, whose collection ends the tutorial's rewards step. One opening at a
// time; a tap without an open result does nothing; a failed opening is logged and the next tap
// tries again. Main thread only.
class TutorialResultsOpener final : public Platform::Engine::Behaviour
{
public:
    using CompletedList = ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::CompletedList;

    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Construct(std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
                   std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&TutorialResultsOpener::Construct>;

    // The entry a tap opens in `list`; null without one.
    static std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse> OpenResult(const CompletedList& list);

    bool IsOpening() const { return _opening; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    static Platform::Task<> Open(Platform::Engine::Ref<TutorialResultsOpener> self,
                                 std::shared_ptr<::Framework::Core::Commands::CommandExecutor> executor,
                                 std::shared_ptr<Platform::ILogger> logger,
                                 std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse> response);

    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _cards;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<const CompletedList> _latest;
    Platform::Rx::Disposable _completed;
    Platform::Rx::Disposable _click;
    bool _opening = false;
};

} // namespace Drapo::PresentationLayer::Views::Tutorial
