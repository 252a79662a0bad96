#pragma once
// Numbers of the signed documents and the configuration, read strictly: a JSON integer
// that fits the target type, nothing else. A float (1e30), a negative number for an
// unsigned field or a value past the type's range refuses the document instead of being
// converted (which would wrap, or be undefined for a float out of range).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace orv::dl {

class JsonInteger {
public:
    template <typename T>
    static bool get(const nlohmann::json &value, T &out)
    {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
        if (value.is_number_unsigned()) {
            const uint64_t number = value.get<uint64_t>();
            if (number > uint64_t(std::numeric_limits<T>::max()))
                return false;
            out = T(number);
            return true;
        }
        if (value.is_number_integer()) {  // negative (non-negative ones parse as unsigned)
            const int64_t number = value.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (number < 0)
                    return false;
                if (uint64_t(number) > uint64_t(std::numeric_limits<T>::max()))
                    return false;
            } else {
                if (number < int64_t(std::numeric_limits<T>::min()) || number > int64_t(std::numeric_limits<T>::max()))
                    return false;
            }
            out = T(number);
            return true;
        }
        return false;
    }

    template <typename T>
    static bool get(const nlohmann::json &value, std::vector<T> &out)
    {
        if (!value.is_array())
            return false;
        out.clear();
        out.reserve(value.size());
        for (const nlohmann::json &element : value) {
            T number{};
            if (!get(element, number))
                return false;
            out.push_back(number);
        }
        return true;
    }

    // A member of object; false when it is missing or not an integer of T's range.
    template <typename T>
    static bool read(const nlohmann::json &object, const char *key, T &out)
    {
        const auto it = object.find(key);
        return it != object.end() && get(*it, out);
    }

    // Like read, but a missing member leaves out as it is.
    template <typename T>
    static bool readOptional(const nlohmann::json &object, const char *key, T &out)
    {
        const auto it = object.find(key);
        return it == object.end() || get(*it, out);
    }
};

} // namespace orv::dl
