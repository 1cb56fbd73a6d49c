/*
 * Collects input events in a queue and applies them together when a frame begins. BeginFrame
 * clears what lasted one frame, ages the pointers, applies the queue and then moves the smoothed
 * axes, in that order. The queries read the resulting state, most of them through the focus and
 * block flags, which act at once instead of being queued. All of it lives in one static State
 * without a lock, so feeding and reading belong on one thread.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <bitset>
#include <set>

#include "Engine/Math/MathUtils.h"

namespace Engine {

namespace {
constexpr float axisSensitivity = 3; ///< Units a second toward a pressed direction.
constexpr float axisGravity = 3;     ///< Units a second back to 0 once released.

// One shape for all kinds: keys use key, typed text uses text, and pointers and the mouse use
// position, pointers with id as well. The rest keep their defaults.
struct Event {
    enum class Kind {
        KeyDown,
        KeyUp,
        Text,
        PointerDown,
        PointerMove,
        PointerUp,
        Mouse,
        ReleaseAll,
    };
    Kind kind;
    KeyCode key = KeyCode::None;
    std::string text;
    int id = 0;
    Vector2 position;
};

struct State {
    std::vector<Event> queue;
    // One bit per KeyCode. held lasts across frames, while down and up mark changes and are
    // cleared at each frame's start.
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> held, down, up;
    std::string text;
    std::vector<Pointer> pointers;
    // Matches pointers index by index, so the two lists must grow and shrink together.
    std::vector<Vector2> previous; ///< Where each pointer was when the frame began.
    Vector2 mouse;
    float horizontal = 0;
    float vertical = 0;
    bool focused = false;
    bool blocked = false;
};

State& S()
{
    static State state;
    return state;
}

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

// Keeps out None and Count; the bitsets are indexed without a range check.
bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }

// The result points into the vector, so it is good only until a pointer is added or removed.
Pointer* FindPointer(int id)
{
    for (Pointer& p : S().pointers)
        if (p.id == id)
            return &p;
    return nullptr;
}

/// Applies one event; false when it must wait for the next frame.
bool Apply(const Event& e)
{
    State& s = S();
    switch (e.kind) {
    case Event::Kind::KeyDown:
        // Only a change from released to held counts as a press, so a repeated KeyDown sets
        // nothing new.
        if (!s.held[Index(e.key)])
            s.down.set(Index(e.key));
        s.held.set(Index(e.key));
        return true;
    case Event::Kind::KeyUp:
        // A press and release in one frame leaves down and up both set and held clear, so
        // GetKeyDown and GetKeyUp are true while GetKey is false.
        if (s.held[Index(e.key)])
            s.up.set(Index(e.key));
        s.held.reset(Index(e.key));
        return true;
    case Event::Kind::Text:
        s.text += e.text;
        return true;
    case Event::Kind::Mouse:
        s.mouse = e.position;
        return true;
    case Event::Kind::ReleaseAll:
        // Each held key also reports its release, and the pointers stay listed as Ended for this
        // frame.
        for (std::size_t i = 0; i < s.held.size(); ++i)
            if (s.held[i])
                s.up.set(i);
        s.held.reset();
        for (Pointer& p : s.pointers)
            p.phase = PointerPhase::Ended;
        return true;
    default:
        break;
    }
    if (e.id == Pointer::mouseId)
        s.mouse = e.position;
    Pointer* p = FindPointer(e.id);
    // A second PointerDown for an id still held adds no pointer; it falls through and counts as a
    // move.
    if (e.kind == Event::Kind::PointerDown && !p) {
        s.pointers.push_back({e.id, e.position, {}, PointerPhase::Began});
        s.previous.push_back(e.position);
        return true;
    }
    if (!p || p->phase == PointerPhase::Ended)
        return true;
    // A press and release within one frame still shows the press for a whole frame.
    if (e.kind == Event::Kind::PointerUp && p->phase == PointerPhase::Began)
        return false;
    // A pointer that goes down and moves in the same frame stays Began, so the move does not hide
    // the press.
    p->position = e.position;
    if (e.kind == Event::Kind::PointerUp)
        p->phase = PointerPhase::Ended;
    else if (p->phase != PointerPhase::Began)
        p->phase = PointerPhase::Moved;
    return true;
}

void StartPointerFrame()
{
    // Ended pointers have been visible for one frame and go now. The others restart as Stationary,
    // so a later Moved or Ended tells of this frame alone.
    State& s = S();
    std::vector<Pointer> kept;
    for (const Pointer& p : s.pointers)
        if (p.phase != PointerPhase::Ended)
            kept.push_back(p);
    s.pointers = std::move(kept);
    s.previous.clear();
    for (Pointer& p : s.pointers) {
        p.phase = PointerPhase::Stationary;
        p.delta = {};
        s.previous.push_back(p.position);
    }
}

void ApplyQueue()
{
    State& s = S();
    // The queue is swapped out first, because events held back are pushed onto it during the loop.
    std::vector<Event> events;
    events.swap(s.queue);
    std::set<int> waiting; // pointers with an event held back; their later events wait too
    for (Event& e : events) {
        bool pointerEvent = e.kind == Event::Kind::PointerDown || e.kind == Event::Kind::PointerMove
            || e.kind == Event::Kind::PointerUp;
        // If Down, Move and Up for finger 0 arrive together, Down and Move apply and Up waits.
        // Next frame the pointer starts as Stationary, so Up ends it. Other fingers and keys are
        // not delayed.
        if (pointerEvent && (waiting.contains(e.id) || !Apply(e))) {
            waiting.insert(e.id);
            s.queue.push_back(std::move(e));
        } else if (!pointerEvent) {
            Apply(e);
        }
    }
    // Taken after the whole queue, so several moves add up: x going from 10 to 14 to 19 gives 9. A
    // new pointer is measured from where it went down.
    for (std::size_t i = 0; i < s.pointers.size(); ++i)
        s.pointers[i].delta = s.pointers[i].position - s.previous[i];
}

float RawHorizontal()
{
    const State& s = S();
    // Two keys for one direction count once, and opposite directions held together cancel to 0.
    float right = s.held[Index(KeyCode::D)] || s.held[Index(KeyCode::RightArrow)] ? 1.0f : 0.0f;
    float left = s.held[Index(KeyCode::A)] || s.held[Index(KeyCode::LeftArrow)] ? 1.0f : 0.0f;
    return right - left;
}

float RawVertical()
{
    const State& s = S();
    float up = s.held[Index(KeyCode::W)] || s.held[Index(KeyCode::UpArrow)] ? 1.0f : 0.0f;
    float down = s.held[Index(KeyCode::S)] || s.held[Index(KeyCode::DownArrow)] ? 1.0f : 0.0f;
    return up - down;
}

bool Steering() { return !S().focused && !S().blocked; }

/// Moves toward the raw value; a reversal snaps through 0 first.
float Smooth(float value, float raw, float seconds)
{
    // With 0.8 to the right and left now pressed, 0.1 seconds gives -0.3; without the snap it
    // would still be 0.5 to the right.
    if (raw != 0 && value != 0 && (raw > 0) != (value > 0))
        value = 0;
    float rate = raw == 0 ? axisGravity : axisSensitivity;
    return MoveTowards(value, raw, rate * seconds);
}

void Queue(Event e) { S().queue.push_back(std::move(e)); }
} // namespace

void Input::PressKey(KeyCode key)
{
    // Unusable keys are dropped here, which lets Apply index the bitsets unchecked.
    if (Valid(key))
        Queue({Event::Kind::KeyDown, key, {}, 0, {}});
}

void Input::ReleaseKey(KeyCode key)
{
    if (Valid(key))
        Queue({Event::Kind::KeyUp, key, {}, 0, {}});
}

void Input::TypeText(std::string_view utf8)
{
    if (!utf8.empty())
        Queue({Event::Kind::Text, KeyCode::None, std::string(utf8), 0, {}});
}

void Input::PointerDown(int id, Vector2 position)
{
    Queue({Event::Kind::PointerDown, KeyCode::None, {}, id, position});
}
void Input::PointerMove(int id, Vector2 position)
{
    Queue({Event::Kind::PointerMove, KeyCode::None, {}, id, position});
}
void Input::PointerUp(int id, Vector2 position) { Queue({Event::Kind::PointerUp, KeyCode::None, {}, id, position}); }
void Input::MouseMove(Vector2 position) { Queue({Event::Kind::Mouse, KeyCode::None, {}, 0, position}); }
void Input::ReleaseAll() { Queue({Event::Kind::ReleaseAll, KeyCode::None, {}, 0, {}}); }

void Input::BeginFrame(double realSeconds)
{
    State& s = S();
    // Cleared before the queue is applied, or this frame's own presses and text would be lost.
    s.down.reset();
    s.up.reset();
    s.text.clear();
    StartPointerFrame();
    ApplyQueue();
    // A negative time counts as 0, so the axes cannot move away from their goal.
    float seconds = realSeconds > 0 ? static_cast<float>(realSeconds) : 0.0f;
    bool steering = Steering();
    // When steering stops, the smoothed axes glide back to 0, a full 1 taking a third of a second,
    // while GetAxisRaw reads 0 at once.
    s.horizontal = Smooth(s.horizontal, steering ? RawHorizontal() : 0.0f, seconds);
    s.vertical = Smooth(s.vertical, steering ? RawVertical() : 0.0f, seconds);
}

// Only the reading is masked; the state goes on following events. A key held through a block reads
// as held again afterwards, without a new GetKeyDown.
bool Input::GetKey(KeyCode key) { return Valid(key) && Steering() && S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return Valid(key) && Steering() && S().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Valid(key) && Steering() && S().up[Index(key)]; }
bool Input::AnyKeyDown() { return Steering() && S().down.any(); }
bool Input::GetKeyDownForText(KeyCode key) { return Valid(key) && !S().blocked && S().down[Index(key)]; }

const std::string& Input::TypedText()
{
    // Static, so the reference returned while blocked stays valid.
    static const std::string none;
    return S().blocked ? none : S().text;
}

float Input::GetAxis(std::string_view name)
{
    // No focus or block check here: BeginFrame has already worked it in, so a change of either
    // shows from the next frame on.
    if (name == "Horizontal")
        return S().horizontal;
    if (name == "Vertical")
        return S().vertical;
    return 0;
}

float Input::GetAxisRaw(std::string_view name)
{
    if (!Steering())
        return 0;
    if (name == "Horizontal")
        return RawHorizontal();
    if (name == "Vertical")
        return RawVertical();
    return 0;
}

const std::vector<Pointer>& Input::Pointers()
{
    static const std::vector<Pointer> none;
    return S().blocked ? none : S().pointers;
}

// Stays readable while blocked, unlike Pointers.
Vector2 Input::MousePosition() { return S().mouse; }

void Input::SetTextFieldFocused(bool focused) { S().focused = focused; }
bool Input::TextFieldFocused() { return S().focused; }
const std::vector<Pointer>& Input::UnblockedPointers() { return S().pointers; }

void Input::SetBlocked(bool blocked) { S().blocked = blocked; }
bool Input::Blocked() { return S().blocked; }

// Clears the focus and block flags too.
void Input::Reset() { S() = State {}; }

} // namespace Engine
