#pragma once

// Services/Localization: the texts in the player's language and the language in step with the
// server. Main thread only.
//
//   GlossoLocalizationService  ILocalization over the localization package: lookups, named and
//                            positional parameters, the marker and numbered plural forms, the
//                            game's languages, and the language change that ends once every
//                            subscribed screen has re-translated; at the container's start it
//                            re-imports the sheet kept from an earlier download
//   LocalizationUIComponent  the label control of a translated text, subscribed from its start to
//                            its destruction
//   LocalizationConfig       the consumer of the remote setting "localization_version" and the
//                            stored version of the sheet applied last
//   GlossoLocalizationInitializer  the boot step that downloads an out-of-date sheet (one GET of
//                            10 s at most) and never fails
//   UserLanguageService      the player's language on screen, on the connection and on the
//                            account
//
// Order at boot: the container's start re-imports the cached sheet; the remote configuration's
// parse hands "localization_version" to LocalizationConfig; the step "Initializing localization"
// then downloads when the sheet is out of date; after sign-in the account's language is applied.

#include "Services/Localization/GlossoLocalizationInitializer.h"
#include "Services/Localization/GlossoLocalizationService.h"
#include "Services/Localization/LocalizationConfig.h"
#include "Services/Localization/LocalizationInstaller.h"
#include "Services/Localization/LocalizationUIComponent.h"
#include "Services/Localization/UserLanguageService.h"
