#pragma once

#include "Presenters/DressUp/TopBar/CheckerPresenter.h"
#include "Views/Common/Views/SubmitButtonView.h"

#include <memory>

namespace Drapo::DressUp::Views::TopBar
{

// The dress-up screen's submit checker: the round button whose ring shows the look's progress
// against the dress code; a tap submits or explains why not.
class CheckerView final : public PresentationLayer::Views::Common::Views::SubmitButtonView
{
public:
    PresentationLayer::Presenters::DressUp::TopBar::CheckerPresenter* Presenter() const { return _presenter.get(); }

protected:
    void OnStart() override;
    void OnCheckClick() override;
    void OnFinish() override;
    std::function<void()> ProgressFilledCallback() override;

private:
    std::shared_ptr<PresentationLayer::Presenters::DressUp::TopBar::CheckerPresenter> _presenter;
};

} // namespace Drapo::DressUp::Views::TopBar
