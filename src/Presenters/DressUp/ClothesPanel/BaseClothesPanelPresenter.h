#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IItems.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ClothesFilterModel.h"
#include "Framework/Core/Presenters/BasePresenter.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
{

// The clothes panel follows the view state: every view type plays its animations (the current
// one at once when started), every category change relabels the panel and fetches the
// category's clothes into the clothes list (the dress-code pseudo category -1 fetches nothing;
// the other pseudo categories find no clothes, so the list empties).
template <typename TView> class BaseClothesPanelPresenter : public ::Framework::Core::Presenters::BasePresenter<TView>
{
public:
    static constexpr int DressCodeCategory = -1;

    BaseClothesPanelPresenter(TView* view, std::shared_ptr<::Drapo::DressUpServices::IItems> items,
                              std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                              std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService)
        : ::Framework::Core::Presenters::BasePresenter<TView>(view), DressUpViewService(std::move(dressUpViewService)),
          _items(std::move(items)), _cacheService(std::move(cacheService))
    {
    }

    void OnStart() override
    {
        DressUpViewService->ActiveCategory().Subscribe([this](int category) { OnActiveCategoryChanged(category); }).AddTo(*this);
        DressUpViewService->ViewTypeChanged()
            .Subscribe([this](ApplicationLayer::UserServices::ViewType viewType) { OnViewTypeChanged(viewType); })
            .AddTo(*this);
        OnViewTypeChanged(DressUpViewService->GetViewType());
    }
    void OnDestroy() override {}

    virtual void OnViewTypeChanged(ApplicationLayer::UserServices::ViewType viewType) { this->View->UpdateView(viewType); }

    virtual void OnActiveCategoryChanged(int clothesType)
    {
        this->View->SetCategory(_cacheService->GetCategoryById(clothesType));
        if (clothesType == DressCodeCategory)
            return;
        _filter.CategoryId = clothesType;
        _items->Fetch(_filter);
    }

protected:
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> DressUpViewService;

private:
    std::shared_ptr<::Drapo::DressUpServices::IItems> _items;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cacheService;
    Shared::Models::Dressup::Bidirectional::ClothesFilterModel _filter;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
