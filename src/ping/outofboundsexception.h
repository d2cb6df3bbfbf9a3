#pragma once

#include <stdexcept>

// An access outside the entries a message holds or has room for; what() says which.
class OutOfBoundsException : public std::out_of_range
{
  public:
    using std::out_of_range::out_of_range;
};
