#pragma once

// The item cards' tests: a card of clothes (TestCard) that draws a state the test gives it, and
// the services every card takes (vibration, the dress-up service, the flash sales, the server's
// clock for the countdown, the shop and the dialogs for the buy button), bound into a test's
// container. The cards' icons come from the picture store in memory.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/RichText.h"
#include "Presenters/Shop/ClothesShopItem.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/FlashSale/FakeSaleService.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Shop/FakeShop.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Views/DressUp/Cards/BaseCardView.h"
#include "Views/DressUp/Items/ItemCardTemplates.h"
#include "Views/Loading/UIBlockerTemplate.h"

#include <memory>
#include <string>

namespace CardTests
{

using Clothes = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Drapo::Shared::Models::Balance::Currency;

// What a test card draws besides what the look says: the player's side of the item.
struct CardState
{
    bool owned = false;
    bool dirty = false;
    // Locked below this level (0: never).
    int lockedAt = 0;
};

// A clothes card drawn from the look (worn or not) and its state, as the clothes list's card does.
class TestCard final : public Drapo::DressUp::Views::Clothes::BaseCardView<Clothes>
{
public:
    CardState state;

    std::optional<SaleType> AssociatedSaleType() const override { return SaleType::Clothes; }

    void Show(ItemPtr item) override
    {
        model = std::move(item);
        LoadIconImage("icons/" + std::to_string(model->Id) + ".png", model->Version);
    }

    void UpdateView() override
    {
        const auto look = _dressUpService ? _dressUpService->CurrentLook() : nullptr;
        const bool worn = look && CheckItemWorn(*look, *model);
        SetTopLabel("Brand " + std::to_string(model->BrandId));
        SetBottomLabel(Platform::Engine::RichText::Escape(model->Name.Get()));
        ShowInfoButton(true);
        ShowLeftLine(worn);
        UpdateDiscountInfo();
        ShowItemCost(Drapo::DressUpServices::ItemCostModel(model->Currency, model->Price, DiscountedPrice()),
                     !state.owned || state.dirty);
        SetBuyButton(std::make_shared<Drapo::PresentationLayer::Presenters::Shop::ClothesShopItem>(model, model->Price),
                     state.owned, worn, state.dirty);
        SetLocked(state.lockedAt > 0, state.lockedAt);
        UpdateTimerState(worn);
    }

protected:
    bool CheckItemWorn(const Network::Data::Look& look, const Clothes& item) const override
    {
        return look.Contains(item.Id, item.SubCategoryId);
    }
};

// The services of the cards, for a test's container.
struct CardServices
{
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Support::Fakes::FakeSaleService> sales = std::make_shared<Support::Fakes::FakeSaleService>();
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::shared_ptr<Support::Fakes::FakeLocalization> localization = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Framework::Timers::TimeConvertorService> timeConvertor =
        std::make_shared<Framework::Timers::TimeConvertorService>(localization);
    std::shared_ptr<Support::Fakes::FakeShop> shop = std::make_shared<Support::Fakes::FakeShop>();
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;

    // Binds them (and the dress-up service unless the container has one), with the dialogs.
    void Bind(Platform::DI::DiContainer& container, const std::shared_ptr<Support::Fakes::FakeDressUpService>& dressUp,
              bool bindDressUp)
    {
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        if (bindDressUp)
            container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        container.Bind<Drapo::ApplicationLayer::FlashSaleService::ISaleService>().FromInstance(sales);
        container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
        container.Bind<Framework::Timers::ITimeConvertorService>().FromInstance(timeConvertor);
        container.Bind<Framework::Shop::IShop>().FromInstance(shop);
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        prefabs->prefabs = {
            Framework::Dialogs::DialogPrefab::Of(Drapo::PresentationLayer::Views::Loading::UIBlockerTemplate::Create())};
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(installer);
    }
    void Resolve(Platform::DI::DiContainer& container) { dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>(); }
    void End()
    {
        if (dialogs)
            dialogs->ClearAll();
        timeConvertor->Dispose();
    }
};

inline Platform::Engine::TypedTemplate<TestCard> TestCardTemplate()
{
    return Drapo::DressUp::Views::Clothes::ItemCardTemplates::Card<TestCard>("TestCard", true);
}

inline std::shared_ptr<const Clothes> Item(int id, const char* name, int price, int subCategory = 31)
{
    auto item = std::make_shared<Clothes>();
    item->Id = id;
    item->Name = std::string(name);
    item->Price = price;
    item->Currency = Currency::Coin;
    item->BrandId = id % 7;
    item->SubCategoryId = subCategory;
    item->Version = 1;
    return item;
}

} // namespace CardTests
