/*
 * Turns JSON content files into object trees, either placed in a scene or kept as templates.
 * ParseJson makes a value tree, ContentBuilder::Build creates objects and components from it
 * recursively and queues their fields, and WriteFields sets those once the whole file is built, so
 * a reference may point forwards as well as backwards. A FileContext carries the ids, the queue
 * and the list of built objects through these steps. A scene's objects are synchronised with their
 * callbacks last, in FinishBuilding, when every field has been written.
 */
#include "Engine/Scene/ContentLoader.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/ContentError.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace Engine {

namespace {
using Json = nlohmann::ordered_json;

// Converts recursively. The ordered JSON type keeps the members in file order, and so fields are
// later written in that order too.
Value FromJson(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::null:
        return Value();
    case Json::value_t::boolean:
        return Value(json.get<bool>());
    case Json::value_t::number_integer:
        return Value(json.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return Value(json.get<std::uint64_t>());
    case Json::value_t::number_float:
        return Value(json.get<double>());
    case Json::value_t::string:
        return Value(json.get<std::string>());
    case Json::value_t::array: {
        Value result = Value::MakeArray();
        for (const Json& item : json)
            result.Push(FromJson(item));
        return result;
    }
    case Json::value_t::object: {
        Value result = Value::MakeObject();
        for (const auto& [key, item] : json.items())
            result.AsMembers().emplace_back(key, FromJson(item));
        return result;
    }
    // Binary and discarded values do not arise from parsing JSON text with exceptions on.
    default:
        return Value();
    }
}

// Escapes a key for use in a JSON pointer, looking at each character once so that no escape is
// escaped again: "a/b~c" becomes "a~1b~0c".
std::string Escape(std::string_view segment)
{
    std::string escaped;
    for (const char c : segment)
        escaped += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return escaped;
}

std::string Pointer(const std::string& base, std::string_view segment) { return base + "/" + Escape(segment); }
// For array items: base "/objects" and index 2 give "/objects/2".
std::string Pointer(const std::string& base, std::size_t index) { return base + "/" + std::to_string(index); }

/// One component's fields, written once every object of the file exists.
struct PendingFields {
    Component* component;
    Value fields;
    // Place of the component's entry in the file; errors in its fields extend it.
    std::string pointer;
};

/// Where a file's references are looked up.
struct FileContext {
    std::string file;
    Scene* scene = nullptr; ///< Null for a template file.
    // Set once a template's tree is built; paths are then looked up from it instead of among the
    // scene's roots.
    Object* templateRoot = nullptr;
    std::map<std::string, HandleId> ids; // looked up only
    std::vector<PendingFields> pending;
    // Objects made by NewObject and the roots of template copies, for clearing up after a failure.
    // Objects inside a template copy are not listed, since they go with their root.
    std::vector<Object*> built;

    [[noreturn]] void Fail(const std::string& place, const std::string& problem) const
    {
        throw ContentError(file, place, problem);
    }
};

// CheckKeys refuses an object entry with a key that is not listed here, so a key newly read by
// Build or ApplyCommon has to be added as well.
const char* const objectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "id", "components",
    "children", "template", "overrides"};

void CheckKeys(const Value& value, const std::string& pointer, const FileContext& context)
{
    for (const auto& [key, member] : value.AsMembers()) {
        bool known = false;
        for (const char* allowed : objectKeys)
            known = known || key == allowed;
        if (!known)
            context.Fail(Pointer(pointer, key), "unknown key \"" + key + "\"");
    }
}

// Reads a value through its codec and turns a ValueError into a ContentError, adding the path
// inside the value to the pointer of the value itself.
template<class T> T ReadAs(const Value& value, const std::string& pointer, const FileContext& context)
{
    T result {};
    try {
        ValueCodec<T>::Read(value, result);
    } catch (const ValueError& error) {
        context.Fail(pointer + error.Path(), error.Message());
    }
    return result;
}

Object* FindByPath(Object& start, std::string_view path)
{
    if (path.empty())
        return &start;
    Transform* found = start.Transform().Find(path);
    return found ? &found->Object() : nullptr;
}

