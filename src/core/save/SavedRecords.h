#pragma once

#include <algorithm>
#include <vector>

#include "core/save/RepoBase.h"

// A save file may be older or newer than the content. These keep the game going on it, and lose nothing of it.

namespace Tarnwick::Brennova::Character::Repo {

inline void LogMissingRecord(std::string_view file, std::string_view id) {
    Log::Warning("{}.json lacks \"{}\", which is added from the defaults.", file, id);
}

inline void LogUnknownRecord(std::string_view file, std::string_view id) {
    Log::Warning("{}.json holds \"{}\", which the content lacks. It is skipped, and kept in the file.", file, id);
}

inline void LogLevelWithoutRow(std::string_view file, std::string_view id, int level) {
    Log::Warning("{}.json holds level {} for \"{}\", which has no row. It plays as the nearest.", file, level, id);
}

/// The records that were taken out of a loaded list because the content lacks their ids.
template <class R, std::string R::*Id> class StrayRecords {
public:
    template <class IsKnown> void TakeFrom(std::vector<R>& loaded, std::string_view file, IsKnown isKnown) {
        const auto strays = std::ranges::stable_partition(loaded, isKnown, Id);
        _records.assign(strays.begin(), strays.end());
        loaded.erase(strays.begin(), strays.end());
        for (const R& record : _records) {
            LogUnknownRecord(file, record.*Id);
        }
    }

    /// Leaves in the list the ids of the defaults: no others, and none missing.
    void Reconcile(std::vector<R>& loaded, const std::vector<R>& defaults, std::string_view file) {
        TakeFrom(loaded, file, [&](const std::string& id) { return Holds(defaults, id); });
        for (const R& record : defaults) {
            if (!Holds(loaded, record.*Id)) {
                LogMissingRecord(file, record.*Id);
                loaded.push_back(record);
            }
        }
    }

    std::vector<R> AppendedTo(std::vector<R> list) const {
        list.insert(list.end(), _records.begin(), _records.end());
        return list;
    }

private:
    static bool Holds(const std::vector<R>& list, const std::string& id) {
        return std::ranges::find(list, id, Id) != list.end();
    }

    std::vector<R> _records;
};

/// A repository of one record for each id of its default list.
template <class R, std::string R::*Id> class RecordListRepo : public RepoBase<std::vector<R>> {
protected:
    void Repair(std::vector<R>& loaded) override { _strays.Reconcile(loaded, this->GetSource(), this->FileName()); }
    std::vector<R> ForFile(const std::vector<R>& entity) const override { return _strays.AppendedTo(entity); }

private:
    StrayRecords<R, Id> _strays;
};

} // namespace Tarnwick::Brennova::Character::Repo
