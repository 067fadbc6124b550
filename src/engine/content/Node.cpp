/*
 * Parses YAML into a tree of nodes and gives typed access to it. The parser reports events in file
 * order: the start of a list or map pushes a half-built node on a stack, and its end pops it and
 * places it in the node below, or as the root when the stack is empty. Aliases and `<<` are
 * resolved on the way, so the finished tree holds only plain copies. Each node keeps its line and
 * shares the file name, from which the accessors build the error they throw for a value of the
 * wrong kind.
 */
#include "engine/content/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace Engine {

/// Turns the parser's events into nodes.
class NodeBuilder final : public YAML::EventHandler {
public:
    // The root gets the file name at once, so a text without any document gives a Null node whose
    // errors still name the file.
    explicit NodeBuilder(const std::string& fileName) : _file(std::make_shared<const std::string>(fileName)) {
        root._file = _file;
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(_hasDocument, true)) {
            Make(Node::Kind::Null, mark).Fail("expected one document in a file");
        }
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Place(Make(Node::Kind::Null, mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor on a list or map is stored when that value closes, so an alias inside its own
        // value does not find it yet.
        if (!_anchors.contains(anchor)) {
            Make(Node::Kind::Null, mark).Fail("a value cannot contain itself");
        }
        // Counts the whole subtree at the depth where it will stand, before it is copied there.
        // The second node only supplies the alias's line for the error.
        Admit(_anchors.at(anchor), Make(Node::Kind::Null, mark), _open.size());
        Place(_anchors.at(anchor), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = Make(Node::Kind::Scalar, mark);
        node._text = text;
        Place(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Begin(Make(Node::Kind::List, mark), anchor);
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Begin(Make(Node::Kind::Map, mark), anchor);
    }
    void OnMapEnd() override {
        // Has to come before Close, which stores the map under its anchor and in its parent.
        // Aliases of this map then include the merged keys.
        Merge(_open.back().node);
        Close();
    }

    Node root;

private:
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // Holds a map's key from its own event until the value arrives. It stays empty in a list.
        std::optional<Node> key;
    };

    Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node._kind = kind;
        node._line = mark.line + 1;
        node._file = _file;
        return node;
    }

    void Begin(Node node, YAML::anchor_t anchor) {
        Admit(node, node, _open.size());
        _open.push_back({std::move(node), anchor, std::nullopt});
    }

    /// An alias is a copy, so a few lines could otherwise fill the memory, or nest deeper than the stack goes.
    void Admit(const Node& node, const Node& place, std::size_t depth) {
        constexpr std::size_t GreatestDepth = 100;
        constexpr std::size_t MostValues = 200'000;
        // The outermost value has depth 0, so depth 100 passes and 101 fails.
        if (depth > GreatestDepth) {
            place.Fail(fmt::format("expected values nested at most {} deep", GreatestDepth));
        }
        // The count runs on through the whole file. An alias to a list of 10 scalars adds 11,
        // however often that list was counted before. Scalars written in place do not come through
        // here, as the length of the text bounds them.
        if (++_admitted > MostValues) {
            place.Fail(fmt::format("expected a file of at most {} values, with its aliases written out", MostValues));
        }
        for (const Node& child : node._children) {
            Admit(child, place, depth + 1);
        }
    }

    static void Merge(Node& map) {
        const auto merged = std::ranges::find(map._children, "<<", &Node::_key);
        if (merged != map._children.end()) {
            // Moved out first, because erasing destroys the element and the loop then appends to
            // the same vector. `{<<: {a: 1, b: 2}, b: 3}` ends as b: 3, a: 1. A `<<` value that is
            // a list or a scalar fails in Entries.
            const Node base = std::move(*merged);
            map._children.erase(merged);
            for (const Node& entry : base.Entries()) {
                if (!map.Find(entry._key)) {
                    map._children.push_back(entry);
                }
            }
        }
    }

    void Close() {
        // Taken off the stack before Place, which treats the top of the stack as the parent.
        Open closed = std::move(_open.back());
        _open.pop_back();
        Place(std::move(closed.node), closed.anchor);
    }

    void Place(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // Stored before the node is given a key, so each alias takes the key of the place
            // where it is used.
            _anchors[anchor] = node;
        }
        if (_open.empty()) {
            root = std::move(node);
            return;
        }
        Open& parent = _open.back();
        // In a map, nodes arrive in turn as key and value. The first one waits in parent.key, and
        // a list or map in that position fails in Text. A second `<<` in one map also counts as a
        // repeat, since merging waits for the map's end.
        if (parent.node.IsMap() && !parent.key) {
            if (parent.node.Find(node.Text())) {
                node.Fail(fmt::format("'{}' is given twice", node._text));
            }
            parent.key = std::move(node);
            return;
        }
        if (parent.key) {
            node._key = parent.key->_text;
            // An entry is reported at the line of its key, even when its value starts further
            // down.
            node._line = parent.key->_line;
            parent.key.reset();
        }
        parent.node._children.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node> _anchors;
    std::size_t _admitted = 0;
    bool _hasDocument = false;
};

namespace {

template <class Number> Number ParseNumber(const Node& node, std::string_view expected) {
    if (node.IsScalar()) {
        const std::string& text = node.Text();
        Number number{};
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be the number: "12px" leaves a rest and fails, as does "1.5" read as
        // an int. Values out of range come back as a failure, and isfinite refuses the "inf" and
        // "nan" that from_chars accepts for floats.
        if (failure == std::errc() && end == text.data() + text.size() && std::isfinite(number)) {
            return number;
        }
    }
    node.Expected(expected);
}

} // namespace

Node Node::Parse(const std::string& text, const std::string& fileName) {
    NodeBuilder builder(fileName);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& failure) {
        // Gives the parser's own errors the same form as Fail. A ContentError thrown by the
        // builder is no YAML::Exception and passes through unchanged.
        throw ContentError(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
    }
    return std::move(builder.root);
}

const std::string& Node::Text() const {
    if (!IsScalar()) {
        Expected("a text");
    }
    return _text;
}

bool Node::AsBool() const {
    if (!IsScalar() || (_text != "true" && _text != "false")) {
        Expected("true or false");
    }
    return _text == "true";
}

int Node::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

float Node::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

const std::vector<Node>& Node::Items() const {
    if (!IsList()) {
        Expected("a list");
    }
    return _children;
}

const std::vector<Node>& Node::Items(std::size_t count, std::string_view expected) const {
    if (!IsList() || _children.size() != count) {
        Expected(expected);
    }
    return _children;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) {
        Expected("a map");
    }
    return _children;
}

// Lets a key be read by the same codecs as a value. It has no key of its own, so its errors show
// only the text.
Node Node::KeyNode() const {
    Node key;
    key._kind = Kind::Scalar;
    key._line = _line;
    key._file = _file;
    key._text = _key;
    return key;
}

const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Node::_key);
    return found == _children.end() ? nullptr : &*found;
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", _file ? *_file : "content", _line, message));
}

void Node::Expected(std::string_view expected) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", _text)
                              : IsList() ? fmt::format("a list of {}", _children.size())
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("{}{}expected {}, found {}", _key, _key.empty() ? "" : ": ", expected, found));
}

} // namespace Engine
