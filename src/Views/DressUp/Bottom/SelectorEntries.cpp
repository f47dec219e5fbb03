/*
 * Turns taps on the bar's other entries and on the lists' back buttons into view changes, service
 * calls or stored handlers. The hair, make-up, back and flash-sale views attach a listener through
 * OnTap when they start and dispose it in OnDestroy, because it captures a raw `this`.
 * SelectorItemView instead attaches in SetUnlockState and detaches in SetLockState, so its
 * listener follows the lock state it is given. Services and handlers are checked at the tap, and a
 * missing one just skips its step.
 */
#include "Views/DressUp/Bottom/SelectorEntries.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/RichText.h"

namespace Drapo::DressUp::Views::Bottom
{

using ApplicationLayer::UserServices::ViewType;

namespace
{

// Hangs `action` on the button's taps; the handle is disposed in the owner's destroy step.
template <typename TAction> Platform::Disposable OnTap(const Platform::Engine::Ref<Platform::Engine::Button>& button, TAction action)
{
    if (auto* live = button.Get())
        return live->OnClick().AddListener(std::move(action));
    // With no live button the owner gets an empty handle, which it can dispose like a real one.
    return Platform::Disposable::Empty();
}

} // namespace

void HairSelectorItemView::Construct(std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                                     std::shared_ptr<ApplicationLayer::DressUpServices::IHairService> hairService)
{
    _dressUpViewService = std::move(dressUpViewService);
    _hairService = std::move(hairService);
}

void HairSelectorItemView::Start()
{
    _click = OnTap(button, [this] { OnItemClick(); });
}

void HairSelectorItemView::OnItemClick()
{
    // The list is requested before the view changes, so the rebuild has been asked for by the time
    // the hair screen opens.
    if (_hairService)
        _hairService->Fetch();
    if (_dressUpViewService)
        _dressUpViewService->ChangeViewType(ViewType::HairGroup);
}

void HairSelectorItemView::OnDestroy()
{
    _click.Dispose();
}

void MakeUpSelectorItemView::Construct(std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                                       std::shared_ptr<ApplicationLayer::DressUpServices::IMakeUpService> makeUpService)
{
    _dressUpViewService = std::move(dressUpViewService);
    _makeUpService = std::move(makeUpService);
}

void MakeUpSelectorItemView::Start()
{
    _click = OnTap(button, [this] { OnItemClick(); });
}

void MakeUpSelectorItemView::OnItemClick()
{
    if (_makeUpService)
        _makeUpService->Fetch();
    if (_dressUpViewService)
        _dressUpViewService->ChangeViewType(ViewType::MakeUp);
}

void MakeUpSelectorItemView::OnDestroy()
{
    _click.Dispose();
}

void SkinToneSelector::Execute()
{
    if (_dressUpViewService)
        _dressUpViewService->ChangeViewType(ViewType::SkinTones);
}

void ChangeCategoryButtonView::Start()
{
    _click = OnTap(backButton, [this] { OnClick(); });
}

void ChangeCategoryButtonView::OnClick()
{
    if (_dressUpViewService)
        _dressUpViewService->ChangeViewType(goTo);
}

void ChangeCategoryButtonView::OnDestroy()
{
    _click.Dispose();
}

void SelectorItemView::Detach()
{
    // The field is emptied first, so calling this again, as a repeated lock or the destroy step
    // does, finds only an empty handle.
    auto click = std::exchange(_click, Platform::Disposable::Empty());
    click.Dispose();
}

void SelectorItemView::SetLockState(int unlockLevel)
{
    // A locked entry is closed in two ways: it has no listener, and its button is not
    // interactable.
    Detach();
    if (auto* badge = lockView.Get())
    {
        badge->SetLevel(unlockLevel);
        badge->Lock();
    }
    if (auto* label = textGraphic.Get())
        label->SetColor(lockedTextColor);
    if (auto* tap = button.Get())
        tap->SetInteractable(false);
}

void SelectorItemView::SetUnlockState()
{
    if (auto* tap = button.Get())
        tap->SetInteractable(true);
    if (auto* badge = lockView.Get())
        badge->Unlock();
    if (auto* label = textGraphic.Get())
        label->SetColor(unlockedTextColor);
    Detach();
    _click = OnTap(button,
                   [this]
                   {
                       // Looked up at the tap and not when attached, so a handler set or replaced
                       // after unlocking is the one that runs.
                       if (_selection)
                           _selection();
                   });
}

void SelectorItemView::DisableState()
{
    GetGameObject().SetActive(false);
}

void SelectorItemView::OnDestroy()
{
    Detach();
}

void FlashSaleSelectorView::Start()
{
    _click = OnTap(button, [this] { OnItemClick(); });
    // No flash-sale presenter yet: no sale is offered.
    if (!_sale)
        SetActive(false);
}

void FlashSaleSelectorView::OnItemClick()
{
    if (_sale)
        _sale();
}

void FlashSaleSelectorView::SetActive(bool isActive)
{
    // Hiding leaves the tap listener attached until OnDestroy, so showing the entry again needs no
    // new one.
    GetGameObject().SetActive(isActive);
}

void FlashSaleSelectorView::SetLocalization(const std::string& localizedText)
{
    if (auto* label = text.Get())
        label->SetText(Platform::Engine::RichText::Escape(localizedText));
}

void FlashSaleSelectorView::OnDestroy()
{
    _click.Dispose();
}

} // namespace Drapo::DressUp::Views::Bottom
