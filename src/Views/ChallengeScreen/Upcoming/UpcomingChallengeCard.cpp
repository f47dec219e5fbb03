/*
 * Fills a pooled card with one upcoming challenge and counts down to its start. Show stores the
 * challenge, sets the texts and the draft mark, starts the picture's load and then the countdown.
 * While it runs, the countdown rewrites the schedule label; at its end it passes the challenge to
 * the cards service. Awake must come before Show, because it creates the image loader that
 * LoadImage uses without a check.
 */
#include "Views/ChallengeScreen/Upcoming/UpcomingChallengeCard.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/RichText.h"
#include "Services/Cache/UrlPathUtils.h"

#include <utility>

namespace Drapo::Challenges::Upcoming
{

using Platform::Engine::Ref;

void UpcomingChallengeCard::Construct(
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
    std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
    std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _timeSync = std::move(timeSync);
    _timeConvertor = std::move(timeConvertor);
    _cards = std::move(cards);
    _localization = std::move(localization);
}

void UpcomingChallengeCard::Awake()
{
    _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* picture = challengeImage.Get())
        _imageLoader->Into(*picture);
    _imageLoader->DisposeOnDestroy(*this);
}

void UpcomingChallengeCard::OnEnable()
{
    // Before the first Show there is no challenge, and the mark is hidden.
    if (auto* mark = draftMark.Get())
        mark->SetActive(_challenge && _challenge->IsDraft);
}

void UpcomingChallengeCard::OnRelease()
{
    // There is no loader yet if the card is released before Awake.
    if (_imageLoader)
        _imageLoader->Dispose();
}

void UpcomingChallengeCard::Show(const ChallengePtr& challenge)
{
    if (!challenge)
        return;
    // Stored before SubscribeForTimerEnd is called, which reads the start date from this field.
    _challenge = challenge;
    // Escaped because the label takes rich text: a tag typed into a name must appear as plain
    // characters.
    if (auto* label = title.Get())
        label->SetText(Platform::Engine::RichText::Escape(challenge->Name.Get()));
    // Shown before the load starts, since the load's end action hides it. In the other order, a
    // load that ended at once would leave the spinner showing.
    if (auto* spinner = loader.Get())
        spinner->ShowProgress(1.0f);
    LoadImage(ApplicationLayer::API::UrlPathUtils::GetChallengeCardPath(challenge->Id));
    if (auto* mark = draftMark.Get())
        mark->SetActive(challenge->IsDraft);
    SubscribeForTimerEnd();
}

void UpcomingChallengeCard::LoadImage(const std::string& path)
{
    // The callbacks hold weak handles only; a restart cancels the earlier load.
    _imageLoader->WithUrl(path)
        .WithDownloadedAction(
            [fitter = aspectRatioFitter](const Platform::Engine::Sprite& sprite)
            {
                // A picture 300 wide and 400 high gives a ratio of 0.75. A height of zero is
                // skipped, as it would divide by zero.
                const auto rect = sprite.Rect();
                if (auto* aspect = fitter.Get(); aspect != nullptr && rect.height > 0.0f)
                    aspect->SetAspectRatio(rect.width / rect.height);
            })
        .WithEndAction(
            [spinner = loader]
            {
                if (auto* progress = spinner.Get())
                    progress->HideProgress();
            })
        .StartLoading();
}

void UpcomingChallengeCard::SubscribeForTimerEnd()
{
    // With a start at 12:00:00, a server time of 11:58:00 and a draw of 7.5, the countdown lasts
    // 127.5 seconds. The draw is made anew for each Show.
    const Platform::TimeSpan remaining =
        (_challenge->StartDate - Platform::DateTimeOffset(_timeSync->TimeUtcNow())) +
        Platform::TimeSpan::FromSeconds(Platform::Engine::Random::Range(0.0f, MaxRandomDelaySeconds));
    // The countdown holds what it hands back and a weak handle to the card: it may run on in the
    // pool, and ends with the card.
    _countdown = std::make_unique<::Framework::Core::SchedulerEvent>(
        remaining,
        [cards = _cards, challenge = _challenge] { cards->RemoveReadyUpcomingChallenge(challenge); },
        [self = Ref<UpcomingChallengeCard>(this)](std::int64_t seconds)
        {
            // The card may have been destroyed since the last tick, so the handle is resolved
            // again each time.
            UpcomingChallengeCard* card = self.Get();
            if (card == nullptr)
                return;
            if (auto* label = card->schedule.Get())
                label->SetText(card->_localization->GetLocalization("UI/LiveIn") + " " +
                               card->_timeConvertor->ConvertTimeForInactiveCards(static_cast<double>(seconds)));
        },
        1.0f, _timeSync);
    _countdown->Schedule();
}

} // namespace Drapo::Challenges::Upcoming
