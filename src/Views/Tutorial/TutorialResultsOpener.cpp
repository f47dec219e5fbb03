/*
 * Opens a finished challenge result on a tap. While enabled, the object stores the newest
 * completed list in _latest; a tap searches that list and passes the entry found to a coroutine
 * that runs the opening command. The _opening flag spans the whole command and blocks further taps
 * until it has ended.
 */
#include "Views/Tutorial/TutorialResultsOpener.h"

#include "Api/ChallengeScreen/CompletedChallengeLooksExtension.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Views/ChallengeResult/OpenResultsCommand.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::Tutorial
{

using Shared::Models::Rewards::Responses::UserChallengeResponse;

void TutorialResultsOpener::Construct(
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor, std::shared_ptr<Platform::ILogger> logger)
{
    _cards = std::move(cards);
    _commandExecutor = std::move(commandExecutor);
    _logger = std::move(logger);
}

// List order decides: with an uncalculated result first, a viewed and fully claimed one second and
// an open one third, the third is returned. TutorialLooksLoader picks by the same test, so both
// have to change together for the pictures to match the result opened.
std::shared_ptr<UserChallengeResponse> TutorialResultsOpener::OpenResult(const CompletedList& list)
{
    for (const auto& challenge : list)
        if (challenge && challenge->Result() && challenge->Result()->ResultsCalculated &&
            !ApplicationLayer::ChallengeScreen::ChallengeCardsService::CompletedChallengeLooksExtension::
                ViewedAndAllRewardsClaimed(*challenge))
            return challenge;
    return nullptr;
}

void TutorialResultsOpener::OnEnable()
{
    // Only stores the list; the search waits for the tap, so it works on the newest state. _latest
    // is kept through a disable.
    if (_cards)
        _completed = _cards->CompletedChallenges().Subscribe([this](const std::shared_ptr<const CompletedList>& list)
                                                            { _latest = list; });
    if (auto* tap = button.Get())
        _click = tap->OnClick().AddListener([this] { OnClick(); });
}

void TutorialResultsOpener::OnDisable()
{
    _completed.Dispose();
    _completed = {};
    _click.Dispose();
    _click = {};
}

void TutorialResultsOpener::OnClick()
{
    // Before the first list arrives there is nothing to search, and the tap is dropped.
    if (_opening || !_latest || !_commandExecutor)
        return;
    auto response = OpenResult(*_latest);
    if (!response)
        return;
    // Set before the call: Open clears the flag at its end, and if it finished at once a later
    // assignment would block the button for good.
    _opening = true;
    Open(Platform::Engine::Ref<TutorialResultsOpener>(this), _commandExecutor, _logger, std::move(response)).Forget();
}

// The executor and the logger are held by the task: the opening may outlive the panel (its
// collection unloads the scene).
Platform::Task<> TutorialResultsOpener::Open(Platform::Engine::Ref<TutorialResultsOpener> self,
                                             std::shared_ptr<::Framework::Core::Commands::CommandExecutor> executor,
                                             std::shared_ptr<Platform::ILogger> logger,
                                             std::shared_ptr<UserChallengeResponse> response)
{
    std::exception_ptr failure;
    try
    {
        auto opened = executor->Execute<ChallengeResult::OpenResultsCommand>(std::move(response));
        co_await opened;
    }
    catch (...)
    {
        // Caught here because the task is forgotten by its caller, so nobody else would see the
        // failure.
        failure = std::current_exception();
    }
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure, "Failed to open the tutorial's results");
    // Reached after success and failure alike; the opener itself may be gone by now.
    if (auto* opener = self.Get())
        opener->_opening = false;
}

} // namespace Drapo::PresentationLayer::Views::Tutorial
