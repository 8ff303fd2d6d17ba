#include <iostream>

int main() {
    std::cout << "brawn\n";
    return 0;
}
