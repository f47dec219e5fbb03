#pragma once

#include "Views/DressUp/Lists/AllOwnedSelectorView.h"
#include "Views/DressUp/Lists/BaseItemsView.h"
#include "Views/DressUp/Lists/CategoryType.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// A dress-up list ordered owned items first, then the shop, under a two-button header. A new
// list opens on `InitialCategory` (a jump); each header tap jumps in half a second to the section
// that is not the one last jumped to (scrolling by hand changes nothing of that). Main thread only.
template <typename TList, typename TView, typename TModel>
class BaseItemsViewWithHeader : public BaseItemsView<TList, TView, TModel>
{
public:
    using Models = typename BaseItemsView<TList, TView, TModel>::Models;
    static constexpr float HeaderScrollSeconds = 0.5f;

    Platform::Engine::Ref<::Drapo::DressUp::Views::BottomBar::AllOwnedSelectorView> allOwnedSelector;
    Platform::Engine::Ref<Platform::Engine::Button> owned;
    Platform::Engine::Ref<Platform::Engine::Button> shop;

    // The row of the first shop item; -1 until the presenter sets it.
    int CachedOwnedIndex() const { return _cachedOwnedIndex; }
    // The section the next header tap jumps to.
    CategoryType NextCategory() const { return _categoryType; }

    void ScrollTo(CategoryType categoryType, float duration)
    {
        auto* list = this->theList.Get();
        if (categoryType == CategoryType::Available)
        {
            if (list)
                list->ScrollToRow(_cachedOwnedIndex, duration);
            _categoryType = CategoryType::Owned;
        }
        else
        {
            if (list)
                list->ScrollToRow(0, duration);
            _categoryType = CategoryType::Available;
        }
    }

    void OnCategoryClick() { ScrollTo(_categoryType, HeaderScrollSeconds); }

    void SetOwnedIndex(int itemsOwnedCount)
    {
        _cachedOwnedIndex = itemsOwnedCount;
        auto* list = this->theList.Get();
        if (list == nullptr)
            return;
        this->PadAfterOwnedRows(itemsOwnedCount);
        if (auto* selector = allOwnedSelector.Get())
            selector->SetUpModel(list->GetRowScrollPosition(_cachedOwnedIndex, 0.0f));
    }

protected:
    virtual CategoryType InitialCategory() const = 0;

    void Start() override
    {
        BaseItemsView<TList, TView, TModel>::Start();
        // The listeners end with the view, which its header never outlives.
        for (const auto& button : {owned, shop})
            if (auto* live = button.Get())
                live->OnClick().AddListener([this] { OnCategoryClick(); }).AddTo(*this);
    }

    void ShowItemsInternal(const Models&) override { ScrollTo(InitialCategory(), 0.0f); }

private:
    int _cachedOwnedIndex = -1;
    CategoryType _categoryType = CategoryType::Owned;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
