// Web pages to test and to measure on: ordinary ones, and ones that are out to do harm.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvanel {

// A "#" in the text stands for the number of the copy.
std::string Repeat(std::string_view text, int count);

// Paragraphs with links and pictures, of about this size.
std::string OrdinaryPage(std::size_t size);

struct HostilePage {
    const char* name;
    std::string source;
    // The length of its body text, or one of the two below.
    int textLength;

    static constexpr int kGivenUp = -1;
    // It is read or given up, according to the speed of the machine.
    static constexpr int kEitherWay = -2;
};

std::vector<HostilePage> HostilePages();

}  // namespace torvanel
