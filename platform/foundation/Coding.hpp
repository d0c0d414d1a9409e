#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/CodingError.hpp"

// How a value is read from and written as JSON.
//
// Each codable type has a `foundation::Coding<T>` with
//   static constexpr const char* typeName;                               // named in errors
//   static void decode(const nlohmann::json&, T&, const DecodingOptions&); // throws DecodingError
//   static nlohmann::json encode(const T&);                              // throws EncodingError
// Provided here: bool, integers (whole numbers in range only), double, std::string, nlohmann::json
// (passed through), std::vector of anything codable, records declared with FOUNDATION_RECORD (their
// coding in RecordCoding.hpp), and enumerations with raw values through RawValueCoding. The errors only travel inside the coder;
// JSONDecoder and JSONEncoder hand them out as results.

namespace foundation {

struct DecodingOptions {
    bool convertKeysFromSnakeCase = false;
};

// "one_two" -> "oneTwo"; keys without "_" pass unchanged; leading and trailing "_" are kept.
std::string convertFromSnakeCase(std::string_view key);

// "null", "boolean", "number", "string", "array" or "object".
std::string jsonTypeName(const nlohmann::json& value);

// Fails on a non-finite number anywhere inside the value.
void checkEncodable(const nlohmann::json& value);

// Errors that show the offending JSON value. Out of line, so that the units decoding numbers and raw
// values do not each compile the JSON writer.
DecodingError numberDoesNotFit(const nlohmann::json& number, const char* typeName);
DecodingError noCaseHasRawValue(const nlohmann::json& raw);

template <typename T>
struct Coding {};

template <typename T>
concept Decodable = requires(const nlohmann::json& json, T& value, const DecodingOptions& options) {
    Coding<T>::decode(json, value, options);
};

template <typename T>
concept Encodable = requires(const T& value) {
    { Coding<T>::encode(value) } -> std::same_as<nlohmann::json>;
};

template <>
struct Coding<bool> {
    static constexpr const char* typeName = "Bool";
    static void decode(const nlohmann::json& json, bool& out, const DecodingOptions&) {
        if (!json.is_boolean()) throw DecodingError::typeMismatch(typeName, jsonTypeName(json));
        out = json.get<bool>();
    }
    static nlohmann::json encode(bool value) { return value; }
};

template <typename T>
constexpr const char* integerTypeName() {
    if constexpr (std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 8) return "Int64";
        else if constexpr (sizeof(T) == 4) return "Int32";
        else if constexpr (sizeof(T) == 2) return "Int16";
        else return "Int8";
    } else {
        if constexpr (sizeof(T) == 8) return "UInt64";
        else if constexpr (sizeof(T) == 4) return "UInt32";
        else if constexpr (sizeof(T) == 2) return "UInt16";
        else return "UInt8";
    }
}

template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct Coding<T> {
    static constexpr const char* typeName = integerTypeName<T>();

    static void decode(const nlohmann::json& json, T& out, const DecodingOptions&) {
        using value_t = nlohmann::json::value_t;
        switch (json.type()) {
        case value_t::number_integer: {
            auto value = json.get_ref<const nlohmann::json::number_integer_t&>();
            if (!std::in_range<T>(value)) throw numberDoesNotFit(json, typeName);
            out = static_cast<T>(value);
            return;
        }
        case value_t::number_unsigned: {
            auto value = json.get_ref<const nlohmann::json::number_unsigned_t&>();
            if (!std::in_range<T>(value)) throw numberDoesNotFit(json, typeName);
            out = static_cast<T>(value);
            return;
        }
        case value_t::number_float: {
            // A whole number written with a fraction or exponent ("12.0", "1e3") still counts.
            double value = json.get_ref<const nlohmann::json::number_float_t&>();
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double lowest = std::is_signed_v<T> ? -limit : 0.0;
            if (std::trunc(value) != value || value < lowest || value >= limit)
                throw numberDoesNotFit(json, typeName);
            out = static_cast<T>(value);
            return;
        }
        default:
            throw DecodingError::typeMismatch(typeName, jsonTypeName(json));
        }
    }

    static nlohmann::json encode(T value) { return value; }
};

template <>
struct Coding<double> {
    static constexpr const char* typeName = "Double";
    static void decode(const nlohmann::json& json, double& out, const DecodingOptions&) {
        if (!json.is_number()) throw DecodingError::typeMismatch(typeName, jsonTypeName(json));
        out = json.get<double>();
        // A literal too large for a double ("1e400") would otherwise come out as infinity.
        if (!std::isfinite(out)) throw numberDoesNotFit(json, typeName);
    }
    static nlohmann::json encode(double value) {
        if (!std::isfinite(value))
            throw EncodingError::invalidValue("a number that is not finite (" + std::to_string(value) +
                                              ") cannot be written as JSON");
        return value;
    }
};

template <>
struct Coding<std::string> {
    static constexpr const char* typeName = "String";
    static void decode(const nlohmann::json& json, std::string& out, const DecodingOptions&) {
        if (!json.is_string()) throw DecodingError::typeMismatch(typeName, jsonTypeName(json));
        out = json.get_ref<const std::string&>();
    }
    static nlohmann::json encode(const std::string& value) { return value; }
};

template <>
struct Coding<nlohmann::json> {
    static constexpr const char* typeName = "JSON";
    static void decode(const nlohmann::json& json, nlohmann::json& out, const DecodingOptions&) { out = json; }
    static nlohmann::json encode(const nlohmann::json& value) {
        checkEncodable(value);
        return value;
    }
};

