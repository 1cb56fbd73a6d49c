/*
 * Polls the local services at each frame start and shows or hides two screens to match, the advert
 * card and the achievements list. Each screen is built the first time it is needed, then kept and
 * switched on or off. The services hold the real state: the skip and close buttons only call them,
 * and the screens follow at a later poll.
 */
#include "Engine/Runtime/ServicesOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasScaler.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Object.h"
#include "Engine/Services/LocalAdvertService.h"
#include "Engine/Services/Services.h"

namespace Engine {

namespace {

const Color cream {1.0f, 0.97f, 0.88f, 1};
const Color ink {0.36f, 0.24f, 0.14f, 1};

/// A child element with a rectangle anchored inside its parent.
Ref<Object> Element(Object& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
    Vector2 position = Vector2::Zero())
{
    Ref<Object> object = Object::Create(name, &parent.Transform());
    auto rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

Ref<Text> Label(Object& parent, const char* name, const std::string& text, float size, Alignment alignment,
    Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 position = Vector2::Zero())
{
    Ref<Object> object = Element(parent, name, anchorMin, anchorMax, sizeDelta, position);
    auto label = object->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = size;
    label->alignment = alignment;
    label->colour = ink;
    // Labels stay out of hit tests, so a touch on a button's caption reaches the button beneath
    // it.
    label->raycastTarget = false;
    return label;
}

void Panel(Object& object, const char* sprite, Color colour)
{
    auto image = object.AddComponent<Image>();
    image->SetSpriteName(sprite);
    image->type = ImageFill::Type::Sliced;
    image->colour = colour;
}

LocalAdvertService* LocalAdverts()
{
    // Null means either that no services are installed or that adverts come from another
    // implementation; Adverts() is asked only after Installed() has said yes.
    return Services::Installed() ? dynamic_cast<LocalAdvertService*>(&Services::Adverts()) : nullptr;
}

} // namespace

Ref<Object> ServicesOverlay::MakeRoot(const char* name)
{
    Ref<Object> root = Object::Create(name);
    root->AddComponent<RectTransform>();
    auto canvas = root->AddComponent<Canvas>();
    // Both screens share this order, far above the default, to lie over the game's own canvases.
    canvas->sortingOrder = 1000;
    auto scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatch(1);
    // A dim veil over the whole game that also catches every touch.
    Ref<Object> veil = Element(*root, "Veil", {0, 0}, {1, 1}, {0, 0});
    auto dim = veil->AddComponent<Image>();
    dim->colour = Color(0.1f, 0.08f, 0.06f, 0.55f);
    return root;
}

void ServicesOverlay::FrameStart()
{
    LocalAdvertService* adverts = LocalAdverts();
    const LocalAdvertService::Card* shown = adverts ? adverts->ShowingCard() : nullptr;
    // The time left is held at zero, so a card that has run slightly past its length never counts
    // below 0.
    if (shown)
        ShowCard(shown->skippable, std::max(0.0, LocalAdvertService::cardSeconds - shown->elapsed));
    else if (card)
        card->SetActive(false);

    if (Services::Installed() && Services::Game().IsAchievementsScreenOpen())
        ShowAchievements();
    else if (achievements)
        achievements->SetActive(false);
}

void ServicesOverlay::ShowCard(bool skippable, double secondsLeft)
{
    // Built once; the values that differ between showings are set below on every call.
    if (!card) {
        card = MakeRoot("AdvertCard");
        Ref<Object> panel = Element(*card, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 520});
        Panel(*panel, "Panel", cream);
        Label(*panel, "Title", "Advertisement", 72, Alignment::MiddleCenter, {0, 1}, {1, 1}, {-80, 140}, {0, -110});
        countdown
            = Label(*panel, "Countdown", "3", 96, Alignment::MiddleCenter, {0, 0.5f}, {1, 0.5f}, {0, 140}, {0, -40});
        skipButton = Element(*panel, "Skip", {1, 0}, {1, 0}, {240, 100}, {-170, 85});
        Panel(*skipButton, "Pill", Color(0.95f, 0.55f, 0.2f, 1));
        auto label = Label(*skipButton, "Label", "Skip", 48, Alignment::MiddleCenter, {0, 0}, {1, 1}, {0, 0});
        label->colour = Color::White();
    }
    card->SetActive(true);
    skipButton->SetActive(skippable);
    // Rounding up keeps a started second on show: 2.1 seconds left reads 3, and 0 appears only
    // when no time is left.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));

    // Input is blocked for the game while the card shows: the card reads the touches itself.
    const auto& pointers = Input::UnblockedPointers();
    const Rect skipArea = skipButton->GetComponent<RectTransform>()->ScreenRect();
    for (const Pointer& pointer : pointers) {
        const bool over = skippable && skipArea.Contains(pointer.position);
        // A skip needs both press and release on the button. Pressing elsewhere and releasing on
        // it does nothing, while a release outside it counts as a click on the advert, wherever
        // the press began.
        if (pointer.phase == PointerPhase::Began)
            pressedOnSkip = over;
        else if (pointer.phase == PointerPhase::Ended) {
            if (pressedOnSkip && over) {
                pressedOnSkip = false;
                // LocalAdverts() cannot be null here, since FrameStart calls this method only with
                // a card from that service. The return leaves the remaining pointers alone, as the
                // card they were meant for has been skipped.
                LocalAdverts()->Skip();
                return;
            }
            if (!over)
                LocalAdverts()->Click();
            pressedOnSkip = false;
        }
    }
}

void ServicesOverlay::ShowAchievements()
{
    if (!achievements) {
        achievements = MakeRoot("AchievementsScreen");
        Ref<Object> panel = Element(*achievements, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {1100, 860});
        Panel(*panel, "Panel", cream);
        Label(*panel, "Title", "Achievements", 72, Alignment::MiddleCenter, {0, 1}, {1, 1}, {-80, 120}, {0, -80});
        Ref<Object> close = Element(*panel, "Close", {1, 1}, {1, 1}, {110, 110}, {-75, -75});
        auto image = close->AddComponent<Image>();
        image->SetSpriteName("RoundButton");
        auto button = close->AddComponent<Button>();
        // This only tells the service to close; FrameStart hides the screen once
        // IsAchievementsScreenOpen() turns false.
        button->clickEvent.Add(nullptr, [] { Services::Game().CloseAchievements(); });
        auto cross = Label(*close, "Label", "×", 64, Alignment::MiddleCenter, {0, 0}, {1, 1}, {0, 0});
        cross->colour = Color::White();
        Label(*panel, "List", "", 34, Alignment::UpperLeft, {0, 0}, {1, 1}, {-120, -260}, {0, -60});
    }
    achievements->SetActive(true);
    std::string list;
    // The percentage is rounded but the tick tests the raw progress: 99.6 reads 100% without a
    // tick, and 100 gets one.
    for (const GameServices::Achievement& entry : Services::Game().Achievements()) {
        list += entry.id + "  " + std::to_string(static_cast<int>(std::round(entry.progress))) + "%";
        list += entry.progress >= 100 ? "  ✓\n" : "\n";
    }
    if (list.empty())
        list = "None yet.";
    // The path must match the element names given when the screen was built, "Panel" and its child
    // "List".
    Ref<Text> text = achievements->Transform().Find("Panel/List")->Object().GetComponent<Text>();
    // The list is put together every frame, but the text is set only when it differs, so an
    // unchanged list causes no new work in the element.
    if (text->GetText() != list)
        text->SetText(list);
}

} // namespace Engine
