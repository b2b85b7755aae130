#pragma once
// The arguments of one kodrel-cli command: options first or last or between, "--name value" or
// "--name=value", at most one file name ("-" for standard input), "--" before a file name that
// begins with "-", and "--help".
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct OptionRule {
    enum class Kind { Switch, Choice, Value };
    std::string_view name;                // "--engine"
    Kind kind = Kind::Switch;
    std::vector<std::string_view> values; // the values a choice takes; the first is its default
};

struct Arguments {
    std::map<std::string, std::string, std::less<>> options; // a switch given holds ""
    std::optional<std::string> file;
    bool help = false;

    bool has(std::string_view option) const { return options.find(option) != options.end(); }
    // The option's value, or its rule's default when it was not given.
    std::string value(std::string_view option, std::span<const OptionRule> rules) const;
};

// The arguments, or what is wrong with them (a sentence that names the bad argument).
struct ArgumentsRead {
    std::optional<Arguments> arguments;
    std::string error;
};

ArgumentsRead readArguments(std::span<const std::string> arguments, std::span<const OptionRule> rules);

// "a", "a or b", "a, b or c".
std::string listOfValues(std::span<const std::string_view> values);
