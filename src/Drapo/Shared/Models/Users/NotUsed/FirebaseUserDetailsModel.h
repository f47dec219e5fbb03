#pragma once

#include <string>

#include "Drapo/Shared/Models/Balance/BalanceModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::NotUsed
{

// Kept in the shared set; no operation of the client exchanges it.
struct FirebaseUserDetailsModel final
{
    Platform::Nullable<std::string> Name;
    int Level = 0;
    Platform::Nullable<Balance::BalanceModel> Balance;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Name", &FirebaseUserDetailsModel::Name),
            Field("Level", &FirebaseUserDetailsModel::Level),
            Field("Balance", &FirebaseUserDetailsModel::Balance),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::NotUsed
