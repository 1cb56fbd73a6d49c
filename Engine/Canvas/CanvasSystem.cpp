/*
 * Keeps the list of canvases and drives them through each frame and each pointer or key event.
 * Present rebuilds layouts and has Draw refill a canvas's list only when its fingerprint has
 * changed. Drawing and hit testing share VisitDrawOrder, so what lies on top is also what gets
 * hit. Pointer input goes to the dispatcher, which is handed this object as its PointerTargets.
 * Elements and the focused field are held as serials and looked up again at each use, with a
 * failed lookup treated as no element.
 */
#include "Engine/Canvas/CanvasSystem.h"

#include <algorithm>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Canvas/LayoutGroupComponent.h"
#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Canvas/RectMask.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/TextShaper.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

/// Visits an active subtree in drawing order (parent, then children in sibling order) with the
/// alpha, raycast blocking and clipping that groups and masks above each object give it.
struct Walk {
    float alpha = 1;
    bool blocks = true;
    CanvasDrawState clip;
};

// `walk` is taken by value, so what an object's groups and mask add reaches its own subtree but
// not its siblings.
template<class F> void VisitDrawOrder(const Object& object, Walk walk, const F& visit)
{
    if (!object.ActiveInHierarchy())
        return;
    // Groups are folded in before the visit and so affect the object's own graphics as well. A
    // group of alpha 0.5 below another of 0.5 gives 0.25.
    for (const Ref<CanvasGroup>& group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled()) {
            walk.alpha *= group->alpha;
            walk.blocks = walk.blocks && group->blocksRaycasts;
        }
    }
    visit(object, walk);
    // The mask comes after the visit: it clips the children, while the masked object itself is
    // bound only by masks above it.
    if (const Ref<RectMask> mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
        if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
            Rect area = rect->ScreenRect();
            if (walk.clip.clipped) {
                const float x0 = std::max(area.x, walk.clip.clip.x), y0 = std::max(area.y, walk.clip.clip.y);
                const float x1 = std::min(area.x + area.width, walk.clip.clip.x + walk.clip.clip.width);
                const float y1 = std::min(area.y + area.height, walk.clip.clip.y + walk.clip.clip.height);
                // Nested masks intersect: 0..100 and 80..150 leave 80..100, a width of 20. Masks
                // that do not meet would give a negative size, so it is held at 0 and the clip is
                // empty.
                area = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            walk.clip.clipped = true;
            walk.clip.clip = area;
        }
    }
    const Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        VisitDrawOrder(transform.GetChild(i).Object(), walk, visit);
}

void RebuildLayouts(const Object& object)
{
    if (!object.ActiveInHierarchy())
        return;
    // A group is rebuilt before any group below it, so nested layouts run from the outside in.
    if (const Ref<LayoutGroupComponent> group = object.GetComponent<LayoutGroupComponent>())
        group->Rebuild();
    const Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        RebuildLayouts(transform.GetChild(i).Object());
}

std::vector<PointerHandler*> HandlersOf(const Object& object)
{
    std::vector<PointerHandler*> handlers;
    for (Component* component : object.Components()) {
        // The handler interface is looked for by a dynamic cast on every component. One that is
        // not also an enabled Behaviour gets no events.
        auto* handler = dynamic_cast<PointerHandler*>(component);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (handler != nullptr && behaviour != nullptr && behaviour->Enabled() && !component->IsDestroying())
            handlers.push_back(handler);
    }
    return handlers;
}

} // namespace

CanvasSystem& CanvasSystem::Instance()
{
    static CanvasSystem system;
    return system;
}

void CanvasSystem::SetScreenSize(Vector2 size)
{
    // An unchanged size returns here, so it can be set every frame without refitting the canvases.
    if (size == screenSize)
        return;
    screenSize = size;
    // A copy: refitting a canvas may create components.
    for (Canvas* canvas : std::vector<Canvas*>(canvases)) {
        if (!canvas->Object().IsTemplatePart())
            canvas->UpdateRoot();
    }
}

