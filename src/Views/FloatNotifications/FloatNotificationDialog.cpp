/*
 * Keeps the stack of progress cards. ShowDialog takes a card from the pool, shows it at the next
 * free slot and listens for the end of its hide. OnHideComplete then drops the card and moves the
 * others to their new slots. The order of `_floatNotification` is the order on screen, so an index
 * is also a slot number.
 */
#include "Views/FloatNotifications/FloatNotificationDialog.h"

#include <algorithm>
#include <utility>

namespace Drapo::PresentationLayer::Views::FloatNotifications
{

using ApplicationLayer::ViewPool::IPoolService;

void FloatNotificationDialog::Construct(std::shared_ptr<IPoolService> poolService)
{
    _pool = std::move(poolService);
}

// Construct must have run before this, as the pool is used directly.
void FloatNotificationDialog::ShowDialog(
    const ApplicationLayer::FloatNotifications::ProgressNotificationModel& model)
{
    // Cards destroyed under the layer (the pools are cleared at a reboot) hold no slot.
    std::erase_if(_floatNotification, [](const Shown& shown) { return !shown.card; });
    auto& card = _pool->GetPool(IPoolService::DefaultPoolId)
                     .Get<FloatNotificationValueCloseView>(containerHolder.Get());
    // The size is read before the new card is added, so it is the first free slot: with two live
    // cards the third goes to -(2 * 226) - 20 = -472.
    card.ShowNotification(model, SlotPosition(static_cast<int>(_floatNotification.size())));
    // `this` is safe: the layer disposes the listener when the card leaves or the layer ends.
    auto listening = card.HideComplete([this](FloatNotificationBaseView& hidden) { OnHideComplete(hidden); });
    _floatNotification.push_back(
        {Platform::Engine::Ref<FloatNotificationValueCloseView>(card), std::move(listening)});
}

void FloatNotificationDialog::OnHideComplete(FloatNotificationBaseView& card)
{
    auto found = std::find_if(_floatNotification.begin(), _floatNotification.end(),
                              [&card](const Shown& shown) { return shown.card.Get() == &card; });
    if (found != _floatNotification.end())
    {
        // Taken out first because the erase destroys the entry; the subscription ends once the
        // card has left the list.
        auto listening = std::move(found->hideComplete);
        _floatNotification.erase(found);
        listening.Dispose();
    }
    std::erase_if(_floatNotification, [](const Shown& shown) { return !shown.card; });
    // If the card at -20 leaves, those at -246 and -472 move to -20 and -246. A card already in
    // place is left there by MoveTo.
    for (std::size_t slot = 0; slot < _floatNotification.size(); ++slot)
        _floatNotification[slot].card->MoveTo(SlotPosition(static_cast<int>(slot))).Forget();
}

std::vector<FloatNotificationValueCloseView*> FloatNotificationDialog::Cards() const
{
    std::vector<FloatNotificationValueCloseView*> cards;
    for (const auto& shown : _floatNotification)
        if (auto* card = shown.card.Get())
            cards.push_back(card);
    return cards;
}

void FloatNotificationDialog::OnDisable()
{
    // The list is emptied and the listeners are ended before the release, so cards going back
    // cannot start a restacking.
    auto shown = std::exchange(_floatNotification, {});
    for (auto& entry : shown)
        entry.hideComplete.Dispose();
    if (_pool)
        _pool->GetPool(IPoolService::DefaultPoolId).ReleaseAll<FloatNotificationValueCloseView>();
}

void FloatNotificationDialog::OnDestroy()
{
    // The listeners hold a bare `this`, so they must end with the layer.
    for (auto& entry : _floatNotification)
        entry.hideComplete.Dispose();
    _floatNotification.clear();
    BaseViewWithPresenter::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::FloatNotifications
