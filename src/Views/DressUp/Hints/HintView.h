#pragma once

#include "Api/DressUp/Hints/HintType.h"
#include "Framework/Core/Views/BaseView.h"
#include "Platform/Engine/Ref.h"
#include "Presenters/DressUp/Hint/HintPresenter.h"
#include "Views/DressUp/Hints/SimpleMessage.h"

#include <memory>

namespace Drapo::DressUp::Views
{

// One hint type's card in the scene: its popup shows the hints of `hintType`, and no other.
class HintView final : public ::Framework::Core::Views::BaseView,
                       public PresentationLayer::Presenters::DressUp::Hint::IHintView
{
public:
    ApplicationLayer::DressUpServices::Hints::HintType hintType =
        ApplicationLayer::DressUpServices::Hints::HintType::DressUpIssue;
    Platform::Engine::Ref<SimpleMessage> simpleMessage;

    void ShowHint(const ApplicationLayer::DressUpServices::Hints::HintMessage& message) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PresentationLayer::Presenters::DressUp::Hint::HintPresenter> _presenter;
};

} // namespace Drapo::DressUp::Views
