// Reads every file named on the command line in full and exits: the least a process
// must do to score a client.
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    std::size_t total = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            return 1;
        }
        total += bytes.size();
    }
    return total > 0 ? 0 : 1;
}
