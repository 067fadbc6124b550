#pragma once

#include <array>
#include <span>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Engine {

/// A class's name without its namespace, as content and the log spell it.
std::string_view ClassName(const std::type_info& type);

namespace Detail {

/// The last name in the compiler's "[with T = Outer::Name]", or nothing for a bare number such as "(Enum)7".
consteval std::string_view LastName(std::string_view signature) {
    signature.remove_prefix(signature.find(" = ") + 3);
    signature = signature.substr(0, signature.find_first_of(";]"));
    const std::string_view name = signature.substr(signature.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <auto Value> consteval std::string_view ValueName() {
    return LastName(__PRETTY_FUNCTION__);
}

template <class Enum, int... Values> consteval auto ValueNames(std::integer_sequence<int, Values...>) {
    return std::array{ValueName<static_cast<Enum>(Values)>()...};
}

} // namespace Detail

/// The same name, at compile time; T may be incomplete.
template <class T> consteval std::string_view ClassName() {
    return Detail::LastName(__PRETTY_FUNCTION__);
}

/// The names of an `enum class`, indexed by value; values without a name are empty. Only 0 to 39 are looked at.
template <class Enum> std::span<const std::string_view> EnumNames() {
    static constexpr auto Names = Detail::ValueNames<Enum>(std::make_integer_sequence<int, 40>());
    return Names;
}

template <class Enum> std::string_view NameOf(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view();
}

} // namespace Engine