// In a template the path starts below the root and leaves out its name. In a scene the first
// segment names a root: "Yard/Gate/Lamp" picks the first root called "Yard" and then looks for
// "Gate/Lamp" under it. Returns null when nothing matches.
Object* FindInFile(const FileContext& context, std::string_view path)
{
    if (context.templateRoot)
        return FindByPath(*context.templateRoot, path);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const Ref<Object>& root : context.scene->RootObjects())
        if (root->Name() == rootName)
            return FindByPath(*root, slash == std::string_view::npos ? "" : path.substr(slash + 1));
    return nullptr;
}

// Returns the first component whose type is the named one or derives from it, and null both for an
// unknown type name and for no match.
Component* FindComponent(Object& object, std::string_view typeName)
{
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type)
        return nullptr;
    for (Component* component : object.Components())
        if (const TypeInfo* actual = component->Type(); actual && actual->IsA(*type))
            return component;
    return nullptr;
}

/// "@path", "@path:Type", "#id" or "template:file" as a handle.
HandleId ResolveReference(const std::string& text, const std::string& pointer, const FileContext& context)
{
    // With position 0, rfind can match only at the start, which makes it a prefix test; 9 is the
    // length of "template:".
    if (text.rfind("template:", 0) == 0) {
        try {
            return LoadTemplate(text.substr(9)).Handle();
        } catch (const ContentError& error) {
            // An error from inside the template already names that file and the place in it. Other
            // exceptions are given the place of this reference.
            throw;
        } catch (const std::exception& error) {
            context.Fail(pointer, error.what());
        }
    }
    if (text.rfind('#', 0) == 0) {
        // Fields are resolved after building, when all ids of the file are registered, so an id
        // may be declared after its use.
        const auto found = context.ids.find(text.substr(1));
        if (found == context.ids.end())
            context.Fail(pointer, "dangling reference \"" + text + "\": no such id in this file");
        return found->second;
    }
    if (text.rfind('@', 0) == 0) {
        // For "@Yard/Gate:Lamp" the body is "Yard/Gate:Lamp" and the colon is at 9, giving the
        // path "Yard/Gate" and the type "Lamp". Without a colon the whole body is the path and the
        // object's own handle is returned.
        const std::string body = text.substr(1);
        const std::size_t colon = body.find(':');
        Object* object = FindInFile(context, std::string_view(body).substr(0, colon));
        if (!object)
            context.Fail(pointer, "dangling reference \"" + text + "\": no such object in this file");
        if (colon == std::string::npos)
            return object->Handle();
        Component* component = FindComponent(*object, std::string_view(body).substr(colon + 1));
        if (!component)
            context.Fail(pointer, "dangling reference \"" + text + "\": the object has no such component");
        return component->Handle();
    }
    // Fail does not return, so no handle is needed after it.
    context.Fail(pointer, "expected a reference (\"@path\", \"@path:Type\", \"#id\" or \"template:file\")");
}

Value Resolve(const Value& value, const ValueType& type, const std::string& pointer, const FileContext& context);

// Rebuilds a record with the references inside it resolved. A "$type" member that names a
// registered type makes that type's fields count instead of those of the declared one. Members
// without a matching field are passed on as they are.
Value ResolveRecord(const Value& value, const TypeInfo& type, const std::string& pointer, const FileContext& context)
{
    if (!value.IsObject())
        return value;
    const TypeInfo* actual = &type;
    if (const Value* named = value.Find("$type"); named && named->IsString())
        if (const TypeInfo* found = TypeRegistry::Find(named->AsString()))
            actual = found;
    Value result = Value::MakeObject();
    for (const auto& [key, member] : value.AsMembers()) {
        // Only the field's description is wanted here, so no instance is given.
        const FieldInfo* field = actual->FindField(key, nullptr, nullptr);
        if (field && field->readOnly)
            context.Fail(Pointer(pointer, key), "the field \"" + key + "\" of " + actual->Name() + " cannot be set");
        result.AsMembers().emplace_back(
            key, field ? Resolve(member, *field->type, Pointer(pointer, key), context) : member);
    }
    return result;
}

