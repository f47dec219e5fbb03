#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/EnumTraits.h"
#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Partners
{

// What a partner item's button does: open the brand's shop link at once, or show the partner
// dialog first. Read from the configuration as its number or its name.
enum class PartnerAction : std::int32_t
{
    Link = 0,
    Dialog = 1,
};

constexpr auto EnumMembers(PartnerAction)
{
    using enum PartnerAction;
    return Platform::Text::Enumeration<PartnerAction>({{Link, "Link"}, {Dialog, "Dialog"}});
}

// One brand's settings: the dialog's texts (localization keys; the header takes the item's and
// the brand's names), the badge's key and the button's action.
struct PartnerModel final
{
    Platform::Nullable<std::string> PartnerDescriptionKey;
    Platform::Nullable<std::string> PartnerButtonKey;
    Platform::Nullable<std::string> PartnerHeaderFormatKey;
    Platform::Nullable<std::string> PartnerImageKey;
    Partners::PartnerAction PartnerAction = Partners::PartnerAction::Link;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("PartnerDescriptionKey", &PartnerModel::PartnerDescriptionKey),
            Field("PartnerButtonKey", &PartnerModel::PartnerButtonKey),
            Field("PartnerHeaderFormatKey", &PartnerModel::PartnerHeaderFormatKey),
            Field("PartnerImageKey", &PartnerModel::PartnerImageKey),
            Field("PartnerAction", &PartnerModel::PartnerAction),
        };
    }
};

// The settings of the brand of that name ("Default": every brand without an entry of its own).
struct PartnerEntry final
{
    Platform::Nullable<std::string> PartnerName;
    std::optional<PartnerModel> Model;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("PartnerName", &PartnerEntry::PartnerName), Field("Model", &PartnerEntry::Model)};
    }
};

// The remote configuration's "partners".
struct PartnerConfig final
{
    Platform::Nullable<std::vector<PartnerEntry>> Entries = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Entries", &PartnerConfig::Entries)};
    }
};

// What the partner dialog shows: the tapped item and its brand's settings.
struct PartnerDialogModel final
{
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel> ClothesModel;
    std::shared_ptr<const Partners::PartnerModel> PartnerModel;
};

} // namespace Drapo::ApplicationLayer::Partners
