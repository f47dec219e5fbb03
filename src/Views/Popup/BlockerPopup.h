#pragma once

#include "Api/Popups/PopupBlockerModel.h"
#include "Views/Popup/PopupBase.h"

namespace Drapo::PresentationLayer::Views::Popup
{

// The blocking popup: a panel over a backdrop that catches every touch beneath it, with the
// description, the explanation, the action button and the close button, painted by the model's
// colour scheme. It shows and hides at once.
class BlockerPopup : public PopupBase
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> explanation;

    void ConstructWith(std::shared_ptr<Api::Popups::PopupBlockerModel> model,
                       std::shared_ptr<Api::Popups::CallBackExecutor> executor);
    std::shared_ptr<const Api::Popups::PopupBlockerModel> BlockerModel() const { return _blockerModel; }

    Platform::Task<> Show() override;
    Platform::Task<> Hide() override;

protected:
    void Reconstruct() override;
    void ApplyExplanation();

private:
    std::shared_ptr<Api::Popups::PopupBlockerModel> _blockerModel;
};

} // namespace Drapo::PresentationLayer::Views::Popup