// Walks a value alongside its declared type and replaces reference strings by handles. Only the
// type decides what is a reference: "@Gate" in a plain string field stays text. A value whose
// shape does not fit is returned unchanged, which leaves it to the field's setter to accept or
// refuse.
Value Resolve(const Value& value, const ValueType& type, const std::string& pointer, const FileContext& context)
{
    switch (type.kind) {
    case ValueType::Kind::Reference:
        if (value.IsString()) {
            const HandleId id = ResolveReference(value.AsString(), pointer, context);
            // A reference can exist and still not suit the field, for example an object's handle
            // where a component is wanted. A type without an accepts test takes any handle.
            if (type.accepts && !type.accepts(Handled::Resolve(id)))
                context.Fail(pointer, "the reference \"" + value.AsString() + "\" is of the wrong type");
            return Value(id);
        }
        return value;
    case ValueType::Kind::List:
        if (value.IsArray()) {
            Value result = Value::MakeArray();
            for (std::size_t i = 0; i < value.Size(); ++i)
                result.Push(Resolve(value[i], *type.element, Pointer(pointer, i), context));
            return result;
        }
        return value;
    case ValueType::Kind::Pair:
        // A pair is written as an array of exactly two items, each resolved by its own type.
        if (value.IsArray() && value.Size() == 2)
            return Value::MakeArray({Resolve(value[0], *type.element, Pointer(pointer, 0), context),
                Resolve(value[1], *type.second, Pointer(pointer, 1), context)});
        return value;
    case ValueType::Kind::Record:
    case ValueType::Kind::SharedRecord:
        return ResolveRecord(value, *type.type(), pointer, context);
    default:
        return value;
    }
}

// Sets the queued fields of one component in file order. The component's type must be described,
// which holds for those queued by AddComponents and AddOverrides, as both find it through the
// registry.
void WriteFields(const PendingFields& pending, const FileContext& context)
{
    Component& component = *pending.component;
    const TypeInfo& type = *component.Type();
    void* self = type.fromHandled(&component);
    for (const auto& [key, member] : pending.fields.AsMembers()) {
        const std::string pointer = Pointer(pending.pointer, key);
        void* declaring = nullptr;
        // FindField also reports the part of the component that declares the field, which the
        // setter needs in place of the component pointer.
        const FieldInfo* field = type.FindField(key, self, &declaring);
        if (!field)
            context.Fail(pointer, "unknown field \"" + key + "\" of " + type.Name());
        if (field->readOnly)
            context.Fail(pointer, "the field \"" + key + "\" of " + type.Name() + " cannot be set");
        const Value resolved = Resolve(member, *field->type, pointer, context);
        try {
            field->set(declaring, resolved);
        } catch (const ValueError& error) {
            context.Fail(pointer + error.Path(), error.Message());
        } catch (const ContentError&) {
            // This handler must stand before the general one, or an error that already carries a
            // file and place would be wrapped in a second one.
            throw;
        } catch (const std::exception& error) {
            // A property's setter refused the value.
            context.Fail(pointer, error.what());
        }
    }
}

// Objects start as template parts even in a scene file; PlaceRoot changes that later. Each is
// entered in built so that a failed load can find it.
Object& NewObject(FileContext& context, Transform* parent)
{
    Ref<Object> made = Object::CreateTemplatePart("Object");
    Object& object = *made;
    if (parent)
        object.Transform().SetParent(parent, false);
    context.built.push_back(&object);
    return object;
}
} // namespace

/// The parts of building that need the objects' insides.
class ContentBuilder {
public:
    static Object& Build(const Value& value, const std::string& pointer, Transform* parent, FileContext& context);
    static void PlaceRoot(Object& root, FileContext& context);
    static void ApplyCommon(Object& object, const Value& value, const std::string& pointer, FileContext& context);
    static void AddComponents(Object& object, const Value& list, const std::string& pointer, FileContext& context);
    static void AddOverrides(
        Object& instance, const Value& overrides, const std::string& pointer, FileContext& context);
};

void ContentLoader::SetContentRoot(std::string folder) { root = std::move(folder); }

void ContentLoader::DiscardUnplaced(const std::vector<Object*>& built)
{
    // Find them all before deleting any: deleting one frees its children.
    std::vector<Object*> unplaced;
    // The list holds children as well as roots. A child is skipped because it goes with its root,
    // and an object that has a scene is left to that scene.
    for (Object* object : built)
        if (object->Transform().Parent() == nullptr && object->Scene() == nullptr)
            unplaced.push_back(object);
    for (Object* object : unplaced)
        World::Current().Delete(*object);
}

