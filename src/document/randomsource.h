#pragma once

#include <functional>

// Where the program's random numbers come from; tests put a scripted source in its place.
namespace globalCode
{

// A fraction r with 0 <= r < 1.
double randomFraction();

// Replaces the source; an empty function puts the platform's source back.
void setRandomSource(std::function<double()> source);

} // namespace globalCode
