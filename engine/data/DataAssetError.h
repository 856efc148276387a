#pragma once
// A data table that cannot be used: the message names the file, the entry and field, and the fault,
// e.g. "assets/pets.json: pets[3].price: expected a number, found a string".

#include <stdexcept>
#include <string>

class DataAssetError : public std::runtime_error {
public:
    // location is the path inside the document ("pets[3].price"); empty for the whole file.
    DataAssetError(const std::string& file, const std::string& location, const std::string& problem)
        : std::runtime_error(Compose(file, location, problem)), m_file(file), m_location(location), m_problem(problem) {
    }

    const std::string& File() const { return m_file; }
    const std::string& Location() const { return m_location; }
    const std::string& Problem() const { return m_problem; }

private:
    static std::string Compose(const std::string& file, const std::string& location, const std::string& problem) {
        return location.empty() ? file + ": " + problem : file + ": " + location + ": " + problem;
    }

    std::string m_file;
    std::string m_location;
    std::string m_problem;
};
