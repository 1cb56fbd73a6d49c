/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of input that has no valid
 * form instead of failing. Both directions work from ranges: decoding takes the sequence length
 * from the lead byte and checks the assembled value, encoding takes the length from the value.
 */
#include "Engine/Canvas/Utf8.h"

namespace Engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Returns 0 for bytes that cannot start a sequence. 0xC0 and 0xC1 are among them because they
// could only begin overlong two-byte forms, which is why the later overlong test covers just
// lengths 3 and 4.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0) {
            out += Replacement;
            ++i;
            continue;
        }
        if (length == 1) {
            out += lead;
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits. For E2 82 AC the length is 3, the mask 0x0F and
        // the code goes 0x2, 0x82, 0x20AC.
        char32_t code = lead & (0xFF >> (length + 1));
        int taken = 1;
        for (; taken < length && i + taken < text.size(); ++taken) {
            const auto next = static_cast<unsigned char>(text[i + taken]);
            // The offending byte is not consumed, so E2 followed by 'A' gives U+FFFD and then 'A'.
            if ((next & 0xC0) != 0x80)
                break;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool invalid = code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
        out += (taken == length && !overlong && !invalid) ? code : Replacement;
        i += taken;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = Replacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace Engine
