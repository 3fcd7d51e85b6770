// Feeds arbitrary bytes to the question bank builder as an item file. The parser ends
// in items or a fault; items it accepts are the 230 of the test in order, each with
// the answers of its section and a statement.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "ItemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed =
        zelj::tools::ParseItemFile(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto* items = std::get_if<std::vector<zelj::tools::Item>>(&parsed);
    if (items == nullptr) {
        return 0;
    }
    if (items->size() != 230) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        const auto& item = (*items)[i];
        const std::size_t answers = item.number <= 202 ? 2 : 4;
        if (item.number != static_cast<int>(i) + 1 || item.answers.size() != answers ||
            item.statement.empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