void CanvasSystem::Add(Canvas& canvas) { canvases.push_back(&canvas); }

void CanvasSystem::Remove(Canvas& canvas)
{
    std::erase(canvases, &canvas);
    // The draw lists belong to the canvases, and a pointer to the removed one must not stay
    // behind. Both lists are emptied whole, to be filled again by the next Present.
    drawLists.clear();
    drawnCanvases.clear();
}

int CanvasSystem::LastDraws() const
{
    int draws = 0;
    for (const CanvasDrawList* list : drawLists) {
        for (const CanvasBatch& batch : list->Batches())
            draws += batch.indexCount > 0 ? 1 : 0;
    }
    return draws;
}

std::vector<Canvas*> CanvasSystem::Ordered() const
{
    std::vector<Canvas*> ordered;
    ListOrdered(ordered);
    return ordered;
}

// Fills a vector given by the caller, so that Present can reuse its storage each frame. Inactive
// and disabled canvases are left out; the last one in the result is drawn on top.
void CanvasSystem::ListOrdered(std::vector<Canvas*>& ordered) const
{
    ordered.clear();
    for (Canvas* canvas : canvases) {
        if (canvas->IsActiveAndEnabled())
            ordered.push_back(canvas);
    }
    // Serials are unique, so the order is total and a plain sort (which needs no buffer) keeps it.
    std::sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->Serial() < b->Serial();
    });
}

const TextLayout* CanvasSystem::Layout()
{
    if (!fontsTried) {
        // Set before the attempt, so a failure is not tried and logged again at each call; later
        // calls just return null.
        fontsTried = true;
        std::string error;
        shaper = TextShaper::CreateDefault(&error);
        if (shaper)
            layout = std::make_unique<TextLayout>(*shaper, atlas);
        else
            Log::Error("Interface text cannot be drawn: {0}", error);
    }
    return layout.get();
}

void CanvasSystem::Present()
{
    drawLists.clear();
    drawnCanvases.clear();
    ListOrdered(presentOrder);
    for (Canvas* canvas : presentOrder) {
        // Layout comes first because drawing reads the transforms and screen rectangles.
        RebuildLayouts(canvas->Object());
        if (drawing) {
            Draw(*canvas);
            drawLists.push_back(&canvas->DrawList());
            drawnCanvases.push_back(canvas);
        } else {
            // Clearing also drops the list's built mark, so the first frame after drawing is
            // switched on again fills it anew.
            canvas->MutableDrawList().Clear();
            Advance(canvas->Object(), Time::UnscaledDelta());
        }
    }
}

// The same steps stand in the first walk of Draw. A control that has to move on each frame must be
// added in both places.
void CanvasSystem::Advance(const Object& object, float delta)
{
    if (!object.ActiveInHierarchy())
        return;
    if (const Ref<ScrollView> scroll = object.GetComponent<ScrollView>(); scroll && scroll->Enabled())
        scroll->Advance(delta);
    if (const Ref<Button> button = object.GetComponent<Button>(); button && button->Enabled())
        button->RefreshLook();
    const Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        Advance(transform.GetChild(i).Object(), delta);
}

