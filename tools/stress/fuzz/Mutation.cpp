/*
 * Draws one change to one save file from seeded dice. Mutate calls MutateAnyhow, which rolls
 * between a fault of the disk, a listed fault for that file and a change derived from the file's
 * own structure. For the last, FromStructure lists each place in the document, picks one, picks a
 * change that suits the value there and asks TouchedAt which records that may cost. Nothing is
 * written until Apply runs on a folder that already holds the sound saves. The result depends on
 * the order of the draws, so an added or moved draw gives other mutants for the same seed.
 */
#include "stress/fuzz/Mutation.h"

#include <climits>
#include <fstream>
#include <functional>

#include <fmt/format.h>

#include "stress/Monkey.h"
#include "stress/Tool.h"

namespace Tarnwick::Brennova::Stress {

namespace fs = std::filesystem;
using Pointer = Json::json_pointer;

namespace {

/// Where each file keeps its records: lists, or objects of named records. Members of the root are records too.
const std::map<std::string, std::vector<std::string>> Collections{{"CharacterStatuses", {""}},
                                                                  {"CharacterIndices", {""}},
                                                                  {"LevelProgress", {""}},
                                                                  {"ClaimedMilestones", {""}},
                                                                  {"CommanderStatuses", {"/CommanderStatuses"}},
                                                                  {"Wallet", {"/_currencies"}},
                                                                  {"Player", {"/ClaimedRewardLevels"}},
                                                                  {"prefs", {}}};

/// The id by which the figures name a record.
std::string RecordId(const std::string& file, const Json& record, const std::string& key) {
    // LevelId alone would not tell two milestones of one level apart, so both ids are joined as
    // JSON text. A LevelId "1" with WaveId 5 gives "1"/5, quotes included, and a missing WaveId
    // gives null behind the slash.
    if (record.is_object() && record.contains("LevelId") && file == "ClaimedMilestones") {
        return fmt::format("{}/{}", record["LevelId"].dump(), record.value("WaveId", Json()).dump());
    }
    for (const char* name : {"Id", "LevelId"}) {
        if (record.is_object() && record.contains(name) && record[name].is_string()) {
            return record[name].get<std::string>();
        }
    }
    // A bare value in a list is named by itself and not by its position. The key need only begin
    // with a digit for this, and TouchedAt passes "0" or "1" for items of a list. A record in an
    // object, such as Gold, goes by its key.
    return record.is_primitive() && !key.empty() && std::isdigit(key[0]) ? record.dump() : key;
}

/// The records of the sound file that a change at that place may cost.
std::set<std::string> TouchedAt(const std::string& file, const Json& sound, const std::string& path) {
    const std::vector<std::string> collections = Collections.at(file);
    for (const std::string& collection : collections) {
        // For Wallet and /_currencies/Gold/Value, the rest is Gold/Value and the key Gold. An
        // empty collection means that the root holds the records, so /3/Level in CharacterStatuses
        // gives the key 3.
        if (path.size() > collection.size() && path.starts_with(collection + "/")) {
            const std::string rest = path.substr(collection.size() + 1);
            const std::string key = rest.substr(0, rest.find('/'));
            // The record is looked up in the sound file, since the change may have removed it or
            // its id.
            const Json& holder = sound.at(Pointer(collection));
            const Json& record = holder.is_array() ? holder.at(std::stoul(key)) : holder.at(key);
            return {RecordId(file, record, holder.is_array() ? std::to_string(record.is_primitive()) : key)};
        }
        // The place is the collection itself or lies above it, so all records are at stake. The
        // empty path of the root is a prefix of each collection and ends here too.
        if (collection.starts_with(path)) {
            return {"*"};
        }
    }
    // Reached with an empty path only for a file that has no collections, which is prefs.
    if (path.empty()) {
        return {"*"};
    }
    // A member outside the collections counts as one record under its name in the root. In
    // /ProgressionInfo/Level the second slash is at 16, so 15 characters from position 1 give
    // ProgressionInfo. Without a second slash the count is huge and substr stops at the end of the
    // text.
    return {Pointer(path).to_string().substr(1, path.find('/', 1) - 1)};
}

// The value points into the document that was listed, so a Place holds only while that document
// lives unchanged.
struct Place {
    std::string path;
    const Json* value;
};

// Adds the value before its members, so the root comes first with an empty path, and each nested
// list, record and field is a place of its own. Items of a list get their index as the key.
void ListPlaces(const Json& value, const std::string& path, std::vector<Place>& places) {
    places.push_back({path, &value});
    if (value.is_structured()) {
        for (const auto& item : value.items()) {
            std::string key = item.key();
            // A tilde begins an escape in a JSON pointer and must be written as ~0, so a~b becomes
            // a~0b. The step of 2 passes the new pair, whose tilde would otherwise be found and
            // replaced again without end.
            for (std::size_t at = 0; (at = key.find('~', at)) != std::string::npos; at += 2) {
                key.replace(at, 1, "~0");
            }
            ListPlaces(item.value(), path + "/" + key, places);
        }
    }
}

/// A value of another type than this one.
Json OtherType(const Json& value, RandomSource& dice) {
    const Json choices[]{Json("7"), Json(7), Json(true), Json::array(), Json::object()};
    // Draws again until the type differs. A value rules out at most one of the five choices, so
    // there is always something left to draw.
    for (;;) {
        const Json& other = choices[dice.Range(0, 5)];
        // The library has separate types for signed, unsigned and floating numbers. They count as
        // one here, or 7 would pass as a wrong type for 2.5.
        if (other.type() != value.type() && !(other.is_number() && value.is_number())) {
            return other;
        }
    }
}

/// A copy of a record that has got no further than it.
Json Lesser(Json record) {
    for (auto& member : record) {
        if (member.is_number()) {
            // Only a number above zero changes: 12 becomes 0, while 0 and -3 stay, so the copy
            // never has more than its record. Numbers nested deeper are kept, as the loop goes
            // down one level only.
            member = std::min(member.get<double>(), 0.0) == member.get<double>() ? member : Json(0);
        }
    }
    return record;
}

// One way to alter a value, offered by ChangesFor and carried out by FromStructure on a copy of
// the document.
struct Change {
    std::string kind;
    /// False for a change that keeps every value as it was.
    bool costs = true;
    // Empty for the removal of a key, which cannot be done from the value itself. FromStructure
    // then erases the key from the parent.
    std::function<void(Json& place, Json& parent)> make;
};

// Offers the changes that fit the type of the value. A change with a cost permits a loss in what
// it touches but does not demand one, so zero may be offered for a number that is 0 already. Some
// dice are drawn while the list is built, before an entry is chosen from it.
std::vector<Change> ChangesFor(const Json& value, bool isRoot, RandomSource& dice) {
    std::vector<Change> changes;
    // The new value is captured by copy, because the function runs after ChangesFor has returned.
    const auto set = [](Json to) { return [to](Json& place, Json&) { place = to; }; };
    // The root has no parent from which it could be removed.
    if (!isRoot) {
        changes.push_back({"key removed", true, nullptr});
        changes.push_back({"null", true, set(Json())});
    }
    changes.push_back({"wrong type", true, set(OtherType(value, dice))});
    if (value.is_number()) {
        const double number = value.get<double>();
        // For a value of 12, negated gives -12 and fractional 12.5. For 0, negated gives -1,
        // because the magnitude is first raised to at least 1.
        for (const auto& [kind, to] :
             std::initializer_list<std::pair<const char*, Json>>{{"zero", Json(0)},
                                                                 {"-1", Json(-1)},
                                                                 {"negated", Json(-std::max(std::abs(number), 1.0))},
                                                                 {"fractional", Json(std::floor(number) + 0.5)},
                                                                 {"huge", Json(1e18)},
                                                                 {"-1e9", Json(-1e9)},
                                                                 {"INT_MIN", Json(std::int64_t{INT_MIN})},
                                                                 {"INT_MAX", Json(std::int64_t{INT_MAX})},
                                                                 {"10000", Json(10000)}}) {
            changes.push_back({kind, true, set(to)});
        }
        // The sum is a double, so 7 is written as 7.0. Its value is the same, and so the change
        // must cost nothing.
        if (number == std::trunc(number)) {
            changes.push_back({"whole number as 1.0", false, set(Json(number + 0.0))});
        }
    } else if (value.is_string()) {
        changes.push_back({"empty text", true, set(Json(""))});
        changes.push_back({"unknown id", true, set(Json("NOBODY"))});
    } else if (value.is_boolean()) {
        changes.push_back({"flipped", true, set(Json(!value.get<bool>()))});
        changes.push_back({"as a number", true, set(Json(value.get<bool>() ? 1 : 0))});
    } else if (value.is_array() && !value.empty()) {
        changes.push_back({"empty list", true, set(Json::array())});
        changes.push_back({"reversed", false, [](Json& place, Json&) { std::reverse(place.begin(), place.end()); }});
        // Index and side are drawn now and captured by value, so the change is settled before it
        // runs and needs no dice then.
        const std::size_t index = static_cast<std::size_t>(dice.Range(0, static_cast<int>(value.size())));
        const bool isFront = Chance(dice, 0.5f);
        changes.push_back(
            {isFront ? "lesser duplicate in front" : "lesser duplicate behind", false, [=](Json& place, Json&) {
                 const Json copy = Lesser(place[index]);
                 place.insert(isFront ? place.begin() : place.end(), copy);
             }});
        // Bare values are left out, as they have no member that could hold an id.
        if (value[index].is_object()) {
            changes.push_back({"record of an unknown id", false, [=](Json& place, Json&) {
                                   Json copy = place[index];
                                   // Whichever of these members the record has is replaced. Its
                                   // other values stay, so the added record looks plausible apart
                                   // from its id.
                                   for (const char* name : {"Id", "LevelId"}) {
                                       if (copy.contains(name)) {
                                           copy[name] = "NOBODY";
                                       }
                                   }
                                   place.push_back(copy);
                               }});
        }
    } else if (value.is_object() && !value.empty()) {
        changes.push_back({"unknown key", false, [](Json& place, Json&) { place["Unexpected"] = 1; }});
        changes.push_back({"keys reordered", false, [](Json& place, Json&) {
                               Json reordered = Json::object();
                               for (auto item = place.items().begin(); item != place.items().end(); ++item) {
                                   reordered[item.key()] = item.value();
                               }
                               // Json keeps the order of insertion, so filling a second object
                               // from the last key to the first turns a, b, c into c, b, a.
                               Json backwards = Json::object();
                               std::vector<std::string> keys;
                               for (const auto& item : reordered.items()) {
                                   keys.push_back(item.key());
                               }
                               for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
                                   backwards[*key] = reordered[*key];
                               }
                               place = backwards;
                           }});
    }
    return changes;
}

// Picks a place first and then a change for it, so each place is as likely as another, however
// many changes its type allows.
Mutation FromStructure(const std::string& file, const Json& sound, RandomSource& dice) {
    std::vector<Place> places;
    ListPlaces(sound, "", places);
    const Place place = places.at(static_cast<std::size_t>(dice.Range(0, static_cast<int>(places.size()))));
    const std::vector<Change> changes = ChangesFor(*place.value, place.path.empty(), dice);
    const Change& change = changes.at(static_cast<std::size_t>(dice.Range(0, static_cast<int>(changes.size()))));

    Mutation mutation{file, place.path, change.kind};
    // The change goes into a copy, because TouchedAt must still find the record in the sound
    // document by its old path.
    Json changed = sound;
    if (!change.make) {
        const Pointer pointer(place.path);
        Json& parent = changed.at(pointer.parent_pointer());
        // A list erases by index and an object by name, while the pointer gives both as text: the
        // last part of /3 has to become the number 3.
        if (parent.is_array()) {
            parent.erase(static_cast<std::size_t>(std::stoul(pointer.back())));
        } else {
            parent.erase(pointer.back());
        }
    } else {
        change.make(changed.at(Pointer(place.path)), changed);
    }
    // Without a cost, touched gets no record, and each of them must come through as it was.
    if (change.costs) {
        mutation.touched = TouchedAt(file, sound, place.path);
    }
    // A lesser duplicate costs no record but can still sway the team. In CharacterStatuses it
    // leaves touched with the mark "team" alone.
    if (change.costs || change.kind.find("duplicate") != std::string::npos) {
        // Whatever the team or the command hangs on may change them.
        if (file == "CharacterStatuses" || file == "CharacterIndices") {
            mutation.touched.insert("team");
        }
        if (file == "CommanderStatuses") {
            mutation.touched.insert("command");
        }
    }
    // For a root that is a list or an object, the changes with a cost are a wrong type and, for a
    // list, an empty one. The whole file then counts as unreadable, and one logged error is
    // allowed.
    mutation.isBroken = place.path.empty() && change.costs;
    mutation.text = changed.dump(2);
    return mutation;
}

/// The faults that have been seen, each a change to the sound file that gives what it may cost.
struct Known {
    std::string file;
    std::string kind;
    // Edits the document in place and returns what may be lost, so the text must be dumped after
    // the call.
    std::function<std::set<std::string>(Json& saves, RandomSource& dice)> make;
};

std::string IdOf(const Json& record) {
    return record.value("Id", std::string());
}

/// A record of the list, chosen by the dice among those that pass.
Json* AnyOf(Json& list, RandomSource& dice, const std::function<bool(const Json&)>& passes = {}) {
    // The pointers lead into the list itself, so that the caller can edit the chosen record. They
    // hold only until the list gains or loses an item.
    std::vector<Json*> chosen;
    for (Json& record : list) {
        if (!passes || passes(record)) {
            chosen.push_back(&record);
        }
    }
    // Null when no record passes, and then no dice are drawn either.
    return chosen.empty() ? nullptr : chosen[static_cast<std::size_t>(dice.Range(0, static_cast<int>(chosen.size())))];
}

// A record that does not say whether it is unlocked counts as unlocked.
bool IsLocked(const Json& record) {
    return !record.value("IsUnlocked", true);
}

// Writes IsSelected into each record, whether it had one or not. Only the team is named as
// touched, so the levels and other values of the fighters must survive.
std::set<std::string> Team(Json& statuses, const std::function<bool(std::size_t, const Json&)>& isSelected) {
    for (std::size_t index = 0; index < statuses.size(); ++index) {
        statuses[index]["IsSelected"] = isSelected(index, statuses[index]);
    }
    return {"team"};
}

std::set<std::string> SetMember(Json* record, const char* member, Json value, std::string id) {
    // Without a record the document stays as it was, and the empty set says that nothing may be
    // lost.
    if (!record) {
        return {};
    }
    (*record)[member] = std::move(value);
    return {std::move(id)};
}

// Built at the first call and not changed afterwards, so MutateAnyhow may keep pointers to the
// entries. An entry is found by its file name, and one whose file is not in SavedFiles would not
// be drawn by the tool.
const std::vector<Known>& KnownFaults() {
    using Set = std::set<std::string>;
    static const std::vector<Known> faults{
        {"CharacterStatuses", "nobody selected",
         [](Json& s, RandomSource&) { return Team(s, [](std::size_t, const Json&) { return false; }); }},
        {"CharacterStatuses", "no record has IsSelected",
         [](Json& s, RandomSource&) {
             for (Json& record : s) {
                 record.erase("IsSelected");
             }
             return Set{"team"};
         }},
        {"CharacterStatuses", "everybody selected",
         [](Json& s, RandomSource&) { return Team(s, [](std::size_t, const Json&) { return true; }); }},
        {"CharacterStatuses", "the first six selected",
         [](Json& s, RandomSource&) { return Team(s, [](std::size_t index, const Json&) { return index < 6; }); }},
        {"CharacterStatuses", "a locked fighter selected",
         [](Json& s, RandomSource& dice) {
             // If no fighter is locked, the content stays sound and touched is empty.
             Json* locked = AnyOf(s, dice, IsLocked);
             return locked ? SetMember(locked, "IsSelected", true, "team") : Set{};
         }},
        {"CharacterStatuses", "a fighter's level INT_MIN",
         [](Json& s, RandomSource& dice) {
             Json* record = AnyOf(s, dice);
             return SetMember(record, "Level", std::int64_t{INT_MIN}, IdOf(*record));
         }},
        {"CharacterStatuses", "two records of one id",
         [](Json& s, RandomSource& dice) {
             Json* first = AnyOf(s, dice);
             Json* second = AnyOf(s, dice, [&](const Json& record) { return &record != first; });
             // Read before the overwrite, after which the second record carries the first one's id
             // and its own can no longer be named.
             const std::string lost = IdOf(*second);
             (*second)["Id"] = IdOf(*first);
             return Set{IdOf(*first), lost, "team"};
         }},
        {"CharacterIndices", "a slot naming an unknown fighter",
         [](Json& s, RandomSource& dice) { return SetMember(AnyOf(s, dice), "Id", "NOBODY", "team"); }},
        {"CharacterIndices", "a slot naming a fighter who is not in the team",
         [](Json& s, RandomSource& dice) { return SetMember(AnyOf(s, dice), "Id", "ACHILLES", "team"); }},
        {"CharacterIndices", "slots of one index",
         [](Json& s, RandomSource&) {
             for (Json& slot : s) {
                 slot["Index"] = 0;
             }
             return Set{"team"};
         }},
        {"CharacterIndices", "a slot index of 1e9",
         [](Json& s, RandomSource& dice) { return SetMember(AnyOf(s, dice), "Index", 1e9, "team"); }},
        {"CommanderStatuses", "a locked commander in command",
         [](Json& s, RandomSource& dice) {
             // The id comes from the list, but the edit is made in the root. The commander's own
             // record keeps its values, so only "command" is marked.
             Json* locked = AnyOf(s["CommanderStatuses"], dice, IsLocked);
             return locked ? SetMember(&s, "CurrentlyAssignedCommanderId", IdOf(*locked), "command") : Set{};
         }},
        {"CommanderStatuses", "an unknown commander in command",
         [](Json& s, RandomSource&) { return SetMember(&s, "CurrentlyAssignedCommanderId", "NOBODY", "command"); }},
        {"CommanderStatuses", "a commander's level -1e9",
         [](Json& s, RandomSource& dice) {
             Json* record = AnyOf(s["CommanderStatuses"], dice);
             return SetMember(record, "Level", -1e9, IdOf(*record));
         }},
        {"LevelProgress", "waves past the level's",
         [](Json& s, RandomSource& dice) {
             // The LevelId names the touched record just as RecordId would, so the other levels
             // must keep their waves.
             Json* record = AnyOf(s, dice);
             return SetMember(record, "WaveId", 1000, record->value("LevelId", ""));
         }},
        {"LevelProgress", "waves of 2.5",
         [](Json& s, RandomSource& dice) {
             Json* record = AnyOf(s, dice);
             return SetMember(record, "WaveId", 2.5, record->value("LevelId", ""));
         }},
        {"LevelProgress", "a level that does not exist",
         [](Json& s, RandomSource&) {
             // The record goes behind the sound ones and alters none of them, so touched is empty.
             s.push_back({{"LevelId", "99"}, {"WaveId", 3}});
             return Set{};
         }},
        {"ClaimedMilestones", "milestones that do not exist",
         [](Json& s, RandomSource&) {
             s.push_back({{"LevelId", "1"}, {"WaveId", 77}});
             s.push_back({{"LevelId", "99"}, {"WaveId", 5}});
             return Set{};
         }},
        {"Player", "player level 0",
         [](Json& s, RandomSource&) { return SetMember(&s["ProgressionInfo"], "Level", 0, "ProgressionInfo"); }},
        {"Player", "player level -1",
         [](Json& s, RandomSource&) { return SetMember(&s["ProgressionInfo"], "Level", -1, "ProgressionInfo"); }},
        {"Player", "player level 10000",
         [](Json& s, RandomSource&) { return SetMember(&s["ProgressionInfo"], "Level", 10000, "ProgressionInfo"); }},
        {"Player", "player level INT_MIN",
         [](Json& s, RandomSource&) {
             return SetMember(&s["ProgressionInfo"], "Level", std::int64_t{INT_MIN}, "ProgressionInfo");
         }},
        {"Player", "player level -1e9",
         [](Json& s, RandomSource&) { return SetMember(&s["ProgressionInfo"], "Level", -1e9, "ProgressionInfo"); }},
        {"Wallet", "a negative balance",
         [](Json& s, RandomSource& dice) {
             Json& currencies = s["_currencies"];
             auto item = currencies.begin();
             std::advance(item, dice.Range(0, static_cast<int>(currencies.size())));
             (*item)["Value"] = -100;
             // The key of an iterator over an object is the name of the member, here the currency.
             // The other balances must stay.
             return Set{item.key()};
         }},
        {"Wallet", "Gold as a text",
         [](Json& s, RandomSource&) { return SetMember(&s["_currencies"]["Gold"], "Value", "100", "Gold"); }},
        {"prefs", "IsFTUECompleted as 1.0",
         [](Json& s, RandomSource&) {
             // As a number 1.0 equals 1, so a finished tutorial is only written in another form,
             // and no key is named as touched.
             s["IsFTUECompleted"] = 1.0;
             return Set{};
         }},
        {"prefs", "IsMetaFTUE1Finished as 1.0",
         [](Json& s, RandomSource&) {
             s["IsMetaFTUE1Finished"] = 1.0;
             return Set{};
         }},
        {"prefs", "IsMetaFTUE2Finished as 1.0",
         [](Json& s, RandomSource&) {
             s["IsMetaFTUE2Finished"] = 1.0;
             return Set{};
         }},
        {"prefs", "a tutorial index out of range",
         [](Json& s, RandomSource& dice) {
             const char* key = Chance(dice, 0.5f) ? "FTUE1_Current_Index" : "FTUE2_Current_Index";
             const Json values[]{Json(-5), Json(1000), Json(std::int64_t{INT_MIN}), Json(INT_MAX)};
             s[key] = values[dice.Range(0, 4)];
             return Set{key};
         }},
        {"prefs", "a tutorial index of the wrong type",
         [](Json& s, RandomSource& dice) {
             const char* key = Chance(dice, 0.5f) ? "FTUE1_Current_Index" : "FTUE2_Current_Index";
             const Json values[]{Json("3"), Json(2.5), Json(true), Json::array()};
             s[key] = values[dice.Range(0, 4)];
             return Set{key};
         }},
        {"prefs", "the tutorial flags in an odd order",
         [](Json& s, RandomSource& dice) {
             // A later tutorial finished before an earlier one.
             const char* keys[]{"IsFTUECompleted", "IsMetaFTUE1Finished", "IsMetaFTUE2Finished"};
             // Gives 0 or 1 but not 2, since an unfinished last tutorial would be the regular
             // order. With 1 the flags become 1, 0, 1.
             const int unfinished = dice.Range(0, 2);
             for (int index = 0; index < 3; ++index) {
                 s[keys[index]] = index == unfinished ? 0 : 1;
             }
             return Set{keys[unfinished]};
         }},
    };
    return faults;
}

} // namespace

