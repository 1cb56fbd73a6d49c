#pragma once

#include <string>

#include "Engine/Canvas/CanvasAction.h"
#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Canvas/Selectable.h"
#include "Engine/Canvas/TextEditBuffer.h"
#include "Engine/Core/Event.h"

namespace Engine {

class Object;
class Text;

/// A field the player types into. A click gives it focus; typed text and editing keys then go
/// to it (and not to steering) until Enter, Escape or a press elsewhere ends the edit.
class InputField final : public Selectable, public PointerHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    Ref<Text> textComponent;         ///< Shows the text.
    Ref<Engine::Object> placeholder; ///< Shown while the text is empty.
    Event<const std::string&> valueChangedEvent;
    Event<const std::string&> endEditEvent;
    CanvasActionList onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    int CharacterLimit() const { return buffer.characterLimit; }
    void SetCharacterLimit(int value);
    TextEditBuffer::ContentType ContentType() const { return buffer.contentType; }
    void SetContentType(TextEditBuffer::ContentType value);
    bool IsFocused() const;
    void Focus();

    bool HandlesPointer(PointerEventKind kind) const override { return kind == PointerEventKind::Click; }
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

private:
    friend class CanvasSystem;
    void Type(std::string_view utf8);
    void Press(TextKey key);
    void EndEdit();
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Edited();
    void Show();

    TextEditBuffer buffer;
    std::string text;
};

} // namespace Engine
