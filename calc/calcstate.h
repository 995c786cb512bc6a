// All working data of the calculator, in one record.
#pragma once

#include "digittexts.h"

#include <cstdint>
#include <string>

// Texts are Windows-1252 bytes. The digit texts are one character each,
// compared as unsigned codes.
struct TCalcState
{
    char swap = 0;         // exchange buffer of the two digit sorts; 0: none yet
    DigitTexts digits;     // padded working text, reversed: [1] ones, [4] thousands
    DigitTexts updigits;   // digits sorted ascending
    DigitTexts downdigits; // digits sorted descending
    std::string numtext;   // working number text of the current step
    std::int32_t bignum = 0;
    std::int32_t smallnum = 0;
    std::int32_t current = 0; // 0: take the entry; else last difference; 6174 also stop mark
    std::uint8_t stepno = 0;  // number shown in the next step's heading
    bool running = false;     // a run has started and not yet ended at 6174
    bool valid = false;       // false only after a stop on four equal digits
};
