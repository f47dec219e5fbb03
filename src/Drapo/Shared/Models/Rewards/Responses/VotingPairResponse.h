/*
 * Carries a pair's `Id` and the identifiers of its two looks, set once by the constructor and then
 * read through const getters.
 */
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// One pair of looks to judge. Immutable once built.
class VotingPairResponse final
{
public:
    // Both looks have the same type, so swapped arguments still compile; the order here decides
    // which is first.
    VotingPairResponse(int id, Platform::Guid firstLookUid, Platform::Guid secondLookUid)
        : _id(id), _firstLookUid(firstLookUid), _secondLookUid(secondLookUid)
    {
    }

    int Id() const { return _id; }
    const Platform::Guid& FirstLookUid() const { return _firstLookUid; }
    const Platform::Guid& SecondLookUid() const { return _secondLookUid; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // Built on the getters, as there are no setters to name.
        return Members{
            ReadOnly("Id", &VotingPairResponse::Id),
            ReadOnly("FirstLookUid", &VotingPairResponse::FirstLookUid),
            ReadOnly("SecondLookUid", &VotingPairResponse::SecondLookUid),
        };
    }

private:
    int _id;
    Platform::Guid _firstLookUid;
    Platform::Guid _secondLookUid;
};

} // namespace Drapo::Shared::Models::Rewards::Responses
