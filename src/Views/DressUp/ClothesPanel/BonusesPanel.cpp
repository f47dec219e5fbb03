/*
 * Feeds the bonus sliders from the current look and opens the bonuses dialog from its button. The
 * panel asks the bonus service for the look's bonuses once at start and again on each item update,
 * then tweens every slider to its new value. The button's click runs on as a forgotten task that
 * holds the dialog system itself, not the button. Construct has to come before Start in both
 * classes, since a missing service makes them do nothing.
 */
#include "Views/DressUp/ClothesPanel/BonusesPanel.h"

#include "Platform/Engine/Tweens/Tweens.h"
#include "Services/DressUp/Look.h"
#include "Views/DressUp/Dialogs/Bonuses/BonusesDialog.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
{

using Platform::Engine::Ref;
using Platform::Engine::Slider;
using Platform::Engine::Tweens;

void BonusesPanel::Construct(std::shared_ptr<ApplicationLayer::DressUpServices::IBonusService> bonusService,
                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                             std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
{
    _bonusService = std::move(bonusService);
    _dressUpService = std::move(dressUpService);
    _itemUpdateNotifier = std::move(itemUpdateNotifier);
    _tutorialService = std::move(tutorialService);
}

void BonusesPanel::Start()
{
    if (!_dressUpService || !_itemUpdateNotifier)
        return;
    // Shows the look as it is now; the subscription below reports later changes only.
    OnLookUpdated(_dressUpService->CurrentLook());
    // The id is not read: the bonuses are those of the current look.
    _itemUpdated = _itemUpdateNotifier->ItemUpdated().Subscribe([this](int)
                                                                { OnLookUpdated(_dressUpService->CurrentLook()); });
}

void BonusesPanel::OnDestroy()
{
    // The subscription goes first, so that no update can start a new tween on a slider whose
    // tweens are being killed.
    _itemUpdated.Dispose();
    for (const auto& slider : bonusesSliders)
        if (auto* live = slider.Get())
            Tweens::Kill(live);
}

void BonusesPanel::OnLookUpdated(const ::Drapo::DressUpServices::IDressUpService::LookPtr& look)
{
    if (!look || !_bonusService)
        return;
    const auto bonuses = _bonusService->GetBonusesFor(*look);
    // Pairs by index and stops at the shorter list: three bonuses with two sliders fill two
    // sliders, one bonus leaves the second slider as it was.
    for (std::size_t i = 0; i < bonuses.size() && i < bonusesSliders.size(); ++i)
    {
        auto* slider = bonusesSliders[i].Get();
        if (slider == nullptr)
            continue;
        // The new range is in place before the tween writes its first value.
        slider->SetMaxValue(static_cast<float>(bonuses[i].MaxValue));
        // Quick clothes changes would otherwise leave two tweens writing to one slider. SetTarget
        // below is what ties a tween to the slider for this call and for OnDestroy.
        Tweens::Kill(slider);
        // The tween holds a Ref, not the pointer, as the slider may be destroyed midway: reading
        // then gives the end value and writing does nothing.
        Ref<Slider> target(slider);
        const float value = static_cast<float>(bonuses[i].Value);
        Tweens::To<float>([target, value] { return target ? target->Value() : value; },
                          [target](float next)
                          {
                              if (auto* live = target.Get())
                                  live->SetValue(next);
                          },
                          value, Duration)
            .SetTarget(slider);
    }
}

void BonusButton::Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem)
{
    _dialoguesSystem = std::move(dialoguesSystem);
}

void BonusButton::Start()
{
    if (auto* button = bonusButton.Get())
        _click = button->OnClick().AddListener([this] { OnBonusClick(); });
}

void BonusButton::OnDestroy()
{
    // The button may be destroyed before this component; the handle of its event is then left
    // alone.
    if (bonusButton)
        _click.Dispose();
}

namespace
{

// Holds the dialogs until the dialog is there; the button may go meanwhile.
Platform::Task<> ShowBonuses(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem)
{
    auto fetched = dialoguesSystem->Get<::Drapo::PresentationLayer::Views::DressUp::Dialogs::Bonuses::BonusesDialog>();
    Ref<::Drapo::PresentationLayer::Views::DressUp::Dialogs::Bonuses::BonusesDialog> dialog = co_await fetched;
    if (auto* bonuses = dialog.Get())
        bonuses->Show().Forget();
}

} // namespace

void BonusButton::OnBonusClick()
{
    if (_dialoguesSystem)
        ShowBonuses(_dialoguesSystem).Forget();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
