#include "Engine/Canvas/InputField.h"

#include "Engine/Canvas/Text.h"
#include "Engine/Canvas/Utf8.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void InputField::Describe(TypeBuilder<InputField>& type)
{
    type.Base<Selectable>();
    type.Field("textComponent", &InputField::textComponent);
    type.Field("placeholder", &InputField::placeholder);
    type.Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit);
    type.Property("contentType", &InputField::ContentType, &InputField::SetContentType);
    type.Property("text", &InputField::GetText, &InputField::SetText);
    type.Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::SetText(const std::string& value)
{
    buffer.SetText(value);
    text = buffer.Text();
    Show();
}

void InputField::SetCharacterLimit(int value)
{
    buffer.characterLimit = value < 0 ? 0 : value;
    SetText(text);
}

void InputField::SetContentType(TextEditBuffer::ContentType value)
{
    buffer.contentType = value;
    SetText(text);
}

bool InputField::IsFocused() const { return CanvasSystem::Instance().Focused() == this; }

void InputField::Focus()
{
    if (!IsInteractable() || !IsActiveAndEnabled())
        return;
    buffer.End();
    CanvasSystem::Instance().SetFocus(this);
    Show();
}

void InputField::OnPointer(PointerEventKind, const PointerEvent&) { Focus(); }

void InputField::Type(std::string_view utf8)
{
    if (buffer.Insert(utf8))
        Edited();
}

void InputField::Press(TextKey key)
{
    switch (key) {
    case TextKey::Backspace:
        if (buffer.Backspace())
            Edited();
        break;
    case TextKey::Delete:
        if (buffer.Delete())
            Edited();
        break;
    case TextKey::Left:
        buffer.MoveCaret(-1);
        break;
    case TextKey::Right:
        buffer.MoveCaret(1);
        break;
    case TextKey::Home:
        buffer.Home();
        break;
    case TextKey::End:
        buffer.End();
        break;
    case TextKey::Submit:
    case TextKey::Cancel:
        CanvasSystem::Instance().SetFocus(nullptr);
        return;
    }
    Show();
}

void InputField::Edited()
{
    text = buffer.Text();
    Show();
    valueChangedEvent.Raise(text);
}

void InputField::EndEdit()
{
    Show();
    endEditEvent.Raise(text);
    InvokeActions(onEndEdit);
}

void InputField::OnDisable()
{
    if (IsFocused())
        CanvasSystem::Instance().SetFocus(nullptr);
}

void InputField::Show()
{
    if (placeholder)
        placeholder->SetActive(text.empty() && !IsFocused());
    if (!textComponent)
        return;
    // The caret is drawn as a bar at its place while the field has focus.
    if (IsFocused()) {
        std::u32string shown = DecodeUtf8(text);
        shown.insert(shown.begin() + buffer.Caret(), U'|');
        textComponent->SetText(EncodeUtf8(shown));
    } else {
        textComponent->SetText(text);
    }
}

} // namespace Engine
