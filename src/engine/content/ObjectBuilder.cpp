/*
 * Builds a tree of objects from a content node, starting from new objects or clones of templates.
 * Apply walks the entries and changes objects, components and children at once, but only queues
 * the values of component fields. When the whole tree stands, Build writes the queued values in
 * order and then checks the touched components. Both queues point into the node tree and the
 * object tree, so neither may be moved or freed before Build returns.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/RectNotation.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

Component* FindComponent(const Object& object, std::string_view className) {
    for (const auto& component : object.OwnedComponents()) {
        // Compares the exact class, so a component of a derived class is not found under its
        // base's name.
        if (ClassName(typeid(*component)) == className) {
            return component.get();
        }
    }
    return nullptr;
}

/// Builds in two passes: first every object and component, then the fields, whose references can so point anywhere.
class ObjectBuilder {
public:
    std::unique_ptr<Object> Build(const Node& node, const std::string& defaultName) {
        std::unique_ptr<Object> root = Create(node, defaultName);
        Apply(*root, node, *root);
        // The last value for a field wins. A child's entry is queued before the `set` of the entry
        // around it, so the outer override replaces what the child wrote.
        for (const Setting& setting : _settings) {
            Set(setting, *root);
        }
        // Checks wait for all the settings, since a value may only become valid together with a
        // later override. A component that was touched twice is checked once for each place.
        for (const auto& [component, place] : _touched) {
            CheckAt(*place, ClassName(typeid(*component)), [checked = component] { checked->Check(); });
        }
        return root;
    }

private:
    /// A value for one field. Its paths start from `origin`, the object in whose entry it is written.
    struct Setting {
        Component* component;
        // A view into a node's key, not a copy.
        std::string_view field;
        const Node* value;
        Object* origin;
    };

    // Uses only `from`; Apply handles the rest of the entry. The default name goes to new objects
    // and not to clones.
    static std::unique_ptr<Object> Create(const Node& node, const std::string& defaultName) {
        const Node* from = node.Find("from");
        if (!from) {
            return std::make_unique<Object>(defaultName);
        }
        Blueprint* base = Content::Current().FindTemplate(from->Text());
        if (!base) {
            from->Fail(fmt::format("no template '{}'", from->Text()));
        }
        return Clone(base->Prototype());
    }

    /// Overrides come last, so that they reach the children that the same entry adds.
    void Apply(Object& object, const Node& node, Object& origin) {
        for (const Node& entry : node.Entries()) {
            // Create has already used `from` for the object that owns this entry. When `set`
            // applies an entry to another object, `from` is not skipped and ApplyProperty rejects
            // it, because that object already exists.
            const bool isMade = entry.Key() == "from" && &object == &origin;
            if (!isMade && entry.Key() != "set") {
                ApplyProperty(object, entry.Key(), entry, origin);
            }
        }
        if (const Node* overrides = node.Find("set")) {
            for (const Node& entry : overrides->Entries()) {
                Override(object, entry, origin);
            }
        }
    }

    void ApplyProperty(Object& object, std::string_view property, const Node& value, Object& origin) {
        if (property == "name") {
            object.SetName(value.Text());
        } else if (property == "active") {
            object.SetActive(value.AsBool());
        } else if (property == "layer") {
            object.SetLayer(ReadAs<Layer>(value));
        } else if (property == "position") {
            object.SetAnchoredPosition(ReadAs<Vec2>(value));
        } else if (property == "rotation") {
            object.SetLocalRotation(value.AsFloat());
        } else if (property == "scale") {
            object.SetLocalScale(ReadAs<Vec2>(value));
        } else if (property == "rect") {
            ReadRect(object, value);
        } else if (property == "index" && object.Parent()) {
            // An object without a parent falls through to the unknown field error. The index is
            // set as soon as a child is adopted, before later children of the same list exist.
            object.SetSiblingIndex(value.AsInt());
        } else if (property == "components") {
            for (const Node& entry : value.Entries()) {
                ApplyComponent(object, entry, origin);
            }
        } else if (property == "children") {
            for (const Node& entry : value.Items()) {
                // Adopted before its entry is applied, because `index` needs a parent. The child
                // becomes its own origin, so paths in its entry start from it.
                Object& child = object.Adopt(Create(entry, "Object"));
                Apply(child, entry, child);
            }
        } else {
            value.Fail(fmt::format("an object has no field '{}' (it has: name, from, active, layer, position, "
                                   "rotation, scale, rect, index, components, children, set)",
                                   property));
        }
    }

    void ApplyComponent(Object& object, const Node& entry, Object& origin) {
        // A component that came with a template is changed in place rather than added again. An
        // entry with no fields still attaches its component and has it checked.
        Component* component = FindComponent(object, entry.Key());
        if (!component) {
            std::unique_ptr<Component> made = CreateComponent(entry.Key());
            if (!made) {
                entry.Fail(fmt::format("unknown class '{}', expected a component", entry.Key()));
            }
            component = &object.Attach(std::move(made));
        }
        _touched.emplace_back(component, &entry);
        for (const Node& value : entry.Entries()) {
            // Only queued, because the value may refer to an object that a later entry creates.
            _settings.push_back({component, value.Key(), &value, &origin});
        }
    }

    /// The key is `Path`, `Path.property`, `Path.Class.field` or `Class.field`.
    void Override(Object& instance, const Node& entry, Object& origin) {
        const std::string_view key = entry.Key();
        const std::size_t firstDot = key.find('.');
        const std::size_t lastDot = key.rfind('.');
        const std::string_view head = key.substr(0, firstDot);
        // `Path.Class.field` gives the head `Path` and the tail `field`, with the class cut out
        // between the two dots further down. Without a dot, lastDot + 1 wraps around to 0, and the
        // tail is the whole key, which that case does not use.
        const std::string_view tail = key.substr(lastDot + 1);
        const bool hasOneDot = firstDot != std::string_view::npos && firstDot == lastDot;

        Component* own = hasOneDot ? FindComponent(instance, head) : nullptr;
        // One dot can mean a field of a component or a property of an object. The instance's own
        // component is chosen when no object has that path or when the component has such a field.
        // In the first case a misspelt field is still queued, and ReadOne reports it.
        if (own && (!instance.Find(head) || Fields::Of(*own).Find(tail))) {
            Queue(*own, tail, entry, origin);
            return;
        }
        const Ref<Object> target = instance.Find(head);
        if (!target) {
            entry.Fail(fmt::format("set: no object or component '{}' in {}", head, instance.Name()));
        }
        if (firstDot == std::string_view::npos) {
            // The target changes but the origin does not: paths written here still start from the
            // object whose entry holds the `set`.
            Apply(*target, entry, origin);
        } else if (hasOneDot) {
            ApplyProperty(*target, tail, entry, origin);
        } else if (Component* component = FindComponent(*target, key.substr(firstDot + 1, lastDot - firstDot - 1))) {
            Queue(*component, tail, entry, origin);
        } else {
            entry.Fail(fmt::format("set: '{}' names no component of {}", key, target->Name()));
        }
    }

    void Queue(Component& component, std::string_view field, const Node& value, Object& origin) {
        // An override alone is enough to have a component checked, with the override's line as the
        // place of the error.
        _touched.emplace_back(&component, &value);
        _settings.push_back({&component, field, &value, &origin});
    }

    static void Set(const Setting& setting, Object& root) {
        Component& component = *setting.component;
        // Handled before the fields are looked up, so a described field of this name could not be
        // reached from content.
        if (setting.field == "enabled") {
            component.SetEnabled(setting.value->AsBool());
        } else {
            const Reader reader{setting.origin, &root, {}, {}};
            Fields::Of(component).ReadOne(setting.field, *setting.value, ClassName(typeid(component)), reader);
        }
    }

    std::vector<Setting> _settings;
    std::vector<std::pair<Component*, const Node*>> _touched;
};

} // namespace

std::unique_ptr<Object> BuildObject(const Node& node, const std::string& defaultName) {
    return ObjectBuilder().Build(node, defaultName);
}

std::unique_ptr<Component> CreateComponent(std::string_view className) {
    std::unique_ptr<Editable> made = Run::Current().Classes().Create(className);
    // Ownership is released only after the cast succeeds. An object of another kind stays in
    // `made` and is deleted on return, and an unknown class gives null as well.
    return std::unique_ptr<Component>(dynamic_cast<Component*>(made.get()) ? static_cast<Component*>(made.release())
                                                                           : nullptr);
}

} // namespace Engine
