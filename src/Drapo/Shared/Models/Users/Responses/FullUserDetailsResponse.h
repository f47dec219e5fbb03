/*
 * Holds a player's profile in two parts: an id and a subscription flag that are fixed at
 * construction, and public members that are filled in afterwards. JsonMembers reflects the split
 * by listing the first two through their getters with ReadOnly and the others through member
 * pointers with Field. The class has no default constructor, so code that may lack a profile has
 * to wrap it, as ClientServicesDataModel does with std::optional.
 */
#pragma once

#include <optional>
#include <string>

#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/UserDefaultDressupResponse.h"
#include "Drapo/Shared/Models/Looks/UserLookResponse.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// A player's profile. `ProfileId` and `HasSubscription` are set by the constructor, which the
// reader calls before it assigns the other members.
class FullUserDetailsResponse final
{
public:
    // Both arguments are required. For example, FullUserDetailsResponse(7, true) gives ProfileId()
    // 7 and HasSubscription() true, while Level and the other counters stay 0 until assigned.
    FullUserDetailsResponse(int profileId, bool hasSubscription)
        : _profileId(profileId), _hasSubscription(hasSubscription)
    {
    }

    // There is no setter, so the id can change only when a whole object is assigned over this one.
    int ProfileId() const { return _profileId; }
    // The subscription flag as the server reports it.
    bool HasSubscription() const { return _hasSubscription; }

    std::optional<std::string> Name;
    int Level = 0;
    // Value-initialised because the constructor does not mention it.
    Common::Bidirectional::Language Language{};
    int LooksNumber = 0;
    int FirstPlacesNumber = 0;
    // The average rating of the player's looks.
    std::optional<double> AverageStars;
    // The value of the player's closet.
    int WardrobeCost = 0;
    int VotesNumber = 0;
    std::optional<std::string> Season;
    Platform::Nullable<Dressup::Bidirectional::UserDefaultDressupResponse> DefaultDressup;
    // The player's current look.
    std::optional<Looks::UserLookResponse> Look;
    Platform::DateTimeOffset RegistrationDate;
    // Without a value when no purchase is recorded, whereas RegistrationDate has no such state.
    std::optional<Platform::DateTimeOffset> LastPurchase;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The first two entries take the address of a getter, because the fields behind them are
        // private and have no setter.
        return Members{
            ReadOnly("ProfileId", &FullUserDetailsResponse::ProfileId),
            ReadOnly("HasSubscription", &FullUserDetailsResponse::HasSubscription),
            Field("Name", &FullUserDetailsResponse::Name),
            Field("Level", &FullUserDetailsResponse::Level),
            Field("Language", &FullUserDetailsResponse::Language),
            Field("LooksNumber", &FullUserDetailsResponse::LooksNumber),
            Field("FirstPlacesNumber", &FullUserDetailsResponse::FirstPlacesNumber),
            Field("AverageStars", &FullUserDetailsResponse::AverageStars),
            Field("WardrobeCost", &FullUserDetailsResponse::WardrobeCost),
            Field("VotesNumber", &FullUserDetailsResponse::VotesNumber),
            Field("Season", &FullUserDetailsResponse::Season),
            Field("DefaultDressup", &FullUserDetailsResponse::DefaultDressup),
            Field("Look", &FullUserDetailsResponse::Look),
            Field("RegistrationDate", &FullUserDetailsResponse::RegistrationDate),
            Field("LastPurchase", &FullUserDetailsResponse::LastPurchase),
        };
    }

private:
    // Declared in the order of the constructor's initialiser list. Neither field is const, which
    // would remove the class's assignment operators.
    int _profileId;
    bool _hasSubscription;
};

} // namespace Drapo::Shared::Models::Users::Responses
