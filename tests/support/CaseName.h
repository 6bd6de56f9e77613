#pragma once

#include <cctype>
#include <string>

// A table case's name as GoogleTest takes it for a test's name: its letters and digits, with '_'
// for everything else.
inline std::string caseName(std::string name)
{
    for (char &c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}
