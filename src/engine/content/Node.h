#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in content. Its text begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a content file that knows where it was written. Every accessor fails on a value of another kind.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Parses YAML. Repeated keys are mistakes; `<<: *anchor` takes the keys that the map does not have itself.
    static Node Parse(const std::string& text, const std::string& fileName);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::vector<Node>& Items() const;
    /// The items of a list that must have exactly that many.
    const std::vector<Node>& Items(std::size_t count, std::string_view expected) const;

    /// A map's values in file order; each knows its Key. Nothing at all counts as an empty map.
    const std::vector<Node>& Entries() const;
    const std::string& Key() const { return _key; }
    /// The key as a value of its own.
    Node KeyNode() const;
    const Node* Find(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "expected ..., found ...".
    [[noreturn]] void Expected(std::string_view expected) const;

private:
    friend class NodeBuilder;

    Kind _kind = Kind::Null;
    int _line = 1;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<Node> _children;
};

} // namespace Engine
