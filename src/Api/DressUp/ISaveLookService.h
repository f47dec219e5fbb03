#pragma once

#include "Api/DressUp/SafeLookInfo.h"
#include "Platform/Rx/Observable.h"

#include <optional>

namespace Network::Data
{
class Look; // Services/DressUp/Look.h
}

namespace Drapo::DressUpServices
{

// The looks the player left unfinished, one per challenge id, kept in the stored settings under
// "SavedLooks" so that a challenge's dress-up opens with the same look next time. Only the looks
// of challenges still open survive a save (-1, no challenge, never does), and nothing is saved
// while the tutorial is available. Main thread only.
class ISaveLookService
{
public:
    virtual ~ISaveLookService() = default;

    // Keeps the look for the challenge, forgets the looks of closed challenges, writes the whole
    // set and raises `Saved` with the id (also when the look itself was not kept).
    virtual void Save(int challengeId, const Network::Data::Look& look) = 0;
    // Raised synchronously inside `Save`.
    virtual Platform::Rx::Observable<int> Saved() const = 0;
    // The saved look of the challenge; none when there is none.
    virtual std::optional<SafeLookInfo> Load(int challengeId) const = 0;
    // Forgets every saved look, in memory and in the stored settings (the signed-in player
    // changed). Nothing saved is not an error.
    virtual void DeleteSavedLooks() = 0;
};

} // namespace Drapo::DressUpServices
