/*
 * Loads languages from JSON, keeps track of the current one and turns terms into texts with their
 * parameters filled in. LoadFolder passes each file to LoadLanguage, which replaces any language
 * of the same name, sorts the list and settles which language is current. Text looks in the
 * current language, then in the first of the list, and last falls back to the term itself.
 * Loading, switching and setting a global parameter raise changeEvent, which tells listeners that
 * texts fetched earlier may be out of date.
 */
#include "Engine/Localisation/Localisation.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Returns false in every case, so a caller can report and leave in one statement; error may be
// null.
bool Fail(std::string* error, std::string_view source, std::string_view reason)
{
    if (error != nullptr)
        *error = std::string(source) + ": " + std::string(reason);
    return false;
}

/// Flattens {"Category": {"Key": "text"}} and {"Category/Key": "text"} alike into terms.
bool CollectTerms(const Json& node, const std::string& prefix, std::map<std::string, std::string, std::less<>>& out,
    std::string& badTerm)
{
    for (const auto& [key, value] : node.items()) {
        const std::string term = prefix.empty() ? key : prefix + "/" + key;
        if (value.is_string()) {
            // If both spellings give the same term, the one visited last wins.
            out[term] = value.get<std::string>();
        } else if (value.is_object()) {
            if (!CollectTerms(value, term, out, badTerm))
                return false;
        } else {
            // A number, list or null ends the whole walk, and badTerm carries the full path, such
            // as "Menu/Size".
            badTerm = term;
            return false;
        }
    }
    return true;
}

} // namespace

Localisation& Localisation::Instance()
{
    static Localisation instance;
    return instance;
}

bool Localisation::LoadFolder(const std::filesystem::path& folder, std::string* error)
{
    // With an error code, a folder that cannot be opened gives an empty loop and a reason instead
    // of an exception.
    std::error_code code;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    if (code)
        return Fail(error, folder.string(), code.message());
    // Directory order is unspecified. Sorting fixes which file wins when two name the same
    // language: the later path.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        if (!stream)
            return Fail(error, file.string(), "cannot be read");
        // The first bad file ends the load, but languages from the files before it stay.
        if (!LoadLanguage(text.str(), file.string(), error))
            return false;
    }
    return true;
}

bool Localisation::LoadLanguage(std::string_view json, std::string_view source, std::string* error)
{
    Json root;
    try {
        // The last two arguments ask for exceptions on bad JSON and let the files contain
        // comments.
        root = Json::parse(json.begin(), json.end(), nullptr, true, true);
    } catch (const Json::parse_error& e) {
        return Fail(error, source, e.what());
    }
    if (!root.is_object() || !root.contains("language") || !root["language"].is_string())
        return Fail(error, source, "needs a \"language\" name");
    // Filled apart from the list, so a file that fails below leaves the loaded languages as they
    // were. An order or enabled value of the wrong type is passed over and the default stays.
    Language language;
    language.name = root["language"].get<std::string>();
    if (root.contains("order") && root["order"].is_number_integer())
        language.order = root["order"].get<int>();
    if (root.contains("enabled") && root["enabled"].is_boolean())
        language.enabled = root["enabled"].get<bool>();
    if (root.contains("terms")) {
        std::string badTerm;
        if (!root["terms"].is_object())
            return Fail(error, source, "\"terms\" must be an object");
        if (!CollectTerms(root["terms"], "", language.texts, badTerm))
            return Fail(error, source, "term \"" + badTerm + "\" is not a text");
    }

    // A reload replaces the language whole; terms absent from the new file are gone, not merged.
    std::erase_if(languages, [&](const Language& l) { return l.name == language.name; });
    languages.push_back(std::move(language));
    // The order matters beyond display, since the first language supplies texts missing from the
    // current one. Names settle equal orders.
    std::stable_sort(languages.begin(), languages.end(),
        [](const Language& a, const Language& b) { return a.order != b.order ? a.order < b.order : a.name < b.name; });
    // Until SetCurrentLanguage is called, the current language follows the front of the list:
    // loading B with order 2 and then A with order 1 moves it from B to A. A chosen language stays
    // as long as it is loaded.
    if (!currentChosen || Find(current) == nullptr)
        current = languages.front().name;
    changeEvent.Raise();
    return true;
}

