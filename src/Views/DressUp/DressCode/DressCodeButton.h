/*
 * Declares a button that holds an optional condition and the three services needed to act on it.
 * Injection supplies the services and `SetModel` the condition, in either order, since `Execute`
 * checks for all of them at click time.
 */
#pragma once

#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IItems.h"
#include "Api/DressUp/IStickersService.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeRequirementModel.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Views/DressUp/Cards/GenericButtonBehaviour.h"

#include <memory>
#include <optional>

namespace Drapo::DressUp::Views
{

// The button of a hint popup that filters the item list to the hint's unmet dress-code
// condition; shown only while it has one.
class DressCodeButton final : public Clothes::GenericButtonBehaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> title;
    // The object that `SetModel` switches on and off; if it is unset, the model and title are
    // still updated.
    Platform::Engine::Ref<Platform::Engine::GameObject> button;

    void Construct(std::shared_ptr<::Drapo::DressUpServices::IItems> items,
                   std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> stickers,
                   std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService);
    using InjectMethod = Platform::DI::Method<&DressCodeButton::Construct, ::Framework::Core::Views::BaseView>;

    // Copies the model, so the caller's object needn't outlive the call. An empty optional clears
    // the condition and hides the button.
    void SetModel(const std::optional<Shared::Models::Rewards::Responses::ChallengeRequirementModel>& model);
    void Execute() override;

    // Refers to the member itself, so a later `SetModel` changes what the caller sees; copy it to
    // keep the old condition.
    const std::optional<Shared::Models::Rewards::Responses::ChallengeRequirementModel>& Model() const { return _model; }

private:
    std::optional<Shared::Models::Rewards::Responses::ChallengeRequirementModel> _model;
    // Shared ownership keeps the services alive as long as the button, which passes them on by
    // reference in `Execute`.
    std::shared_ptr<::Drapo::DressUpServices::IItems> _items;
    std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> _stickers;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
};

} // namespace Drapo::DressUp::Views
