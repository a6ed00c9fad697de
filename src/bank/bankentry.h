#pragma once

#include "core/bands.h"

#include "core/questionrecord.h"

// One question of a source or of a question file.
struct BankEntry
{
    Band band = Band::Beginner;
    int place = 0; // the line of a source, the record of a question file
    // As written in a source; trimmed of trailing blanks when read from a question file.
    QuestionRecord fields;
};
