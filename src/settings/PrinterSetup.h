#pragma once

#include <string>

namespace zelj {

// The printer route's choices, made in the print dialog of "Printer..." and kept in
// zelj.ini: the printer queue, the paper and the number of copies. An empty queue is
// the system's default printer; an empty paper the system's default paper.
struct PrinterSetup {
    std::string printer;
    std::string paper;  // the paper's name as the print system knows it: "A4", "Letter"
    int copies = 1;

    bool operator==(const PrinterSetup&) const = default;
};

}  // namespace zelj
