#pragma once

#include "Api/Navigation/INavigationService.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Text/JsonRecord.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::ChallengeScreen::BottomMenu
{

// The remote configuration's "bottomMenu": one button per entry, in this order; an entry is a
// state's number or its name.
struct BottomMenuModel
{
    std::vector<Api::Navigation::NavigationState> MenuStates;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("MenuStates", &BottomMenuModel::MenuStates)};
    }
};

// The badge of one button.
struct NotificationModel
{
    bool Active = false;
    Api::Navigation::NavigationState NotifiedState = Api::Navigation::NavigationState::Home;
};

// The bottom menu's buttons (the last "bottomMenu" model; none before the first) and the badge of
// each listed button, set by the services that own a matter. Main thread only.
class IBottomMenuService
{
public:
    virtual ~IBottomMenuService() = default;

    virtual const std::optional<BottomMenuModel>& Model() const = 0;
    virtual const std::map<Api::Navigation::NavigationState, NotificationModel>& SavedNotifications() const = 0;
    // Stores the badge of a listed button (an unlisted one is dropped) and raises
    // `NotificationChanged` either way.
    virtual void SetNotification(NotificationModel model) = 0;
    virtual Platform::Rx::Observable<Platform::Unit> NotificationChanged() const = 0;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::BottomMenu
