/*
 * Reads and writes bad-byte sets through the box's own byte list reader and hexadecimal writer:
 * reading marks each byte the text yields, writing lists the marked values in ascending order, and
 * badBytesIn keeps the set's bytes that a list holds.
 */
#include "bad_bytes.h"

std::optional<BadBytes> readBadBytes(std::string_view text)
{
    const ByteListReading reading = parseByteListText(text);
    // Any misfit refuses the whole text, even though the bytes read before it are present.
    if (!reading.ok())
        return std::nullopt;
    BadBytes bad;
    for (const std::uint8_t byte : reading.bytes)
        bad.set(byte);
    return bad;
}

std::string formatBadBytes(const BadBytes& bad)
{
    ByteList bytes;
    for (size_t byte = 0; byte < bad.size(); ++byte)
        if (bad.test(byte))
            bytes.push_back(static_cast<std::uint8_t>(byte));
    return formatHexByteList(bytes);
}

BadBytes badBytesIn(const ByteList& bytes, const BadBytes& bad)
{
    BadBytes found;
    for (const std::uint8_t byte : bytes)
        if (bad.test(byte))
            found.set(byte);
    return found;
}
