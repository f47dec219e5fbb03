/*
 * Holds a collection together with its tattoos, and exposes its draft flag and unlock level
 * through two interfaces. Each getter and setter works directly on a public field, so access
 * through an interface and through the struct shows the same state. The JSON list nests the
 * tattoos inside the collection.
 */
#pragma once

#include <string>
#include <vector>

#include "Drapo/Shared/Detail/Lists.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Drapo/Shared/Models/IUnlockAtLevel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A collection of tattoos, ordered by `Id`.
struct TattooCollectionModel : IDraftable, IUnlockAtLevel
{
    int Id = 0;
    int UnlocksAtLevel = 0;
    int Version = 0;
    Platform::Nullable<std::string> Name = Platform::EmptyValue;
    bool IsDraft = false;
    // Starts out as an empty list, so a new collection can be filled without first creating one.
    Platform::Nullable<std::vector<TattooModel>> Tattoos = Platform::EmptyValue;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    // Marks only the collection; the tattoos inside carry draft flags of their own, which stay as
    // they are.
    void SetIsDraft(bool value) override { IsDraft = value; }
    int GetUnlocksAtLevel() const override { return UnlocksAtLevel; }
    // Stores the level as given, with no range check, so 0 and negative levels are kept too.
    void SetUnlocksAtLevel(int value) override { UnlocksAtLevel = value; }

    int CompareTo(const TattooCollectionModel& other) const
    {
        return Shared::Detail::CompareNumbers(Id, other.Id);
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &TattooCollectionModel::Id),
            Field("UnlocksAtLevel", &TattooCollectionModel::UnlocksAtLevel),
            Field("Version", &TattooCollectionModel::Version),
            Field("Name", &TattooCollectionModel::Name),
            Field("IsDraft", &TattooCollectionModel::IsDraft),
            Field("Tattoos", &TattooCollectionModel::Tattoos),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