void Localisation::Clear()
{
    // Global parameters are kept, and no change event is raised.
    languages.clear();
    current.clear();
    currentChosen = false;
    warned.clear();
}

std::vector<std::string> Localisation::Languages() const
{
    std::vector<std::string> names;
    for (const Language& language : languages) {
        // A disabled language is only left out of this list; HasLanguage and SetCurrentLanguage
        // still accept it.
        if (language.enabled)
            names.push_back(language.name);
    }
    return names;
}

bool Localisation::HasLanguage(std::string_view name) const { return Find(name) != nullptr; }

bool Localisation::SetCurrentLanguage(std::string_view name)
{
    if (Find(name) == nullptr)
        return false;
    // Set even when the name is already current, so that a later load cannot move the choice to
    // another language.
    currentChosen = true;
    if (current == name)
        return true;
    current = std::string(name);
    changeEvent.Raise();
    return true;
}

bool Localisation::HasTerm(std::string_view term) const
{
    // Looks in the current language alone, so a term can be absent here although Text finds it in
    // the first language.
    const Language* language = Find(current);
    return language != nullptr && Lookup(*language, term) != nullptr;
}

std::string Localisation::Text(std::string_view term, const Parameters& parameters) const
{
    const std::string* text = nullptr;
    if (const Language* language = Find(current))
        text = Lookup(*language, term);
    if (text == nullptr && !languages.empty()) {
        text = Lookup(languages.front(), term);
        WarnOnce(current, term, text != nullptr ? "is missing, the first language's text is shown" : "is missing");
    }
    // The bare term is returned without filling in parameters.
    if (text == nullptr)
        return std::string(term);

    Parameters merged = parameters;
    // try_emplace leaves existing names alone, so a parameter given with the call beats a global
    // one of the same name.
    for (const auto& [name, value] : globals)
        merged.try_emplace(name, value);
    return ApplyParameters(*text, merged);
}

std::string Localisation::ApplyParameters(std::string_view text, const Parameters& parameters)
{
    std::string out;
    out.reserve(text.size());
    // With name set to "Bo", "Hi {name}, {x}" becomes "Hi Bo, {x}". Inserted values are not
    // scanned again, so braces inside them stay as they are.
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        if (open == std::string_view::npos)
            break;
        // A brace that is never closed ends the scan, and the rest is copied unchanged after the
        // loop.
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos)
            break;
        out.append(text.substr(i, open - i));
        const auto found = parameters.find(text.substr(open + 1, close - open - 1));
        if (found != parameters.end()) {
            out += found->second;
            i = close + 1;
        } else {
            // An unknown name keeps its opening brace; the scan resumes after it, so a "{" in
            // ordinary text does not hide a parameter that follows.
            out += '{';
            i = open + 1;
        }
    }
    out.append(text.substr(i));
    return out;
}

void Localisation::SetGlobalParameter(std::string name, std::string value)
{
    globals[std::move(name)] = std::move(value);
    changeEvent.Raise();
}

const Localisation::Language* Localisation::Find(std::string_view name) const
{
    // The result points into languages and is good only until that list changes.
    for (const Language& language : languages) {
        if (language.name == name)
            return &language;
    }
    return nullptr;
}

const std::string* Localisation::Lookup(const Language& language, std::string_view term) const
{
    const auto found = language.texts.find(term);
    return found == language.texts.end() ? nullptr : &found->second;
}

void Localisation::WarnOnce(std::string_view language, std::string_view term, const char* what) const
{
    std::string key = std::string(language) + "|" + std::string(term);
    // The key joins language and term, so a term missing in two languages warns once for each.
    // insert reports false for a key already there, which keeps a text asked for every frame from
    // flooding the log.
    if (!warned.insert(std::move(key)).second)
        return;
    const std::string message = "Term \"" + std::string(term) + "\" " + what + " in " + std::string(language);
    Log::Warning(message);
}

} // namespace Engine
