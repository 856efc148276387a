#pragma once
// Anything shown with an icon on list buttons and previews. Records are compared by identity, never by value.

#include <string>

struct DisplayItem {
    std::string m_displayIcon;  // sprite name

    virtual ~DisplayItem() = default;

protected:
    DisplayItem() = default;
    DisplayItem(const DisplayItem&) = default;
    DisplayItem& operator=(const DisplayItem&) = default;
    DisplayItem(DisplayItem&&) = default;
    DisplayItem& operator=(DisplayItem&&) = default;
};
