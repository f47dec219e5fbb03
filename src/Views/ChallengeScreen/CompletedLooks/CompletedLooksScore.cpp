/*
 * Derives the whole block from the current profile at each draw and keeps no result in between, so
 * UpdateView can be repeated freely. Construct only stores the services. Start draws once, so the
 * block is filled before the first event, and then subscribes UpdateView to data and language
 * changes.
 */
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksScore.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Text/Formatter.h"

#include <utility>

namespace Drapo::Challenges::Cards
{

namespace
{

// An empty reference gives an empty text, which clears the label instead of leaving the old words.
std::string TextOf(const Platform::Engine::Ref<Common::Installers::Localization::Localizer>& localizer)
{
    auto* live = localizer.Get();
    return live ? live->Text() : std::string();
}

} // namespace

void CompletedLooksScore::Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                                    std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _userData = std::move(userData);
    _localization = std::move(localization);
}

void CompletedLooksScore::Start()
{
    UpdateView();
    // Both end with the block (its handles): `this` is alive at every call.
    if (_userData)
        _userData->DataUpdated().Subscribe([this](Platform::Unit) { UpdateView(); }).AddTo(*this);
    if (_localization)
        _localization->LanguageHasChanged()
            .Subscribe(
                [this]
                {
                    // The localizers, awake before this block started, have translated already.
                    UpdateView();
                    return Platform::Task<>::CompletedTask();
                })
            .AddTo(*this);
}

void CompletedLooksScore::UpdateView()
{
    GetGameObject().SetActive(true);
    if (auto* description = descriptionLabel.Get())
        description->SetText(TextOf(descriptionLocalizer));
    if (auto* title = titleLabel.Get())
        title->SetText(TextOf(emptyTitleLocalizer));
    const auto profile = _userData ? _userData->Profile() : nullptr;
    // The order matters: each test guards the next read. An average of exactly 0 counts as no
    // score.
    const bool hasScore = profile && profile->AverageStars && *profile->AverageStars > 0.0;
    if (auto* description = descriptionLabel.Get())
        description->GetGameObject().SetActive(hasScore);
    if (auto* block = scoreBlock.Get())
        block->SetActive(hasScore);
    // The empty title set above stays.
    if (!hasScore)
        return;
    if (auto* title = titleLabel.Get())
        title->SetText(TextOf(completedTitleLocalizer));
    // hasScore guarantees that the average is there; 3.72 shows as 3.7 where the decimal sign is a
    // point.
    if (auto* score = scoreLabel.Get())
        score->SetText(Platform::Text::Format("{0:F1}", *profile->AverageStars));
}

} // namespace Drapo::Challenges::Cards