fs::path SavedPath(const fs::path& folder, const std::string& file) {
    return folder / (file + ".json");
}

// A listed fault has no path and so reads as a change to the whole file, as in "Player (whole):
// player level 0".
std::string Mutation::Describe() const {
    return fmt::format("{} {}: {}", file, path.empty() ? "(whole)" : path, kind);
}

void Mutation::Apply(const fs::path& folder) const {
    const fs::path target = SavedPath(folder, file);
    switch (disk) {
    case Disk::Sound:
        std::ofstream(target, std::ios::trunc) << text;
        break;
    case Disk::Truncated:
        // For a truncated file the text holds the size in bytes to cut to, and not any contents.
        fs::resize_file(target, std::stoul(text));
        break;
    case Disk::FolderInPlace:
        fs::remove(target);
        // The inner folder keeps the outer one from being empty, so that a plain remove of the
        // target fails.
        fs::create_directories(target / "inside");
        break;
    case Disk::Unwritable:
        // Nothing changes in the files. The folder is made unwritable by the Unwritable guard that
        // Trial holds while the game runs.
        break;
    }
}

namespace {

Mutation MutateAnyhow(const fs::path& saves, const std::string& file, RandomSource& dice) {
    const fs::path path = SavedPath(saves, file);
    const Json sound = Json::parse(std::ifstream(path));
    // Of 100 rolls, 4 truncate the file, 2 put a folder in its place, 2 make the data folder
    // unwritable, 37 take a listed fault (8 to 44) and 55 change the structure.
    const int roll = dice.Range(0, 100);
    if (roll < 4) {
        const auto size = fs::file_size(path);
        Mutation cut{file, "", "truncated", {"*", "team", "command"}, Mutation::Disk::Truncated};
        // The size is drawn below that of the file, so at least one byte is lost, and 0 leaves an
        // empty file.
        cut.text = std::to_string(dice.Range(0, static_cast<int>(size)));
        cut.kind += fmt::format(" to {} of {} bytes", cut.text, size);
        return cut;
    }
    if (roll < 6) {
        return {file, "", "a folder in its place", {"*", "team", "command"}, Mutation::Disk::FolderInPlace};
    }
    if (roll < 8) {
        return {file, "", "the data folder cannot be written", {}, Mutation::Disk::Unwritable};
    }
    std::vector<const Known*> known;
    for (const Known& fault : KnownFaults()) {
        if (fault.file == file) {
            known.push_back(&fault);
        }
    }
    if (roll < 45 && !known.empty()) {
        const Known& fault = *known[static_cast<std::size_t>(dice.Range(0, static_cast<int>(known.size())))];
        Json changed = sound;
        // The fault edits the copy while the mutation is being built. As isBroken stays false, a
        // listed fault allows no error about an unreadable file.
        Mutation mutation{file, "", fault.kind, fault.make(changed, dice)};
        mutation.text = changed.dump(2);
        return mutation;
    }
    return FromStructure(file, sound, dice);
}

} // namespace

Mutation Mutate(const fs::path& saves, const std::string& file, RandomSource& dice) {
    Mutation mutation = MutateAnyhow(saves, file, dice);
    // The game goes on from the copy that it last wrote, which is the sound file itself.
    if (mutation.disk == Mutation::Disk::Truncated || mutation.disk == Mutation::Disk::FolderInPlace) {
        // Drops the marks that MutateAnyhow gave, so that losing the file on disk excuses no lost
        // record, team or commander.
        mutation.touched.clear();
    }
    return mutation;
}

} // namespace Tarnwick::Brennova::Stress
