// Any settings file text: each of the program's settings reads as a value or as missing and its
// number as the program reads numbers, and a value written into the text reads back as written
// while every other setting keeps its value.
#include "platform/code_page.h"
#include "platform/profile_text.h"
#include "platform/text_number.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Entry {
    std::string section;
    std::string key;
};

// The settings file's sections and keys, in code page 936 as the file holds them.
const std::vector<Entry>& settingsEntries()
{
    static const std::vector<Entry> entries = [] {
        const char* utf8[][2] = {{"高亮", "基础指令"}, {"高亮", "寄存器"},
                                 {"高亮", "注释文本"}, {"高亮", "数字文本"},
                                 {"高亮", "背景高亮"}, {"背景高亮", "是否开启"}};
        std::vector<Entry> converted;
        for (const auto& [section, key] : utf8)
            converted.push_back({utf8ToCp936(section), utf8ToCp936(key)});
        return converted;
    }();
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<Entry>& entries = settingsEntries();
    std::vector<std::optional<std::string>> values;
    for (const Entry& entry : entries) {
        values.push_back(findProfileValue(text, entry.section, entry.key));
        if (values.back())
            readTextNumber(*values.back());
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string written = setProfileValue(text, entries[i].section, entries[i].key, "16777215");
        for (size_t j = 0; j < entries.size(); ++j) {
            const std::optional<std::string> read = findProfileValue(written, entries[j].section, entries[j].key);
            if (j == i ? read != "16777215" : read != values[j])
                std::abort();
        }
    }
    return 0;
}
