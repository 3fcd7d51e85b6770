#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelj::cli {

// A usage mistake on the command line; main prints it as one line and exits with 2.
class UsageError : public std::runtime_error {
 public:
    using std::runtime_error::runtime_error;
};

// "command --name value ..." with every option taking one value, given as the next
// word or as "--name=value"; "-h" or "--help" anywhere asks for the help instead, and
// "--" ends the options.
class Arguments {
 public:
    // Throws UsageError for an option without a value or one given twice, and for any
    // other word: no command takes operands.
    Arguments(const std::vector<std::string>& words);

    const std::string& command() const { return command_; }
    bool HelpAsked() const { return helpAsked_; }

    std::optional<std::string> Optional(const std::string& name) const;
    // Throws UsageError when the option is absent.
    std::string Required(const std::string& name) const;
    // Throws UsageError when an option outside `known` was given.
    void AllowOnly(const std::vector<std::string>& known) const;

 private:
    std::string command_;
    std::map<std::string, std::string> options_;
    bool helpAsked_ = false;
};

// True for the words that ask for the help.
bool IsHelpOption(const std::string& word);

}  // namespace zelj::cli
