#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/content/Fields.h"

namespace Engine {

/// What content can hand to an operation.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

/// An operation that content may call, bound to its object.
struct ExposedAction {
    std::string_view name;
    /// Reads the argument from content. Null for an operation that takes none.
    Argument (*readArgument)(const Node& node) = nullptr;
    std::function<void(const Argument&)> call;
    bool takesBool = false;
};

/// The list of an object's callable operations, which its Expose fills:
///
///     void SoundEmitter::Expose(Actions& actions) { actions("Play", this, &SoundEmitter::Play); }
class Actions {
public:
    template <class T, class Base> Actions& operator()(std::string_view name, T* object, void (Base::*method)()) {
        _actions.push_back({name, nullptr, [=](const Argument&) { (object->*method)(); }});
        return *this;
    }

    template <class T, class Base, class Parameter>
    Actions& operator()(std::string_view name, T* object, void (Base::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        _actions.push_back({name, [](const Node& node) { return Argument(ReadAs<Value>(node)); },
                            [=](const Argument& argument) { (object->*method)(std::get<Value>(argument)); },
                            std::is_same_v<Value, bool>});
        return *this;
    }

    /// The operation "Class.Method" of a component of that object, or "Object.SetActive" or "Object.Destroy".
    static std::optional<ExposedAction> Find(Object& object, std::string_view qualifiedName);

private:
    std::vector<ExposedAction> _actions;
};

/// A listener wired in content: `{target: ../Popup, call: SettingsView.Show, with: true}`.
/// The target is the object itself unless named.
class Call {
public:
    void Describe(Fields& fields);
    void Read(const Node& node, const Reader& reader) { ReadFor(false, node, reader); }

    /// Does nothing when the target is gone. An exception ends only this call.
    void Invoke(const Argument& eventValue = {}) const;

protected:
    void ReadFor(bool eventHasBool, const Node& node, const Reader& reader);

private:
    Ref<Object> _target;
    std::string _action;
    Argument _argument;
};

/// A listener of an event that has a bool. Without `with`, the operation gets that.
class BoolCall : public Call {
public:
    void Read(const Node& node, const Reader& reader) { ReadFor(true, node, reader); }
};

/// Invokes each listener in turn.
template <std::derived_from<Call> Listener>
void InvokeAll(std::vector<Listener> calls, const Argument& eventValue = {}) {
    for (const Call& call : calls) {
        call.Invoke(eventValue);
    }
}

template <> struct Codec<Argument> : CopiedByValue<Argument> {
    static void Read(Argument& argument, const Node& node, const Reader& /*reader*/) { argument = node.Text(); }
};

} // namespace Engine
