/*
 * Resolves menu paths to scene objects, and describes and checks the content of a tutorial step.
 */
#include "tutorial/steps/NFTUEStepInfo.h"

namespace Tarnwick::Brennova {

Ref<Object> FindDependency(const std::vector<NFTUEDependency>& dependencies, std::string_view path) {
    // For "Foo/MainToggle" the id is "Foo" and Find gets "/MainToggle". A path without a slash is
    // all id, and Find then gets an empty string.
    const std::string_view id = path.substr(0, path.find('/'));
    const auto dependency = std::ranges::find(dependencies, id, &NFTUEDependency::Id);
    const Ref<Object> found =
        dependency == dependencies.end() ? nullptr : dependency->Transfrom->Find(path.substr(id.size()));
    // An unknown id and a missing child both end here, so callers need no null check.
    if (!found) {
        throw std::out_of_range(fmt::format("The tutorial finds nothing at '{}'", path));
    }
    return found;
}

void NFTUEStepInfo::Describe(Fields& fields) {
    fields("Id", Id)("Option", Option)("Text", Text)("TextDirection", TextDirection)("TextPadding", TextPadding);
    fields("Target", Target)("Overlay", Overlay)("ArrowDirection", ArrowDirection)("ArrowTarget", ArrowTarget);
}

void NFTUEStepInfo::Check() const {
    if (!Option || !Option->options.frameSprite || !Overlay) {
        throw std::invalid_argument("expected an Overlay, and an Option with a frameSprite to lay it out by");
    }
}

} // namespace Tarnwick::Brennova
