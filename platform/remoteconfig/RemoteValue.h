#pragma once
// One configuration value with the service's typed conversions. A missing key reads as the
// static value: false, 0, 0.0 and "". A value that does not convert reads the same way.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

class RemoteValue {
public:
    RemoteValue() = default;
    RemoteValue(nlohmann::json value, ValueSource source) : m_value(std::move(value)), m_source(source) {}

    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;
    std::string StringValue() const;
    ValueSource source() const { return m_source; }

private:
    nlohmann::json m_value;
    ValueSource m_source = ValueSource::StaticValue;
};
