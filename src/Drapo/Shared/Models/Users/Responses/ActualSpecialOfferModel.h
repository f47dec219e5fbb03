/*
 * Holds one offer with its name, its start and end, and the optional parts that describe its view,
 * rewards and configuration. JsonMembers lists every member under its own name, and there is no
 * base record to add.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOfferConfigResponse.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOfferViewResponse.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// One running offer.
struct ActualSpecialOfferModel final
{
    Platform::Nullable<std::string> OfferName;
    Platform::DateTimeOffset StartTime;
    // The end is a point in time of its own, not a duration counted from StartTime.
    Platform::DateTimeOffset EndTime;
    // Not read by the client.
    int AppearanceQuantity = 0;
    // The rank among running offers.
    std::optional<int> Priority;
    std::optional<SpecialOfferViewResponse> View;
    // An empty optional and an optional holding an empty vector are different states, so test for
    // a value before reading the list.
    std::optional<std::vector<Rewards::Responses::RewardModel>> Rewards;
    std::optional<SpecialOfferConfigResponse> SpecialOffer;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The member pointers tie each name to a type at compile time, so changing a member's type
        // needs no change here.
        return Members{
            Field("OfferName", &ActualSpecialOfferModel::OfferName),
            Field("StartTime", &ActualSpecialOfferModel::StartTime),
            Field("EndTime", &ActualSpecialOfferModel::EndTime),
            Field("AppearanceQuantity", &ActualSpecialOfferModel::AppearanceQuantity),
            Field("Priority", &ActualSpecialOfferModel::Priority),
            Field("View", &ActualSpecialOfferModel::View),
            Field("Rewards", &ActualSpecialOfferModel::Rewards),
            Field("SpecialOffer", &ActualSpecialOfferModel::SpecialOffer),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
