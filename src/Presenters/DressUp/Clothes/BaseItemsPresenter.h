#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Presenters/DressUp/Clothes/BaseCardPresenter.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// The presenter of a clothes list (TView): a tap on a card wears the item or takes it off, and
// every change of an item's state redraws the card that shows it.
template <typename TView>
class BaseItemsPresenter : public BaseCardPresenter<TView, Shared::Models::Dressup::Bidirectional::ShortClothesModel>
{
public:
    using Clothes = Shared::Models::Dressup::Bidirectional::ShortClothesModel;

    BaseItemsPresenter(TView* view, std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                       std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService)
        : BaseCardPresenter<TView, Clothes>(view), ItemUpdateNotifier(std::move(itemUpdateNotifier)),
          DressUpService(std::move(dressUpService))
    {
    }

    void OnStart() override
    {
        ItemUpdateNotifier->ItemUpdated().Subscribe([this](int id) { OnItemUpdated(id); }).AddTo(*this);
    }
    void OnDestroy() override {}

    void OnItemClick(std::shared_ptr<const Clothes> model) override
    {
        if (model)
            DressUpService->Wear(std::move(model));
    }

    void OnItemUpdated(int id) { this->View->UpdateItem(id); }

protected:
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> ItemUpdateNotifier;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> DressUpService;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
