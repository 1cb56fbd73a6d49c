#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Decodes UTF-8; each malformed or truncated sequence, overlong form or surrogate becomes U+FFFD,
/// so text from content or a text field can never stop layout.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace Engine
