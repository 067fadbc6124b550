/*
 * Turns each channel of a clip into a target that can show, remember and restore one value on an
 * object. The channel's key is looked up on the object itself first, and then on the object at the
 * path it names. A match supplies a getter and a setter, and their value type decides how the keys
 * are read. Cues become calls in the same order, so that one index serves both lists.
 */
#include "engine/animation/BoundClip.h"

namespace Engine {

namespace {

using Channel = AnimationClip::Channel;
using TargetPointer = std::unique_ptr<BoundClip::Target>;

// It refers to the keys inside the channel, so the clip must outlive it. Remember has to run
// before Restore, which would otherwise write a default value.
template <class T, class Get, class Set> class ValueTarget final : public BoundClip::Target {
public:
    ValueTarget(const Channel& channel, Owner owner, Get get, Set set)
        : _keys(channel.As<T>()), _owner(owner), _get(get), _set(set) {}

    void Show(float time) const override { Write(_keys.At(time)); }
    void Restore() const override { Write(_remembered); }

    void Remember() override {
        // The getter and setter reach into the owner through plain pointers, so neither may run
        // once it is gone.
        if (_owner.IsAlive()) {
            _remembered = _get();
        }
    }

private:
    void Write(const T& value) const {
        if (_owner.IsAlive()) {
            _set(value);
        }
    }

    const Keys<T>& _keys;
    Owner _owner;
    Get _get;
    Set _set;
    T _remembered{};
};

template <class Get, class Set> TargetPointer Bind(const Channel& channel, Owner owner, Get get, Set set) {
    // The type of the keys is whatever the getter returns, so a getter of bool reads its channel
    // as bools.
    return std::make_unique<ValueTarget<std::invoke_result_t<Get>, Get, Set>>(channel, owner, get, set);
}

// With the accessors as template arguments, each instance is a plain function of one signature,
// which the table of properties can hold.
template <auto Get, auto Set> TargetPointer BindWhole(const Channel& channel, Object* object) {
    return Bind(
        channel, object, [=] { return (object->*Get)(); }, [=](auto value) { (object->*Set)(value); });
}

template <auto Get, auto Set, int Axis> TargetPointer BindAxis(const Channel& channel, Object* object) {
    const auto set = [=](float value) {
        // The vector is read afresh at each write, so that only one axis changes. Setting x to 10
        // on (3, 5) gives (10, 5), and another channel can drive y.
        Vec2 whole = (object->*Get)();
        whole[Axis] = value;
        (object->*Set)(whole);
    };
    return Bind(
        channel, object, [=] { return (object->*Get)()[Axis]; }, set);
}

constexpr std::pair<std::string_view, TargetPointer (*)(const Channel&, Object*)> Properties[]{
    {"position", BindWhole<&Object::AnchoredPosition, &Object::SetAnchoredPosition>},
    {"x", BindAxis<&Object::AnchoredPosition, &Object::SetAnchoredPosition, 0>},
    {"y", BindAxis<&Object::AnchoredPosition, &Object::SetAnchoredPosition, 1>},
    {"rotation", BindWhole<&Object::LocalRotation, &Object::SetLocalRotation>},
    {"scale", BindWhole<&Object::LocalScale, &Object::SetLocalScale>},
    {"scaleX", BindAxis<&Object::LocalScale, &Object::SetLocalScale, 0>},
    {"scaleY", BindAxis<&Object::LocalScale, &Object::SetLocalScale, 1>},
    {"active", BindWhole<&Object::IsActiveSelf, &Object::SetActive>},
};

/// Null without a value.
template <class T> TargetPointer BindValue(const Channel& channel, Owner owner, T* value) {
    const auto get = [value] { return *value; };
    return value ? Bind(channel, owner, get, [value](const T& shown) { *value = shown; }) : nullptr;
}

template <class... Types> TargetPointer BindField(const Channel& channel, Owner owner, const Field& field) {
    TargetPointer target;
    // The fold stops at the first type that the field has. If it has none of them, the target
    // stays null.
    static_cast<void>(((target = BindValue(channel, owner, field.As<Types>())) || ...));
    return target;
}

/// What comes before the first dot from `from` on, and what comes after it.
std::pair<std::string_view, std::string_view> Split(std::string_view text, std::size_t from = 0) {
    // The first part still begins at the start of the text; `from` only says where the search for
    // the dot begins. "A.b.alpha" gives "A" and "b.alpha"; without a dot the second part is empty.
    const std::size_t dot = text.find('.', from);
    return {text.substr(0, dot), dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1)};
}

/// `name` is a property, `Class.field` or `Class.field.alpha`. Null when the object has no such thing.
TargetPointer BindOn(const Channel& channel, Object& object, std::string_view name) {
    for (const auto& [property, bind] : Properties) {
        if (name == property) {
            return bind(channel, &object);
        }
    }
    const auto [className, member] = Split(name);
    const auto [fieldName, part] = Split(member);
    for (const auto& component : object.OwnedComponents()) {
        // An object may own several components of one class. The search goes on until one has a
        // field that fits.
        if (ClassName(typeid(*component)) != className) {
            continue;
        }
        const Fields fields = Fields::Of(*component);
        const Field* field = fields.Find(fieldName);
        if (field && part.empty()) {
            return BindField<float, Vec2, Color, bool, Sprite>(channel, component.get(), *field);
        }
        if (field && part == "alpha" && field->As<Color>()) {
            // Only the alpha is bound, as a float, so the rest of the colour keeps its value.
            return BindValue(channel, component.get(), &field->As<Color>()->a);
        }
    }
    return nullptr;
}

TargetPointer BindChannel(const Channel& channel, Object& object) {
    const std::string& key = channel.Source().Key();
    if (TargetPointer own = BindOn(channel, object, key)) {
        return own;
    }
    // The dot is sought after the last slash, so that names earlier in the path may contain dots.
    // "Panel/Icon.x" gives "Panel/Icon" and "x". Without a slash, npos + 1 wraps to 0 and the
    // search covers the whole key.
    const auto [path, name] = Split(key, key.rfind('/') + 1);
    const Ref<Object> found = object.Find(path);
    TargetPointer target = found ? BindOn(channel, *found, name) : nullptr;
    if (!target) {
        channel.Source().Fail(fmt::format(
            "{} has nothing to animate at '{}', expected a path and then position, x, y, rotation, scale, scaleX, "
            "scaleY, active, or the Class.field of a float, Vec2, colour, bool or sprite",
            object.Name(), key));
    }
    return target;
}

} // namespace

// The length is stored once, since a clip without a written length works it out from its keys at
// each call.
BoundClip::BoundClip(const AnimationClip& clip, Object& object) : clip(clip), length(clip.Length()) {
    for (const Channel& channel : clip.Channels()) {
        targets.push_back(BindChannel(channel, object));
    }
    for (const AnimationClip::Cue& cue : clip.Cues()) {
        calls.push_back(ReadAs<Call>(cue.call, {&object, &object}));
    }
}

} // namespace Engine
