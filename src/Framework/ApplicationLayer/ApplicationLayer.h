#pragma once

// The application layer's shared pieces kept in the framework library: the constant classes
// (Constants.h, Links.h), the error dialog models (Errors.h), the localization key catalogue
// (LocalizationConstants.h) and small extensions on item image flags, currencies, integers,
// texts, textures and popups (Extensions/). None keeps state beyond its static tables; the
// shared error models are main-thread only.

#include "Framework/ApplicationLayer/Constants.h"
#include "Framework/ApplicationLayer/ErrorDialogModel.h"
#include "Framework/ApplicationLayer/ErrorType.h"
#include "Framework/ApplicationLayer/Errors.h"
#include "Framework/ApplicationLayer/Extensions/ClothesExtensions.h"
#include "Framework/ApplicationLayer/Extensions/CurrencyExtensions.h"
#include "Framework/ApplicationLayer/Extensions/InGamePopupExtensions.h"
#include "Framework/ApplicationLayer/Extensions/MathExtension.h"
#include "Framework/ApplicationLayer/Extensions/NativePopupExtensions.h"
#include "Framework/ApplicationLayer/Extensions/StringExtensions.h"
#include "Framework/ApplicationLayer/Extensions/TextureExtension.h"
#include "Framework/ApplicationLayer/Links.h"
#include "Framework/ApplicationLayer/LocalizationConstants.h"
