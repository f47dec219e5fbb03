#pragma once

#include "Framework/Advertising/AdvertisingService/IAdvertising.h"
#include "Platform/Core/IDisposable.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Framework::Advertising::AdvertisingService
{

// The ad formats of one network, each registered under its format contract.
class IAdvertisingFactory : public Platform::IDisposable
{
public:
    // The object registered for the format contract T; false (and nothing) when none is.
    template <typename T> bool TryGetAdvertising(std::shared_ptr<T>& advertising)
    {
        static_assert(std::is_base_of_v<IAdvertising, T>, "a format contract is an IAdvertising");
        std::shared_ptr<IAdvertising> found = TryGetAdvertising(std::type_index(typeid(T)));
        if (!found)
            return false;
        // NOTE: only an object of type T is ever registered under T (BaseAdvertisingFactory).
        advertising = std::static_pointer_cast<T>(std::move(found));
        return true;
    }

    // The object registered under `format`, or null.
    virtual std::shared_ptr<IAdvertising> TryGetAdvertising(std::type_index format) = 0;
};

} // namespace Framework::Advertising::AdvertisingService
