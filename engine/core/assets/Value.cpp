#include "engine/core/assets/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace plume {

const Value Value::Null;

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Leading number of a text, like the C library reads it; 0 when there is none.
double parseNumber(const std::string& text) {
    const std::string_view s = trimmed(text);
    if (s.empty()) {
        return 0.0;
    }
    // strtod needs a terminating zero, which a view cut from a longer text does not have, so the
    // trimmed part is copied.
    const std::string copy(s);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // An unmoved end pointer means no number was read. Trailing text is ignored: "12px" gives 12.
    return end == copy.c_str() ? 0.0 : v;
}

// Converting a NaN or an out-of-range double to int is undefined: clamp first.
int clampToInt(double d) {
    // NaN is the one value that differs from itself.
    if (!(d == d)) {
        return 0;
    }
    if (d >= 2147483647.0) {
        return 2147483647;
    }
    if (d <= -2147483648.0) {
        return -2147483647 - 1;
    }
    // In range now, so the cast only drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(d);
}

int parseInt(const std::string& text) {
    const std::string_view s = trimmed(text);
    int v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc() && (ptr == s.data() + s.size() || *ptr != '.')) {
        return v;
    }
    // "nan" and "inf" read as numbers too; only the clamp makes them ints safely.
    return clampToInt(parseNumber(text));
}

// The shortest text that reads back as the same double, so a file written by one build reads the
// same in every other. Built on printf's %g rather than the floating-point to_chars, which not every
// standard library we ship with has. The game never changes the C locale, so the point is a point.
std::string shortestText(double d) {
    if (std::isnan(d)) {
        return "nan";
    }
    if (std::isinf(d)) {
        return d < 0 ? "-inf" : "inf";
    }
    // 17 significant digits tell every double apart; most need far fewer.
    constexpr int kMostDigits = 17;
    // Whole numbers up to this many digits stay in plain notation ("100", not "1e+02").
    constexpr int kPlainDigits = 17;
    char buffer[40];
    int digits = 1;
    for (; digits <= kMostDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, d);
        if (std::strtod(buffer, nullptr) == d) {
            break;
        }
    }
    const char* e = std::strchr(buffer, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    // %g writes plain notation while the exponent is below its precision: widen the precision for
    // whole numbers so they keep their digits, which adds no digit to what reads back.
    const int precision = exponent >= digits && exponent < kPlainDigits ? exponent + 1 : digits;
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, d);
    return buffer;
}
} // namespace

Value::Value(bool v) : _type(Type::BOOLEAN) {
    _number.b = v;
}
Value::Value(int v) : _type(Type::INTEGER) {
    _number.i = v;
}
Value::Value(float v) : _type(Type::FLOAT) {
    _number.f = v;
}
Value::Value(double v) : _type(Type::DOUBLE) {
    _number.d = v;
}
// A null pointer becomes empty text, since building a std::string from null is undefined.
Value::Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
Value::Value(std::string v) : _type(Type::STRING), _string(std::move(v)) {}
// Tag and container are set together: the non-const asValueVector() dereferences _vector on the
// strength of the tag alone.
Value::Value(ValueVector v) : _type(Type::VECTOR), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : _type(other._type), _number(other._number), _string(std::move(other._string)),
      _vector(std::move(other._vector)), _map(std::move(other._map)) {
    // The containers have moved out, so the tag must not claim them any longer; a later non-const
    // access would follow a null pointer.
    other._type = Type::NONE;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is finished before anything old is released, so a value can be assigned from an
        // element inside its own container.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        _type = other._type;
        _number = other._number;
        _string = std::move(other._string);
        _vector = std::move(other._vector);
        _map = std::move(other._map);
        other._type = Type::NONE;
    }
    return *this;
}

Value::~Value() = default;

// _number keeps its old bits, which is harmless because NONE makes the readers skip it.
void Value::reset() {
    _type = Type::NONE;
    _string.clear();
    _vector.reset();
    _map.reset();
}

// Expects a freshly constructed target: a container already held is not dropped when the other
// value has none. Nested values are copied through their own copy constructors.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _number = other._number;
    _string = other._string;
    if (other._vector) {
        _vector = std::make_unique<ValueVector>(*other._vector);
    }
    if (other._map) {
        _map = std::make_unique<ValueMap>(*other._map);
    }
}

bool Value::asBool() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _number.b;
    case Type::INTEGER:
        return _number.i != 0;
    case Type::FLOAT:
        return _number.f != 0.f;
    case Type::DOUBLE:
        return _number.d != 0.0;
    case Type::STRING: {
        const std::string_view s = trimmed(_string);
        // Text is true unless it is empty or exactly one of these spellings after trimming, so "2"
        // and "yes" are true.
        return !(s.empty() || s == "0" || s == "false" || s == "NO" || s == "no" || s == "False");
    }
    default:
        return false;
    }
}

int Value::asInt() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _number.b ? 1 : 0;
    case Type::INTEGER:
        return _number.i;
    case Type::FLOAT:
        return clampToInt(static_cast<double>(_number.f));
    case Type::DOUBLE:
        return clampToInt(_number.d);
    case Type::STRING:
        return parseInt(_string);
    default:
        return 0;
    }
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _number.b ? 1.0 : 0.0;
    case Type::INTEGER:
        return static_cast<double>(_number.i);
    case Type::FLOAT:
        return static_cast<double>(_number.f);
    case Type::DOUBLE:
        return _number.d;
    case Type::STRING:
        return parseNumber(_string);
    default:
        return 0.0;
    }
}

std::string Value::asString() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _number.b ? "true" : "false";
    case Type::INTEGER:
        return std::to_string(_number.i);
    case Type::FLOAT:
    case Type::DOUBLE: {
        return shortestText(_type == Type::FLOAT ? static_cast<double>(_number.f) : _number.d);
    }
    case Type::STRING:
        return _string;
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const {
    // Returns a shared empty list instead of failing, so callers can loop over the result without
    // checking the type.
    return _vector ? *_vector : kEmptyVector;
}
const ValueMap& Value::asValueMap() const {
    return _map ? *_map : kEmptyMap;
}

// Asking for a list discards whatever other value was held. An existing list is returned as it is.
ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        reset();
        _type = Type::VECTOR;
        _vector = std::make_unique<ValueVector>();
    }
    return *_vector;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        reset();
        _type = Type::MAP;
        _map = std::make_unique<ValueMap>();
    }
    return *_map;
}

// No conversion takes place here: the integer 1 and the double 1.0 are unequal. Lists and
// dictionaries compare their elements through this same operator.
bool Value::operator==(const Value& other) const {
    if (_type != other._type) {
        return false;
    }
    switch (_type) {
    case Type::NONE:
        return true;
    case Type::BOOLEAN:
        return _number.b == other._number.b;
    case Type::INTEGER:
        return _number.i == other._number.i;
    case Type::FLOAT:
        return _number.f == other._number.f;
    case Type::DOUBLE:
        return _number.d == other._number.d;
    case Type::STRING:
        return _string == other._string;
    case Type::VECTOR:
        return asValueVector() == other.asValueVector();
    case Type::MAP:
        return asValueMap() == other.asValueMap();
    }
    return false;
}

// Uses find, so a missing key is not inserted. The reference points into the map and lasts only as
// long as that entry.
const Value& valueForKey(const ValueMap& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

} // namespace plume
