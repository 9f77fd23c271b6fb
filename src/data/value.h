// A field value as the project database holds it: Null kept apart from empty text, whole numbers
// apart from reals, dates (serial days since 1899-12-30) apart from plain numbers.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vantprint {

enum class ValueKind { Null, Integer, Real, Text, Date, Binary };

struct DateSerial {
  double days = 0;  // whole part: days since 1899-12-30; fraction: time of day
  bool operator==(const DateSerial&) const = default;
};

using Bytes = std::vector<std::uint8_t>;

class Value {
 public:
  Value() = default;
  Value(std::int64_t v) : data_(v) {}
  Value(int v) : data_(static_cast<std::int64_t>(v)) {}
  Value(double v) : data_(v) {}
  Value(std::string v) : data_(std::move(v)) {}
  Value(const char* v) : data_(std::string(v)) {}
  Value(DateSerial v) : data_(v) {}
  Value(Bytes v) : data_(std::move(v)) {}

  ValueKind Kind() const { return static_cast<ValueKind>(data_.index()); }
  bool IsNull() const { return Kind() == ValueKind::Null; }
  bool IsNumber() const {
    return Kind() == ValueKind::Integer || Kind() == ValueKind::Real || Kind() == ValueKind::Date;
  }

  // The value appended to an empty string: Null gives "", numbers their shortest decimal text
  // (12, 2.5), dates m/d/yyyy with " h:mm:ss AM" when there is a time of day.
  std::string Text() const;

  // The numeric value: numbers as they are, text by its leading numeric part, Null 0.
  double Number() const;

  const std::string& TextRef() const { return std::get<std::string>(data_); }
  const Bytes& BytesRef() const { return std::get<Bytes>(data_); }

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, std::int64_t, double, std::string, DateSerial, Bytes> data_;
};

// The shortest decimal text that reads back as the same double, never in exponent form for the
// magnitudes production data holds (12, 0.125, 1234.5).
std::string NumberText(double v);

}  // namespace vantprint
