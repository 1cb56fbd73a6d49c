/*
 * Turns play-script text into a flat list of commands, in the order they will run. Each line loses
 * its comment and outer blanks, then is split into words, with the command word deciding where
 * splitting stops. An include line never reaches the list: the named file is parsed recursively at
 * that point and appends to the same output. The chain of files being read travels along the
 * recursion, so a cycle is caught before the file is opened again.
 */
#include "Tools/Playtest/PlayScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

/// How many leading words a command takes before the rest of the line is one argument (a JSON value
/// or free text). Commands not listed split on every blank.
int WordsBeforeRest(const std::string& command)
{
    if (command == "expect" || command == "until")
        return 2; // PATH OP, then JSON [SECONDS]
    if (command == "set")
        return 1; // PATH, then JSON
    if (command == "call")
        return 1; // PATH, then an optional JSON
    if (command == "allow" || command == "type")
        return 0; // free text
    // -1 turns the rest-of-line rule off in Split, so a quoted word still loses its quotes there.
    return -1;
}

// '\r' counts as blank because scripts are opened in binary, where a line ending in CRLF keeps it
// after getline.
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

/// Strips a '#' comment that is not inside a JSON string.
std::string StripComment(const std::string& line)
{
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            // Skips the escaped character, so in "a\"#b" the inner quote does not end the string
            // and the '#' stays.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '#') {
            return line.substr(0, i);
        }
    }
    return line;
}

// Splits on blanks until wordsBeforeRest words follow the command word, then takes what is left as
// one argument.
std::vector<std::string> Split(const std::string& text, int wordsBeforeRest)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        if (at >= text.size())
            break;
        // The + 1 counts the command word itself. For `expect a.b == {"x": 1}` the limit is 2, so
        // at three words the rest, {"x": 1}, is taken whole. This check comes before the quote
        // handling, so a JSON string keeps its quotes.
        if (wordsBeforeRest >= 0 && static_cast<int>(words.size()) == wordsBeforeRest + 1) {
            words.push_back(Trim(text.substr(at)));
            break;
        }
        // A quoted word may hold spaces, as the names of spawned enemies do ("Fox (Boss)").
        if (text[at] == '"') {
            // Without a closing quote the word falls through to the plain split below and keeps
            // its opening quote.
            const std::size_t close = text.find('"', at + 1);
            if (close != std::string::npos) {
                words.push_back(text.substr(at + 1, close - at - 1));
                at = close + 1;
                continue;
            }
        }
        // A quote matters only at the start of a word: a"b c" gives a"b and c".
        const std::size_t end = text.find_first_of(" \t", at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end;
    }
    return words;
}

std::string ReadWhole(std::istream& in)
{
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string PlayCommand::Where() const { return file + ":" + std::to_string(line); }

std::vector<PlayCommand> PlayScript::Load(const std::string& path)
{
    std::vector<PlayCommand> out;
    std::vector<std::string> stack;
    if (path == "-") {
        ParseInto(ReadWhole(std::cin), "<stdin>", std::filesystem::current_path().string(), stack, out);
        return out;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open script " + path);
    // The canonical form resolves links and "..", so two spellings of one file compare equal in
    // the cycle check.
    const auto canonical = std::filesystem::weakly_canonical(path);
    stack.push_back(canonical.string());
    ParseInto(ReadWhole(file), path, canonical.parent_path().string(), stack, out);
    return out;
}

std::vector<PlayCommand> PlayScript::Parse(const std::string& text, const std::string& file, const std::string& folder)
{
    std::vector<PlayCommand> out;
    std::vector<std::string> stack;
    ParseInto(text, file, folder, stack, out);
    return out;
}

void PlayScript::ParseInto(const std::string& text, const std::string& file, const std::string& folder,
    std::vector<std::string>& includeStack, std::vector<PlayCommand>& out)
{
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        const std::string line = Trim(StripComment(raw));
        if (line.empty())
            continue;
        // The command word is needed before the split, since it sets how the line is split.
        const std::string word = line.substr(0, line.find_first_of(" \t"));
        PlayCommand command;
        command.file = file;
        command.line = number;
        auto words = Split(line, WordsBeforeRest(word));
        command.name = words.front();
        command.args.assign(words.begin() + 1, words.end());
        if (command.name != "include") {
            out.push_back(std::move(command));
            continue;
        }
        if (command.args.size() != 1)
            throw std::runtime_error(command.Where() + ": include takes one file");
        // Joining with an absolute argument drops the folder, so such a path is used as it is.
        const std::filesystem::path target = std::filesystem::path(folder) / command.args[0];
        const std::string canonical = std::filesystem::weakly_canonical(target).string();
        // The stack holds just the files now being read, so including one file twice in a row is
        // allowed, while a file that leads back to itself is not.
        if (std::find(includeStack.begin(), includeStack.end(), canonical) != includeStack.end())
            throw std::runtime_error(command.Where() + ": include cycle through " + command.args[0]);
        std::ifstream included(target, std::ios::binary);
        if (!included)
            throw std::runtime_error(command.Where() + ": cannot open " + target.string());
        includeStack.push_back(canonical);
        ParseInto(ReadWhole(included), target.string(), std::filesystem::path(canonical).parent_path().string(),
            includeStack, out);
        // Popped once the file is done; left on, a second include of it would look like a cycle.
        includeStack.pop_back();
    }
}
