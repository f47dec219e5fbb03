/*
 * Holds one news pop-up as plain data and lets code that knows only IDraftable read its id and
 * read or change its draft mark. The IDraftable methods work straight on Id and IsDraft, the same
 * fields that JsonMembers lists, so a change through the interface is a change to the listed
 * field. Nothing here compares versions or devices with a client; the fields only carry the
 * limits.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupPageModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// A news pop-up: its pages, the devices and lowest client versions it is meant for.
struct InformationalPopupModel final : IDraftable
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    // Shown to a player only once.
    bool ShowOnlyOnce = false;
    std::optional<std::string> MinimumClientVersion;
    int Version = 0;
    // Separate from DeviceTypes: neither field is worked out from the other. The type is qualified
    // because the member takes the same name, and inside the struct the bare name then means the
    // member.
    std::optional<Bidirectional::DeviceType> DeviceType;
    std::optional<Common::Bidirectional::DeviceTypes> DeviceTypes;
    // Kept in the order in which the list was filled; a page's Order is not used to sort it here.
    Platform::Nullable<std::vector<InformationalPopupPageModel>> Pages;
    bool IsDraft = false;
    std::optional<std::string> MinClientVersionIOS;
    std::optional<std::string> MinClientVersionAndroid;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    void SetIsDraft(bool value) override { IsDraft = value; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &InformationalPopupModel::Id),
            Field("Name", &InformationalPopupModel::Name),
            Field("ShowOnlyOnce", &InformationalPopupModel::ShowOnlyOnce),
            Field("MinimumClientVersion", &InformationalPopupModel::MinimumClientVersion),
            Field("Version", &InformationalPopupModel::Version),
            Field("DeviceType", &InformationalPopupModel::DeviceType),
            Field("DeviceTypes", &InformationalPopupModel::DeviceTypes),
            Field("Pages", &InformationalPopupModel::Pages),
            Field("IsDraft", &InformationalPopupModel::IsDraft),
            Field("MinClientVersionIOS", &InformationalPopupModel::MinClientVersionIOS),
            Field("MinClientVersionAndroid", &InformationalPopupModel::MinClientVersionAndroid),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
