#pragma once

#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::ApplicationLayer::Routing
{

// Turns the rewarded-video credit into currencies. Main thread only.
class IAdvertisingRouter
{
public:
    virtual ~IAdvertisingRouter() = default;

    // Exchanges the credit the advertising network holds for the player (`place`: where the
    // exchange was asked, `network`: whose credit) and shows what it brought; completes at once
    // when there is none.
    virtual Platform::Task<> AdvertisingExchange(const std::string& place, const std::string& network) = 0;
};

} // namespace Drapo::ApplicationLayer::Routing
