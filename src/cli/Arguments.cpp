#include "Arguments.h"

#include <algorithm>

namespace zelj::cli {

Arguments::Arguments(const std::vector<std::string>& words) {
    if (words.empty()) {
        throw UsageError("no command given");
    }
    command_ = words.front();
    for (std::size_t i = 1; i < words.size(); i += 2) {
        const std::string& name = words[i];
        if (!name.starts_with("--") || name.size() < 3) {
            throw UsageError("unexpected argument \"" + name + "\"");
        }
        if (i + 1 >= words.size()) {
            throw UsageError("option " + name + " needs a value");
        }
        if (!options_.emplace(name.substr(2), words[i + 1]).second) {
            throw UsageError("option " + name + " is given twice");
        }
    }
}

std::optional<std::string> Arguments::Optional(const std::string& name) const {
    const auto it = options_.find(name);
    if (it == options_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string Arguments::Required(const std::string& name) const {
    auto value = Optional(name);
    if (!value) {
        throw UsageError(command_ + " needs --" + name);
    }
    return *value;
}

void Arguments::AllowOnly(const std::vector<std::string>& known) const {
    for (const auto& [name, value] : options_) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            throw UsageError(command_ + " does not take --" + name);
        }
    }
}

}  // namespace zelj::cli
