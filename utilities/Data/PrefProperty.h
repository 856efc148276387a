#pragma once
// One typed key of the preferences store, read and written through on every access.

#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <string>
#include <string_view>

template <typename T>
class PrefProperty;

// Truth values are stored as the integer 1 or 0 and read as true only when the stored value is exactly 1.
template <>
class PrefProperty<bool> {
public:
    constexpr PrefProperty(std::string_view key, bool defaultValue) : m_key(key), m_default(defaultValue) {}
    bool Get() const { return PlayerPrefs::GetInt(m_key, m_default ? 1 : 0) == 1; }
    void Set(bool value) const { PlayerPrefs::SetInt(m_key, value ? 1 : 0); }
    operator bool() const { return Get(); }  // NOLINT: reads like the property it stands for
    const PrefProperty& operator=(bool value) const {
        Set(value);
        return *this;
    }
    std::string_view key() const { return m_key; }
    bool defaultValue() const { return m_default; }

private:
    std::string_view m_key;
    bool m_default;
};

template <>
class PrefProperty<int32_t> {
public:
    constexpr PrefProperty(std::string_view key, int32_t defaultValue) : m_key(key), m_default(defaultValue) {}
    int32_t Get() const { return PlayerPrefs::GetInt(m_key, m_default); }
    void Set(int32_t value) const { PlayerPrefs::SetInt(m_key, value); }
    operator int32_t() const { return Get(); }  // NOLINT
    const PrefProperty& operator=(int32_t value) const {
        Set(value);
        return *this;
    }
    std::string_view key() const { return m_key; }
    int32_t defaultValue() const { return m_default; }

private:
    std::string_view m_key;
    int32_t m_default;
};

template <>
class PrefProperty<float> {
public:
    constexpr PrefProperty(std::string_view key, float defaultValue) : m_key(key), m_default(defaultValue) {}
    float Get() const { return PlayerPrefs::GetFloat(m_key, m_default); }
    void Set(float value) const { PlayerPrefs::SetFloat(m_key, value); }
    operator float() const { return Get(); }  // NOLINT
    const PrefProperty& operator=(float value) const {
        Set(value);
        return *this;
    }
    std::string_view key() const { return m_key; }
    float defaultValue() const { return m_default; }

private:
    std::string_view m_key;
    float m_default;
};

template <>
class PrefProperty<std::string> {
public:
    constexpr PrefProperty(std::string_view key, std::string_view defaultValue) : m_key(key), m_default(defaultValue) {}
    std::string Get() const { return PlayerPrefs::GetString(m_key, m_default); }
    void Set(std::string_view value) const { PlayerPrefs::SetString(m_key, value); }
    operator std::string() const { return Get(); }  // NOLINT
    const PrefProperty& operator=(std::string_view value) const {
        Set(value);
        return *this;
    }
    std::string_view key() const { return m_key; }
    std::string_view defaultValue() const { return m_default; }

private:
    std::string_view m_key;
    std::string_view m_default;
};
