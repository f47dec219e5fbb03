/*
 * Fills a pooled card from one record and keeps it current until its next showing. Show stores the
 * record, loads the picture, sets the texts, then runs UpdateModel, UpdateTimerView and
 * SubscribeForTimerEnd in that order. From then on the countdown's ticks refresh the timer text,
 * and its end leads to StartFetch, while each Viewed event leads to CheckClaimed. CheckClaimed
 * alone decides between claim mark, stars and frame colour, so the other paths call it instead of
 * setting these themselves. A tap goes through OnClickAsync, which does nothing while _fetching is
 * set.
 */
#include "Views/ChallengeScreen/CompletedLooks/CompleteLookCardView.h"

#include "Api/ChallengeScreen/CompletedChallengeLooksExtension.h"
#include "Framework/ApplicationLayer/Constants.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/RichText.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/ChallengeScreen/ChallengeExtensions.h"
#include "Views/ChallengeResult/ChallengeRanking.h"
#include "Views/ChallengeResult/LookViewWithoutResultsModel.h"
#include "Views/Common/Views/IncreasedNotCalculatedVotingLookDialog.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace Drapo::Challenges::Cards
{

using ApplicationLayer::ChallengeScreen::ChallengeCardsService::ChallengeExtensions;
using ApplicationLayer::ChallengeScreen::ChallengeCardsService::CompletedChallengeLooksExtension;
using Platform::Engine::Ref;

namespace
{

// An unassigned or destroyed object is skipped, so callers need no check of their own.
void SetActive(const Ref<Platform::Engine::GameObject>& object, bool active)
{
    if (auto* target = object.Get())
        target->SetActive(active);
}

void SetText(const Ref<Platform::Engine::Label>& label, const std::string& text)
{
    if (auto* target = label.Get())
        target->SetText(text);
}

} // namespace

void CompleteLookCardView::Construct(
    std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
    std::shared_ptr<Api::Rewards::IChallengeResultsService> challengeResults,
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
    std::shared_ptr<Api::Localization::ILocalization> localization,
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem, std::shared_ptr<Platform::ILogger> logger)
{
    _timeConvertor = std::move(timeConvertor);
    _challengeResults = std::move(challengeResults);
    _timeSync = std::move(timeSync);
    _cards = std::move(cards);
    _localization = std::move(localization);
    _dialoguesSystem = std::move(dialoguesSystem);
    // A null logger is replaced by the default one, so the tap's error path always has a logger to
    // write to.
    _logger = logger ? std::move(logger) : Platform::DefaultLoggerShared();
}

void CompleteLookCardView::Awake()
{
    // Both end with the card (its handles), which its button never outlives: `this` is alive at
    // every call.
    if (auto* button = cardButton.Get())
        button->OnClick().AddListener([this] { OnClick(); }).AddTo(*this);
    if (_challengeResults)
        _challengeResults->Viewed().Subscribe([this](Platform::Unit) { CheckClaimed(); }).AddTo(*this);
}

void CompleteLookCardView::OnDestroy()
{
    // The countdown's callbacks capture a bare `this`, so it is ended here, before the base view
    // is torn down.
    DisposeCountdown();
    if (auto loader = std::move(_imageLoader))
        loader->Dispose();
    BaseView::OnDestroy();
}

bool CompleteLookCardView::CanEnterResult(const Response* record)
{
    // The order of the tests matters: each one guards the dereference in the next, so a null
    // record or one without a result gives false.
    return record != nullptr && record->Result() && record->Result()->ResultsCalculated;
}

CompleteLookCardView::ChallengeStatus CompleteLookCardView::CurrentStatus() const
{
    // Without a record or a clock the status reads as Finished, which makes UpdateModel hide the
    // timer block.
    if (!_model || !_timeSync)
        return ChallengeStatus::Finished;
    return ChallengeExtensions::GetStatusWithOffset(_model->Challenge().Get(),
                                                    Platform::DateTimeOffset(_timeSync->TimeUtcNow()));
}

Platform::TimeSpan CompleteLookCardView::CompletionDate() const
{
    if (!_model || !_timeSync)
        return Platform::TimeSpan();
    // Goes negative once the moment has passed. With an offset of one minute, a completion at
    // 12:00:00 seen at 11:58:30 leaves 2 min 30 s.
    return (_model->Challenge().Get().CompletionDate - Platform::DateTimeOffset(_timeSync->TimeUtcNow())) +
           ApplicationLayer::Constants::LocalOffset();
}

void CompleteLookCardView::Show(const ResponsePtr& record)
{
    if (!record)
        return;
    _model = record;
    if (auto* hint = cardHint.Get())
        hint->Hide();
    // Set before SubscribeForTimerEnd reads it, so a card shown past its end does not start a
    // fetch.
    _wasFinishedOnEnter = true;
    // A reused card still holds the previous look's picture, so it stays hidden until LoadLook's
    // end action turns it on.
    if (auto* image = lookImage.Get())
        image->SetEnabled(false);
    if (_model->Result())
    {
        LoadLook();
        SetText(title, Platform::Engine::RichText::Escape(_model->Challenge().Get().Name.Get()));
        std::string season;
        // A season named "Spring" with the localized title "Bonuses" gives "Spring Bonuses".
        // Without a season the text stays empty, which clears what a reused card showed before.
        if (_model->SeasonName)
        {
            season = Platform::Engine::RichText::Escape(_model->SeasonName->Name.value_or(""));
            season += ' ';
            season += _localization ? _localization->GetLocalization("UI/SeasonBonusesTitle") : std::string();
        }
        SetText(description, season);
    }
    // Must come before the countdown starts: it sets _prevStatus, which the ticks compare against,
    // and clears _fetching, which makes the card answer taps again.
    UpdateModel();
    UpdateTimerView();
    SubscribeForTimerEnd();
}

// Needs a record with a result, which Show checks first. The old loader is disposed before the new
// one starts, so a late picture of the previous record can't land on this one.
void CompleteLookCardView::LoadLook()
{
    if (auto loader = std::move(_imageLoader))
        loader->Dispose();
    _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* image = lookImage.Get())
        _imageLoader->Into(*image);
    // The card owns the loader, which never calls back once the card dropped it; the picture
    // shows only once it has arrived (a failed load leaves it hidden).
    _imageLoader->WithUrl(ApplicationLayer::API::UrlPathUtils::SmallIconLookUrl(_model->Result()->LookUid))
        .WithEndAction(
            [image = lookImage]
            {
                if (auto* shown = image.Get())
                    shown->SetEnabled(true);
            })
        .StartLoading();
}