std::string ContentLoader::ReadFile(const std::string& path)
{
    // A path that starts with a slash is used as it stands; others are taken from the content
    // root, so root "Content" and path "Maps/Yard.json" give "Content/Maps/Yard.json".
    const std::string full = !path.empty() && path[0] == '/' ? path : root + "/" + path;
    std::ifstream stream(full, std::ios::binary);
    if (!stream)
        throw ContentError(path, "", "the file cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    // An empty file gives an empty string, which ParseJson then reports as a syntax error.
    return text.str();
}

Value ContentLoader::ParseJson(std::string_view text, const std::string& file)
{
    try {
        // The last two arguments make the parser throw on bad input and skip comments in the text.
        return FromJson(Json::parse(text.begin(), text.end(), nullptr, true, true));
    } catch (const Json::parse_error& error) {
        // Count lines up to the byte where parsing stopped.
        std::size_t line = 1, column = 1;
        const std::size_t end = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string problem = error.what();
        // Cuts the library's own prefix, with its separate position, so that the message begins at
        // "syntax error".
        if (const std::size_t at = problem.find(": syntax error"); at != std::string::npos)
            problem = problem.substr(at + 2);
        throw ContentError(file, "line " + std::to_string(line) + ", column " + std::to_string(column), problem);
    }
}

// Applies the keys that plain objects and template copies share. An absent key changes nothing, so
// a copy keeps what its template gave it. The rotation is read as Euler angles.
void ContentBuilder::ApplyCommon(Object& object, const Value& value, const std::string& pointer, FileContext& context)
{
    if (const Value* name = value.Find("name"))
        object.SetName(ReadAs<std::string>(*name, Pointer(pointer, "name"), context));
    if (const Value* tag = value.Find("tag"))
        object.SetTag(ReadAs<std::string>(*tag, Pointer(pointer, "tag"), context));
    if (const Value* layer = value.Find("layer"))
        object.SetLayer(ReadAs<int>(*layer, Pointer(pointer, "layer"), context));
    // Written straight to the member; activity in the hierarchy is worked out later by
    // RecomputeActive.
    if (const Value* active = value.Find("active"))
        object.activeSelf = ReadAs<bool>(*active, Pointer(pointer, "active"), context);
    Transform& transform = object.Transform();
    if (const Value* position = value.Find("position"))
        transform.SetLocalPosition(ReadAs<Vector3>(*position, Pointer(pointer, "position"), context));
    if (const Value* rotation = value.Find("rotation"))
        transform.SetLocalEulerAngles(ReadAs<Vector3>(*rotation, Pointer(pointer, "rotation"), context));
    if (const Value* scale = value.Find("scale"))
        transform.SetLocalScale(ReadAs<Vector3>(*scale, Pointer(pointer, "scale"), context));
    // Using an id again replaces the earlier entry, so references find the one registered last.
    if (const Value* id = value.Find("id"))
        context.ids[ReadAs<std::string>(*id, Pointer(pointer, "id"), context)] = object.Handle();
}

// Creates the components of one object at once but only queues their fields. The "id" and
// "enabled" members belong to the loader and are dealt with here, not treated as fields.
void ContentBuilder::AddComponents(Object& object, const Value& list, const std::string& pointer, FileContext& context)
{
    if (!list.IsArray())
        context.Fail(pointer, "expected an array of components");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const std::string place = Pointer(pointer, i);
        const Value& entry = list[i];
        if (!entry.IsObject())
            context.Fail(place, "expected a component object");
        const Value* typeName = entry.Find("type");
        if (!typeName || !typeName->IsString())
            context.Fail(place, "a component needs a \"type\"");
        const TypeInfo* type = TypeRegistry::Find(typeName->AsString());
        // A described type that is no component, or that has no way to be created, is reported
        // just like an unregistered one.
        if (!type || type->Kind() != TypeKind::Component || !type->createHandled)
            context.Fail(Pointer(place, "type"), "unknown component \"" + typeName->AsString() + "\"");
        Component* component = nullptr;
        // An object already has its transform, so such an entry sets fields on the existing one
        // instead of adding another.
        if (type == &TypeOf<Transform>())
            component = &object.Transform();
        else
            component = &object.AddComponent(*type);
        Value fields = Value::MakeObject();
        for (const auto& [key, member] : entry.AsMembers()) {
            if (key == "type")
                continue;
            if (key == "id") {
                context.ids[ReadAs<std::string>(member, Pointer(place, "id"), context)] = component->Handle();
            } else if (key == "enabled") {
                // The flag belongs to Behaviour, so a plain component with an "enabled" key is an
                // error.
                auto* behaviour = dynamic_cast<Behaviour*>(component);
                if (!behaviour)
                    context.Fail(Pointer(place, key), "a " + type->Name() + " has no enabled flag");
                behaviour->SetEnabled(ReadAs<bool>(member, Pointer(place, key), context));
            } else {
                fields.AsMembers().emplace_back(key, member);
            }
        }
        context.pending.push_back({component, std::move(fields), place});
    }
}

