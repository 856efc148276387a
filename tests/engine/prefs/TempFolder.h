/*
 * Ties a directory's lifetime to an object: the constructor creates it, the accessors only build
 * paths, and the destructor deletes the whole tree.
 */
#pragma once
// A fresh folder per test under the system temp directory, removed afterwards.

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

class TempFolder {
public:
    TempFolder() {
        // current_test_info() is null while no test is running, hence the plain fallback name.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = info != nullptr ? std::string{info->test_suite_name()} + "." + info->name() : "test";
        std::random_device entropy;
        m_path = std::filesystem::temp_directory_path() / ("skytruss-" + name + "-" + std::to_string(entropy()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // With an error_code, a failed removal is not thrown; an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the folder while the other object still used it. Declaring these also
    // suppresses the implicit moves.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
