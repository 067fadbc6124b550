#pragma once

#include "core/Prelude.h"
#include "core/save/LocalData.h"

namespace Tarnwick::Brennova::Character::Repo {

/// Keeps one entity in memory for the whole run, and in a save file of its own. It is a field of the asset that owns
/// it. T is a record with a `Persist` (see SaveValue), or a vector of them.
template <class T> class RepoBase {
public:
    virtual ~RepoBase() = default;

    void Describe(Fields& fields) {
        fields("_fileName", _fileName)("_useLocalData", _useLocalData);
        if constexpr (Record<T> || requires { requires Record<typename T::value_type>; }) {
            fields("_source", _source);
        }
    }

    const std::string& FileName() const { return _fileName; }

    /// Read from its file on first use. It is the default while there is no file that can be read.
    T& Entity() {
        if (!_hasEntity) {
            _entity = GetSource();
            _hasEntity = true;
            if (_useLocalData && (LocalData::Exists(_fileName) || Save())) {
                Load();
            }
        }
        return _entity;
    }

    /// A failure is logged and reported, and the file stays as it was. The next save writes the whole entity again.
    virtual bool Save() {
        const T& entity = Entity();
        const bool isSaved = Attempt("Save", [&] {
            if (_isOnlyCopyDamaged && LocalData::Exists(_fileName)) {
                LocalData::MoveDamaged(_fileName);
            }
            _isOnlyCopyDamaged = false;
            LocalData::Save(ForFile(entity), _fileName);
            OnSave();
        });
        if (!isSaved) {
            Files::ReportStorageTrouble();
        }
        return isSaved;
    }

    /// A file that cannot be read is logged, and kept aside at the next save. The entity is then the backup of the
    /// file, where the game wrote one that can be read, and otherwise stays as it was. Success ends every reference
    /// to a record inside it.
    virtual bool Load() {
        const bool isRead = Attempt("Load", [&] { Take(LocalData::Load<T>(_fileName)); });
        if (!isRead) {
            _isOnlyCopyDamaged = !LocalData::CopyDamaged(_fileName);
            TakeBackup();
        }
        return isRead;
    }

    virtual T GetSource() { return _source; }

protected:
    virtual void OnSave() {}
    virtual void OnLoad() {}

    /// Brings what was read in line with the content; see SavedRecords.h.
    virtual void Repair(T& /*loaded*/) {}
    /// What is written: the entity, and whatever Repair took out of it.
    virtual T ForFile(const T& entity) const { return entity; }

    std::string _fileName;
    bool _useLocalData = false;
    T _source{};

private:
    void Take(std::optional<T> loaded) {
        if (loaded) {
            Repair(*loaded);
            _entity = std::move(*loaded);
        }
        _hasEntity = loaded.has_value();
        OnLoad();
    }

    void TakeBackup() {
        try {
            if (std::optional<T> backup = LocalData::LoadBackup<T>(_fileName)) {
                Log::Warning("{}.json goes on from the copy that the game last wrote.", _fileName);
                Take(std::move(backup));
            }
        } catch (const std::exception& failure) {
            Log::Warning("The backup of {}.json cannot be read either: {}", _fileName, failure.what());
        }
    }

    template <class Work> static bool Attempt(std::string_view verb, Work work) {
        try {
            work();
            return true;
        } catch (const std::exception& failure) {
            Log::Error("[INFO] Error Occured when {} Type:{} Message:{}", verb, EntityName(), failure.what());
            return false;
        }
    }

    static std::string EntityName() {
        if constexpr (std::ranges::range<T>) {
            return fmt::format("List<{}>", ClassName<typename T::value_type>());
        } else {
            return std::string(ClassName<T>());
        }
    }

    T _entity{};
    bool _hasEntity = false;
    bool _isOnlyCopyDamaged = false;
};

} // namespace Tarnwick::Brennova::Character::Repo
