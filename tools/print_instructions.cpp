// Prints the instructions of the onscreen test as the screen shows them, for the speech
// rendering of scripts/render-speech.
//   print_instructions English|Spanish 0|1|2
#include <iostream>
#include <string>

#include "administration/PresentationTexts.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: print_instructions English|Spanish 0|1|2\n";
        return 2;
    }
    try {
        std::cout << zelj::InstructionText(argv[1], std::stoi(argv[2]));
    } catch (const std::exception& e) {
        std::cerr << "print_instructions: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
