/*
 * Keeps a row of pooled buttons in step with what the presenter sends. UpdateModel rebuilds the
 * row, and the other presenter calls look buttons up by state in `_activeItems`; a tap travels
 * back through the button's listener to the handler set by OnItemClicked. `_activeItems` and
 * `_itemListeners` are filled and cleared together. Construct has to supply the pool before a
 * model can show anything.
 */
#include "Views/ChallengeScreen/BottomMenu/BottomMenuView.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Engine/GameObject.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

using Api::Navigation::NavigationState;

void BottomMenuView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                               std::shared_ptr<::Framework::Device::IVibrationService> vibration)
{
    _pools = std::move(pools);
    // A plain pointer into the service, usable only while `_pools` is held. Without a service it
    // stays null and UpdateModel leaves the row empty.
    _pool = _pools ? &_pools->GetPool() : nullptr;
    _vibration = std::move(vibration);
}

void BottomMenuView::Start()
{
    if (!PresenterBuilder)
        return;
    _presenter = PresenterBuilder->Build<Presenters::ChallengeScreen::BottomMenu::BottomMenuPresenter,
                                         Presenters::ChallengeScreen::BottomMenu::IBottomMenuView>(this);
    _presenter->OnStart();
    _started = true;
}

void BottomMenuView::OnDestroy()
{
    // The buttons go with the menu: nothing to give back to the pool.
    for (auto& [state, listener] : _itemListeners)
        listener.Dispose();
    // Emptied before the presenter ends, so a lookup made during End finds no button.
    _itemListeners.clear();
    _activeItems.clear();
    if (_presenter)
        _presenter->End();
    _presenter.reset();
}

void BottomMenuView::Subscribe()
{
    // Does nothing before Start has built the presenter, or while it already runs, so OnStart is
    // not called twice in a row.
    if (!_presenter || _started)
        return;
    _presenter->OnStart();
    _started = true;
}

void BottomMenuView::Unsubscribe()
{
    if (!_presenter || !_started)
        return;
    // The presenter object is kept, since Subscribe starts the same one again. The row then stays
    // empty until the next UpdateModel.
    _presenter->OnDestroy();
    _started = false;
    DespawnAll();
}

Platform::Disposable BottomMenuView::OnItemClicked(std::function<void(NavigationState)> handler)
{
    _itemClicked = std::move(handler);
    return Platform::Disposable::Create([this] { _itemClicked = nullptr; });
}

void BottomMenuView::DespawnAll()
{
    // Listeners go before the buttons do: a button reused from the pool must not still report its
    // taps here.
    for (auto& [state, listener] : _itemListeners)
        listener.Dispose();
    _itemListeners.clear();
    for (auto& [state, item] : _activeItems)
        if (auto* view = item.Get(); view != nullptr && _pool != nullptr)
            _pool->Release<BottomMenuItemView>(*view);
    _activeItems.clear();
}

void BottomMenuView::UpdateModel(const std::optional<ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuModel>& model)
{
    DespawnAll();
    if (!model || _pool == nullptr)
        return;
    for (const NavigationState state : model->MenuStates)
    {
        if (auto repeated = _activeItems.find(state); repeated != _activeItems.end())
        {
            // A repeated state keeps its last button.
            _itemListeners[state].Dispose();
            // For Home, Feed, Home the first Home button goes back here. Otherwise it would stay
            // in the row with no map entry, and DespawnAll could not release it.
            if (auto* view = repeated->second.Get())
                _pool->Release<BottomMenuItemView>(*view);
        }
        auto& item = _pool->Get<BottomMenuItemView>(itemContainer.Get());
        item.GetGameObject().SetActive(true);
        item.Show(state);
        _activeItems[state] = Platform::Engine::Ref<BottomMenuItemView>(item);
        _itemListeners[state] = item.OnClick(
            [this](NavigationState clicked)
            {
                if (_vibration)
                    _vibration->LightTouch();
                if (_itemClicked)
                    _itemClicked(clicked);
            });
    }
}

BottomMenuItemView* BottomMenuView::Item(NavigationState state) const
{
    const auto found = _activeItems.find(state);
    // Null also when the entry exists but its button has been destroyed.
    return found == _activeItems.end() ? nullptr : found->second.Get();
}

void BottomMenuView::InitInState(NavigationState state)
{
    // The button for `state` is selected even if it is not interactable; other buttons that are
    // not interactable keep the look they have.
    for (auto& [shown, item] : _activeItems)
    {
        auto* view = item.Get();
        if (view == nullptr)
            continue;
        if (shown == state)
            view->Select();
        else if (view->Interactable())
            view->Deselect();
    }
}

void BottomMenuView::UpdateState(Api::Navigation::NavigationStateChange change)
{
    auto* from = Item(change.From);
    auto* to = Item(change.To);
    // With either button absent a single swap is not possible, so the whole row is gone over. If
    // only `To` is absent, every interactable button ends up deselected.
    if (from == nullptr || to == nullptr)
    {
        InitInState(change.To);
        return;
    }
    // Deselect comes first, so a change from a state to itself leaves its button selected.
    from->Deselect();
    to->Select();
}

void BottomMenuView::SetNotification(const ApplicationLayer::ChallengeScreen::BottomMenu::NotificationModel& model)
{
    // A notification for a state without a button is dropped, not kept for a later model.
    if (auto* item = Item(model.NotifiedState))
        item->SetNotification(model.Active);
}

void BottomMenuView::EnableInteractiveButtons(const std::vector<NavigationState>& states)
{
    // Only adds to the enabled buttons; to enable exactly `states`, DisableAllInteractiveButtons
    // has to run first.
    for (const NavigationState state : states)
        if (auto* item = Item(state))
            item->InteractableButtonState(true);
}

void BottomMenuView::DisableAllInteractiveButtons()
{
    for (auto& [state, item] : _activeItems)
        if (auto* view = item.Get())
            view->InteractableButtonState(false);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
