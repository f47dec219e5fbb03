#pragma once

#include "Framework/Dialogs/BaseDialog.h"
#include "Platform/Tasks/Task.h"

namespace Framework::Dialogs
{

// A dialog shown without a model: showing marks it showing and activates its object; hiding
// marks it hidden and deactivates it, then raises the base hide.
class BaseNoTargetDialog : public BaseDialog
{
public:
    bool IsShowing() const override { return _isShowing; }
    void SetIsShowing(bool value) override { _isShowing = value; }

    void Hide() override;
    virtual Platform::Task<> Show();

protected:
    BaseNoTargetDialog() = default;

private:
    bool _isShowing = false;
};

} // namespace Framework::Dialogs
