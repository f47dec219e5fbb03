#pragma once

#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Info
{

// An item's information dialog: its item, its buy block and its price.
class IInfoDialog
{
public:
    virtual ~IInfoDialog() = default;

    virtual const Shared::Models::Dressup::Bidirectional::ShortClothesModel& Model() const = 0;
    virtual void ShowBuyBlock(bool itemOwned) = 0;
    virtual void Hide() = 0;
    virtual void UpdateItemCost(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& model) = 0;
};

// Keeps an item information dialog's buy block and price current while it is open: at the start
// and at every change of its own item (other items' changes are ignored).
class InfoDialogPresenter final : public ::Framework::Core::Presenters::BasePresenter<IInfoDialog>
{
public:
    using Inject = Platform::DI::Constructor<IInfoDialog*, std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>>;
    InfoDialogPresenter(IInfoDialog* view, std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothes,
                        std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier)
        : BasePresenter(view), _userClothes(std::move(userClothes)), _itemUpdateNotifier(std::move(itemUpdateNotifier))
    {
    }

    void OnStart() override
    {
        UpdateModel();
        _itemUpdateNotifier->ItemUpdated().Subscribe([this](int id) { OnItemUpdated(id); }).AddTo(*this);
    }
    void OnDestroy() override {}

    void UpdateModel()
    {
        View->ShowBuyBlock(_userClothes->ItemOwned(View->Model()));
        View->UpdateItemCost(View->Model());
    }

    void OnItemUpdated(int clothesId)
    {
        if (clothesId == View->Model().Id)
            UpdateModel();
    }

private:
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothes;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _itemUpdateNotifier;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Info
