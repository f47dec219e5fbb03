#pragma once

// What applying a claim's events needs (the event synchronisation command's services, on a real
// wallet), and the gift dialog's side as its presenter sees it.

#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/ChallengeResult/ChallengeGiftDialogPresenter.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/DressUp/UserClothesService.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"
#include "Support/Economy/FakeCatalogue.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserProfile.h"

#include <memory>
#include <string>
#include <vector>

namespace ChallengeResultTests
{

namespace App = Drapo::ApplicationLayer;

// The container holds the members below as instances behind their interfaces, while the tests keep
// the concrete types and can set up or inspect the same objects.
struct ClaimServices
{
    // Runs after the member initialisers, so the executor already exists when the bindings are
    // made. They have to be complete before a command is executed.
    ClaimServices()
    {
        auto selected = std::make_shared<App::UserServices::SelectedChallengeService>();
        container.Bind<Framework::Wallet::IWallet>().FromInstance(std::static_pointer_cast<Framework::Wallet::IWallet>(wallet));
        container.Bind<App::Cache::ICacheService>().FromInstance(std::static_pointer_cast<App::Cache::ICacheService>(catalogue));
        container.Bind<App::UserServices::IUserProfile>().FromInstance(
            std::static_pointer_cast<App::UserServices::IUserProfile>(profile));
        container.Bind<App::UserServices::ISelectedChallengeService>().FromInstance(
            std::static_pointer_cast<App::UserServices::ISelectedChallengeService>(selected));
        container.Bind<App::Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<App::Tutorial::ITutorialService>(tutorial));
        // These six are bound by type, one shared object per interface, and built by the container
        // from the instances bound above where they need them.
        container.Bind<App::UserServices::IUserHairService>().To<App::UserServices::UserHairService>().AsSingle();
        container.Bind<App::UserServices::IUserMakeUpService>().To<App::UserServices::UserMakeUpService>().AsSingle();
        container.Bind<App::UserServices::IUserStickersService>().To<App::UserServices::UserStickersService>().AsSingle();
        container.Bind<App::UserServices::IUserTattoosService>().To<App::UserServices::UserTattoosService>().AsSingle();
        container.Bind<Drapo::DressUpServices::IUserClothesService>().To<Drapo::DressUpServices::UserClothesService>().AsSingle();
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().To<Drapo::DressUpServices::ItemUpdateNotifier>().AsSingle();
    }

    // Declared before the executor, whose initialiser takes it; the reverse order would hand over
    // an object not yet constructed.
    Platform::DI::DiContainer container;
    std::shared_ptr<Framework::Core::Commands::CommandExecutor> executor =
        std::make_shared<Framework::Core::Commands::CommandExecutor>(container);
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<Support::FakeCatalogue> catalogue = std::make_shared<Support::FakeCatalogue>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    // Starts as a finished tutorial; a test that needs a running one changes it before showing the
    // dialog.
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
};

// The dialog's side: Collect raised by the test; the collection and the hide logged in the
// journal; the hide ends the presenter of the showing, as the dialogs do.
class FakeGiftDialog final : public Drapo::PresentationLayer::Views::ChallengeResult::IChallengeGiftDialog
{
public:
    // Keeps a reference, so the caller's journal must outlive the dialog.
    explicit FakeGiftDialog(std::vector<std::string>& journal) : _journal(journal) {}

    Platform::Rx::Observable<Platform::Unit> ClaimClick() const override { return claimClick.AsObservable(); }
    Platform::Task<> RunGiftCollection() override
    {
        _journal.push_back("collection");
        // Already complete, so the presenter can go on to the hide without waiting for an
        // animation.
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> HideAsync() override
    {
        // Logged before the presenter is ended, and the ending happens inside this call: the
        // presenter must cope with being ended while it is still in its own hide step.
        _journal.push_back("hide");
        if (presenter)
            presenter->End();
        return Platform::Task<>::CompletedTask();
    }
    void SetInteractive(bool interactive) override
    {
        _journal.push_back(std::string("interactive ") + (interactive ? "on" : "off"));
    }

    Platform::Rx::Subject<Platform::Unit> claimClick;
    // Not owned. While it is null a hide is just logged; otherwise it must point to a living
    // presenter.
    Drapo::PresentationLayer::ChallengeResult::ChallengeGiftDialogPresenter* presenter = nullptr;

private:
    std::vector<std::string>& _journal;
};

} // namespace ChallengeResultTests
