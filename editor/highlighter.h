#pragma once
// Colours the assembly text of the code editor by its keyword lists, on top of the editor's C/C++
// lexer: style 20 for register names, 21 for instructions and directives, 30 for an unknown word
// followed by "(", and the comment style from ";" to the line's end. It also indents a new line
// like the line above it.
//
// The highlighter works on GB2312 bytes: it reads each line of the UTF-8 document as GB2312 and
// turns byte offsets back into document positions with utf8Length.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EditorControl;

// The editor styles the program colours: two of the C/C++ lexer's and the highlighter's three.
inline constexpr int kCommentStyle = 2;       // "//" to the end of the line by the lexer, ";" by the highlighter
inline constexpr int kNumberStyle = 4;        // numbers, by the lexer
inline constexpr int kRegisterStyle = 20;     // the register names
inline constexpr int kInstructionStyle = 21;  // instructions, directives and the other keywords
inline constexpr int kCallStyle = 30;         // a word that is not a keyword, before "("

struct KeywordEntry {
    std::string text;          // as added; lookups compare it with a lower-cased word
    std::int16_t length = 0;   // bytes of text
    std::uint8_t style = 0;
};

// The keywords whose initials key begins with one byte, in the order they were added.
struct KeywordBucket {
    static constexpr int kSlots = 1024; // room for the vector mnemonics under v
    std::int16_t count = 0;
    std::array<std::int16_t, kSlots> slotNumbers{};  // keyword numbers, counted from 1 ("slots" is taken by Qt)
};

class Highlighter {
public:
    // What the keyword store can hold: keyword numbers are 16-bit, a bucket has 1024 slots. A
    // keyword beyond these limits, or one whose initials key is empty, is kept in `keywords` but
    // can never be found.
    static constexpr int kMaxKeywords = INT16_MAX;

    Highlighter() = default;
    virtual ~Highlighter() = default;
    // Binds the editor and switches it to the C/C++ lexer and UTF-8.
    virtual void attach(EditorControl& editor);
    virtual void colourLine(long line);
    // The style of the first keyword equal to the word with its ASCII letters lower-cased.
    virtual std::optional<int> findKeyword(std::string_view word) const;
    // Adds the words of a text separated by spaces, each with the low 8 bits of style.
    virtual void addKeywords(std::string_view text, std::int32_t style);
    virtual void colourVisibleLines();
    virtual void setStyleColours(int style, std::int32_t fore, std::int32_t back);
    // Sets a line's indentation; the selection stays on the same text.
    virtual void setLineIndentation(long line, long indent);
    // After a line end was typed, indents the new line like the line above it.
    virtual void maintainIndentation(std::string_view addedText);
    virtual void onCharAdded(std::string_view addedText);
    // Inserts code page 936 text at the caret and moves the caret to the end of the document.
    virtual void insertText(std::string_view ansiText);

    const std::vector<KeywordEntry>& keywords() const { return keywords_; }
    const KeywordBucket& bucket(unsigned char firstByte) const { return buckets_[firstByte]; }

private:
    EditorControl* editor_ = nullptr;
    // indexed by the first byte of a keyword's initials key; 0 is never used
    std::array<KeywordBucket, 256> buckets_{};
    std::vector<KeywordEntry> keywords_;
    std::string lineBuffer_;
};
