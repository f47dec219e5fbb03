#pragma once

#include "Framework/Dialogs/BaseDialog.h"
#include "Platform/Tasks/Task.h"

#include <utility>

namespace Framework::Dialogs
{

// A dialog shown with a model. Showing marks it showing and keeps the model in `Target`; it does
// not activate the object, which the subclass does after calling it. Hiding marks it hidden and
// empties `Target`, then raises the base hide; the object stays active until the subclass
// deactivates it (often after a hide animation), so a hidden dialog may still stand active.
template <typename TTarget> class BaseTargetDialog : public BaseDialog
{
public:
    bool IsShowing() const override { return _isShowing; }
    void SetIsShowing(bool value) override { _isShowing = value; }

    void Hide() override
    {
        SetIsShowing(false);
        _target = TTarget{};
        BaseDialog::Hide();
    }

    virtual Platform::Task<> Show(TTarget target)
    {
        SetIsShowing(true);
        _target = std::move(target);
        return Platform::Task<>::CompletedTask();
    }

protected:
    BaseTargetDialog() = default;

    const TTarget& Target() const { return _target; }

private:
    bool _isShowing = false;
    TTarget _target{};
};

} // namespace Framework::Dialogs
