/*
 * Loads JSON recipes and reads typed values from them, with every fault reported as file, place
 * and reason. Recipe::Load passes the file's text to Parse, which turns a syntax error into a line
 * and column. From Root on, each lookup yields a new RecipeNode whose path is one step longer, and
 * the typed readers check the JSON type before converting. Nodes only point into the Recipe's
 * JSON, so the Recipe must outlive them and stay where it is.
 */
#include "Tools/Bake/Recipe.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Bake {

RecipeError::RecipeError(const std::string& file_, const std::string& place_, const std::string& what)
    : std::runtime_error(fmt::format("{}: {}: {}", file_, place_, what))
    , file(file_)
    , place(place_)
{
}

RecipeNode::RecipeNode(const nlohmann::json& value_, std::string file_, std::string path_)
    : value(&value_)
    , file(std::move(file_))
    , path(std::move(path_))
{
}

// The root has an empty path and is reported as "top".
void RecipeNode::Fail(const std::string& what) const { throw RecipeError(file, path.empty() ? "top" : path, what); }

// A value that is not an object has no keys, so this answers false where operator[] would throw. A
// key holding null counts as present, and the typed readers then reject it.
bool RecipeNode::Has(const std::string& key) const { return value->is_object() && value->contains(key); }

RecipeNode RecipeNode::operator[](const std::string& key) const
{
    // Built before the lookup, so that a missing key is reported under its own path, such as
    // "models[2].name", while a wrong type is reported at the parent.
    const std::string child = path.empty() ? key : path + "." + key;
    if (!value->is_object())
        Fail("expected an object");
    const auto found = value->find(key);
    if (found == value->end())
        throw RecipeError(file, child, "missing");
    return RecipeNode(*found, file, child);
}

RecipeNode RecipeNode::operator[](size_t index) const
{
    // The check must come first: nlohmann's const operator[] does not test the index.
    if (!value->is_array() || index >= value->size())
        Fail(fmt::format("expected a list with an item {}", index));
    return RecipeNode((*value)[index], file, fmt::format("{}[{}]", path, index));
}

size_t RecipeNode::Size() const
{
    // nlohmann gives a number or text the size 1, so without this check a loop over a mistaken
    // value would run once.
    if (!value->is_array() && !value->is_object())
        Fail("expected a list");
    return value->size();
}

std::vector<std::string> RecipeNode::Keys() const
{
    if (!value->is_object())
        Fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& item : value->items())
        keys.push_back(item.key());
    return keys;
}

float RecipeNode::Number() const
{
    if (!value->is_number())
        Fail("expected a number");
    return value->get<float>();
}

float RecipeNode::Number(const std::string& key, float fallback) const
{
    // Only a missing key yields the fallback; a present value of the wrong type still throws.
    return Has(key) ? (*this)[key].Number() : fallback;
}

int RecipeNode::Integer() const
{
    // A number written as 3.0 is refused too, since the parser stores it as floating point.
    if (!value->is_number_integer())
        Fail("expected a whole number");
    return value->get<int>();
}

bool RecipeNode::Boolean(const std::string& key, bool fallback) const
{
    if (!Has(key))
        return fallback;
    const RecipeNode node = (*this)[key];
    // 0, 1 and "true" in quotes are not taken for booleans.
    if (!node.value->is_boolean())
        node.Fail("expected true or false");
    return node.value->get<bool>();
}

std::string RecipeNode::String() const
{
    if (!value->is_string())
        Fail("expected a text");
    return value->get<std::string>();
}

std::string RecipeNode::String(const std::string& key, const std::string& fallback) const
{
    return Has(key) ? (*this)[key].String() : fallback;
}

Engine::Vector3 RecipeNode::Vec3() const
{
    // The length must be exactly three. A wrong item is then reported by its own path, such as
    // "at[1]".
    if (!value->is_array() || value->size() != 3)
        Fail("expected three numbers");
    return {(*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number()};
}

std::vector<float> RecipeNode::Numbers() const
{
    if (value->is_number())
        return {Number()};
    std::vector<float> numbers;
    for (size_t i = 0; i < Size(); ++i)
        numbers.push_back((*this)[i].Number());
    return numbers;
}

std::vector<std::string> RecipeNode::Strings() const
{
    if (value->is_string())
        return {String()};
    std::vector<std::string> texts;
    for (size_t i = 0; i < Size(); ++i)
        texts.push_back((*this)[i].String());
    return texts;
}

namespace {

// Returns -1 for anything but a hex digit, which Colour turns into a failure.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Engine::Color RecipeNode::Colour() const
{
    const std::string text = String();
    if (text.size() != 7 || text[0] != '#')
        Fail("expected a colour as #rrggbb");
    float channel[3];
    for (int i = 0; i < 3; ++i) {
        // Pair i starts at character 1 + 2 * i, after the '#'. In "#8040ff" the first pair is 8 *
        // 16 + 0 = 128, or about 0.502, and the last is 255, or 1.
        const int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0)
            Fail("expected a colour as #rrggbb");
        channel[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], 1};
}

Recipe Recipe::Load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw RecipeError(path.string(), "top", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

Recipe Recipe::Parse(const std::string& text, const std::string& file)
{
    Recipe recipe;
    recipe.file = file;
    try {
        // The last two arguments make the parser throw on bad syntax and skip comments.
        recipe.json = nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes; authors count lines.
        const size_t offset = std::min<size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = error.what();
        // Keeps what follows the last ": " of the parser's message, or the whole message if there
        // is none.
        const size_t colon = what.rfind(": ");
        if (colon != std::string::npos)
            what = what.substr(colon + 2);
        throw RecipeError(file, fmt::format("line {}, column {}", line, column), what);
    }
    return recipe;
}

} // namespace Bake
