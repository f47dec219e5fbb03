#pragma once

#include "Platform/Core/Exceptions.h"
#include "Views/DressUp/Lists/BaseItemsViewWithHeader.h"

#include <memory>
#include <type_traits>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// A dress-up list (TBase: a BaseItemsView, with or without header) whose presenter TPresenter it
// builds for its contract TContract when it starts: every card it binds gets the presenter's
// `OnItemClick` as its one tap handler and is remembered under its item's id; a list with a header
// draws the first shop row's border. When the list goes it detaches every card's handler and ends
// its presenter. Main thread only.
template <typename TBase, typename TContract, typename TPresenter> class PresentedListView : public TBase, public TContract
{
public:
    using Models = typename TBase::Models;
    using Card = std::remove_reference_t<decltype(*std::declval<TBase>().ActiveItems().begin()->second.Get())>;

    void ShowItems(Models models) override { TBase::ShowItems(std::move(models)); }
    void UpdateItem(int id) override { TBase::UpdateItem(id); }

protected:
    // Null before the list started and after it went.
    const std::shared_ptr<TPresenter>& Presenter() const { return _presenter; }

    void PopulateItemInternal(Card& card, int rowIndex) override
    {
        if constexpr (requires(TBase& base) { base.CachedOwnedIndex(); })
            card.HandleBorderDrawing(rowIndex == this->CachedOwnedIndex());
        std::weak_ptr<TPresenter> presenter = _presenter;
        card.SetClickHandler(
            [presenter](const typename Card::ItemPtr& item)
            {
                if (auto live = presenter.lock())
                    live->OnItemClick(item);
            });
        if (const auto& model = card.Model())
        {
            if constexpr (requires { model->GetId(); })
                this->StoreItem(model->GetId(), card);
            else
                this->StoreItem(static_cast<int>(model->Id), card);
        }
    }

    void Start() override
    {
        TBase::Start();
        if (!this->PresenterBuilder)
            throw Platform::InvalidOperationException(this->Name() + ": the view was not injected, so it has no presenter builder");
        _presenter = this->PresenterBuilder->template Build<TPresenter, TContract>(this);
        _presenter->OnStart();
    }

    void OnDestroy() override
    {
        for (const auto& [id, card] : this->ActiveItems())
            if (auto* live = card.Get())
                live->SetClickHandler(nullptr);
        this->ClearActiveItems();
        if (auto presenter = std::move(_presenter))
            presenter->End();
    }

private:
    std::shared_ptr<TPresenter> _presenter;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
