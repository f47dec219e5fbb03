/*
 * Declares the view that stands between the tuck button and its presenter. A press travels
 * outwards through a subject that OnPressButton exposes, and the state comes back through
 * SetDisplayState, which picks the picture. A press by itself changes neither the picture nor the
 * stored flag.
 */
#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/DressUp/TopBar/TuckPresenter.h"

#include <memory>
#include <optional>

namespace Drapo::DressUp::Views::TopBar
{

// The tuck toggle of the top bar: the button shows the tucked or the untucked picture.
class TuckView final : public ::Framework::Core::Views::BaseView,
                       public PresentationLayer::Presenters::DressUp::TopBar::ITuckView
{
public:
    // May be empty or refer to a destroyed button, so the methods check it before each use.
    Platform::Engine::Ref<Platform::Engine::Button> tuck;
    std::optional<Platform::Engine::Sprite> tuckSprite;
    std::optional<Platform::Engine::Sprite> untuckSprite;

    Platform::Rx::Observable<Platform::Unit> OnPressButton() const override { return _pressed.AsObservable(); }
    void ShowTuckButton() override;
    void HideTuckButton() override;
    void SetDisplayState(bool tucked) override;

    // Raises `OnPressButton`.
    void PressTuck() { _pressed.OnNext(Platform::unit); }

    // Whether the button shows the tucked picture.
    bool ShowsTucked() const { return _showsTucked; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Rx::Subject<Platform::Unit> _pressed;
    std::shared_ptr<PresentationLayer::Presenters::DressUp::TopBar::TuckPresenter> _presenter;
    Platform::Disposable _click;
    // False until the first SetDisplayState, whatever picture the button carries by then.
    bool _showsTucked = false;
};

} // namespace Drapo::DressUp::Views::TopBar
