/*
 * Passes the engine's enable, disable and destroy calls on to listeners; on destroy the listeners
 * run first and are dropped afterwards.
 */
#include "Framework/ApplicationLayer/ImageLoaderCallbacks.h"

namespace Drapo::ApplicationLayer
{

void ImageLoaderCallbacks::OnEnable()
{
    EnableObject.Invoke();
}

void ImageLoaderCallbacks::OnDisable()
{
    Disable.Invoke();
}

void ImageLoaderCallbacks::OnDestroy()
{
    DestroyObject.Invoke();
    Disable.RemoveAllListeners();
    EnableObject.RemoveAllListeners();
    DestroyObject.RemoveAllListeners();
}

} // namespace Drapo::ApplicationLayer