void CompleteLookCardView::UpdateModel()
{
    _prevStatus = CurrentStatus();
    _fetching = false;
    SetActive(timerBlock, _prevStatus != ChallengeStatus::Finished);
    SetText(score, _model && _model->Result() ? PresentationLayer::Views::ChallengeResult::StarsLabel(_model->Result()->Stars)
                                              : std::string());
    // Comes last because it may overrule the timer block set above: calculated results hide it
    // whatever the challenge's status.
    CheckClaimed();
}

void CompleteLookCardView::CheckClaimed()
{
    // The subscription starts in Awake, so a Viewed event can come before the first showing, when
    // there is no record yet.
    if (!_model)
        return;
    if (CanEnterResult(_model.get()))
    {
        // Claim mark and stars exclude each other. A record that was viewed but has one reward
        // unclaimed gives false: mark on, stars off, not-claimed colour.
        const bool done = CompletedChallengeLooksExtension::ViewedAndAllRewardsClaimed(*_model);
        if (auto* frame = notClaimed.Get())
            frame->SetColor(done ? claimedColor : notClaimedColor);
        SetActive(claimCheckMark, !done);
        SetActive(scoreBlock, done);
        SetActive(timerBlock, false);
        return;
    }
    // A card still waiting for results uses the claimed colour too, so the not-claimed frame
    // stands out only where there is something to collect.
    if (auto* frame = notClaimed.Get())
        frame->SetColor(claimedColor);
    SetActive(claimCheckMark, false);
    SetActive(scoreBlock, false);
}

void CompleteLookCardView::UpdateTimerView()
{
    // The text counts to CompletionDate itself, without the status offset that
    // SubscribeForTimerEnd adds, so it reaches zero before the fetch starts.
    const std::string left =
        _timeConvertor ? _timeConvertor->ConvertTimeForInactiveCards(CompletionDate().TotalSeconds()) : std::string();
    _completionDateTimeValue.clear();
    if (_localization)
        _completionDateTimeValue += _localization->GetLocalization("Common/In");
    _completionDateTimeValue += left;
    SetText(timer, _completionDateTimeValue);
}

void CompleteLookCardView::DisposeCountdown()
{
    // The pointer is moved out first, so CountingDown already reads false while the countdown is
    // being disposed.
    if (auto countdown = std::move(_schedulerEvent))
        countdown->Dispose();
}

