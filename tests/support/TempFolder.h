/*
 * Derives a path from the process id and the running test's name, clears leftovers there and
 * deletes the tree on destruction.
 */
#pragma once
// A fresh folder for one test, unique to the process and the test, removed when it goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

class TempFolder {
public:
    TempFolder() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // No test is current outside a running test, hence the fallback name.
        const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "no-test";
        m_path = std::filesystem::temp_directory_path() / ("skytruss-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path File(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
