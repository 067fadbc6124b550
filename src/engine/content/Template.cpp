/*
 * Builds the prototypes of templates and copies object trees. Clone takes two passes: CloneShape
 * makes all objects and components and notes which copy stands for which original, and only then
 * are fields copied, when every reference within the tree has a counterpart to point to.
 * Instantiate hands the finished copy to the World.
 */
#include "engine/content/Template.h"

#include "engine/content/Fields.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/scene/Names.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

std::unique_ptr<Object> CloneShape(const Object& original, Relinks& relinks, ComponentPairs& pairs) {
    auto copy = std::make_unique<Object>(original.Name());
    copy->CopyPlacement(original);
    copy->SetLayer(original.GetLayer());
    copy->SetActive(original.IsActiveSelf());
    relinks.emplace(&original, copy.get());

    for (const auto& component : original.OwnedComponents()) {
        const std::string_view className = ClassName(typeid(*component));
        std::unique_ptr<Component> made = CreateComponent(className);
        if (!made) {
            throw std::logic_error(fmt::format("{} cannot be copied, since it is not registered", className));
        }
        made->SetEnabled(component->IsEnabled());
        // The address is noted before the next line moves the component out of `made`.
        relinks.emplace(component.get(), made.get());
        pairs.emplace_back(component.get(), &copy->Attach(std::move(made)));
    }
    for (const auto& child : original.OwnedChildren()) {
        copy->Adopt(CloneShape(*child, relinks, pairs));
    }
    return copy;
}

} // namespace

Object& Blueprint::Prototype() {
    if (!_prototype) {
        const Node node = _source();
        // Finds the flag already set when building the tree asks for this same prototype again.
        // After a success it stays set, which does not matter, since _prototype then keeps later
        // calls out of this branch.
        if (std::exchange(_isBuilding, true)) {
            node.Fail("a template cannot be made from itself");
        }
        try {
            _prototype = BuildObject(node, _name);
        } catch (...) {
            // Otherwise the next attempt would blame a self-reference instead of the real failure.
            _isBuilding = false;
            throw;
        }
    }
    return *_prototype;
}

std::unique_ptr<Object> Clone(const Object& original) {
    Relinks relinks;
    ComponentPairs pairs;
    std::unique_ptr<Object> copy = CloneShape(original, relinks, pairs);
    for (const auto& [from, to] : pairs) {
        Fields::Of(*to).CopyFrom(Fields::Of(*from), relinks);
    }
    return copy;
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent, std::optional<Vec2> position) {
    return World::Current().Enter(Clone(*original), parent, position);
}

} // namespace Engine
