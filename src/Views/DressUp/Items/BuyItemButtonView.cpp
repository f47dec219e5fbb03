/*
 * Runs the buy button of an item card: its look in each state and the dialogs around a purchase. A
 * tap goes to the presenter with the stored `_shopItem`; `ShowLoader`, `HideLoader` and
 * `ShowOutOfMoneyError` are the view interface's side of that exchange. `SetModel`, `Open` and
 * `Close` stop a running width tween before they set a new width, because the old one would go on
 * overwriting it. `_isInteractable` remembers whether taps are allowed, so the busy state can be
 * undone.
 */
#include "Views/DressUp/Items/BuyItemButtonView.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Bank/PurchaseDialog.h"
#include "Views/Loading/UIBlocker.h"

#include <exception>
#include <string>

namespace Drapo::DressUp::Views::Clothes
{

using PresentationLayer::Views::Bank::PurchaseDialog;
using PresentationLayer::Views::Loading::UIBlocker;

void BuyItemButtonView::Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                  std::shared_ptr<Platform::ILogger> logger)
{
    _dialoguesSystem = std::move(dialoguesSystem);
    _logger = std::move(logger);
}

void BuyItemButtonView::Awake()
{
    if (auto* button = buyButton.Get())
        button->OnClick().AddListener([this] { OnItemBuyClick(); }).AddTo(*this);
}

void BuyItemButtonView::OnDestroy()
{
    if (_blockerShown && _dialoguesSystem)
    {
        _blockerShown = false;
        ShowDialogLogged(_dialoguesSystem->Hide<UIBlocker>(), _logger, "Failed to hide UIBlocker dialog").Forget();
    }
    StopWidthTween();
    BaseViewWithPresenter::OnDestroy();
}

void BuyItemButtonView::OnItemBuyClick()
{
    if (Presenter)
        Presenter->TryBuy(_shopItem).Forget();
}

void BuyItemButtonView::ShowLoader()
{
    if (_dialoguesSystem)
    {
        _blockerShown = true;
        ShowDialogLogged(_dialoguesSystem->Show<UIBlocker>(), _logger, "Failed to show UIBlocker dialog").Forget();
    }
    ShowItems(false);
}

void BuyItemButtonView::HideLoader()
{
    if (_dialoguesSystem && _blockerShown)
    {
        // Cleared before the hide starts, so a second `HideLoader` or a later `OnDestroy` does not
        // hide the blocker again.
        _blockerShown = false;
        ShowDialogLogged(_dialoguesSystem->Hide<UIBlocker>(), _logger, "Failed to hide UIBlocker dialog").Forget();
    }
    ShowItems(true);
}

void BuyItemButtonView::ShowOutOfMoneyError()
{
    if (_dialoguesSystem)
        ShowDialogLogged(_dialoguesSystem->Show<PurchaseDialog>(_shopItem), _logger,
                         "Failed to show PurchaseDialog dialog")
            .Forget();
}

// Static and with its own copy of the logger, so it can finish after the button is destroyed.
// `failure` is a bare pointer that must outlive the wait, as the string literals passed here do.
Platform::Task<> BuyItemButtonView::ShowDialogLogged(Platform::Task<> show, std::shared_ptr<Platform::ILogger> logger,
                                                     const char* failure)
{
    std::exception_ptr error;
    try
    {
        co_await show;
    }
    catch (...)
    {
        error = std::current_exception();
    }
    // A cancelled dialog is not logged. Other errors are logged and end here, since the callers
    // `Forget` the task and would not see them.
    if (error && !Platform::IsCancellation(error))
        ::Framework::Logger::LoggerExtensions::LogErrorException(
            logger ? logger.get() : &Platform::DefaultLogger(), error, failure);
}

void BuyItemButtonView::ShowItems(bool show)
{
    // Leaving the busy state restores the last allowed state instead of forcing taps on: an owned,
    // clean item stays untappable.
    if (auto* button = buyButton.Get())
        button->SetInteractable(show && _isInteractable);
    if (auto* spinner = loader.Get())
    {
        if (show)
            spinner->HideProgress();
        else
        {
            // Card templates build the loader's object switched off, so it is switched on before
            // the progress starts.
            spinner->GetGameObject().SetActive(true);
            spinner->ShowProgress(1.0f);
        }
    }
}

