/*
 * Lets content name a method and call it on an object. ReadFor checks the target, the operation
 * and its argument when content is read; Invoke looks the operation up again by name each time, so
 * no bound pointer to a component is kept between calls.
 */
#include "engine/content/Calls.h"

#include <algorithm>

namespace Engine {

std::optional<ExposedAction> Actions::Find(Object& object, std::string_view qualifiedName) {
    const std::size_t dot = qualifiedName.find('.');
    const std::string_view className = qualifiedName.substr(0, dot);

    Actions actions;
    if (className == "Object") {
        actions("SetActive", &object, &Object::SetActive);
        actions("Destroy", &object, static_cast<void (Object::*)()>(&Object::Destroy));
    }
    for (const auto& component : object.OwnedComponents()) {
        // Compares the component's exact class, so the name of its base class does not match.
        if (ClassName(typeid(*component)) == className) {
            component->Expose(actions);
        }
    }
    // For 'Popup.Show' this seeks 'Show'. Without a dot, npos + 1 is 0 and the whole text is
    // sought.
    const auto found = std::ranges::find(actions._actions, qualifiedName.substr(dot + 1), &ExposedAction::name);
    return found == actions._actions.end() ? std::nullopt : std::optional(*found);
}

void Call::Describe(Fields& fields) {
    fields("target", _target)("call", _action)("with", _argument);
}

void Call::ReadFor(bool eventHasBool, const Node& node, const Reader& reader) {
    // The default, set first so that a 'target' in the node can replace it.
    _target = reader.object;
    Fields::Of(*this).Read(node, "Call", reader);
    const std::optional<ExposedAction> action = _target ? Actions::Find(*_target, _action) : std::nullopt;
    if (!action) {
        reader.Fail(node, fmt::format("the target has no operation '{}', expected 'Class.Method'", _action));
    }
    if (const Node* argument = node.Find("with")) {
        if (!action->readArgument) {
            reader.Fail(*argument, fmt::format("{} takes no argument", _action));
        }
        _argument = action->readArgument(*argument);
    } else if (action->readArgument && !(eventHasBool && action->takesBool)) {
        // Only a bool operation on a bool event may go without, as Invoke then passes on the
        // event's value.
        reader.Fail(node, fmt::format("expected a 'with' for {}", _action));
    }
}

void Call::Invoke(const Argument& eventValue) const {
    if (const auto action = _target ? Actions::Find(*_target, _action) : std::nullopt) {
        Guarded([&] { action->call(std::holds_alternative<std::monostate>(_argument) ? eventValue : _argument); });
    }
}

} // namespace Engine
