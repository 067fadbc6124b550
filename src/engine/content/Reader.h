#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/content/Template.h"

namespace Engine {

/// What a field needs to turn its node into a value: the objects around it, and its own name for messages.
struct Reader {
    /// The object whose entry is being read, and the root of its file. Both are null in an asset.
    Object* object = nullptr;
    Object* root = nullptr;
    std::string_view className;
    std::string_view fieldName;

    /// Fails at the node with "Class.field: message".
    [[noreturn]] void Fail(const Node& node, std::string_view message) const;

    /// The object at a path: "." and "./A" and "../B" from this object, "/A/B" from the file's root, and "A/B"
    /// from the one object named A below this object or, when there is none, in the file.
    Object& FindObject(const Node& path) const;

    /// The asset that the node names, or the one that it holds in place.
    Asset* ReadAsset(const Node& node, std::string_view expectedClass) const;
    /// The object that the node describes. Without a `class` key it is of the expected class.
    std::unique_ptr<Editable> ReadObject(const Node& node, std::string_view expectedClass) const;
    /// `fits` is asked, when all content is checked, whether the template's root carries what the field needs.
    Blueprint* ReadTemplate(const Node& node, std::string_view expectedClass, bool (*fits)(const Object&)) const;
};

/// Runs a class's own check of its fields, and reports what it throws at that node.
void CheckAt(const Node& node, std::string_view className, const std::function<void()>& check);

} // namespace Engine
