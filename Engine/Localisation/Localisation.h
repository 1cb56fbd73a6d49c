#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

/// Texts by term. A term is a category, a slash and a key ("Hints/SmallHint1"). Each language
/// comes from one JSON file; the languages keep the order their files give. Named parameters
/// are written "{name}" in a text and replaced from a map at lookup. Looking up a term never
/// throws: a missing one falls back to the first language, then to the term itself, and is
/// reported once as a warning in the log.
class Localisation {
public:
    /// Raised after the current language changes, languages are loaded or a global parameter
    /// changes: every shown text should be looked up again.
    Event<> changeEvent;

    using Parameters = std::map<std::string, std::string, std::less<>>;

    /// The instance the game's texts use.
    static Localisation& Instance();

    /// Reads every .json file of the folder, in file-name order, then sorts the languages by their
    /// order. Returns false and fills `error` (file and reason) when a file cannot be used; the
    /// languages read so far stay.
    bool LoadFolder(const std::filesystem::path& folder, std::string* error = nullptr);
    /// Adds or replaces one language from the text of its file. `source` names it in messages.
    bool LoadLanguage(std::string_view json, std::string_view source, std::string* error = nullptr);
    void Clear();

    /// Enabled languages by name, in their order.
    std::vector<std::string> Languages() const;
    bool HasLanguage(std::string_view name) const;
    /// The current language's name; the first language until one is chosen.
    const std::string& CurrentLanguage() const { return current; }
    /// Switches language and tells the listeners. An unknown name changes nothing and returns false.
    bool SetCurrentLanguage(std::string_view name);

    bool HasTerm(std::string_view term) const;
    std::string Text(std::string_view term) const { return Text(term, {}); }
    /// The term's text in the current language with its parameters filled in; global parameters
    /// apply where `parameters` has no value of that name.
    std::string Text(std::string_view term, const Parameters& parameters) const;
    /// Replaces every "{name}" that the map knows; other braces stay as they are. Values are not
    /// searched again, so a value that itself holds braces comes out unchanged.
    static std::string ApplyParameters(std::string_view text, const Parameters& parameters);

    /// A parameter that every text may use, such as the game's version.
    void SetGlobalParameter(std::string name, std::string value);

private:
    struct Language {
        std::string name;
        int order = 0;
        bool enabled = true;
        std::map<std::string, std::string, std::less<>> texts;
    };

    const Language* Find(std::string_view name) const;
    const std::string* Lookup(const Language& language, std::string_view term) const;
    void WarnOnce(std::string_view language, std::string_view term, const char* what) const;

    std::vector<Language> languages; ///< Sorted by order, then name.
    std::string current;
    bool currentChosen = false; ///< Until a language is chosen, the first one is current.
    Parameters globals;
    mutable std::set<std::string, std::less<>> warned; ///< "language|term" already reported.
};

} // namespace Engine
