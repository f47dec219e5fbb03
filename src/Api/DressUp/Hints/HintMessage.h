#pragma once

#include "Api/DressUp/Hints/HintType.h"
#include "Api/DressUp/ViewType.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeRequirementModel.h"

#include <optional>
#include <string>
#include <utility>

namespace Drapo::ApplicationLayer::DressUpServices::Hints
{

// One hint card's content, fixed when it is made: the localization keys of its title and body,
// the card that shows it, the dress-up view to switch to when the card opens (`ViewType::None`
// keeps the current one) and the unmet dress-code requirement it is about, if any.
class HintMessage final
{
public:
    HintMessage(std::string titleLocalizedKey, std::string messageLocalizedKey, HintType hintType,
                UserServices::ViewType viewTypeOnOpen,
                std::optional<Shared::Models::Rewards::Responses::ChallengeRequirementModel> requirementModel)
        : _titleLocalizedKey(std::move(titleLocalizedKey)), _messageLocalizedKey(std::move(messageLocalizedKey)),
          _hintType(hintType), _viewTypeOnOpen(viewTypeOnOpen), _requirementModel(std::move(requirementModel))
    {
    }

    const std::string& TitleLocalizedKey() const { return _titleLocalizedKey; }
    const std::string& MessageLocalizedKey() const { return _messageLocalizedKey; }
    HintType GetHintType() const { return _hintType; }
    UserServices::ViewType ViewTypeOnOpen() const { return _viewTypeOnOpen; }
    const std::optional<Shared::Models::Rewards::Responses::ChallengeRequirementModel>& RequirementModel() const
    {
        return _requirementModel;
    }

private:
    std::string _titleLocalizedKey;
    std::string _messageLocalizedKey;
    HintType _hintType;
    UserServices::ViewType _viewTypeOnOpen;
    std::optional<Shared::Models::Rewards::Responses::ChallengeRequirementModel> _requirementModel;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Hints
