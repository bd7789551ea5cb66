// The yardstick of the start-up figure: the smallest C++ program that prints, built with the
// same compiler and flags as the program it is measured against.

#include <iostream>

int main() {
    std::cout << "hello, world\n";
    return 0;
}
