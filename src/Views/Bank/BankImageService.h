#pragma once

#include "Api/Bank/IBankImageService.h"
#include "Framework/Core/Extensions/LudorSerializedDictionary.h"
#include "Platform/DI/Installer.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"

#include <map>
#include <memory>
#include <optional>

namespace Drapo::PresentationLayer::Views::Bank
{

// The currency pictures of the root scene's data: three tables from an amount threshold to a
// pack picture (diamonds, coins, keys), the currencies' colours with the colour of no currency,
// and the plain icon of each. Installing it builds the three maps keyed by currency (exactly
// Diamond, Coin and Key) and binds `IBankImageService` to this one instance, so it is made
// shared (`Generated()`, or `std::make_shared` and its fields set). Main thread only.
class BankImageService final : public Platform::DI::Installer,
                               public IBankImageService,
                               public std::enable_shared_from_this<BankImageService>
{
public:
    class BankDictionary final : public ::Drapo::Common::Installers::Common::LudorSerializedDictionary<int, Platform::Engine::Sprite>
    {
    };

    // The thresholds of the generated pack pictures, each a larger pile than the one before.
    static constexpr int GeneratedThresholds[] = {0, 100, 500, 1000, 5000};

    BankDictionary diamonds;
    BankDictionary coins;
    BankDictionary tickets;
    Platform::Engine::Color diamondColor;
    Platform::Engine::Color coinColor;
    Platform::Engine::Color ticketColor;
    Platform::Engine::Color noCurrencyColor;
    std::optional<Platform::Engine::Sprite> referenceDiamond;
    std::optional<Platform::Engine::Sprite> referenceCoins;
    std::optional<Platform::Engine::Sprite> referenceKeys;

    // The game's pictures made in code: a pile of the currency's icon per threshold of
    // `GeneratedThresholds`, the icon itself, and the colours.
    static std::shared_ptr<BankImageService> Generated();

    std::optional<Platform::Engine::Sprite> GetIcon(Shared::Models::Balance::Currency currency,
                                                    int amount) const override;
    std::optional<Platform::Engine::Sprite>
    GetCurrencyReferenceIcon(Shared::Models::Balance::Currency currency) const override;
    Platform::Engine::Color
    GetCurrencyReferenceColor(std::optional<Shared::Models::Balance::Currency> currency) const override;

protected:
    void InstallBindings() override;

private:
    std::map<Shared::Models::Balance::Currency, const BankDictionary*> _bankImages;
    std::map<Shared::Models::Balance::Currency, Platform::Engine::Color> _bankColors;
    std::map<Shared::Models::Balance::Currency, std::optional<Platform::Engine::Sprite>> _bankCurrencyReferenceImage;
};

} // namespace Drapo::PresentationLayer::Views::Bank
