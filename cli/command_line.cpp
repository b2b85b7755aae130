/*
 * Reads one command's arguments against a table of option rules. readArguments walks the arguments
 * once: it takes each word that is not an option as the file, finds each option by name through
 * findRule, and takes its value from after "=" or from the next argument. A Choice value must be
 * one of its rule's values. The first problem ends the read with a sentence naming it and no
 * Arguments. Arguments::value later gives an option's read value, or else the first value of its
 * rule.
 */
#include "command_line.h"

#include <algorithm>

namespace {

// Linear search by exact name; null when no rule matches, which readArguments reports as an
// unknown option.
const OptionRule* findRule(std::span<const OptionRule> rules, std::string_view name)
{
    for (const OptionRule& rule : rules)
        if (rule.name == name)
            return &rule;
    return nullptr;
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::string Arguments::value(std::string_view option, std::span<const OptionRule> rules) const
{
    if (const auto found = options.find(option); found != options.end())
        return found->second;
    const OptionRule* rule = findRule(rules, option);
    // A given switch holds "" and yields it. An absent option with no rule, or with a rule that
    // lists no values, yields an empty string.
    return rule && !rule->values.empty() ? std::string(rule->values.front()) : std::string();
}

std::string listOfValues(std::span<const std::string_view> values)
{
    std::string list;
    // For {"a", "b", "c"}: "a", then ", b", then " or c" for the last; an empty span gives "".
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            list += i + 1 == values.size() ? " or " : ", ";
        list += values[i];
    }
    return list;
}

ArgumentsRead readArguments(std::span<const std::string> arguments, std::span<const OptionRule> rules)
{
    Arguments read;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--", a lone "-" or any word not starting with "-" is the file; a second such word
        // is an error, whichever came first.
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            if (read.file)
                return {std::nullopt, "one file at most, not both " + quoted(*read.file) + " and " + quoted(argument)};
            read.file = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            read.help = true;
            continue;
        }
        // Only the part before "=" names the option, so "--bits=64" finds "--bits"; without "=",
        // npos makes substr take the whole argument.
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionRule* rule = findRule(rules, name);
        if (!rule)
            return {std::nullopt, "unknown option " + quoted(name)};
        if (rule->kind == OptionRule::Kind::Switch) {
            if (equals != std::string::npos)
                return {std::nullopt, name + " takes no value"};
            read.options[name] = "";
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is the value even if it begins with "-", and the pre-increment
            // consumes it so the loop does not read it as an option.
            value = arguments[++i];
        } else {
            const std::string wanted = rule->kind == OptionRule::Kind::Choice ? listOfValues(rule->values) : "a value";
            return {std::nullopt, name + " needs " + wanted};
        }
        // A value after "=" is checked too; a Value rule takes any text, including the empty one
        // of "--name=".
        if (rule->kind == OptionRule::Kind::Choice
            && std::find(rule->values.begin(), rule->values.end(), value) == rule->values.end())
            return {std::nullopt, name + " takes " + listOfValues(rule->values) + ", not " + quoted(value)};
        // A repeated option overwrites its earlier value, so the last one given wins.
        read.options[name] = value;
    }
    return {read, ""};
}