void CanvasSystem::Draw(Canvas& canvas)
{
    CanvasDrawList& list = canvas.MutableDrawList();
    const float delta = Time::UnscaledDelta();
    // First the controls move on and take their look, then what the picture is made from is
    // gathered; a canvas in which none of it changed keeps its list as it is.
    DrawFingerprint print;
    // The screen size is part of the digest, so a resize refills the list even if no graphic
    // changed.
    print.Add(screenSize);
    VisitDrawOrder(canvas.Object(), {}, [&](const Object& object, const Walk& walk) {
        // An object is visited before its children, so content moved by the scroll view is
        // fingerprinted at its new place in this same walk.
        if (const Ref<ScrollView> scroll = object.GetComponent<ScrollView>(); scroll && scroll->Enabled())
            scroll->Advance(delta);
        if (const Ref<Button> button = object.GetComponent<Button>(); button && button->Enabled())
            button->RefreshLook();
        for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
            // This must stay the same test as in the second walk. A graphic that fades out then
            // leaves the digest, which changes it and has the list refilled without the graphic.
            if (!graphic->Enabled() || walk.alpha * graphic->colour.a * graphic->stateTint.a <= 0)
                continue;
            // The address makes the digest depend on which graphics are drawn and in what order,
            // even if their contents are alike.
            print.AddAddress(graphic.Get());
            print.Add(object.Transform().LocalToWorld());
            print.Add(walk.alpha);
            print.Add(walk.clip.clipped);
            if (walk.clip.clipped)
                print.Add(walk.clip.clip);
            try {
                // Whatever the graphic's Draw reads beyond the values added above has to be added
                // here; a change in anything left out would keep the old picture.
                graphic->AddToFingerprint(print);
            } catch (...) {
                Log::CurrentException();
            }
        }
    });
    // Returning here leaves the generation number alone as well, so the renderer need not upload
    // the vertices again.
    if (list.BuiltFrom(print.Value()))
        return;

    list.Clear();
    VisitDrawOrder(canvas.Object(), {}, [&](const Object& object, const Walk& walk) {
        for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
            if (!graphic->Enabled())
                continue;
            // Fully transparent graphics add nothing to the picture; they still take hits.
            if (walk.alpha * graphic->colour.a * graphic->stateTint.a <= 0)
                continue;
            try {
                // The groups' alpha reaches the graphic only through the tint: a state tint of
                // alpha 0.5 under groups of 0.5 arrives as 0.25.
                graphic->Draw(list, object.Transform().LocalToWorld(), graphic->stateTint * Color(1, 1, 1, walk.alpha),
                    walk.clip);
            } catch (...) {
                Log::CurrentException();
            }
        }
    });
    // This has to follow Clear, which resets the mark, and it stores the digest taken before
    // drawing.
    list.MarkBuilt(print.Value());
}

PointerElementId CanvasSystem::HitTest(Vector2 point) const
{
    const std::vector<Canvas*> ordered = Ordered();
    // Canvases are searched from the topmost down, and the first with a hit ends the search.
    for (auto canvas = ordered.rbegin(); canvas != ordered.rend(); ++canvas) {
        PointerElementId topmost = 0;
        VisitDrawOrder((*canvas)->Object(), {}, [&](const Object& object, const Walk& walk) {
            // Returning leaves only this visit; the walk still goes on to the children.
            if (!walk.blocks || (walk.clip.clipped && !walk.clip.clip.Contains(point)))
                return;
            const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
            if (!rect)
                return;
            for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
                if (graphic->Enabled() && graphic->raycastTarget && rect->ContainsScreenPoint(point)) {
                    // Later visits are drawn above earlier ones, so each hit overwrites the last
                    // and the topmost remains. The serial is that of the RectTransform, with 0
                    // meaning no hit.
                    topmost = rect->Serial();
                    return;
                }
            }
        });
        if (topmost != 0)
            return topmost;
    }
    return 0;
}

PointerElementId CanvasSystem::Parent(PointerElementId element) const
{
    const RectTransform* rect = RectTransform::FindBySerial(element);
    // The canvas's own object is the end of the chain, so nothing climbs from one canvas into
    // another around it.
    if (rect == nullptr || rect->Object().GetComponent<Canvas>())
        return 0;
    const RectTransform* parent = rect->ParentRectTransform();
    return parent != nullptr ? parent->Serial() : 0;
}

bool CanvasSystem::IsLive(PointerElementId element) const
{
    const RectTransform* rect = RectTransform::FindBySerial(element);
    if (rect == nullptr || rect->IsDestroying() || !rect->Object().ActiveInHierarchy())
        return false;
    // An active object is not enough: a disabled canvas is neither drawn nor hit, so its elements
    // do not count as live.
    const Ref<Canvas> canvas = rect->Object().GetComponentInParent<Canvas>();
    return canvas && canvas->IsActiveAndEnabled();
}

