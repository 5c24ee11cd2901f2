#include <iostream>
#include <string>
#include <vector>

#include "app/run/Program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Program::Main(args, std::cout, std::cerr);
}
