// The yardstick of a single answer: a C++ program of one line that prints a
// fixed answer, so that all it costs is a C++ program's start and end.
#include <iostream>

int main() { std::cout << "Recording time capacity in days: 20.23 Days\n"; }
