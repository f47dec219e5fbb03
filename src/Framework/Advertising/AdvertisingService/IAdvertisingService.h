#pragma once

#include "Framework/Advertising/AdvertisingService/IAdvertising.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Tasks/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Framework::Advertising::AdvertisingService
{

// The advertising layer between the game and the ad network: starting it for the player, its ad
// formats, and the server's balance of the ad currency. The client never reports a granted
// reward itself: the network credits the server, and this layer reads that credit back into the
// wallet (`UpdateBalance`) for the exchange. Main thread only.
class IAdvertisingService : public Platform::IDisposable
{
public:
    // `id`: the player's profile id as decimal text.
    virtual void Initialize(const std::string& id) = 0;

    // The object registered for the format contract T, or null.
    template <typename T> std::shared_ptr<T> GetAdvertising()
    {
        static_assert(std::is_base_of_v<IAdvertising, T>, "a format contract is an IAdvertising");
        // NOTE: only an object of type T is ever handed out for T (IAdvertisingFactory).
        return std::static_pointer_cast<T>(FindAdvertising(std::type_index(typeid(T))));
    }

    // Reads the server's balance; true when it holds ad currency, which is then in the wallet.
    // A failed request fails the task.
    virtual Platform::Task<bool> UpdateBalance() = 0;
    // The wallet's ad currency; -1 without an ad network.
    virtual int GetCurrency() const = 0;
    // True when the application goes to the background, false when it returns.
    virtual void Pause(bool status) = 0;

protected:
    // The object registered under `format`, or null.
    virtual std::shared_ptr<IAdvertising> FindAdvertising(std::type_index format) = 0;
};

} // namespace Framework::Advertising::AdvertisingService
