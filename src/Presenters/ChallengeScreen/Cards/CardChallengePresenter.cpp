/*
 * Draws a card from the model its view holds: the lock, the progress of the saved look and the
 * time left. A model update refreshes all three, a status update only the progress. The model is
 * not stored here but read from the view at each step, and the drawing steps do nothing while
 * there is none. The one thing kept between calls is the scheduler event, which drives the
 * countdown and finally hands the challenge to the cards service for removal.
 */
#include "Presenters/ChallengeScreen/Cards/CardChallengePresenter.h"

#include "Services/ChallengeScreen/ChallengeExtensions.h"
#include "Services/DressUp/Look.h"

#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Drapo::Challenges::Cards
{

using ApplicationLayer::ChallengeScreen::ChallengeCardsService::ChallengeExtensions;
using ApplicationLayer::Tutorial::ITutorialService;

CardChallengePresenter::CardChallengePresenter(
    ICardChallengeView* view, std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial,
    std::shared_ptr<DressUpServices::IDressCodeService> dressCode, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
    std::shared_ptr<DressUpServices::ISaveLookService> saveLook, std::shared_ptr<Api::Localization::ILocalization> localization,
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards)
    : BasePresenter(view), _timeConvertor(std::move(timeConvertor)), _timeSync(std::move(timeSync)),
      _tutorial(std::move(tutorial)), _dressCode(std::move(dressCode)), _cache(std::move(cache)),
      _userProfile(std::move(userProfile)), _saveLook(std::move(saveLook)), _localization(std::move(localization)),
      _cards(std::move(cards))
{
}

void CardChallengePresenter::OnStart()
{
    // Each ends with the presenter, which ends with its showing of the view.
    View->OnModelUpdated().Subscribe([this](const Platform::Unit&) { UpdateModel(); }).AddTo(*this);
    View->OnStatusUpdate().Subscribe([this](const Platform::Unit&) { UpdateStatus(); }).AddTo(*this);
    // A new level goes through the view's own refresh; the lock is not recalculated directly here.
    _userProfile->LevelChanged().Subscribe([this](const auto&) { View->UpdateView(); }).AddTo(*this);
    UpdateModel();
}

void CardChallengePresenter::OnDestroy()
{
    // Dropping the event ends the countdown, whose callbacks capture `this`.
    _schedulerEvent.reset();
}

void CardChallengePresenter::UpdateModel()
{
    const auto& model = View->Model();
    if (!model)
        return;
    const int level = _userProfile->Level();
    // The unlock level itself is enough: with 5 required, level 4 locks the card and level 5 opens
    // it. A model without one is open at every level. `LockCard` gets the required level,
    // `UnlockCard` the player's own.
    if (model->UnlocksAtLevel && level < *model->UnlocksAtLevel)
        View->LockCard(*model->UnlocksAtLevel);
    else
        View->UnlockCard(level);
    UpdateStatus();
    // Before the submit step the time is written once and no event is created, so the text does
    // not tick down from here.
    if (_tutorial->IsStepCompleted(ITutorialService::Step::TutorialSubmitLook))
        SubscribeForTimerEnd();
    else
        View->SetStatusTimeTillExpire(_timeConvertor->ConvertTimeForCards(TutorialTimeInSeconds));
}

void CardChallengePresenter::UpdateStatus()
{
    const auto model = View->Model();
    if (!model)
        return;
    // These stay empty when no look is saved; the progress is then still calculated, for an empty
    // look, so the card gets a status either way.
    std::vector<Network::Data::Look::ClothesPtr> clothes;
    std::vector<Network::Data::Look::StickerPtr> stickers;
    std::vector<Network::Data::Look::TattooPtr> tattoos;
    // Items the catalogue no longer has are left out of the count.
    if (const auto saved = _saveLook->Load(model->Id))
    {
        for (int id : saved->Clothes.Get())
            if (auto item = _cache->GetClothesById(id))
                clothes.push_back(std::move(item));
        for (int id : saved->Stickers.Get())
            if (auto item = _cache->GetStickerById(id))
                stickers.push_back(std::move(item));
        for (int id : saved->Tattoos.Get())
            if (auto item = _cache->GetTattooModelById(id))
                tattoos.push_back(std::move(item));
    }
    Network::Data::Look look(clothes);
    for (auto& sticker : stickers)
        look.Add(std::move(sticker));
    for (auto& tattoo : tattoos)
        look.Add(std::move(tattoo));
    const auto& requirements = model->Requirements;
    // The span borrows the model's list without copying it, so it is valid only as long as that
    // list. A model without requirements gives an empty span and the calculation still runs.
    const std::span<const DressUpServices::IDressCodeService::Requirement> conditions =
        requirements ? std::span<const DressUpServices::IDressCodeService::Requirement>(*requirements)
                     : std::span<const DressUpServices::IDressCodeService::Requirement>();
    // The service's fraction becomes a percentage here: 0.625 turns into 62.5.
    const float progress = _dressCode->CalculateProgressForConditions(look, conditions, model->GlamourPoints) * 100.0f;
    // Halves go to the even neighbour (62.5 is 62, 63.5 is 64).
    const long rounded = std::lrint(static_cast<double>(progress));
    const std::string text = _localization->GetLocalizationWithParams("Gameplay/ChallengeProgress",
                                                                      {{"progress", std::to_string(rounded)}});
    // The view gets both forms, for example 62.5 unrounded as the number and 62 inside the
    // localized text.
    View->UpdateStatus(progress, text);
}

void CardChallengePresenter::SubscribeForTimerEnd()
{
    // A model whose `Id` is -1 gets no countdown and is not removed by one.
    const auto& model = View->Model();
    if (!model || model->Id == -1)
        return;
    // Read once, so that the choice of boundary, the comparison and the event's start all use the
    // same instant.
    const Platform::DateTime now = _timeSync->TimeUtcNow();
    const Platform::DateTimeOffset boundary = ChallengeExtensions::GetDateTimeOffset(*model, Platform::DateTimeOffset(now));
    // The old event goes before the comparison; otherwise it would live on when the new boundary
    // has already passed and the method returns early.
    _schedulerEvent.reset();
    // Strictly later: with a boundary of 12:00:00, a card drawn at 12:00:01 ends at once, while
    // one drawn at exactly 12:00:00 still gets an event.
    if (Platform::DateTimeOffset(now) > boundary)
    {
        HandleTimerEnd();
        return;
    }
    // Owned by the presenter, which the view ends before it goes: `this` is alive at every tick.
    _schedulerEvent = std::make_unique<::Framework::Core::SchedulerEvent>(
        boundary.UtcDateTime(), now, [this] { HandleTimerEnd(); },
        [this](std::int64_t seconds)
        { View->SetStatusTimeTillExpire(_timeConvertor->ConvertTimeForCards(static_cast<double>(seconds))); },
        1.0f, _timeSync);
    // Started only once the field owns the event, so a later reset can reach it.
    _schedulerEvent->Schedule();
}

void CardChallengePresenter::HandleTimerEnd()
{
    // Reached from the event or straight from `SubscribeForTimerEnd`. The model is the one the
    // view holds at this moment, not one captured when the countdown was set up.
    _cards->RemoveFinishedChallenge(View->Model());
}

} // namespace Drapo::Challenges::Cards
