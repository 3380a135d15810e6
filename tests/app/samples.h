#pragma once

// A sample of 25 characters: typed in 5.23 s it gives the row
// '25' / '5.23 ( 4.78011472275335 )'.
inline constexpr char kSample25[] = "The quick brown fox jumps";