// Changes fields on components a template copy already has; it adds none, and fields that are not
// named keep the copied values.
void ContentBuilder::AddOverrides(
    Object& instance, const Value& overrides, const std::string& pointer, FileContext& context)
{
    if (!overrides.IsObject())
        context.Fail(pointer, "expected an object of \"path:Type\" keys");
    for (const auto& [key, fields] : overrides.AsMembers()) {
        const std::string place = Pointer(pointer, key);
        // "Gate/Lamp:Light" means the component "Light" on the object at "Gate/Lamp" below the
        // copy's root. "Light" alone leaves the path empty, which FindByPath takes as the root
        // itself.
        const std::size_t colon = key.find(':');
        const std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
        const std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
        Object* target = FindByPath(instance, path);
        if (!target)
            context.Fail(place, "the template has no object \"" + path + "\"");
        Component* component = FindComponent(*target, typeName);
        if (!component)
            context.Fail(place, "the object has no component \"" + typeName + "\"");
        if (!fields.IsObject())
            context.Fail(place, "expected an object of fields");
        Value rest = Value::MakeObject();
        for (const auto& [field, member] : fields.AsMembers()) {
            if (field == "enabled") {
                if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                    behaviour->SetEnabled(ReadAs<bool>(member, Pointer(place, field), context));
                else
                    context.Fail(Pointer(place, field), "the component has no enabled flag");
            } else {
                rest.AsMembers().emplace_back(field, member);
            }
        }
        // This joins the queue after the entries from "components", so if both set the same field
        // the override is written last and stays.
        context.pending.push_back({component, std::move(rest), place});
    }
}

// Creates one object entry and, recursively, its children. The fields of the components are only
// queued, so the result is not complete until WriteFields has run over the queue.
Object& ContentBuilder::Build(const Value& value, const std::string& pointer, Transform* parent, FileContext& context)
{
    if (!value.IsObject())
        context.Fail(pointer, "expected an object");
    CheckKeys(value, pointer, context);
    Object* object = nullptr;
    if (const Value* templatePath = value.Find("template")) {
        const std::string path = ReadAs<std::string>(*templatePath, Pointer(pointer, "template"), context);
        Object& original = LoadTemplate(path);
        // The copy is made without a scene, so it starts as a template part just like an object
        // from NewObject.
        object = &ContentLoader::CopyTree(original, parent, nullptr);
        object->SetBuilding(true);
        context.built.push_back(object);
        // Added before the overrides are looked up, so an override can address these components as
        // well.
        if (value.Find("components"))
            AddComponents(*object, *value.Find("components"), Pointer(pointer, "components"), context);
        if (const Value* overrides = value.Find("overrides"))
            AddOverrides(*object, *overrides, Pointer(pointer, "overrides"), context);
    } else {
        if (value.Find("overrides"))
            context.Fail(Pointer(pointer, "overrides"), "overrides need a \"template\"");
        object = &NewObject(context, parent);
        if (const Value* components = value.Find("components"))
            AddComponents(*object, *components, Pointer(pointer, "components"), context);
    }
    // Comes after the template has been copied, so the entry's name, position and other common
    // keys replace the template's.
    ApplyCommon(*object, value, pointer, context);
    if (const Value* children = value.Find("children")) {
        if (!children->IsArray())
            context.Fail(Pointer(pointer, "children"), "expected an array of objects");
        // For a template copy, these children are added to the ones it brought along.
        for (std::size_t i = 0; i < children->Size(); ++i)
            Build((*children)[i], Pointer(Pointer(pointer, "children"), i), &object->Transform(), context);
    }
    return *object;
}