void CompleteLookCardView::SubscribeForTimerEnd()
{
    // The previous showing's countdown ends first; left running, it would fetch and spin the
    // loader for a record the card no longer shows.
    DisposeCountdown();
    HideProgress();
    // The extra offset lets the status change before the lists are asked for. With 10 s left and
    // an offset of 1 s the countdown runs 11 s.
    const Platform::TimeSpan remaining = CompletionDate() + ApplicationLayer::Constants::OffsetForStatusUpdate();
    if (remaining <= Platform::TimeSpan())
    {
        if (!_wasFinishedOnEnter)
        {
            _wasFinishedOnEnter = true;
            StartFetch();
        }
        return;
    }
    _wasFinishedOnEnter = false;
    // The countdown is the card's own and ends with it or with its next showing: `this` is alive
    // whenever it calls.
    _schedulerEvent = std::make_unique<::Framework::Core::SchedulerEvent>(
        remaining, [this] { StartFetch(); },
        [this](std::int64_t)
        {
            // UpdateModel stores the new status, so this runs once per change and not on every
            // tick. A change to Finished, for example, hides the timer block.
            if (CurrentStatus() != _prevStatus)
                UpdateModel();
            UpdateTimerView();
        },
        1.0f, _timeSync);
    _schedulerEvent->Schedule();
}

void CompleteLookCardView::StartFetch()
{
    // Blocks taps until UpdateModel clears it. The fetch is not awaited and its outcome is not
    // read here.
    _fetching = true;
    if (_cards)
        _cards->Fetch().Forget();
    ShowProgress(1.0f);
}

void CompleteLookCardView::ShowProgress(float)
{
    SetActive(claimCheckMark, false);
    SetActive(scoreBlock, false);
    if (auto* spinner = loader.Get())
        spinner->ShowProgress(1.0f);
}

void CompleteLookCardView::HideProgress()
{
    // Brings back the claim mark or the stars that ShowProgress hid, judged afresh from the
    // record.
    CheckClaimed();
    if (auto* spinner = loader.Get())
        spinner->HideProgress();
}

void CompleteLookCardView::OnClick()
{
    OnClickAsync(Ref<CompleteLookCardView>(this)).Forget();
}

Platform::Task<> CompleteLookCardView::OnClickAsync(Ref<CompleteLookCardView> self)
{
    if (self->_fetching || !self->_model)
        co_return;
    // The card's services and record, held by the tap: the card may go while the look shows.
    const ResponsePtr record = self->_model;
    // The logger is copied for the same reason: after the await below, only these locals are used
    // and `self` is not touched again.
    const std::shared_ptr<Platform::ILogger> logger = self->_logger;
    std::exception_ptr failure;
    try
    {
        if (CanEnterResult(record.get()))
        {
            // Opening the results is left to the subscribers of Click; the card only passes on its
            // record.
            self->_click.OnNext(record);
            co_return;
        }
        if (auto* hint = self->cardHint.Get())
        {
            const char* key = Messages[static_cast<std::size_t>(
                Platform::Engine::Random::Range(0, static_cast<std::int32_t>(Messages.size())))];
            hint->Show(self->_localization ? self->_localization->GetLocalization(key) : std::string(),
                       HintDelaySeconds);
        }
        // Runs in addition to the hint, not instead of it. A record without a result has no look
        // to enlarge, so its tap ends with the hint.
        if (record->Result() && self->_dialoguesSystem)
        {
            using PresentationLayer::Views::ChallengeResult::LookViewWithoutResultsModel;
            // The dialog's name label reads tags: the server's name goes in escaped.
            auto model = std::make_shared<const LookViewWithoutResultsModel>(
                Platform::Engine::RichText::Escape(record->Challenge().Get().Name.Get()), record->Result()->LookUid,
                record->Challenge().Get().Id);
            Platform::Task<> shown =
                self->_dialoguesSystem->Show<PresentationLayer::Views::Common::Views::IncreasedNotCalculatedVotingLookDialog>(
                    std::shared_ptr<const LookViewWithoutResultsModel>(std::move(model)));
            co_await shown;
        }
    }
    catch (...)
    {
        // Kept for the log below, so a failed dialog or a throwing Click subscriber ends here and
        // does not leave the task.
        failure = std::current_exception();
    }
    if (failure)
        Framework::Logger::LoggerExtensions::LogErrorException(
            logger.get(), LogTag, failure, "Failed to show results or share dialog after click on completed challenge card");
}

} // namespace Drapo::Challenges::Cards
