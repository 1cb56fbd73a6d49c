#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The text of a text field while it is edited: a caret, typing with a character filter and a
/// length limit, and deletion. Works on code points, so a caret never splits a letter.
class TextEditBuffer {
public:
    enum class ContentType {
        Standard,
        IntegerNumber, ///< Digits with an optional leading minus.
        DecimalNumber, ///< As integer, with one decimal point.
        Alphanumeric   ///< ASCII letters and digits.
    };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0; ///< Most code points kept; 0 for no limit.
    bool multiLine = false; ///< Otherwise line breaks typed or pasted are dropped.

    std::string Text() const;
    /// Replaces the text, filtered and cut to the limit; the caret goes to the end.
    void SetText(std::string_view utf8);
    int Caret() const { return caret; }
    void SetCaret(int position);
    int Length() const { return static_cast<int>(text.size()); }

    /// Types text at the caret; returns whether anything was added.
    bool Insert(std::string_view utf8);
    bool Backspace();
    bool Delete();
    void MoveCaret(int by) { SetCaret(caret + by); }
    void Home() { caret = 0; }
    void End() { caret = Length(); }

private:
    bool Accepts(char32_t c, int position) const;

    std::u32string text;
    int caret = 0;
};

} // namespace Engine
