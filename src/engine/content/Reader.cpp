/*
 * Turns content nodes into what a field refers to or holds: objects in the same file, assets,
 * nested objects and templates. Failures are reported at the node, with the class and field in
 * front when they are known. References to objects are resolved at once, whereas the question
 * whether a template fits is left with Content for later.
 */
#include "engine/content/Reader.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace Engine {

namespace {

// Goes depth first and leaves out the parent itself. It also looks below a match, so an A inside
// another A makes the name ambiguous.
void CollectNamed(const Object& parent, std::string_view name, std::vector<Object*>& found) {
    for (const auto& child : parent.OwnedChildren()) {
        if (child->Name() == name) {
            found.push_back(child.get());
        }
        CollectNamed(*child, name, found);
    }
}

} // namespace

void Reader::Fail(const Node& node, std::string_view message) const {
    node.Fail(className.empty() ? std::string(message) : fmt::format("{}.{}: {}", className, fieldName, message));
}

Object& Reader::FindObject(const Node& path) const {
    const std::string_view text = path.Text();
    if (!object) {
        Fail(path, "only a component can refer to an object");
    }
    Ref<Object> found;
    if (text.starts_with('.')) {
        found = object->Find(text);
    } else if (text.starts_with('/')) {
        found = root->Find(text);
    } else {
        // Without a slash, find gives npos and substr takes the whole text.
        const std::string_view name = text.substr(0, text.find('/'));
        std::vector<Object*> named;
        CollectNamed(*object, name, named);
        // The file is searched only when nothing below the object matches, so a near match hides
        // its namesakes elsewhere.
        if (named.empty()) {
            CollectNamed(*root, name, named);
        }
        if (named.size() > 1) {
            Fail(path, fmt::format("'{}' may be {} or {}", name, named[0]->Path(), named[1]->Path()));
        }
        // For "A/B" the found A is asked for "/B", the same form in which the root gets an
        // absolute path.
        found = named.empty() ? nullptr : named.front()->Find(text.substr(name.size()));
    }
    if (!found) {
        Fail(path, fmt::format("no object at '{}'", text));
    }
    return *found;
}

Asset* Reader::ReadAsset(const Node& node, std::string_view expectedClass) const {
    if (node.IsMap()) {
        return &Content::Current().AddUnnamedAsset(node, expectedClass);
    }
    Asset* asset = Content::Current().FindAsset(node.Text());
    if (!asset) {
        Fail(node, fmt::format("no asset '{}', expected a {}", node.Text(), expectedClass));
    }
    return asset;
}

std::unique_ptr<Editable> Reader::ReadObject(const Node& node, std::string_view expectedClass) const {
    std::unique_ptr<Editable> made = CreateFromNode(node, expectedClass);
    // Every copy of the holder shares it, so a reference in it could only lead to the original.
    ReadEditable(*made, node, {});
    return made;
}

Blueprint* Reader::ReadTemplate(const Node& node, std::string_view expectedClass, bool (*fits)(const Object&)) const {
    Content& content = Content::Current();
    Blueprint* blueprint = node.IsMap() ? &content.AddUnnamedTemplate(node) : content.FindTemplate(node.Text());
    if (!blueprint) {
        Fail(node, fmt::format("no template '{}'", node.Text()));
    }
    // Prototype() builds the tree. Asked now, a template with a field that names itself would fail
    // as made from itself. The lambda copies the two views but not their text, which must outlive
    // the check.
    content.CheckLater([=, className = className, fieldName = fieldName] {
        if (!fits(blueprint->Prototype())) {
            Reader{nullptr, nullptr, className, fieldName}.Fail(
                node, fmt::format("expected a template whose root has a {}", expectedClass));
        }
    });
    return blueprint;
}

void CheckAt(const Node& node, std::string_view className, const std::function<void()>& check) {
    try {
        check();
    } catch (const ContentError&) {
        // Rethrown as it is, so that the handler below does not wrap it in a second message.
        throw;
    } catch (const std::exception& failure) {
        node.Fail(fmt::format("{}: {}", className, failure.what()));
    }
}

} // namespace Engine
