/*
 * Finds, parses and keeps what the content folder holds: assets, blueprints of templates and
 * scenes, the palette and the layers. Lookups go through maps by id and turn to the disk for what
 * these lack, while vectors of unique_ptr own the objects, so that plain pointers to them hold as
 * the vectors grow. Reading one asset may ask for others, which re-enters FindAsset and AddAsset.
 * CheckAll drives the same lookups over the files and gathers the messages of what throws.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <span>
#include <sstream>

#include "engine/content/Fields.h"

namespace Engine {

namespace {

// 'UnitSandbox' gives 'scenes/unit_sandbox': the first capital follows the '/', so it gets no
// underscore.
std::string SceneFile(std::string_view name) {
    std::string file = "scenes/";
    for (const char letter : name) {
        const bool isCapital = letter >= 'A' && letter <= 'Z';
        if (isCapital && file.back() != '/') {
            file += '_';
        }
        file += isCapital ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return file;
}

std::string LastName(const std::string& id) {
    return id.substr(id.rfind('/') + 1);
}

} // namespace

Content& Content::Current() {
    Content& content = RunWide<Content>();
    // The flag is set before the tables are read, so that a nested call of Current, such as
    // ParseColor makes, does not start reading them again.
    if (!std::exchange(content._hasTables, true)) {
        content.ReadTables();
    }
    return content;
}

void Content::ReadTables() {
    if (HasFile("palette")) {
        const Node palette = ParseFile("palette");
        for (const Node& entry : palette.Entries()) {
            _palette[entry.Key()] = ReadAs<Color>(entry);
        }
    }
    if (HasFile("layers")) {
        const Node layers = ParseFile("layers");
        LayerTable& table = RunWide<LayerTable>();
        // Two passes: all names are added before any LetTouch, as a layer may list one that comes
        // after it in the file.
        for (const Node& entry : layers.Entries()) {
            CheckAt(entry, "layers", [&] { table.Add(entry.Key()); });
        }
        for (const Node& entry : layers.Entries()) {
            for (const Node& touched : entry.Items()) {
                table.LetTouch(Layer::Named(entry.Key()), ReadAs<Layer>(touched));
            }
        }
    }
}

bool Content::HasFile(const std::string& id) const {
    std::error_code ignored;
    // An empty id is not plain. The error_code keeps a failed look at the disk from throwing; it
    // counts as no file.
    return IsPlainPath(id) && std::filesystem::is_regular_file(_folder / (id + ".yaml"), ignored);
}

Node Content::ParseFile(const std::string& id) const {
    const std::string shownName = "content/" + id + ".yaml";
    const std::ifstream file(_folder / (id + ".yaml"), std::ios::binary);
    if (!file) {
        throw ContentError(shownName + ":1: cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Node::Parse(text.str(), shownName);
}

const Node& Content::DataFile(const std::string& id) {
    auto parsed = _dataFiles.find(id);
    if (parsed == _dataFiles.end()) {
        // A map does not move its elements, so the reference survives insertions made while an
        // asset of this file is being read.
        parsed = _dataFiles.emplace(id, ParseFile("data/" + id)).first;
    }
    return parsed->second;
}

Asset* Content::FindAsset(const std::string& id) {
    if (const auto known = _assetsById.find(id); known != _assetsById.end()) {
        return known->second;
    }
    // 'enemies/goblin' is the key 'goblin' in data/enemies.yaml. Without a '/' there is no file to
    // look in.
    const std::size_t slash = id.rfind('/');
    const std::string file = id.substr(0, slash);
    if (slash == std::string::npos || !(_dataFiles.contains(file) || HasFile("data/" + file))) {
        return nullptr;
    }
    const Node* node = DataFile(file).Find(LastName(id));
    return node ? &AddAsset(*node, "Asset", id) : nullptr;
}

Asset& Content::AddUnnamedAsset(const Node& node, std::string_view defaultClass) {
    return AddAsset(node, defaultClass, {});
}

Asset& Content::AddAsset(const Node& node, std::string_view defaultClass, const std::string& id) {
    const std::size_t older = _assets.size();
    Editable& made = *_assets.emplace_back(CreateFromNode(node, defaultClass));
    auto* asset = dynamic_cast<Asset*>(&made);
    if (!asset) {
        node.Fail(fmt::format("expected an asset, found a {}", ClassName(typeid(made))));
    }
    // Known before it is read, so that assets may refer to each other.
    if (!id.empty()) {
        asset->_id = id;
        _assetsById[id] = asset;
    }
    try {
        ReadEditable(*asset, node, {});
    } catch (...) {
        // Those that were read on the way may refer to the broken one.
        for (const auto& younger : std::span(_assets).subspan(older)) {
            // With older at 5 and two assets pulled in by this one, entries 5, 6 and 7 lose their
            // ids. The objects stay in _assets, so pointers to them hold, and a later FindAsset
            // reads them afresh.
            std::erase_if(_assetsById, [&](const auto& known) { return known.second == younger.get(); });
        }
        throw;
    }
    return *asset;
}

Blueprint* Content::FindBlueprint(const std::string& fileId, const std::string& defaultName) {
    if (const auto known = _blueprintsByFile.find(fileId); known != _blueprintsByFile.end()) {
        return known->second;
    }
    if (!HasFile(fileId)) {
        return nullptr;
    }
    // The blueprint gets a way to parse the file, not a parsed node. fileId is copied, so the
    // lambda does not depend on the caller's string.
    _blueprints.push_back(std::make_unique<Blueprint>(defaultName, [this, fileId] { return ParseFile(fileId); }));
    return _blueprintsByFile[fileId] = _blueprints.back().get();
}

Blueprint* Content::FindTemplate(const std::string& id) {
    return FindBlueprint("templates/" + id, LastName(id));
}

Blueprint& Content::AddUnnamedTemplate(const Node& node) {
    return *_blueprints.emplace_back(std::make_unique<Blueprint>("Object", [node] { return node; }));
}

bool Content::HasScene(const std::string& name) const {
    return HasFile(SceneFile(name));
}

std::unique_ptr<Object> Content::BuildScene(const std::string& name) {
    Blueprint* scene = FindBlueprint(SceneFile(name), name);
    if (!scene) {
        throw ContentError(fmt::format("There is no scene '{}': expected content/{}.yaml", name, SceneFile(name)));
    }
    return Clone(scene->Prototype());
}

const Color* Content::FindColor(std::string_view name) const {
    const auto found = _palette.find(name);
    return found == _palette.end() ? nullptr : &found->second;
}

void Content::CheckLater(std::function<void()> check) {
    _laterChecks.push_back(std::move(check));
}

std::vector<std::string> Content::ListFiles(const std::string& folder) const {
    namespace fs = std::filesystem;
    std::vector<std::string> ids;
    std::error_code missing;
    const auto options = fs::directory_options::follow_directory_symlink;
    // With the error_code, a missing folder gives an empty range and so an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(_folder / folder, options, missing)) {
        if (entry.path().extension() == ".yaml" && entry.is_regular_file()) {
            ids.push_back(entry.path().lexically_relative(_folder / folder).replace_extension().generic_string());
        }
    }
    std::ranges::sort(ids);
    return ids;
}

std::vector<std::string> Content::CheckAll() {
    std::vector<std::string> mistakes;
    const auto attempt = [&](const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& mistake) {
            // The same mistake can surface again, since a broken asset is forgotten and read anew
            // for the next one that refers to it.
            if (std::ranges::find(mistakes, mistake.what()) == mistakes.end()) {
                mistakes.emplace_back(mistake.what());
            }
        }
    };

    for (const std::string& file : ListFiles("data")) {
        attempt([&] {
            for (const Node& entry : DataFile(file).Entries()) {
                attempt([&] {
                    // A key 'a/b' in the file 'enemies' makes the id 'enemies/a/b', which
                    // FindAsset seeks as 'b' in the file 'enemies/a'.
                    if (!FindAsset(file + '/' + entry.Key())) {
                        entry.KeyNode().Expected("a name without '/'");
                    }
                });
            }
        });
    }
    for (const std::string& id : ListFiles("templates")) {
        attempt([&] { FindTemplate(id)->Prototype(); });
    }
    for (const std::string& id : ListFiles("scenes")) {
        attempt([&] { FindBlueprint("scenes/" + id, id)->Prototype(); });
    }
    while (!_laterChecks.empty()) {
        // A check may load files that add further checks. Taking the list out first keeps it from
        // growing under the loop, and the while goes on until none are left.
        std::ranges::for_each(std::exchange(_laterChecks, {}), attempt);
    }
    return mistakes;
}

bool IsPlainPath(const std::string& id) {
    // The added slashes let the ends be tested like the middle: an empty id becomes '//' and
    // '../a' becomes '/../a/', both refused.
    const std::string closed = '/' + id + '/';
    return std::ranges::none_of(std::array{"//", "/./", "/../"},
                                [&](const char* detour) { return closed.find(detour) != std::string::npos; });
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        const Color* named = Content::Current().FindColor(text);
        return named ? std::optional(*named) : std::nullopt;
    }
    std::uint32_t bits = 0;
    const auto [end, failure] = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
    // Takes 6 or 8 digits after the '#', all hexadecimal: '#12345G' stops short of the end and is
    // refused.
    if (failure != std::errc() || end != text.data() + text.size() || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // '#FF8000' becomes 0xFF8000FF, which gives the channels 1, about 0.5, 0 and an opaque 1.
    bits = text.size() == 7 ? bits << 8 | 0xFF : bits;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace Engine
