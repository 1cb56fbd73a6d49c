#pragma once

#include <string>
#include <vector>

/// One parsed line of a play script.
struct PlayCommand {
    std::string name;              ///< The command word, such as "tap" or "expect".
    std::vector<std::string> args; ///< Words after it; a JSON value is kept whole as the last word.
    std::string file;              ///< Script the line came from, for messages.
    int line = 0;                  ///< 1-based line number in that file.

    /// "file:line", the place a failure names.
    std::string Where() const;
};

/// Reads play scripts: one command a line, '#' starts a comment, `include FILE` is expanded in place
/// (relative to the including script, or to the working folder for standard input).
class PlayScript {
public:
    /// Parses a script file, or standard input for "-". Throws std::runtime_error naming the place on a
    /// malformed line, a missing file or an include cycle.
    static std::vector<PlayCommand> Load(const std::string& path);
    /// Parses text that came from `file` (used for standard input and in tests).
    static std::vector<PlayCommand> Parse(const std::string& text, const std::string& file, const std::string& folder);

private:
    static void ParseInto(const std::string& text, const std::string& file, const std::string& folder,
        std::vector<std::string>& includeStack, std::vector<PlayCommand>& out);
};
