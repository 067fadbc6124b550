#pragma once

#include <string>

#include "engine/scene/Editable.h"

namespace Engine {

/// A named record of `content/data/`. It is loaded when first needed and lives, with whatever state it gathers,
/// to the end of the run; so a field refers to one by plain pointer.
class Asset : public Editable {
public:
    /// The file's path below `data/` and the key in it: "enemies/goblin". Empty for one written in place.
    const std::string& AssetId() const { return _id; }

private:
    friend class Content;

    std::string _id;
};

/// An asset field whose class belongs to a higher folder and is only declared here. Only Get needs the whole class.
template <class T> class ForwardAsset {
public:
    ForwardAsset(Asset* asset = nullptr) : _asset(asset) {}

    explicit operator bool() const { return _asset != nullptr; }
    T* Get() const { return static_cast<T*>(_asset); }
    T* operator->() const { return Get(); }
    /// For asking the asset for an interface of this folder.
    Asset* Untyped() const { return _asset; }

private:
    Asset* _asset;
};

} // namespace Engine
