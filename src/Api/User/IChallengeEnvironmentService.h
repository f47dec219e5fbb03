#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/ContentIds.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/EnvironmentContentModel.h"

#include <optional>
#include <span>

namespace Drapo::ApplicationLayer::UserServices
{

// The content environments of challenges (the items a challenge's dress-up offers), by challenge
// id. Main thread only.
class IChallengeEnvironmentService
{
public:
    virtual ~IChallengeEnvironmentService() = default;

    // The contents of the selected challenge's environment; none when no challenge is selected,
    // none is stored for it, or its contents are null.
    virtual std::optional<Shared::Models::Dressup::Bidirectional::ContentIds>
    CurrentChallengeContents() const = 0;
    // Stores each model under its id, replacing an earlier one; other ids stay.
    virtual void
    Initialize(std::span<const Shared::Models::Dressup::Bidirectional::EnvironmentContentModel> models) = 0;
    virtual std::optional<Shared::Models::Dressup::Bidirectional::EnvironmentContentModel>
    GetChallengeEnvironmentById(int id) const = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