void BuyItemButtonView::SetTappable(bool tappable)
{
    _isInteractable = tappable;
    if (auto* button = buyButton.Get())
        button->SetInteractable(tappable);
    if (auto* image = area.Get())
        image->SetRaycastTarget(tappable);
}

void BuyItemButtonView::SetModel(std::shared_ptr<const ::Framework::Shop::ShopItem> model, bool itemOwned,
                                 bool isWearingNow, bool isDirty)
{
    _shopItem = std::move(model);
    // A dirty item is treated like one still to buy: worn, owned and dirty gives a tappable button
    // 136.75 wide, while worn, owned and clean gives 18 and no taps.
    const bool ownedAndClean = itemOwned && !isDirty;
    SetTappable(isWearingNow && !ownedAndClean);
    StopWidthTween();
    if (auto* image = buttonImage.Get())
        image->SetSprite(isDirty ? renewIcon : plusSprite);
    if (auto* label = levelLabel.Get())
        label->SetText("");
    if (auto* button = buyButton.Get())
        button->SetEnabled(true);
    if (isWearingNow)
    {
        if (auto* image = back.Get())
            image->SetColor(ownedAndClean ? ownedWearingColor : ownedColor);
        TweenWidth(ownedAndClean ? CompactSize : ExpandedSize, 0.4f);
        // The text block gives up 135 (from 429 to 294) when the button grows to 136.75.
        SetLabelsWidth(ownedAndClean ? ExpandedLabelSize : CompactLabelSize);
    }
    else
    {
        if (auto* image = back.Get())
            image->SetColor(ownedColor);
        // An owned item keeps the narrow tab of 18; one not owned shrinks to 0, so no button is
        // left to see.
        TweenWidth(itemOwned ? CompactSize : 0.0f, 0.3f);
        SetLabelsWidth(ExpandedLabelSize);
    }
}

void BuyItemButtonView::Open()
{
    if (auto* button = buyButton.Get())
    {
        button->SetEnabled(true);
        button->SetInteractable(true);
    }
    _isInteractable = true;
    if (auto* label = levelLabel.Get())
        label->SetText("");
    if (auto* image = back.Get())
        image->SetColor(closedColor);
    StopWidthTween();
    SetWidth(CompactSize);
    SetLabelsWidth(ExpandedLabelSize);
}

void BuyItemButtonView::Close(int level)
{
    // The button component itself is disabled here; `SetModel` and `Open` enable it again when the
    // card leaves the locked look.
    if (auto* button = buyButton.Get())
        button->SetEnabled(false);
    if (auto* label = levelLabel.Get())
        label->SetText(std::to_string(level));
    if (auto* image = back.Get())
        image->SetColor(closedColor);
    StopWidthTween();
    SetWidth(ExpandedSize);
    if (auto* image = buttonImage.Get())
        image->SetSprite(closeSprite);
    SetLabelsWidth(CompactLabelSize);
}

void BuyItemButtonView::StopWidthTween()
{
    if (auto* transform = rect.Get())
        Platform::Engine::Tweens::Kill(transform);
}

void BuyItemButtonView::TweenWidth(float width, float seconds)
{
    auto* transform = rect.Get();
    if (transform == nullptr)
        return;
    Platform::Engine::Ref<Platform::Engine::RectTransform> target = rect;
    // Binding the tween to the transform with `SetTarget` is what lets `StopWidthTween` find and
    // kill it later.
    Platform::Engine::Tweens::To<float>(
        [target] { return target ? target->SizeDelta().x : 0.0f; },
        [target](float value)
        {
            // Only x is driven; the height is read afresh at each step, so a change made to it
            // meanwhile is kept.
            if (auto* live = target.Get())
                live->SetSizeDelta({value, live->SizeDelta().y});
        },
        width, seconds)
        .SetTarget(transform);
}

void BuyItemButtonView::SetWidth(float width)
{
    if (auto* transform = rect.Get())
        transform->SetSizeDelta({width, transform->SizeDelta().y});
}

void BuyItemButtonView::SetLabelsWidth(float width)
{
    if (auto* transform = labels.Get())
        transform->SetSizeDelta({width, transform->SizeDelta().y});
}

} // namespace Drapo::DressUp::Views::Clothes
