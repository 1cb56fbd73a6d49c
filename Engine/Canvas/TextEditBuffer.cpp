/*
 * Edits a string of code points around a caret that stays between 0 and the length. All new text,
 * typed or set as a whole, enters through Insert, which asks Accepts about each character at the
 * caret's current position. The filter acts only on entry, so changing the content type or limit
 * leaves the existing text as it is.
 */
#include "Engine/Canvas/TextEditBuffer.h"

#include "Engine/Canvas/Utf8.h"

namespace Engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

} // namespace

std::string TextEditBuffer::Text() const { return EncodeUtf8(text); }

void TextEditBuffer::SetText(std::string_view utf8)
{
    text.clear();
    caret = 0;
    Insert(utf8);
}

void TextEditBuffer::SetCaret(int position) { caret = position < 0 ? 0 : (position > Length() ? Length() : position); }

bool TextEditBuffer::Accepts(char32_t c, int position) const
{
    if (c == U'\n')
        return multiLine && contentType == ContentType::Standard;
    // Refuses control characters, including tab, and U+FFFD, Unicode's replacement character.
    if (c < 0x20 || c == 0x7F || c == 0xFFFD)
        return false;
    switch (contentType) {
    case ContentType::Standard:
        return true;
    case ContentType::Alphanumeric:
        return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
        // Nothing may go in front of a leading minus: with "-5" and the caret at 0, a 3 is
        // refused. Partial entries such as "-" or "." are allowed, so the text need not yet be a
        // number.
        if (IsDigit(c))
            return !(position == 0 && !text.empty() && text[0] == U'-');
        if (c == U'-')
            return position == 0 && (text.empty() || text[0] != U'-');
        return c == U'.' && contentType == ContentType::DecimalNumber && text.find(U'.') == std::u32string::npos
            && !(position == 0 && !text.empty() && text[0] == U'-');
    }
    return false;
}

// Refused characters are skipped and the rest still goes in: "1a2" in an integer field adds "12".
// Reaching the limit ends the loop instead.
bool TextEditBuffer::Insert(std::string_view utf8)
{
    bool changed = false;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Dropping the carriage return turns a pasted CR LF pair into a single line break.
        if (c == U'\r')
            continue;
        if (characterLimit > 0 && Length() >= characterLimit)
            break;
        if (!Accepts(c, caret))
            continue;
        text.insert(text.begin() + caret, c);
        ++caret;
        changed = true;
    }
    return changed;
}

bool TextEditBuffer::Backspace()
{
    if (caret == 0)
        return false;
    text.erase(text.begin() + caret - 1);
    --caret;
    return true;
}

bool TextEditBuffer::Delete()
{
    if (caret >= Length())
        return false;
    text.erase(text.begin() + caret);
    return true;
}

} // namespace Engine
