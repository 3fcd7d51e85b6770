/*
 * Splits a command line into its command word and a map of option names to values, and rejects
 * every operand. The constructor does all the parsing and throws UsageError at the first bad word.
 * After that, Optional, Required and AllowOnly only read the map, and a command calls AllowOnly
 * first so that a misspelt option is reported rather than ignored.
 */
#include "Arguments.h"

#include <algorithm>

namespace zelj::cli {

bool IsHelpOption(const std::string& word) {
    return word == "-h" || word == "--help";
}

Arguments::Arguments(const std::vector<std::string>& words) {
    if (words.empty()) {
        throw UsageError("no command given");
    }
    command_ = words.front();
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A "--" is accepted only as the last word: nothing may follow it, because no command
        // takes operands.
        if (word == "--") {
            if (i + 1 < words.size()) {
                throw UsageError("unexpected argument \"" + words[i + 1] + "\"");
            }
            break;
        }
        if (IsHelpOption(word)) {
            helpAsked_ = true;
            continue;
        }
        if (!word.starts_with("-") || word == "-") {
            throw UsageError("unexpected argument \"" + word + "\"");
        }
        // Single-dash words such as "-x" and an empty name as in "--=5" are unknown. word[2]
        // exists here because "-" and "--" were handled above. The value is cut from the message,
        // so "-x=5" reports -x.
        if (!word.starts_with("--") || word[2] == '=') {
            throw UsageError("unknown option " + word.substr(0, word.find('=')));
        }
        std::string name;
        std::string value;
        if (const auto equals = word.find('='); equals != std::string::npos) {
            name = word.substr(2, equals - 2);  // --name=value
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            name = word.substr(2);
            value = words[++i];
        } else {
            throw UsageError("option " + word + " needs a value");
        }
        // A duplicate fails even when spelt differently, as in "--home a --home=b".
        if (!options_.emplace(name, std::move(value)).second) {
            throw UsageError("option --" + name + " is given twice");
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
