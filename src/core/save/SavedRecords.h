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

/// Holds a saved number to what the content allows.
inline void HoldTo(int& value, int least, int most, std::string_view file, std::string_view what) {
    if (const int held = std::clamp(value, least, most); held != value) {
        Log::Warning("{}.json holds {} for {}, which is held to {}.", file, value, what, held);
        value = held;
    }
}

/// Leaves one record of each id: the first, unless a later one has got further.
template <class R, class Id, class Further>
void KeepFurthest(std::vector<R>& records, Id id, Further hasGotFurther, std::string_view file) {
    std::vector<R> kept;
    for (R& record : records) {
        const auto same = std::ranges::find(kept, std::invoke(id, record), id);
        if (same == kept.end()) {
            kept.push_back(std::move(record));
            continue;
        }
        Log::Warning("{}.json holds \"{}\" more than once. The record that has got further is kept.", file,
                     std::invoke(id, record));
        if (std::invoke(hasGotFurther, record, *same)) {
            *same = std::move(record);
        }
    }
    records = std::move(kept);
}

/// The records that were taken out of a loaded list because the content lacks their ids.
template <class R, std::string R::*Id> class StrayRecords {
public:
    template <class IsKnown> void TakeFrom(std::vector<R>& loaded, std::string_view file, IsKnown isKnown) {
        TakeRecords(
            loaded, file, [&](const R& record) { return isKnown(record.*Id); }, Id);
    }

    /// The same, by whole records, which are named by `name` in the log.
    template <class IsKnown, class Name>
    void TakeRecords(std::vector<R>& loaded, std::string_view file, IsKnown isKnown, Name name) {
        const auto strays = std::ranges::stable_partition(loaded, isKnown);
        _records.assign(strays.begin(), strays.end());
        loaded.erase(strays.begin(), strays.end());
        for (const R& record : _records) {
            LogUnknownRecord(file, std::invoke(name, record));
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
    void Repair(std::vector<R>& loaded) override {
        KeepFurthest(
            loaded, Id, [this](const R& record, const R& other) { return HasGotFurther(record, other); },
            this->FileName());
        _strays.Reconcile(loaded, this->GetSource(), this->FileName());
        for (R& record : loaded) {
            RepairRecord(record);
        }
    }
    std::vector<R> ForFile(const std::vector<R>& entity) const override { return _strays.AppendedTo(entity); }

    /// Of two records of one id, whether the first shows more progress.
    virtual bool HasGotFurther(const R& /*record*/, const R& /*other*/) const { return false; }
    /// Holds the values of one record of a known id to what the content allows.
    virtual void RepairRecord(R& /*record*/) {}

private:
    StrayRecords<R, Id> _strays;
};

} // namespace Tarnwick::Brennova::Character::Repo
