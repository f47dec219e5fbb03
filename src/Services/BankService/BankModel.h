#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::ApplicationLayer::BankService
{

// The bank's remote configuration ("bankModel"). Nothing reads its members, only its arrival
// matters: any JSON object reads as one.
struct BankModel
{
    static constexpr auto JsonMembers() { return Platform::Text::Json::Members{}; }
};

} // namespace Drapo::ApplicationLayer::BankService
