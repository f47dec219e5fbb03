#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Views/Common/SubHeaderData.h"

#include <memory>

// A header with a toggle and an underline; subclasses supply its first-frame step, its
// destruction step and what a tap on the header does.
class SubHeaderToggle : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> header;
    Platform::Engine::Ref<Platform::Engine::Toggle> headerToggle;
    std::shared_ptr<SubHeaderData> subHeaderData;
    Platform::Engine::Ref<Platform::Engine::GameObject> line;

    Platform::Engine::Label* Header() const { return header.Get(); }

protected:
    SubHeaderToggle() = default;

    void Start() override = 0;
    void OnDestroy() override = 0;
    virtual void OnHeaderClick(bool isOn) = 0;
};
