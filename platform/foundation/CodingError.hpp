#pragma once

#include <string>
#include <vector>

namespace foundation {

// One step of the path from the top of a JSON value to the place where coding failed:
// a record's key, or an index into a list.
struct CodingKey {
    std::string key;
    int index = -1;  // >= 0: a list index; key is then unused
};

// "VatInfor.UserID", "Items[0].ID"; empty for the top level.
std::string codingPathText(const std::vector<CodingKey>& path);

// What a coding error carries besides its kind: where it happened and what was wrong.
class CodingFailure {
public:
    const std::vector<CodingKey>& codingPath() const { return codingPath_; }
    const std::string& debugDescription() const { return debugDescription_; }

    // Records and lists call this as the error passes out through them, so the path is built
    // only when something failed.
    void prepend(CodingKey key);

protected:
    explicit CodingFailure(std::string debugDescription);
    // "at the top level", or where in the value: `at "Items[0].ID"`.
    std::string location() const;

private:
    std::vector<CodingKey> codingPath_;
    std::string debugDescription_;
};

// Why reading a value from JSON failed, and where.
class DecodingError : public CodingFailure {
public:
    enum class Kind {
        typeMismatch,   // a value of another JSON type than the one expected
        valueNotFound,  // null where a value is required (a list element)
        dataCorrupted,  // not JSON, or a number that does not fit the expected type
    };

    static DecodingError typeMismatch(std::string expected, std::string found);
    static DecodingError valueNotFound(std::string expected);
    static DecodingError dataCorrupted(std::string detail);

    Kind kind() const { return kind_; }

    // The short text shown to people; the same for every decoding failure.
    std::string localizedDescription() const;
    // The full text for the log: kind, key path and what was wrong.
    std::string description() const;

private:
    DecodingError(Kind kind, std::string debugDescription);
    Kind kind_;
};

// Why writing a value as JSON failed, and where.
class EncodingError : public CodingFailure {
public:
    enum class Kind {
        invalidValue,  // a number that is not finite, or text that is not valid UTF-8
    };

    static EncodingError invalidValue(std::string detail);

    Kind kind() const { return kind_; }

    std::string localizedDescription() const;
    std::string description() const;

private:
    EncodingError(Kind kind, std::string debugDescription);
    Kind kind_;
};

}  // namespace foundation
