#include <fstream>
#include <iostream>

#include "app/run/CommandLine.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: frostfinger-manpage FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << CommandLine::Manual();
    out.close();
    if (!out) {
        std::cerr << "frostfinger-manpage: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
