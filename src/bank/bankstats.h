#pragma once

#include "bank/bankfile.h"

#include <array>

struct BandStats
{
    int questions = 0;
    std::array<int, 4> keys{}; // how many keys are a, b, c and d
    // in characters, trailing blanks left out
    int longest_question = 0;
    int longest_answer = 0;
    int longest_reference = 0;
};

namespace BankStats {

// Indexed by Bands::index; entries with every field blank do not count.
std::array<BandStats, 3> of(const BankFile &file);

} // namespace BankStats
