#pragma once
// One typed key of the preferences store, read and written through on every access.

#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <string>
#include <string_view>

// How a value type sits in the store; Param is how a value (and the default) is handed in.
template <typename T>
struct PrefStorage;

// Truth values are stored as the integer 1 or 0 and read as true only when the stored value is exactly 1.
template <>
struct PrefStorage<bool> {
    using Param = bool;
    static bool Read(std::string_view key, bool fallback) { return PlayerPrefs::GetInt(key, fallback ? 1 : 0) == 1; }
    static void Write(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
};

template <>
struct PrefStorage<int32_t> {
    using Param = int32_t;
    static int32_t Read(std::string_view key, int32_t fallback) { return PlayerPrefs::GetInt(key, fallback); }
    static void Write(std::string_view key, int32_t value) { PlayerPrefs::SetInt(key, value); }
};

template <>
struct PrefStorage<float> {
    using Param = float;
    static float Read(std::string_view key, float fallback) { return PlayerPrefs::GetFloat(key, fallback); }
    static void Write(std::string_view key, float value) { PlayerPrefs::SetFloat(key, value); }
};

template <>
struct PrefStorage<std::string> {
    using Param = std::string_view;
    static std::string Read(std::string_view key, std::string_view fallback) {
        return PlayerPrefs::GetString(key, fallback);
    }
    static void Write(std::string_view key, std::string_view value) { PlayerPrefs::SetString(key, value); }
};

template <typename T>
class PrefProperty {
public:
    using Param = typename PrefStorage<T>::Param;

    constexpr PrefProperty(std::string_view key, Param defaultValue) : m_key(key), m_default(defaultValue) {}

    T Get() const { return PrefStorage<T>::Read(m_key, m_default); }
    void Set(Param value) const { PrefStorage<T>::Write(m_key, value); }
    operator T() const { return Get(); }  // NOLINT: reads like the property it stands for
    const PrefProperty& operator=(Param value) const {
        Set(value);
        return *this;
    }

    std::string_view key() const { return m_key; }
    Param defaultValue() const { return m_default; }

private:
    std::string_view m_key;
    Param m_default;
};
