#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/Coding.hpp"
#include "platform/foundation/CodingError.hpp"

// The coding of records declared with FOUNDATION_RECORD. Walking a record's fields makes a lot of
// template code, so it is compiled once per record, by one line in one source file:
//   template struct foundation::RecordCoding<quelvo::VatInfor>;
// in the record's own source file when it has one, else in the source file of the service that
// requests it (a unit that compiles JSON code anyway: a file of its own would cost more than it
// saves). Every other unit only calls that copy through the declarations in Coding.hpp. A record
// used without such a line fails to link ("undefined reference to foundation::RecordCoding<...>").
// A record template is named with each argument the module uses; a test with records of its own
// includes this header instead.

namespace foundation {

// Finds a record's keys in a JSON object, converting the object's keys first when asked.
class KeyLookup {
public:
    KeyLookup(const nlohmann::json& object, const DecodingOptions& options);
    const nlohmann::json* find(std::string_view key) const;

private:
    const nlohmann::json& object_;
    bool converted_ = false;
    std::vector<std::pair<std::string, const nlohmann::json*>> convertedKeys_;
};

namespace recordcoding {

template <typename T, typename M>
void decodeField(const KeyLookup& lookup, T& out, const Field<T, M>& field, const DecodingOptions& options) {
    auto& slot = out.*(field.member);
    const nlohmann::json* json = lookup.find(field.name);
    // Absent and null both mean "not given".
    if (!json || json->is_null()) {
        slot.reset();
        return;
    }
    try {
        Coding<M>::decode(*json, slot.emplace(), options);
    } catch (DecodingError& error) {
        slot.reset();
        error.prepend(CodingKey{std::string(field.name)});
        throw;
    }
}

template <typename T, typename M>
void encodeField(nlohmann::json& object, const T& value, const Field<T, M>& field) {
    const auto& slot = value.*(field.member);
    if (!slot) return;  // unset fields are left out, never written as null
    try {
        object[std::string(field.name)] = Coding<M>::encode(*slot);
    } catch (EncodingError& error) {
        error.prepend(CodingKey{std::string(field.name)});
        throw;
    }
}

}  // namespace recordcoding

template <typename T>
void RecordCoding<T>::decode(const nlohmann::json& json, T& out, const DecodingOptions& options) {
    if (!json.is_object()) throw DecodingError::typeMismatch(Coding<T>::typeName, jsonTypeName(json));
    KeyLookup lookup(json, options);
    std::apply([&](const auto&... fields) { (recordcoding::decodeField(lookup, out, fields, options), ...); },
               T::codingFields());
}

template <typename T>
nlohmann::json RecordCoding<T>::encode(const T& value) {
    auto object = nlohmann::json::object();
    std::apply([&](const auto&... fields) { (recordcoding::encodeField(object, value, fields), ...); },
               T::codingFields());
    return object;
}

}  // namespace foundation
