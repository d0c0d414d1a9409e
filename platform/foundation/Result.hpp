#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace foundation {

// The outcome of an operation that yields a value or fails with an error, never both.
template <typename T, typename E>
class Result {
public:
    static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
    static Result failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool hasValue() const { return storage_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    // Reading the side that is not there is a programming error (std::bad_variant_access).
    T& value() & { return std::get<0>(storage_); }
    const T& value() const& { return std::get<0>(storage_); }
    T&& value() && { return std::get<0>(std::move(storage_)); }
    const E& error() const { return std::get<1>(storage_); }

    std::optional<T> optional() const& { return hasValue() ? std::optional<T>(value()) : std::nullopt; }
    std::optional<T> optional() && {
        return hasValue() ? std::optional<T>(std::get<0>(std::move(storage_))) : std::nullopt;
    }

private:
    template <size_t I, typename V>
    Result(std::in_place_index_t<I> index, V&& value) : storage_(index, std::forward<V>(value)) {}
    std::variant<T, E> storage_;
};

}  // namespace foundation
