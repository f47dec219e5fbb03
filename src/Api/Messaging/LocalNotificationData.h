#pragma once

#include "Platform/Text/JsonRecord.h"

#include <optional>
#include <string>

namespace Drapo::Api::Messaging
{

// What a notification shows. Either text is none for a push that carries data only. Its JSON
// form ({"Title": ..., "Body": ...}) travels with a local notification as its intent data.
struct LocalNotificationData
{
    std::optional<std::string> Title;
    std::optional<std::string> Body;

    LocalNotificationData() = default;
    LocalNotificationData(std::optional<std::string> title, std::optional<std::string> body)
        : Title(std::move(title)), Body(std::move(body))
    {
    }

    bool operator==(const LocalNotificationData&) const = default;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Title", &LocalNotificationData::Title),
                       Field("Body", &LocalNotificationData::Body)};
    }
};

} // namespace Drapo::Api::Messaging
