#pragma once

#include "Framework/Dialogs/BaseDialog.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"

namespace Framework::Dialogs
{

// Puts a dialog's object at a fixed place among its siblings, or last (drawn on top), whenever
// the object becomes active; dialogs also call `Set` while they show. A negative index leaves it
// where it is.
class SiblingIndexSetter : public Platform::Engine::Behaviour
{
public:
    int siblingIndex = -1;
    bool isLast = false;

    void Set();

protected:
    void OnEnable() override { Set(); }

private:
    Platform::Engine::Ref<BaseDialog> _dialog;
};

} // namespace Framework::Dialogs
