#pragma once

#include "Framework/Shop/IShop.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <memory>
#include <optional>
#include <vector>

namespace Support::Fakes
{

// The shop as a test sets it: every `TryBuy` records its item and answers `bought`, fails with
// an InvalidOperationException when `fails` is set, or waits for `held` when the test holds it.
class FakeShop final : public Framework::Shop::IShop
{
public:
    Platform::Task<bool> TryBuy(std::shared_ptr<const Framework::Shop::ShopItem> item) override
    {
        asked.push_back(std::move(item));
        if (held)
            return held->Task();
        if (fails)
            return Platform::Task<bool>::FromException(
                std::make_exception_ptr(Platform::InvalidOperationException("The shop refused the purchase.")));
        return Platform::Task<bool>::FromResult(bought);
    }

    bool bought = true;
    bool fails = false;
    std::optional<Platform::TaskCompletionSource<bool>> held;
    std::vector<std::shared_ptr<const Framework::Shop::ShopItem>> asked;
};

} // namespace Support::Fakes
