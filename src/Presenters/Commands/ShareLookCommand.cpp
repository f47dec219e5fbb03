/*
 * Passes one share to the sharing service and destroys its picture, if it has one, once that call
 * returns.
 */
#include "Presenters/Commands/ShareLookCommand.h"

#include "Platform/Engine/Texture2D.h"

namespace Sources::Drapo::PresentationLayer::Presenters::Commands
{

void ShareLookCommand::ExecuteInternal(::Framework::Sharing::SharingModel args)
{
    _sharingService->Share(args);
    if (args.Picture)
        args.Picture->Destroy();
}

} // namespace Sources::Drapo::PresentationLayer::Presenters::Commands
