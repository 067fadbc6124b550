/*
 * Reads an SVG and turns the attributes on its root and its groups into a Drawing, or throws with
 * the line of the mistake. ReadDrawing parses the text with libxml2, checks the sizes, and then
 * collects either the parts of a puppet or the wish for a grey twin. Collecting parts changes the
 * document, so the text kept in the result is written out only afterwards.
 */
#include "Drawing.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <libxml/parser.h>

#include "engine/graphics/Owned.h"

namespace BakeArt {

using namespace Engine;

namespace {

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes over a string that libxml2 allocated and frees it once it is copied. The pointer must not
// be null.
std::string TakeText(xmlChar* text) {
    const std::string copy = reinterpret_cast<const char*>(text);
    xmlFree(text);
    return copy;
}

[[noreturn]] void Fail(const xmlNode* node, const std::string& message) {
    throw std::runtime_error(fmt::format("line {}: {}", node->line, message));
}

std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, Xml(name));
    return value ? std::optional(TakeText(value)) : std::nullopt;
}

// Gives back the defaults when the attribute is absent. Otherwise the text must hold exactly Count
// numbers parted by white space: for one number, both an empty text and "10px" fail.
template <std::size_t Count>
std::array<float, Count> Numbers(const xmlNode* node, const char* name, std::array<float, Count> numbers) {
    if (const auto text = Attribute(node, name)) {
        std::istringstream stream(*text);
        for (float& number : numbers) {
            stream >> number;
        }
        if (std::string rest; !stream || stream >> rest) {
            Fail(node, fmt::format("{}: expected {} number(s), found '{}'", name, Count, *text));
        }
    }
    return numbers;
}

// SVG counts y downwards and a Drawing counts it upwards from the lower left corner. In a viewBox
// of "0 0 100 80" the pivot "30 60" becomes (30, 20); without the attribute it is the centre.
Vec2 PivotOf(const xmlNode* node, const Rect& viewBox) {
    const auto [x, y] = Numbers<2>(node, "data-pivot", {viewBox.Center().x, viewBox.Center().y});
    return {x - viewBox.min.x, viewBox.max.y - y};
}

// Treats the direct child groups of the root as parts, in document order. A part's index in that
// order is what its children store as their parent.
std::vector<Drawing::Part> TakeParts(xmlNode* root, const Rect& viewBox) {
    std::vector<Drawing::Part> parts;
    std::vector<const xmlNode*> groups;
    const auto find = [&](const std::string& id) { return std::ranges::find(parts, id, &Drawing::Part::id); };
    for (xmlNode* node = xmlFirstElementChild(root); node; node = xmlNextElementSibling(node)) {
        if (xmlStrEqual(node->name, Xml("g"))) {
            const auto id = Attribute(node, "id");
            if (!id || find(*id) != parts.end()) {
                Fail(node, "expected a part with an id of its own");
            }
            parts.push_back({*id, PivotOf(node, viewBox), Numbers<1>(node, "opacity", {1})[0]});
            groups.push_back(node);
            // The opacity now lives in restAlpha. Left in the document as well, it would be
            // painted into the texels.
            xmlUnsetProp(node, Xml("opacity"));
        }
    }
    if (parts.empty()) {
        Fail(root, "expected a puppet with parts");
    }
    // Needs a pass of its own, because a part may name a parent that comes later in the document.
    for (int i = 0; i < std::ssize(parts); ++i) {
        if (const auto parent = Attribute(groups[i], "data-parent")) {
            if (find(*parent) == parts.end()) {
                Fail(groups[i], fmt::format("data-parent: no part '{}'", *parent));
            }
            parts[i].parent = static_cast<int>(find(*parent) - parts.begin());
        }
        // Walks up to a part without a parent. Links are set one part at a time, so a ring is
        // found at the last of its members, and no walk can get caught in an older ring.
        for (int above = parts[i].parent; above >= 0; above = parts[above].parent) {
            if (above == i) {
                Fail(groups[i], "data-parent: the part carries itself");
            }
        }
    }
    return parts;
}

} // namespace

Drawing ReadDrawing(const std::string& svg) {
    // Network access is barred, and libxml2 prints nothing itself because its last error goes into
    // the exception.
    const Owned<xmlDoc, xmlFreeDoc> document(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                                                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!document) {
        // For empty text the last error might stem from an earlier document, so it is not
        // consulted.
        const xmlError* error = svg.empty() ? nullptr : xmlGetLastError();
        throw std::runtime_error(error ? fmt::format("line {}: {}", error->line, error->message) : "expected an SVG");
    }
    xmlNode* root = xmlDocGetRootElement(document.get());
    // A missing viewBox reads as four zeros and is turned down by the size check below.
    const auto [x, y, width, height] = Numbers<4>(root, "viewBox", {});
    const auto [left, top, right, bottom] = Numbers<4>(root, "data-border", {});
    const auto [scale] = Numbers<1>(root, "data-scale", {1});
    if (std::min({width, height, scale}) <= 0 || std::max(width, height) * scale > AtlasFormat::GreatestResolution) {
        Fail(root, fmt::format("expected a viewBox and a data-scale that give up to {} texels each way",
                               AtlasFormat::GreatestResolution));
    }
    // Opposite edges may meet but not cross: a width of 10 with 4 on the left and 7 on the right
    // leaves -1 and fails.
    if (std::min({left, top, right, bottom, width - left - right, height - top - bottom}) < 0) {
        Fail(root, "data-border: expected edges within the picture");
    }

    const Rect viewBox{{x, y}, {x + width, y + height}};
    Drawing drawing{viewBox.Size(), PivotOf(root, viewBox), {left, top, right, bottom}, scale};
    // The presence of the attribute counts, not its value. A drawing with parts gets no grey twin,
    // even if it asks for one.
    if (Attribute(root, "data-parts")) {
        drawing.parts = TakeParts(root, viewBox);
    } else if (Attribute(root, "data-grey")) {
        drawing.hasGreyTwin = true;
    }
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(document.get(), &text, &length);
    drawing.svg = TakeText(text);
    return drawing;
}

} // namespace BakeArt
