/*
 * Answers a clothes card's request for the player's side of its item. OnStart subscribes to the
 * card's requests, and UpdateView asks the services and pushes the answers back through the view's
 * setters. No answer is kept here, so each request reads the current state.
 */
#include "Presenters/DressUp/Clothes/ClothesItemPresenter.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

ClothesItemPresenter::ClothesItemPresenter(IClothesItemView* view,
                                           std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothes,
                                           std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                           std::shared_ptr<ApplicationLayer::Cache::ICacheService> infoCache)
    : BasePresenter(view), _userClothes(std::move(userClothes)), _dressUpService(std::move(dressUpService)),
      _infoCache(std::move(infoCache))
{
}

void ClothesItemPresenter::OnStart()
{
    View->NeedUpdateView()
        .Subscribe(
            [this](const std::shared_ptr<const IClothesItemView::Clothes>& model)
            {
                // A request without a record sets nothing, so the card keeps the values it had.
                if (model)
                    UpdateView(*model);
            })
        .AddTo(*this);
}

void ClothesItemPresenter::UpdateView(const IClothesItemView::Clothes& model)
{
    View->SetOwned(_userClothes->ItemOwned(model));
    View->SetDirty(_userClothes->ItemDirty(model));
    // The brand is passed on as found, since the view accepts none.
    View->SetBrand(_infoCache->GetBrandById(model.BrandId));
    View->SetWearing(_dressUpService->IsWearingNow(model));
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
