#pragma once

#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"
#include "Presenters/Checkout/ICheckOutView.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
{

// One cell of the checkout's item strip: the item's picture, loaded from its address, with the
// renew tag on items that are renewed rather than bought. The keys' cell has no picture. Kept in
// the "default" view pool. Main thread only.
class CheckoutItem : public Framework::Core::Views::BaseView, public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> image;
    Platform::Engine::Ref<Platform::Engine::GameObject> renewTag;

    void Show(const PresentationLayer::CheckOut::CheckoutItemModel& model);

    const ApplicationLayer::ImageLoader* Loader() const { return _imageLoader.get(); }

protected:
    void Awake() override;

private:
    ApplicationLayer::ImageLoader& ImageLoader();

    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
