#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/scene/Names.h"
#include "engine/scene/Run.h"

namespace Engine {

/// The run's assets, templates and scenes. Each file is parsed once, when first needed.
class Content {
public:
    static Content& Current();

    /// Null when there is no such asset. A mistake in its file throws a ContentError.
    Asset* FindAsset(const std::string& id);
    Asset& AddUnnamedAsset(const Node& node, std::string_view defaultClass);

    Blueprint* FindTemplate(const std::string& id);
    Blueprint& AddUnnamedTemplate(const Node& node);

    /// The scene "UnitSandbox" is the file `scenes/unit_sandbox.yaml`.
    bool HasScene(const std::string& name) const;
    std::unique_ptr<Object> BuildScene(const std::string& name);

    const Color* FindColor(std::string_view name) const;

    /// Loads every file, and gives each mistake once.
    std::vector<std::string> CheckAll();
    /// Leaves to CheckAll a check that would load files before the game needs them.
    void CheckLater(std::function<void()> check);

    /// The ids of the files below a folder of the content, such as "templates", in alphabetical order.
    std::vector<std::string> ListFiles(const std::string& folder) const;

private:
    void ReadTables();
    Asset& AddAsset(const Node& node, std::string_view defaultClass, const std::string& id);
    bool HasFile(const std::string& id) const;
    Node ParseFile(const std::string& id) const;
    const Node& DataFile(const std::string& id);
    Blueprint* FindBlueprint(const std::string& fileId, const std::string& defaultName);

    std::filesystem::path _folder = Run::Current().Options().contentFolder;
    bool _hasTables = false;
    std::map<std::string, Color, std::less<>> _palette;
    std::map<std::string, Node> _dataFiles;
    std::map<std::string, Asset*> _assetsById;
    std::vector<std::unique_ptr<Editable>> _assets;
    std::map<std::string, Blueprint*> _blueprintsByFile;
    std::vector<std::unique_ptr<Blueprint>> _blueprints;
    std::vector<std::function<void()>> _laterChecks;
};

/// Whether the id is nothing but names joined by '/'. Any other could leave the content, or name one file twice.
bool IsPlainPath(const std::string& id);

/// "#RRGGBB", "#RRGGBBAA" or a name of `content/palette.yaml`.
std::optional<Color> ParseColor(std::string_view text);

/// An asset by its id, for tools and tests; the game reaches its assets through fields. Throws when there is none.
template <class T> T& LoadAsset(const std::string& id) {
    T* asset = dynamic_cast<T*>(Content::Current().FindAsset(id));
    if (!asset) {
        throw ContentError(fmt::format("There is no {} '{}'", ClassName(typeid(T)), id));
    }
    return *asset;
}

/// Likewise a template.
template <class T = Object> Template<T> LoadTemplate(const std::string& id) {
    Blueprint* blueprint = Content::Current().FindTemplate(id);
    if (!blueprint) {
        throw ContentError(fmt::format("There is no template '{}'", id));
    }
    return Template<T>(blueprint);
}

} // namespace Engine
