#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace Tarnwick::Brennova {

/// A key and its value. Content writes a list of them as a map, whose order is kept.
template <class T1, class T2> struct SerializedPair {
    T1 Key{};
    T2 Value{};

    SerializedPair() = default;
    SerializedPair(T1 key, T2 value) : Key(std::move(key)), Value(std::move(value)) {}
    SerializedPair(const std::pair<const T1, T2>& entry) : Key(entry.first), Value(entry.second) {}
    operator std::pair<const T1, T2>() const { return {Key, Value}; }

    void Describe(Fields& fields) { fields("Key", Key)("Value", Value); }
    bool operator==(const SerializedPair&) const = default;
};

template <class T1, class T2> using PairList = std::vector<SerializedPair<T1, T2>>;

/// The value of the first pair with that key, or null.
template <class T1, class T2> const T2* FindValue(const PairList<T1, T2>& pairs, const std::type_identity_t<T1>& key) {
    const auto found = std::ranges::find(pairs, key, &SerializedPair<T1, T2>::Key);
    return found == pairs.end() ? nullptr : &found->Value;
}

/// A small dictionary that is walked in the order of the pairs it was built from.
template <class T1, class T2> class OrderedMap {
public:
    /// Throws when a key is repeated.
    explicit OrderedMap(const PairList<T1, T2>& pairs) {
        for (const auto& pair : pairs) {
            if (Contains(pair.Key)) {
                throw std::invalid_argument("A key occurs twice in a list of pairs");
            }
            _pairs.push_back(pair);
        }
    }

    const T2* Find(const T1& key) const { return FindValue(_pairs, key); }
    bool Contains(const T1& key) const { return Find(key) != nullptr; }
    /// Throws when the key is absent.
    const T2& At(const T1& key) const {
        if (const T2* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("No pair has that key");
    }

    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }
    std::size_t size() const { return _pairs.size(); }
    bool empty() const { return _pairs.empty(); }

private:
    PairList<T1, T2> _pairs;
};

} // namespace Tarnwick::Brennova
