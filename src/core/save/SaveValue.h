#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tarnwick::Brennova {

/// One value of a save file, which is being either read or written. A record lists its members once, for both:
///
///     void ProgressInfo::Persist(SaveValue& members) { members("LevelId", LevelId)("WaveId", WaveId); }
///
/// A member that the file lacks keeps its default. A value of the wrong type, or one that does not fit, throws.
class SaveValue {
public:
    using Transferer = std::function<void(SaveValue&)>;

    /// The indented text of what `transfer` writes.
    static std::string Write(const Transferer& transfer);
    static void Read(const std::string& text, const Transferer& transfer);

    template <class T> SaveValue& operator()(const std::string& name, T& value) {
        if (std::optional<SaveValue> member = Member(name, std::is_class_v<T>)) {
            member->Transfer(value);
        }
        return *this;
    }

    bool IsReading() const { return _isReading; }
    /// The names that the file holds, for a record whose members are not fixed.
    std::vector<std::string> MemberNames() const;

    void Transfer(bool& value);
    void Transfer(int& value);
    void Transfer(float& value);
    /// The empty text stands for an absent one, and is written as null.
    void Transfer(std::string& value);

    template <class T> void Transfer(std::vector<T>& list) {
        list.resize(BeginList(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            Item(i).Transfer(list[i]);
        }
    }

    template <class Record> void Transfer(Record& record) {
        BeginRecord();
        record.Persist(*this);
    }

private:
    SaveValue(nlohmann::ordered_json& json, bool isReading) : _json(&json), _isReading(isReading) {}

    void Expect(bool holds, std::string_view what) const;
    void BeginRecord();
    std::optional<SaveValue> Member(const std::string& name, bool mayBeNull);
    /// Gives the length of the list: the file's when reading.
    std::size_t BeginList(std::size_t length);
    SaveValue Item(std::size_t index);

    nlohmann::ordered_json* _json;
    bool _isReading;
};

} // namespace Tarnwick::Brennova
