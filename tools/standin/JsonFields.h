#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <type_traits>

// Optional members of the configuration and fault objects: a missing member leaves the
// value as it is, a member of another type is an error that names it.
namespace JsonFields {

template <typename T>
bool read(const nlohmann::ordered_json &object, const char *key, T &value, std::string &error)
{
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int64_t> || std::is_same_v<T, std::string>,
                  "a flag, a whole number or a text");
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    bool matches = false;
    const char *expected = "";
    if constexpr (std::is_same_v<T, bool>) {
        matches = it->is_boolean();
        expected = "true or false";
    } else if constexpr (std::is_same_v<T, int64_t>) {
        matches = it->is_number_integer();
        expected = "an integer";
    } else {
        matches = it->is_string();
        expected = "a string";
    }
    if (!matches) {
        error = std::string("\"") + key + "\" must be " + expected;
        return false;
    }
    value = it->get<T>();
    return true;
}

} // namespace JsonFields
