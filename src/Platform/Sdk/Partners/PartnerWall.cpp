/*
 * Builds a full-screen wall of labels and two buttons on its own canvas, and separately posts a
 * completion report to a partner's server. Build only wires the given actions to the buttons and
 * hands back references; closing the wall, changing its body and sending the report are left to
 * the caller. PartnerReport is a coroutine that turns an error status or an ordinary exception
 * into a logged false, while cancellation passes through to whoever awaits it.
 */
#include "Platform/Sdk/Partners/PartnerWall.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/JsonRecord.h"

namespace Platform::Sdk::Partners
{

using namespace Platform::Engine;

namespace
{

const Color Backdrop{0.08f, 0.1f, 0.16f, 1.0f};
const Color Panel{0.2f, 0.5f, 0.42f, 1.0f};
const Color Grey{0.25f, 0.25f, 0.32f, 1.0f};
const Color Done{0.98f, 0.7f, 0.2f, 1.0f};
const Color Light{0.95f, 0.95f, 0.97f, 1.0f};

struct CompletedReport
{
    std::string userId;

    // The string is the name used in the JSON, so renaming the C++ member alone leaves the posted
    // body unchanged.
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("userId", &CompletedReport::userId)};
    }
};

RectTransform& Child(const std::string& name, Transform& parent, Vector2 size, Vector2 position)
{
    auto& rect = static_cast<RectTransform&>(GameObject::CreateWithTransform<RectTransform>(name, &parent).GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Label& Text(RectTransform& rect, const std::string& text, float size)
{
    auto& label = rect.GetGameObject().AddComponent<Label>();
    // Escaped so that the wall's texts appear as typed, without being read as tags.
    label.SetText(RichText::Escape(text));
    label.SetFontSize(size);
    label.SetColor(Light);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Leaves taps to the graphic behind the label, which for a caption is the button's image.
    label.SetRaycastTarget(false);
    return label;
}

void AddControl(const std::string& name, Transform& parent, Vector2 size, Vector2 position, const std::string& caption,
             const Color& color, std::function<void()> action)
{
    RectTransform& rect = Child(name, parent, size, position);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // The zero size counts as a difference from the parent once the anchors below are stretched,
    // so the caption fills the whole control whatever size it has.
    RectTransform& text = Child("Text", rect, {0.0f, 0.0f}, {});
    text.SetAnchorMin({0.0f, 0.0f});
    text.SetAnchorMax({1.0f, 1.0f});
    Text(text, caption, 48.0f).SetFontStyle(FontStyle::Bold);
    // The listener is tied to the button, so the action and whatever it captured are kept until
    // the button goes.
    button.OnClick().AddTemplateListener(std::move(action)).LivesAsLongAsItsSource();
}

} // namespace

// `texts.DoneBody` is not drawn here; a caller that wants to show it sets it on the returned body
// label.
PartnerWallParts PartnerWall::Build(const std::string& canvasName, const std::string& doneButtonName,
                                    const PartnerWallTexts& texts, std::function<void()> onDone,
                                    std::function<void()> onClose)
{
    GameObject& root = GameObject::CreateWithTransform<RectTransform>(canvasName);
    root.AddComponent<Canvas>().SetSortingOrder(SortingOrder);
    Object::DontDestroyOnLoad(root);

    auto& backdrop = static_cast<RectTransform&>(
        GameObject::CreateWithTransform<RectTransform>("Backdrop", &root.GetTransform()).GetTransform());
    backdrop.SetAnchorMin({0.0f, 0.0f});
    backdrop.SetAnchorMax({1.0f, 1.0f});
    backdrop.SetSizeDelta({0.0f, 0.0f});
    // The image spans the whole canvas with an opaque colour, hiding the game behind the wall.
    backdrop.GetGameObject().AddComponent<Image>().SetColor(Backdrop);

    RectTransform& title = Child("Title", backdrop, {1000.0f, 120.0f}, {0.0f, 560.0f});
    Text(title, texts.Title, 72.0f).SetFontStyle(FontStyle::Bold);
    RectTransform& panel = Child("Panel", backdrop, {1000.0f, 600.0f}, {0.0f, 120.0f});
    panel.GetGameObject().AddComponent<Image>().SetColor(Panel);
    RectTransform& body = Child("Body", panel, {900.0f, 500.0f}, {});
    PartnerWallParts parts;
    parts.Canvas = Ref<GameObject>(root);
    parts.Body = Ref<Label>(Text(body, texts.Body, 52.0f));

    AddControl(doneButtonName, backdrop, {600.0f, 130.0f}, {0.0f, -330.0f}, texts.DoneCaption, Done, std::move(onDone));
    AddControl(CloseButtonName, backdrop, {220.0f, 110.0f}, {380.0f, 700.0f}, "Close", Grey, std::move(onClose));
    return parts;
}

// The parameters are taken by value because the coroutine outlives the call expression: its frame
// keeps them across the wait, where references to a caller's temporaries would dangle.
Task<bool> PartnerReport(std::shared_ptr<Net::HttpClient> http, std::string url, std::string userId,
                         std::string logTag, CancellationToken token)
{
    Net::HttpRequest request;
    request.Method = "POST";
    request.Url = std::move(url);
    request.Headers.Add("Content-Type", "application/json; charset=utf-8");
    request.Body = Text::Json::Serialize(CompletedReport{std::move(userId)});
    request.Timeout = TimeSpan::FromSeconds(30);
    // Filled by whichever path fails, so one log line below serves both a bad status and an
    // exception.
    std::string failure;
    try
    {
        Net::HttpResponse response = co_await http->SendAsync(std::move(request), token);
        // Any 2xx status counts as taken: 204 gives true, while 302 falls through and is logged as
        // "status 302".
        if (response.StatusCode >= 200 && response.StatusCode < 300)
            co_return true;
        failure = "status " + std::to_string(response.StatusCode);
    }
    catch (const OperationCanceledException&)
    {
        // Caught ahead of the general handler, so a cancelled report is not logged as a refusal or
        // returned as false.
        throw;
    }
    catch (const std::exception& e)
    {
        failure = ExceptionMessage(e);
    }
    DefaultLogger().LogWarning(logTag, "The partner did not take the report: " + failure);
    co_return false;
}

} // namespace Platform::Sdk::Partners
