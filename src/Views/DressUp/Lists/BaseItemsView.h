#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/Waits.h"
#include "Presenters/DressUp/Clothes/IBaseItemsView.h"

#include <map>
#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The view of a dress-up list: a recycling list control (TList, of cards TView) over the records
// TModel it was last given. A new list sets the row count at once, re-lays the rows at the end of
// the frame and, two frames later (once the control knows its rows' places), lets the subclass
// finish (the lists with a header scroll to their first section). Each row shown binds its card to
// its record and redraws it; rows outside the data are ignored. `ActiveItems` remembers the card
// that last showed each identifier, so one item's change redraws its card. Main thread only.
template <typename TList, typename TView, typename TModel>
class BaseItemsView : public ::Framework::Core::Views::BaseView,
                      public Presenters::DressUp::Clothes::IBaseItemsView<TModel>
{
public:
    using Models = typename Presenters::DressUp::Clothes::IBaseItemsView<TModel>::Models;

    Platform::Engine::Ref<TList> theList;

    const Models& Data() const { return _data; }
    const std::map<int, Platform::Engine::Ref<TView>>& ActiveItems() const { return _activeItems; }

    void ShowItems(Models models) override { ShowItemsFlow(Platform::Engine::Ref<BaseItemsView>(*this), std::move(models)).Forget(); }

    void UpdateItem(int id) override
    {
        const auto found = _activeItems.find(id);
        if (found == _activeItems.end())
            return;
        if (auto* card = found->second.Get())
            card->UpdateView();
    }

    // Redraws every card that shows an item.
    void UpdateAllItems()
    {
        for (const auto& [id, card] : _activeItems)
            if (auto* live = card.Get())
                live->UpdateView();
    }

    void StoreItem(int id, TView& card) { _activeItems[id] = Platform::Engine::Ref<TView>(card); }
    void ClearActiveItems() { _activeItems.clear(); }

    // The list control's row callback.
    void PopulateItem(TView& card, int rowIndex)
    {
        if (!_data || rowIndex < 0 || rowIndex >= static_cast<int>(_data->size()))
            return;
        card.Show((*_data)[static_cast<std::size_t>(rowIndex)]);
        card.UpdateView();
        PopulateItemInternal(card, rowIndex);
    }

protected:
    BaseItemsView() = default;

    void Start() override
    {
        // The listener ends with the view, which its list control never outlives.
        if (auto* list = theList.Get())
            list->ItemCallback().AddListener([this](TView& card, int row) { PopulateItem(card, row); }).AddTo(*this);
    }

    virtual void PopulateItemInternal(TView& card, int rowIndex) = 0;
    virtual void ShowItemsInternal(const Models& models) = 0;

    // The padding below the rows for those after the owned ones, and the content's new height.
    void PadAfterOwnedRows(int itemsOwnedCount)
    {
        auto* list = theList.Get();
        if (list == nullptr)
            return;
        const int rows = _data ? static_cast<int>(_data->size()) : 0;
        list->ConfigurePadding(rows - itemsOwnedCount);
        list->RecomputeContentHeight();
    }

private:
    static Platform::Task<> ShowItemsFlow(Platform::Engine::Ref<BaseItemsView> self, Models models)
    {
        auto* view = self.Get();
        if (view == nullptr || !models)
            co_return;
        view->_data = models;
        if (auto* list = view->theList.Get())
            list->SetRowCount(static_cast<int>(models->size()));
        Platform::Task<> frame = Platform::WaitForEndOfFrame(view->DestroyCancellationToken());
        co_await frame;
        if (auto* live = self.Get())
            if (auto* list = live->theList.Get())
                list->Refresh();
        for (int i = 0; i < 2; ++i)
        {
            auto* live = self.Get();
            if (live == nullptr)
                co_return;
            Platform::Task<> later = Platform::WaitForEndOfFrame(live->DestroyCancellationToken());
            co_await later;
        }
        if (auto* live = self.Get())
            live->ShowItemsInternal(models);
    }

    Models _data;
    std::map<int, Platform::Engine::Ref<TView>> _activeItems;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
