#include "engine/core/Random.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

float Gaussian() { return std::normal_distribution<float>{0.0f, 1.0f}(Generator()); }

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

float Random::value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
    constexpr uint32_t kMax = (1u << 24) - 1u;
    const uint32_t bits = Generator()() >> 8;
    return static_cast<float>(bits) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>{min, max - 1}(Generator());
}

Vector3 Random::onUnitSphere() {
    // A normal sample in each axis is direction-uniform; retry the (vanishingly rare) zero vector.
    for (;;) {
        const Vector3 v{Gaussian(), Gaussian(), Gaussian()};
        const float length = glm::length(v);
        if (length > 1e-6f) {
            return v / length;
        }
    }
}

Vector3 Random::insideUnitSphere() {
    // The cube root of the radius keeps the density uniform in volume.
    return onUnitSphere() * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    const float angle = value() * 2.0f * Mathf::PI;
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion Random::rotation() {
    // A normalised 4D normal sample is a uniform unit quaternion.
    for (;;) {
        const Quaternion q{Gaussian(), Gaussian(), Gaussian(), Gaussian()};
        const float length = std::sqrt(glm::dot(q, q));
        if (length > 1e-6f) {
            return q / length;
        }
    }
}
