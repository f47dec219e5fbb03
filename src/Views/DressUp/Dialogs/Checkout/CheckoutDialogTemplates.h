#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutDialog.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutItem.h"

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
{

// The checkout's templates, made in code.
class CheckoutDialogTemplates
{
public:
    static constexpr float PanelHeight = 1300.0f;

    // A panel along the bottom of the screen under a dimmed backdrop: the title and message, the
    // item strip, the get-it button or the pack list, the voting button and the bank button, and
    // the small spinner.
    static Platform::Engine::TypedTemplate<CheckoutDialog> Dialog();
    // One cell of the strip (the "default" pool's `CheckoutItem`): the picture on a light square
    // with the renew tag in its corner.
    static Platform::Engine::TypedTemplate<CheckoutItem> Item();

    static Platform::Engine::Color GetItColor() { return {0.3f, 0.72f, 0.42f, 1.0f}; }
    static Platform::Engine::Color BankColor() { return {0.36f, 0.45f, 0.9f, 1.0f}; }
    static Platform::Engine::Color VotingColor() { return {0.62f, 0.32f, 0.8f, 1.0f}; }
    static Platform::Engine::Color CellColor() { return {0.93f, 0.9f, 0.92f, 1.0f}; }
    static Platform::Engine::Color RenewColor() { return {1.0f, 0.55f, 0.1f, 1.0f}; }
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
