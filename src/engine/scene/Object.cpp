/*
 * Keeps the scene's ownership tree: a parent owns its children, and the World owns the roots.
 * Detach and Adopt hand that ownership over and invalidate the placement; SetParent combines them
 * and can restore the world placement afterwards. Changes of activity or parent end in the World's
 * Reconcile, while destruction is passed to its Doom.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    return World::Current().Enter(std::make_unique<Object>(std::move(name)), parent);
}

Tracked* Object::AsTracked(Component& component) {
    return &component;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Object::SetActive(bool isActive) {
    if (_isActiveSelf != isActive) {
        _isActiveSelf = isActive;
        World::Current().Reconcile(*this);
    }
}

void Object::Destroy() {
    if (!_isInScene) {
        throw std::logic_error(fmt::format("{} is a template, and cannot be destroyed", Path()));
    }
    World::Current().Doom(this);
}

void Object::Destroy(float delay) {
    // Whether this is a template is checked only when the delay is over, not at this call.
    StartDelayed(this, Seconds(delay), [this] { Destroy(); });
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    _isKept = true;
}

// The list that owns this object, so ordering and detaching work alike for roots and children.
// Detach relies on the object being in it.
std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return _parent ? _parent->_children : World::Current()._roots;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is moved out first, or erasing the slot would destroy this object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    Invalidate();
    return self;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->Invalidate();
    return *_children.emplace_back(std::move(child));
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent == _parent || _isDying) {
        return;
    }
    // IsWithin also holds for the object itself, so this refuses both itself and its descendants
    // as parent; either would make a cycle of owners.
    if (parent && parent->IsWithin(*this)) {
        throw std::logic_error(fmt::format("{} cannot become a child of itself", Path()));
    }
    // Read before the move, while these values still come from the old parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();
    const Vec2 size = Size();

    if (parent) {
        parent->Adopt(Detach());
    } else {
        World::Current()._roots.push_back(Detach());
    }

    if (keep == Keep::World) {
        const Vec2 outer = parent ? parent->Scale() : Vec2(1);
        // An outer scale of zero cannot be divided out, so the local scale then stays as it was.
        // Otherwise a scale of 6 under an outer 2 becomes a local 3.
        if (outer.x != 0 && outer.y != 0) {
            SetLocalScale(scale / outer);
        }
        if (HasRect()) {
            SetSize(size);
        }
        SetRotation(rotation);
        SetPosition(position);
    }
    // The new ancestors may change whether this object is active in the hierarchy.
    World::Current().Reconcile(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // The siblings in between shift by one to close the gap. In A B C D, moving A to index 2 gives
    // B C A D; moving D to index 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return _children[index].get();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.emplace_back(child.get());
    }
    return children;
}

Ref<Object> Object::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Object* next = nullptr;
    // An empty segment means the current object, so "Frame/" finds Frame, and a leading slash
    // starts here, not at the root.
    if (name.empty() || name == ".") {
        next = this;
    } else if (name == "..") {
        next = _parent;
    } else {
        const auto child = std::ranges::find_if(
            _children, [&](const auto& each) { return each->_name == name && each->IsSearched(Hidden::Include); });
        next = child == _children.end() ? nullptr : child->get();
    }
    // A missing step ends the search with an empty result, as does ".." on a root.
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    // Refers to the component, not to its slot, so it stays valid if a hook adds components and
    // the vector grows.
    Component& attached = *_components.emplace_back(std::move(component));
    // Must come before Reconcile, which reads the object's active state through it. A new object
    // outside the scene is not active, so no hook runs there.
    attached._object = this;
    attached.Reconcile();
    return attached;
}

void Object::OnInvalidated() {
    for (const auto& component : _components) {
        component->OnMoved();
    }
    for (const auto& child : _children) {
        child->Invalidate();
    }
}

} // namespace Engine