// Has to run before any field is written in a scene file, because "@path" references are looked up
// among the scene's roots. For a template file it only marks the tree as building.
void ContentBuilder::PlaceRoot(Object& root, FileContext& context)
{
    // Everything is built as a template part; a scene's roots then join the scene, still building.
    root.SetBuilding(true);
    if (context.scene) {
        Scene& scene = *context.scene;
        // Visits the root and all its descendants with an explicit stack to clear the template
        // mark, which also covers the objects that came from template copies.
        std::vector<Transform*> stack {&root.Transform()};
        while (!stack.empty()) {
            Object& object = stack.back()->Object();
            stack.pop_back();
            object.templatePart = false;
            for (int i = 0; i < object.Transform().ChildCount(); ++i)
                stack.push_back(&object.Transform().GetChild(i));
        }
        root.SetSceneRecursive(&scene);
        scene.roots.push_back(&root.Transform());
    }
}

// Loads a scene file in a fixed order: build and place each root, write all fields, mark the scene
// loaded, work out activity, and only then finish each root. An exception is passed on after the
// clean-up.
void ContentLoader::LoadSceneInto(Scene& scene, const std::string& path)
{
    const Value file = ParseJson(ReadFile(path), path);
    FileContext context;
    context.file = path;
    context.scene = &scene;
    if (!file.IsObject())
        context.Fail("", "expected an object with \"name\" and \"objects\"");
    for (const auto& [key, member] : file.AsMembers())
        if (key != "name" && key != "buildIndex" && key != "objects")
            context.Fail(Pointer("", key), "unknown key \"" + key + "\"");
    // Without a "name" key the path serves as the scene's name.
    scene.name = file.Find("name") ? ReadAs<std::string>(*file.Find("name"), "/name", context) : path;
    // The file's index counts only while the scene has none: -1 is replaced, but an index of 0 or
    // more is kept.
    if (const Value* index = file.Find("buildIndex"); index && scene.buildIndex < 0)
        scene.buildIndex = ReadAs<int>(*index, "/buildIndex", context);
    std::vector<Object*> roots;
    try {
        if (const Value* objects = file.Find("objects")) {
            if (!objects->IsArray())
                context.Fail("/objects", "expected an array of objects");
            for (std::size_t i = 0; i < objects->Size(); ++i) {
                Object& root = ContentBuilder::Build((*objects)[i], Pointer("/objects", i), nullptr, context);
                ContentBuilder::PlaceRoot(root, context);
                roots.push_back(&root);
            }
        }
        for (const PendingFields& pending : context.pending)
            WriteFields(pending, context);
    } catch (...) {
        // Half-built objects never had callbacks; they go at once.
        for (Object* root : roots)
            root->SetBuilding(false);
        // Roots already placed have a scene and are passed over, so what goes here is the tree
        // being built when the exception came.
        DiscardUnplaced(context.built);
        throw;
    }
    // Set before FinishBuilding, so callbacks started there already see the scene as loaded.
    scene.loaded = true;
    // Every object counts as active (for finding) before the first callback runs.
    for (Object* root : roots)
        root->RecomputeActive();
    for (Object* root : roots)
        FinishBuilding(*root);
}

// Builds a template file into one tree that belongs to no scene. The whole file is a single object
// entry, so pointers start at the empty string.
Object& ContentLoader::LoadTemplateTree(const std::string& path)
{
    const Value file = ParseJson(ReadFile(path), path);
    FileContext context;
    context.file = path;
    Object* root = nullptr;
    try {
        root = &ContentBuilder::Build(file, "", nullptr, context);
        // Nothing is looked up by path while building, so setting the root just before the fields
        // are written is early enough.
        context.templateRoot = root;
        for (const PendingFields& pending : context.pending)
            WriteFields(pending, context);
    } catch (...) {
        // No object here has a scene, so the root is deleted and its children go with it.
        DiscardUnplaced(context.built);
        throw;
    }
    // Ends building without SyncCallbacks, unlike FinishBuilding, so this load does not start
    // callbacks on the template itself.
    root->SetBuilding(false);
    return *root;
}

// The order matters: building ends first, then activity is worked out, and callbacks are
// synchronised last so that they match the settled state.
void ContentLoader::FinishBuilding(Object& root)
{
    root.SetBuilding(false);
    root.RecomputeActive();
    root.SyncCallbacks();
}

} // namespace Engine