template <typename T>
struct Coding<std::vector<T>> {
    static constexpr const char* typeName = "Array";

    static void decode(const nlohmann::json& json, std::vector<T>& out, const DecodingOptions& options) {
        if (!json.is_array()) throw DecodingError::typeMismatch(typeName, jsonTypeName(json));
        out.clear();
        out.reserve(json.size());
        int index = 0;
        for (const auto& element : json) {
            T value{};
            try {
                if (element.is_null()) throw DecodingError::valueNotFound(Coding<T>::typeName);
                Coding<T>::decode(element, value, options);
            } catch (DecodingError& error) {
                error.prepend(CodingKey{{}, index});
                throw;
            }
            out.push_back(std::move(value));
            ++index;
        }
    }

    static nlohmann::json encode(const std::vector<T>& values) {
        auto array = nlohmann::json::array();
        int index = 0;
        for (const auto& value : values) {
            try {
                array.push_back(Coding<T>::encode(value));
            } catch (EncodingError& error) {
                error.prepend(CodingKey{{}, index});
                throw;
            }
            ++index;
        }
        return array;
    }
};

// One field of a record: its JSON key and the member that holds it.
template <typename C, typename M>
struct Field {
    std::string_view name;
    std::optional<M> C::*member;
};

template <typename C, typename M>
constexpr Field<C, M> field(std::string_view name, std::optional<M> C::*member) {
    return {name, member};
}

template <typename T>
concept Record = requires { T::codingFields(); };

// A record's coding: defined in RecordCoding.hpp and compiled once for the program (see there); the
// units that read or write records only call it.
template <typename T>
struct RecordCoding {
    static void decode(const nlohmann::json& json, T& out, const DecodingOptions& options);
    static nlohmann::json encode(const T& value);
};

template <Record T>
struct Coding<T> {
    static constexpr const char* typeName = "Object";
    static void decode(const nlohmann::json& json, T& out, const DecodingOptions& options) {
        RecordCoding<T>::decode(json, out, options);
    }
    static nlohmann::json encode(const T& value) { return RecordCoding<T>::encode(value); }
};

// Coding for an enumeration with raw values. The specialisation names the two conversions:
//   template <> struct foundation::Coding<Kind> : foundation::RawValueCoding<Kind, int64_t> {
//       static int64_t toRaw(Kind value);
//       static std::optional<Kind> fromRaw(int64_t raw);  // nothing for an unknown raw value
//   };
template <typename E, typename Raw>
struct RawValueCoding {
    static constexpr const char* typeName = Coding<Raw>::typeName;

    static void decode(const nlohmann::json& json, E& out, const DecodingOptions& options) {
        Raw raw{};
        Coding<Raw>::decode(json, raw, options);
        std::optional<E> value = Coding<E>::fromRaw(raw);
        if (!value) throw noCaseHasRawValue(json);
        out = *value;
    }

    static nlohmann::json encode(const E& value) { return Coding<Raw>::encode(Coding<E>::toRaw(value)); }
};

}  // namespace foundation

// Declares a record's coded fields inside its definition: the key of each field is its name.
//   struct VatInfor { std::optional<int64_t> ID; std::optional<std::string> OrderCode;
//                     FOUNDATION_RECORD(VatInfor, ID, OrderCode) };
// One source file compiles its coding for the whole program (see RecordCoding.hpp):
//   template struct foundation::RecordCoding<quelvo::VatInfor>;
#define FOUNDATION_RECORD(Type, ...)                                                               \
    static constexpr auto codingFields() {                                                         \
        return std::make_tuple(FOUNDATION_FOR_EACH(FOUNDATION_RECORD_FIELD, Type __VA_OPT__(, ) __VA_ARGS__)); \
    }

#define FOUNDATION_RECORD_FIELD(Type, name) ::foundation::field(#name, &Type::name)

// Applies macro(Type, x) to each further argument, comma-separated (up to 256 arguments).
#define FOUNDATION_FOR_EACH(macro, Type, ...) \
    __VA_OPT__(FOUNDATION_EXPAND(FOUNDATION_FOR_EACH_STEP(macro, Type, __VA_ARGS__)))
#define FOUNDATION_FOR_EACH_STEP(macro, Type, first, ...) \
    macro(Type, first) __VA_OPT__(, FOUNDATION_FOR_EACH_AGAIN FOUNDATION_PARENS(macro, Type, __VA_ARGS__))
#define FOUNDATION_FOR_EACH_AGAIN() FOUNDATION_FOR_EACH_STEP
#define FOUNDATION_PARENS ()
#define FOUNDATION_EXPAND(...) FOUNDATION_EXPAND4(FOUNDATION_EXPAND4(FOUNDATION_EXPAND4(FOUNDATION_EXPAND4(__VA_ARGS__))))
#define FOUNDATION_EXPAND4(...) FOUNDATION_EXPAND3(FOUNDATION_EXPAND3(FOUNDATION_EXPAND3(FOUNDATION_EXPAND3(__VA_ARGS__))))
#define FOUNDATION_EXPAND3(...) FOUNDATION_EXPAND2(FOUNDATION_EXPAND2(FOUNDATION_EXPAND2(FOUNDATION_EXPAND2(__VA_ARGS__))))
#define FOUNDATION_EXPAND2(...) FOUNDATION_EXPAND1(FOUNDATION_EXPAND1(FOUNDATION_EXPAND1(FOUNDATION_EXPAND1(__VA_ARGS__))))
#define FOUNDATION_EXPAND1(...) __VA_ARGS__
