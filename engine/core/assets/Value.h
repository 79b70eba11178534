// Value.h -- a small dynamic value (bool, number, text, list, dictionary) for data files.
//
// Property lists, particle files and sheet descriptions are read into Value / ValueMap /
// ValueVector. Reading a value as another type converts where that makes sense (the text "12"
// reads as 12, an integer as a float, anything missing as 0 / false / ""), so a data file that
// writes a number as <string> or <real> still works. Not meant for hot paths: it allocates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plume {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
  public:
    enum class Type : std::uint8_t { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Conversions; a type that does not convert gives the zero of the asked type.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // Empty containers when the value is not of that type. The non-const forms first turn a value
    // of another type into an empty container of the asked kind, for building values in place.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;

  private:
    void reset();
    void copyFrom(const Value& other);

    Type _type = Type::NONE;
    union {
        bool b;
        int i;
        float f;
        double d;
    } _number{};
    std::string _string;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
};

// Looks a key up in a dictionary; Value::Null when absent.
const Value& valueForKey(const ValueMap& map, const std::string& key);

} // namespace plume
