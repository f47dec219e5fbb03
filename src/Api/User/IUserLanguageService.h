#pragma once

#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::UserServices
{

// The player's language in its three places: the texts on screen, the language the server
// connection announces, and the one stored with the player's account (which decides the language
// of the catalogue names, season-pass texts and offers the server sends). It keeps no state: the
// texts' language is the localization's, the account's the server's. Failures of the server or of
// the connection reach the caller as a failed task. Main thread only.
class IUserLanguageService
{
public:
    virtual ~IUserLanguageService() = default;

    // The language of the texts on screen.
    virtual Shared::Models::Common::Bidirectional::Language Current() = 0;
    // Applies the account's language after sign-in: the texts first, then the connection.
    virtual Platform::Task<> UpdateModel(Shared::Models::Common::Bidirectional::Language language) = 0;
    // The player's choice: the connection first, then the account (the server answers with its
    // localized data), then the texts, then the localized data handed on. A failing step fails the
    // task and the later steps do not run.
    virtual Platform::Task<> ChangeLanguage(Shared::Models::Common::Bidirectional::Language language) = 0;
    // Starts a change to the next language (En, Es, Fr, Pt, De, It, Uk, Ru, then En) without
    // waiting for it.
    virtual void NextLanguage() = 0;
    // The account's language; the connection is moved to it (not awaited), the texts are not.
    virtual Platform::Task<Shared::Models::Common::Bidirectional::Language> GetRemoteUserLanguageData() = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