bool CanvasSystem::Handles(PointerElementId element, PointerEventKind kind) const
{
    const RectTransform* rect = RectTransform::FindBySerial(element);
    if (rect == nullptr)
        return false;
    for (PointerHandler* handler : HandlersOf(rect->Object())) {
        if (handler->HandlesPointer(kind))
            return true;
    }
    return false;
}

void CanvasSystem::Deliver(PointerElementId element, PointerEventKind kind, const PointerEvent& event)
{
    const RectTransform* rect = RectTransform::FindBySerial(element);
    if (rect == nullptr)
        return;
    // Held as a Ref so that the loop can tell when a handler has destroyed the object.
    const Ref<Object> object(&rect->Object());
    for (PointerHandler* handler : HandlersOf(*object)) {
        // An earlier handler may have hidden or destroyed the element.
        if (!object || !IsLive(element))
            return;
        if (!handler->HandlesPointer(kind))
            continue;
        try {
            handler->OnPointer(kind, event);
        } catch (...) {
            // A handler that throws is logged and the next one still gets the event.
            Log::CurrentException();
        }
    }
}

void CanvasSystem::PointerDown(int pointerId, Vector2 position)
{
    // A press anywhere but on the focused field ends its editing.
    if (InputField* field = Focused()) {
        const PointerElementId hit = HitTest(position);
        const Ref<RectTransform> fieldRect = field->GetComponent<RectTransform>();
        // The hit may be a child of the field, such as its text. Bubble gives the element that
        // would take the click, and that is compared with the field. This runs before the
        // dispatcher's Down, so the old field has ended its editing by the time the press is
        // dispatched.
        if (!fieldRect || PointerDispatcher::Bubble(*this, hit, PointerEventKind::Click) != fieldRect->Serial())
            SetFocus(nullptr);
    }
    dispatcher.Down(*this, pointerId, position);
}

void CanvasSystem::PointerMove(int pointerId, Vector2 position) { dispatcher.Move(*this, pointerId, position); }

void CanvasSystem::PointerUp(int pointerId, Vector2 position) { dispatcher.Up(*this, pointerId, position); }

InputField* CanvasSystem::Focused() const
{
    const RectTransform* rect = RectTransform::FindBySerial(focusedSerial);
    // A hidden or disabled field does not count as focused, though its serial is kept; shown and
    // enabled again, it has the focus back.
    if (rect == nullptr || !rect->Object().ActiveInHierarchy())
        return nullptr;
    const Ref<InputField> field = rect->Object().GetComponent<InputField>();
    return field && field->Enabled() ? field.Get() : nullptr;
}

bool CanvasSystem::HasTextFocus() const { return Focused() != nullptr; }

void CanvasSystem::SetFocus(InputField* field)
{
    InputField* previous = Focused();
    if (previous == field)
        return;
    // The new focus is in place before EndEdit runs. If EndEdit leads back here with null while
    // nothing new took the focus, the call finds no change and returns, so the two cannot call
    // each other endlessly.
    focusedSerial = 0;
    if (field != nullptr) {
        // A field without a RectTransform has no serial to keep, so asking to focus it leaves
        // nothing focused.
        if (const Ref<RectTransform> rect = field->GetComponent<RectTransform>())
            focusedSerial = rect->Serial();
    }
    if (previous != nullptr)
        previous->EndEdit();
}

// Text that arrives while no field has the focus is dropped, and PressKey treats keys the same
// way.
void CanvasSystem::TypeText(std::string_view utf8)
{
    if (InputField* field = Focused())
        field->Type(utf8);
}

void CanvasSystem::PressKey(TextKey key)
{
    if (InputField* field = Focused())
        field->Press(key);
}

} // namespace Engine
