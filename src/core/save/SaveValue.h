#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tarnwick::Brennova {

/// One value of a save file, which is being either read or written. A record lists its members once, for both:
///
///     void ProgressInfo::Persist(SaveValue& members) { members("LevelId", LevelId)("WaveId", WaveId); }
///
/// A member that the file lacks keeps its default. So does one that the game cannot use, such as a text where a number
/// belongs, and an item of a list that cannot be used is left out; each is logged as a warning naming the file and the
/// value. Only a file whose whole value is of the wrong kind throws.
class SaveValue {
public:
    using Transferer = std::function<void(SaveValue&)>;

    /// A value that cannot stand where the file has it.
    struct Fault : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The indented text of what `transfer` writes.
    static std::string Write(const Transferer& transfer);
    /// `file` names the file in the warnings.
    static void Read(const std::string& text, const Transferer& transfer, const std::string& file = "a save");

    template <class T> SaveValue& operator()(const std::string& name, T& value) {
        if (std::optional<SaveValue> member = Member(name, std::is_class_v<T>)) {
            if (!_isReading) {
                member->Transfer(value);
            } else if (T kept = value; !member->Attempt([&] { member->Transfer(value); }, "it keeps its default")) {
                value = std::move(kept);
            }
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
        const std::size_t length = BeginList(list.size());
        if (!_isReading) {
            for (std::size_t i = 0; i < length; ++i) {
                Item(i).Transfer(list[i]);
            }
            return;
        }
        list.clear();
        for (std::size_t i = 0; i < length; ++i) {
            T read{};
            if (SaveValue item = Item(i); item.Attempt([&] { item.Transfer(read); }, "it is left out")) {
                list.push_back(std::move(read));
            }
        }
    }

    template <class Record> void Transfer(Record& record) {
        BeginRecord();
        record.Persist(*this);
    }

private:
    SaveValue(nlohmann::ordered_json& json, bool isReading, const std::string* file, std::string path)
        : _json(&json), _isReading(isReading), _file(file), _path(std::move(path)) {}

    /// False, with a warning, when the value cannot be used.
    bool Attempt(const std::function<void()>& read, std::string_view outcome) const;
    void Expect(bool holds, std::string_view what) const;
    void BeginRecord();
    std::optional<SaveValue> Member(const std::string& name, bool mayBeNull);
    /// Gives the length of the list: the file's when reading.
    std::size_t BeginList(std::size_t length);
    SaveValue Item(std::size_t index);

    nlohmann::ordered_json* _json;
    bool _isReading;
    const std::string* _file;
    /// Where the value stands in its file, as `CommanderStatuses[2].Level`.
    std::string _path;
};

} // namespace Tarnwick::Brennova
