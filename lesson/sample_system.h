#pragma once

// The system a lesson opens with, in the window and in the terminal, row by row: four equations,
// the right-hand sides last. Plain text, so that the tests and the start-up yardsticks type and
// draw it without linking the program.
inline constexpr const char* kSampleSystem[4][5] = {
    {"35,8", "2,1", "-34,5", "-11,8", "0,5"},
    {"27,1", "-7,5", "11,7", "-23,5", "12,8"},
    {"11,7", "1,8", "6,5", "7,1", "1,7"},
    {"6,3", "10", "7,1", "3,4", "20,8"},
};
