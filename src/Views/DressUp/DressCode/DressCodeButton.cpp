/*
 * Keeps the current condition and turns a click into a filter request for it. `SetModel` stores
 * the condition and updates what is visible; `Execute` later reads the stored copy together with
 * the services from `Construct`.
 */
#include "Views/DressUp/DressCode/DressCodeButton.h"

#include "Platform/Engine/RichText.h"
#include "Presenters/DressUp/DressCode/DressCodeFilter.h"

#include <utility>

namespace Drapo::DressUp::Views
{

void DressCodeButton::Construct(std::shared_ptr<::Drapo::DressUpServices::IItems> items,
                                std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> stickers,
                                std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService)
{
    _items = std::move(items);
    _stickers = std::move(stickers);
    _dressUpViewService = std::move(dressUpViewService);
}

void DressCodeButton::SetModel(const std::optional<Shared::Models::Rewards::Responses::ChallengeRequirementModel>& model)
{
    _model = model;
    // Visibility follows the model on every call, so an empty model hides the button; the title
    // keeps its old text until the next condition arrives.
    if (auto* shown = button.Get())
        shown->SetActive(_model.has_value());
    if (!_model)
        return;
    // Escaped so that markup characters in the condition's text appear as written and aren't read
    // as rich text tags.
    if (auto* label = title.Get())
        label->SetText(Platform::Engine::RichText::Escape(_model->Text.Get()));
}

void DressCodeButton::Execute()
{
    // A click before injection or without a condition does nothing.
    if (!_model || !_items || !_stickers || !_dressUpViewService)
        return;
    PresentationLayer::Presenters::DressUp::DressCode::ShowConditionItems(*_model, *_items, *_stickers,
                                                                          *_dressUpViewService);
}

} // namespace Drapo::DressUp::Views
