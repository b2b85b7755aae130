#include "code_page.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

// One iconv run over the whole text. With `lenient`, every input sequence that cannot be read or
// written is replaced by "?" and the run goes on; otherwise the first such sequence fails it.
std::optional<std::string> runIconv(const char* from, const char* to, std::string_view text, bool lenient)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;

    std::string out;
    out.resize(text.size() * 2 + 16);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    bool failed = false;

    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            size_t used = out.size() - outLeft;
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        if (!lenient) {
            failed = true;
            break;
        }
        // EILSEQ: a sequence the source does not allow, or a character the target lacks;
        // EINVAL: a sequence cut off by the end of the text. Either way one character is lost.
        size_t skip = 1;
        if (errno == EILSEQ && std::string_view(from) == "UTF-8") {
            // step over the whole UTF-8 character the target cannot take
            unsigned char lead = static_cast<unsigned char>(*in);
            skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            for (size_t i = 1; i < skip; ++i)
                if (i >= inLeft || (static_cast<unsigned char>(in[i]) & 0xC0) != 0x80)
                    skip = 1;
        }
        in += skip;
        inLeft -= skip;
        if (outLeft == 0) {
            size_t used = out.size();
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
        }
        *outPtr++ = '?';
        --outLeft;
    }
    iconv_close(cd);
    if (failed)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<std::string> convertText(const char* from, const char* to, std::string_view text)
{
    return runIconv(from, to, text, false);
}

std::string utf8ToCp936(std::string_view utf8)
{
    // A byte-order mark that a file saved as UTF-8 may begin with is no character of the text.
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    if (isAscii(utf8))
        return std::string(utf8);
    return runIconv("UTF-8", "CP936", utf8, true).value_or(std::string(utf8));
}

std::string cp936ToUtf8(std::string_view cp936)
{
    if (isAscii(cp936))
        return std::string(cp936);
    return runIconv("CP936", "UTF-8", cp936, true).value_or(std::string(cp936));
}
