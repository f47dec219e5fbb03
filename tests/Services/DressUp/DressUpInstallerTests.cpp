// The dress-up installer: the look being edited is one object for the screens and the focus
// listeners; the exchange rates are one object for checkout and the start-up reply, so the reply
// reaches the rates that checkout reads.

#include "DressUpTestSupport.h"
#include "Api/Checkout/ICheckoutService.h"
#include "Api/DressUp/IBonusService.h"
#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IExchangeCoefficients.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Drapo/Shared/Services/Implementations/LooksValidatorFactory.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/DI/DiContainer.h"
#include "Services/DressUp/DressUpServicesInstaller.h"
#include "Services/User/SelectedChallengeService.h"

#include <gtest/gtest.h>

using namespace DressUpTests;

namespace
{

// Resolves the services through their interfaces only, then checks identity in two ways: by
// address for the look, and by writing through one contract and reading through another for the
// rates.
TEST(DressUpInstallerTest, BindsTheLookAndTheRatesAsOneObjectEachUnderAllTheirContracts)
{
    using namespace Drapo::ApplicationLayer;
    Platform::DI::DiContainer container;
    // The installed services get their dependencies from the container, so these bindings are in
    // place before Install and Start, and before the first Resolve.
    container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(std::make_shared<RecordingNotifier>());
    container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(std::make_shared<FakeUserClothes>());
    container.Bind<UserServices::IUserStickersService>().FromInstance(std::make_shared<FakeUserStickers>());
    container.Bind<UserServices::IUserTattoosService>().FromInstance(std::make_shared<FakeUserTattoos>());
    container.Bind<UserServices::IUserHairService>().FromInstance(std::make_shared<FakeUserHair>());
    container.Bind<UserServices::IUserMakeUpService>().FromInstance(std::make_shared<FakeUserMakeUp>());
    container.Bind<Cache::ICacheService>().FromInstance(std::make_shared<FakeCatalogue>());
    container.Bind<Profile::IProfileService>().FromInstance(std::make_shared<FakeProfiles>());
    container.Bind<Drapo::DressUpServices::ISaveLookService>().FromInstance(std::make_shared<RecordingSaveLooks>());
    // The challenge selection, the wallet and the validator factory are the real classes; the
    // other bindings are test doubles.
    container.Bind<UserServices::ISelectedChallengeService>().FromInstance(
        std::make_shared<UserServices::SelectedChallengeService>());
    container.Bind<Tutorial::ITutorialService>().FromInstance(Support::Fakes::FakeTutorialService::Finished());
    container.Bind<Framework::Wallet::IWallet>().FromInstance(std::make_shared<Framework::Wallet::Wallet>());
    container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
    container.Bind<FlashSaleService::ISaleService>().FromInstance(std::make_shared<FakeSales>());
    container.Bind<Drapo::Shared::Services::ILooksValidatorFactory>().FromInstance(
        std::make_shared<Drapo::Shared::Services::Implementations::LooksValidatorFactory>());
    container.Install<Drapo::DressUpServices::DressUpServicesInstaller>();
    container.Start();

    const auto dressUp = container.Resolve<Drapo::DressUpServices::IDressUpService>();
    const auto focusListeners = container.ResolveAll<Drapo::Api::LifeCycle::IAppFocusListener>();
    // Exactly one listener is expected, and the assertion also guards the index on the next line.
    ASSERT_EQ(focusListeners.size(), 1u);
    // The two pointers have unrelated interface types, and base parts of one object may lie at
    // different addresses. A dynamic_cast to void pointer yields the address of the complete
    // object, which makes them comparable.
    EXPECT_EQ(dynamic_cast<void*>(dressUp.get()), dynamic_cast<void*>(focusListeners[0].get()));
    // A second Resolve must return the same object, or screens would edit different looks.
    EXPECT_EQ(dressUp, container.Resolve<Drapo::DressUpServices::IDressUpService>());

    // Taken before the reply is delivered, so the value read below can only come from an update of
    // this very object.
    const auto rates = container.Resolve<DressUpServices::IExchangeCoefficients>();
    const auto listeners = container.ResolveAll<API::IInitializeResponseListener>();
    ASSERT_EQ(listeners.size(), 1u);
    Drapo::Shared::Models::Users::Responses::InitializationResponse response;
    response.ExchangeRates = std::vector<Drapo::Shared::Models::Balance::ExchangeRateModel>{
        {3, Currency::Diamond, Currency::Key, 9}};
    // The rate goes in through the listener contract and is read through the coefficients
    // contract. With a separate object behind each, the 9 would not arrive.
    listeners[0]->Initialize(response);
    EXPECT_EQ(rates->GetExchangeCoefficient(Currency::Diamond, Currency::Key), 9);

    // The last three only have to resolve, which shows that their bindings exist and that what
    // they depend on can be supplied.
    EXPECT_NE(container.Resolve<Checkout::ICheckoutService>(), nullptr);
    EXPECT_NE(container.Resolve<Drapo::DressUpServices::IDressCodeService>(), nullptr);
    EXPECT_NE(container.Resolve<DressUpServices::IBonusService>(), nullptr);
}

} // namespace
