/*
 * Builds a fresh native share request for each call, adds the text and picture that apply, and
 * submits it last.
 */
#include "Framework/Sharing/SharingServiceService.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Sdk/NativeShare/NativeShare.h"

namespace Framework::Sharing
{

void SharingServiceService::Share(const SharingModel& model)
{
    const auto& picture = model.Picture;
    // The null test comes first, since the other two tests dereference the picture.
    const bool withPicture = picture && !picture->IsDestroyed() && picture->IsReadable();
    Platform::Sdk::NativeShare::NativeShare share;
    if (!(Platform::Engine::Application::Platform() == Platform::Engine::RuntimePlatform::IPhonePlayer && withPicture))
        share.SetTitle(model.Title).SetText(model.Description);
    if (withPicture)
        share.AddFile(picture->EncodeToPNG(), ImageFileName);
    share.Share();
}

} // namespace Framework::Sharing
