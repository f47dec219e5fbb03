#pragma once

namespace Drapo::DressUpServices
{

// The looks the player left unfinished, one per challenge id, kept in the stored settings under
// "SavedLooks" so that a challenge's dress-up opens with the same look next time. Main thread
// only.
class ISaveLookService
{
public:
    virtual ~ISaveLookService() = default;

    // Forgets every saved look, in memory and in the stored settings (the signed-in player
    // changed). Nothing saved is not an error.
    virtual void DeleteSavedLooks() = 0;
};

} // namespace Drapo::DressUpServices
