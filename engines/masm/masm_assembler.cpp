#include "masm_assembler.h"

#include "data_items.h"
#include "encoding_cache.h"
#include "source_text.h"
#include "x86/assembler.h"
#include "x86/expression.h"
#include "x86/full_width.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace masm {

namespace {

// Enough for any real chain of jumps that make one another grow; a source that still moves after
// this many passes alternates (org and align can make code shrink again) and gets an error.
constexpr unsigned kMaxPasses = 64;
constexpr std::uint32_t kMaxAlignment = 8192;

// A source saved as UTF-8 by an editor may begin with a byte-order mark, which is no text.
std::string_view withoutByteOrderMark(std::string_view source)
{
    return source.starts_with("\xEF\xBB\xBF") ? source.substr(3) : source;
}

x86::Text textOf(std::string_view s)
{
    return {s.data(), static_cast<std::uint32_t>(s.size())};
}

bool isCpuDirective(std::string_view word)
{
    static constexpr std::string_view kNamed[] = {".mmx", ".xmm", ".k3d", ".8087", ".287", ".387", ".no87"};
    if (std::any_of(std::begin(kNamed), std::end(kNamed), [&](std::string_view d) { return equalsIgnoringCase(d, word); }))
        return true;
    // .8086 .186 .286 .386 .486 .586 .686, each also with "p"
    std::string_view digits = word.substr(1);
    if (digits.ends_with('p') || digits.ends_with('P'))
        digits.remove_suffix(1);
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isSegmentRegister(std::string_view word)
{
    for (std::string_view r : {"cs", "ds", "es", "fs", "gs", "ss"})
        if (equalsIgnoringCase(r, word))
            return true;
    return false;
}

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// A bare hexadecimal number (SUB ESP,C, MOV EAX,DEADBEEF, FFh) reads as a name here: the message
// says how to write it, "0Ch". Empty when the word is not such a number.
std::string hexNumberHint(std::string_view statement, std::uint32_t column)
{
    if (column == 0 || column > statement.size())
        return {};
    std::size_t end = column - 1;
    while (end < statement.size() && (std::isalnum(static_cast<unsigned char>(statement[end])) != 0 || statement[end] == '_'))
        ++end;
    const std::string_view word = statement.substr(column - 1, end - (column - 1));
    const bool suffixed = word.size() > 1 && (word.back() == 'h' || word.back() == 'H');
    const std::string_view digits = suffixed ? word.substr(0, word.size() - 1) : word;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isHexDigit))
        return {};
    if (suffixed)
        return std::string(word) + " is not defined; a hexadecimal number that starts with a letter needs a 0 (0" +
               std::string(word) + ")";
    return std::string(word) + " is not defined; a hexadecimal number needs the suffix h (" +
           (std::isalpha(static_cast<unsigned char>(word[0])) != 0 ? "0" : "") + std::string(word) + "h)";
}

// What an undefined name at `column` of `statement` may have been meant as: a hexadecimal number,
// or an anonymous label with no "@@:" where it looks.
std::string undefinedNameHint(std::string_view statement, std::uint32_t column)
{
    if (column == 0 || column + 1 > statement.size())
        return hexNumberHint(statement, column);
    const std::string_view word = statement.substr(column - 1, 2);
    const bool endsThere = column + 1 == statement.size() || !isIdentifierByte(static_cast<unsigned char>(statement[column + 1]));
    if (endsThere && equalsIgnoringCase(word, "@b"))
        return std::string(word) + " names the last @@: label before it, and there is none";
    if (endsThere && equalsIgnoringCase(word, "@f"))
        return std::string(word) + " names the next @@: label after it, and there is none";
    return hexNumberHint(statement, column);
}

// The codec's message about `text`, which it read; the column counts from the start of that text,
// which begins `offset` bytes into the line.
std::string codecMessage(const x86::Error& error, std::string_view text, size_t offset = 0)
{
    std::string message = error.message ? error.message : "syntax error";
    if (const std::string hint = undefinedNameHint(text, error.column);
        !hint.empty() && (message == "expected a defined symbol" || message == "expected a valid number"))
        message = hint;
    if (error.column > 0)
        message += " (column " + std::to_string(error.column + offset) + ")";
    return message;
}

struct SymbolEntry {
    enum class Kind { Label, Equate, Variable } kind = Kind::Label;
    std::int64_t value = 0;
    bool relocatable = false;
    std::uint8_t size = 0;
    unsigned definedInPass = 0;
    bool isPublic = false;
    bool isProcedure = false;
};

class Assembler {
public:
    Assembler(std::string_view source, std::uint32_t origin)
        : source_(withoutByteOrderMark(source)), lineCount_(lineCount(source_)), encodings_(source_, lineCount_),
          origin_(origin)
    {
    }

    AssemblyResult run()
    {
        for (pass_ = 1; pass_ <= kMaxPasses; ++pass_) {
            runPass();
            if (!unsettled_)
                return result();
        }
        errors_.push_back({1, ErrorCode::SizesDoNotSettle, "jump sizes do not settle"});
        return result();
    }

private:
    void runPass()
    {
        code_ = {};
        // Room for the code from the start: grown as it fills, it would be copied and touch twice
        // its pages. Code seldom takes more bytes than its text (dup can); then it grows.
        code_.bytes.reserve(source_.size());
        pc_ = 0;
        errors_.clear();
        procedures_.clear();
        anonymousPlaced_ = 0;
        unsettled_ = false;
        ended_ = false;
        lineSpans_.assign(lineCount_, {});
        LineReader lines(source_);
        for (SourceLine line; lines.next(line);) {
            line_ = line.number;
            lineText_ = line.text;
            const std::uint32_t start = pc_;
            const size_t errorsBefore = errors_.size();
            placed_ = false;
            statement(line.text);
            if (errors_.size() != errorsBefore)
                pc_ = start;
            lineSpans_[line.number - 1] = {start, pc_ > start ? pc_ - start : 0, placed_};
            if (ended_)
                break;
        }
        const unsigned lastLine = std::max(lineCount_, 1u);
        for (const auto& [name, line] : procedures_)
            errors_.push_back({line, ErrorCode::ProcNesting, "procedure is not closed by endp : " + visibleName(name)});
        if (!ended_)
            errors_.push_back({lastLine, ErrorCode::EndMissing, "END directive missing at end of file"});
        std::stable_sort(errors_.begin(), errors_.end(),
                         [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    }

    AssemblyResult result()
    {
        for (const auto& [name, symbol] : symbols_)
            if (symbol.kind == SymbolEntry::Kind::Label && symbol.definedInPass == pass_)
                code_.labels.push_back({visibleName(name), static_cast<std::uint32_t>(symbol.value) - origin_, symbol.isPublic,
                                        symbol.isProcedure});
        std::sort(code_.labels.begin(), code_.labels.end(),
                  [](const CodeLabel& a, const CodeLabel& b) { return a.offset < b.offset; });
        return {std::move(code_), std::move(errors_), std::move(lineSpans_)};
    }

    void error(ErrorCode code, std::string message) { errors_.push_back({line_, code, std::move(message)}); }

    // Where `text` begins in the current line; 0 for a text made from it (a name of double-byte
    // characters escaped).
    size_t offsetInLine(std::string_view text) const
    {
        const auto begin = reinterpret_cast<std::uintptr_t>(lineText_.data());
        const auto at = reinterpret_cast<std::uintptr_t>(text.data());
        return at >= begin && at <= begin + lineText_.size() ? at - begin : 0;
    }

    // --- statements ---

    void statement(std::string_view line)
    {
        if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            widthLine_.assign(line);
            x86::readFullWidthPunctuation(widthLine_.data(), static_cast<std::uint32_t>(widthLine_.size()));
            line = lineText_ = widthLine_;
        }
        std::string_view text = trimmed(withoutComment(line));
        if (text.empty())
            return;
        if (text.starts_with("@@:")) {
            anonymousLabel();
            text = trimmed(text.substr(3));
            if (text.empty())
                return;
        }
        std::string escaped;
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            escaped = escapeWideNames(text);
            text = escaped;
        }
        const std::string_view name = leadingIdentifier(text);
        if (!name.empty() && text.size() > name.size() && text[name.size()] == ':' && !isSegmentRegister(name)) {
            const bool isPublic = text.size() > name.size() + 1 && text[name.size() + 1] == ':';
            defineLabel(name, isPublic, false, 0);
            text = trimmed(text.substr(name.size() + (isPublic ? 2 : 1)));
            if (text.empty())
                return;
        }

        const auto [word, rest] = splitFirstWord(text);
        if (word.starts_with('.'))
            return dotDirective(word);
        if (equalsIgnoringCase(word, "option") || equalsIgnoringCase(word, "assume"))
            return;
        if (equalsIgnoringCase(word, "end")) {
            ended_ = true;
            return;
        }
        if (equalsIgnoringCase(word, "align"))
            return align(rest);
        if (equalsIgnoringCase(word, "even"))
            return alignTo(2);
        if (equalsIgnoringCase(word, "org"))
            return org(rest);
        if (const auto size = dataItemSize(word))
            return data(*size, rest);

        if (!name.empty() && name.size() == word.size()) {
            const std::string_view afterName = trimmed(text.substr(name.size()));
            if (afterName.starts_with('=') && !afterName.starts_with("=="))
                return equate(name, trimmed(afterName.substr(1)), SymbolEntry::Kind::Variable);
            const auto [directive, arguments] = splitFirstWord(rest);
            if (equalsIgnoringCase(directive, "equ"))
                return equate(name, arguments, SymbolEntry::Kind::Equate);
            if (equalsIgnoringCase(directive, "proc"))
                return procedure(name);
            if (equalsIgnoringCase(directive, "endp"))
                return endProcedure(name);
            if (const auto size = dataItemSize(directive)) {
                defineLabel(name, false, false, static_cast<std::uint8_t>(*size));
                return data(*size, arguments);
            }
        } else if (!name.empty() && text.size() > name.size() && text[name.size()] == '=') {
            return equate(name, trimmed(text.substr(name.size() + 1)), SymbolEntry::Kind::Variable);
        }
        instruction(text);
    }

    void dotDirective(std::string_view word)
    {
        if (isCpuDirective(word) || equalsIgnoringCase(word, ".model") || equalsIgnoringCase(word, ".code"))
            return;
        error(ErrorCode::UnsupportedDirective, "directive not supported : " + std::string(word));
    }

    void instruction(std::string_view text)
    {
        placed_ = true;
        const EncodingCache::Lookup known = encodings_.find(text);
        if (known.bytes)
            return emit(*known.bytes);
        const x86::AssembleResult assembled = x86::assembleStatement(textOf(text), here(), x86::kMasmDialect, resolver());
        if (!assembled.ok)
            return error(ErrorCode::Statement, codecMessage(assembled.error, text, offsetInLine(text)));
        const x86::Encoding& encoding = assembled.encoding;
        encodings_.add(known, text, encoding);
        for (unsigned i = 0; i < encoding.fixupCount; ++i) {
            if (encoding.fixups[i].size != 4)
                return error(ErrorCode::RelocatableNotAllowed, "a label's address needs a 32-bit field");
            code_.relocations.push_back(pc_ + encoding.fixups[i].offset);
        }
        emit({encoding.bytes, encoding.length});
    }

    void data(unsigned size, std::string_view operands)
    {
        placed_ = true;
        DataSink sink{
            .address = [this] { return here(); },
            .emit = [this](std::span<const std::uint8_t> bytes) { emit(bytes); },
            .relocate = [this] { code_.relocations.push_back(pc_); },
            .evaluate = [this](std::string_view expression) { return evaluate(expression); },
            .error = [this](ErrorCode code, std::string message) { error(code, std::move(message)); },
        };
        emitDataItems(size, operands, sink);
    }

    void align(std::string_view operand)
    {
        const auto value = constant(operand);
        if (!value)
            return;
        if (*value <= 0 || *value > kMaxAlignment || (*value & (*value - 1)) != 0)
            return error(ErrorCode::BadAlignment, "alignment must be a power of 2 up to " + std::to_string(kMaxAlignment));
        alignTo(static_cast<std::uint32_t>(*value));
    }

    void alignTo(std::uint32_t alignment)
    {
        placed_ = true;
        code_.alignment = std::max(code_.alignment, alignment);
        const std::vector<std::uint8_t> padding((alignment - pc_ % alignment) % alignment, 0x90);
        emit(padding);
    }

    void org(std::string_view operand)
    {
        const x86::ExpressionResult result = evaluate(operand);
        if (!result.ok)
            return error(ErrorCode::Statement, codecMessage(result.error, operand));
        // A number is an offset in the section; an address ($, a label) is placed from the origin.
        const std::int64_t offset = result.value.value - (result.value.relocatable ? origin_ : 0);
        if (offset < 0 || offset > kMaxSectionSize)
            return error(ErrorCode::ValueTooLarge, "org beyond the section's reach");
        pc_ = static_cast<std::uint32_t>(offset);
        if (code_.bytes.size() < pc_)
            code_.bytes.resize(pc_, 0);
    }

    void equate(std::string_view name, std::string_view expression, SymbolEntry::Kind kind)
    {
        std::vector<std::string> references;
        equateReferences_ = &references;
        const x86::ExpressionResult result = evaluate(expression);
        equateReferences_ = nullptr;
        // Kept before the check, so that the next pass finds the loop at its first equ.
        std::vector<std::string>& kept = equates_[std::string(name)] = std::move(references);
        if (kind == SymbolEntry::Kind::Equate && refersTo(kept, name))
            return error(ErrorCode::Statement, "equ refers to itself : " + visibleName(name));
        if (!result.ok)
            return error(ErrorCode::Statement, codecMessage(result.error, expression));
        auto [it, added] = symbols_.try_emplace(std::string(name));
        SymbolEntry& symbol = it->second;
        if (!added && symbol.definedInPass == pass_ &&
            (kind == SymbolEntry::Kind::Equate || symbol.kind != SymbolEntry::Kind::Variable) &&
            !(symbol.kind == kind && symbol.value == result.value.value))
            return error(ErrorCode::SymbolRedefinition, "symbol redefinition : " + visibleName(name));
        // Uses before this line read the value of the last pass: a new value needs a pass more.
        if (!added && kind == SymbolEntry::Kind::Equate && symbol.value != result.value.value)
            unsettled_ = true;
        symbol = {kind, result.value.value, result.value.relocatable, 0, pass_};
    }

    // "@@:" places an anonymous label; "@B" names the last one placed before, "@F" the next one
    // after. They are counted in the order of the source, and kept from pass to pass like labels.
    void anonymousLabel()
    {
        placed_ = true;
        if (anonymousPlaced_ == anonymous_.size())
            anonymous_.push_back(here());
        if (anonymous_[anonymousPlaced_] != here())
            unsettled_ = true;
        anonymous_[anonymousPlaced_++] = here();
    }

    std::optional<x86::Symbol> anonymousLookup(std::string_view name)
    {
        const bool back = equalsIgnoringCase(name, "@b");
        if (!back && !equalsIgnoringCase(name, "@f"))
            return std::nullopt;
        if (back && anonymousPlaced_ == 0)
            return x86::Symbol{}; // no "@@:" before it
        const size_t index = back ? anonymousPlaced_ - 1 : anonymousPlaced_;
        if (index >= anonymous_.size()) {
            if (pass_ > 1)
                return x86::Symbol{}; // no "@@:" after it
            unsettled_ = true;
            return x86::Symbol{x86::SymbolState::Defined, true, 0, here()};
        }
        return x86::Symbol{x86::SymbolState::Defined, true, 0, anonymous_[index]};
    }

    // Whether the names an equ's value is made of lead back to `name`, directly or through
    // other equ's (a equ b, b equ a): such a value is never settled.
    bool refersTo(const std::vector<std::string>& references, std::string_view name) const
    {
        std::vector<const std::string*> pending;
        std::vector<std::string_view> seen;
        for (const std::string& reference : references)
            pending.push_back(&reference);
        while (!pending.empty()) {
            const std::string& reference = *pending.back();
            pending.pop_back();
            if (reference == name)
                return true;
            if (std::find(seen.begin(), seen.end(), reference) != seen.end())
                continue;
            seen.push_back(reference);
            if (const auto it = equates_.find(reference); it != equates_.end())
                for (const std::string& further : it->second)
                    pending.push_back(&further);
        }
        return false;
    }

    void procedure(std::string_view name)
    {
        defineLabel(name, true, true, 0);
        procedures_.emplace_back(std::string(name), line_);
    }

    void endProcedure(std::string_view name)
    {
        if (procedures_.empty() || procedures_.back().first != name)
            return error(ErrorCode::ProcNesting, "endp without its proc : " + visibleName(name));
        procedures_.pop_back();
    }

    // --- symbols ---

    // Labels inside a procedure belong to it unless written "name::"; the procedure's own name
    // and public labels are global.
    std::string scopedName(std::string_view name, bool isPublic) const
    {
        if (isPublic || procedures_.empty())
            return std::string(name);
        return procedures_.back().first + '\x01' + std::string(name);
    }

    static std::string visibleName(std::string_view name)
    {
        const size_t scope = name.find('\x01');
        return unescapeName(scope == std::string_view::npos ? name : name.substr(scope + 1));
    }

    void defineLabel(std::string_view name, bool isPublic, bool isProcedure, std::uint8_t size)
    {
        placed_ = true;
        auto [it, added] = symbols_.try_emplace(scopedName(name, isPublic || isProcedure));
        SymbolEntry& symbol = it->second;
        if (!added && (symbol.definedInPass == pass_ || symbol.kind != SymbolEntry::Kind::Label))
            return error(ErrorCode::SymbolRedefinition, "symbol redefinition : " + visibleName(name));
        if (added || symbol.value != here())
            unsettled_ = true;
        symbol = {SymbolEntry::Kind::Label, here(), true, size, pass_, isPublic || isProcedure, isProcedure};
    }

    x86::Symbol lookup(std::string_view name)
    {
        if (const std::optional<x86::Symbol> anonymous = anonymousLookup(name))
            return *anonymous;
        if (equateReferences_)
            equateReferences_->emplace_back(name);
        auto it = procedures_.empty() ? symbols_.end() : symbols_.find(scopedName(name, false));
        if (it == symbols_.end())
            it = symbols_.find(name);
        if (it == symbols_.end()) {
            if (pass_ > 1)
                return {};
            // A label not seen yet is first taken to be right here: a jump to it starts short
            // and grows only when the passes that follow show that it must, so every jump ends
            // in its shortest form.
            unsettled_ = true;
            return {x86::SymbolState::Defined, true, 0, here()};
        }
        const SymbolEntry& symbol = it->second;
        return {x86::SymbolState::Defined, symbol.relocatable, symbol.size, symbol.value};
    }

    x86::SymbolResolver resolver()
    {
        return {[](void* context, x86::Text name) {
                    return static_cast<Assembler*>(context)->lookup(std::string_view(name.data, name.size));
                },
                this};
    }

    x86::ExpressionResult evaluate(std::string_view expression)
    {
        return x86::evaluateExpression(textOf(expression), here(), x86::kMasmDialect, resolver());
    }

    std::optional<std::int64_t> constant(std::string_view expression)
    {
        const x86::ExpressionResult result = evaluate(expression);
        if (!result.ok) {
            error(ErrorCode::Statement, codecMessage(result.error, expression));
            return std::nullopt;
        }
        if (result.value.relocatable) {
            error(ErrorCode::ConstantExpected, "constant expected : " + std::string(expression));
            return std::nullopt;
        }
        return result.value.value;
    }

    // --- output ---

    // The address of the next byte: its offset in the section, placed from the origin.
    std::uint32_t here() const { return origin_ + pc_; }

    void emit(std::span<const std::uint8_t> bytes)
    {
        if (code_.bytes.size() < pc_ + bytes.size())
            code_.bytes.resize(pc_ + bytes.size(), 0);
        std::copy(bytes.begin(), bytes.end(), code_.bytes.begin() + pc_);
        pc_ += static_cast<std::uint32_t>(bytes.size());
    }

    std::string_view source_;
    unsigned lineCount_;
    std::map<std::string, SymbolEntry, std::less<>> symbols_; // kept from pass to pass
    EncodingCache encodings_;
    unsigned pass_ = 0;
    unsigned line_ = 0;
    std::string_view lineText_; // the line of line_
    std::uint32_t origin_;
    std::uint32_t pc_ = 0;
    bool unsettled_ = false; // a label moved or a name was not placed yet: another pass is needed
    bool ended_ = false;
    bool placed_ = false; // the current line has a place in the code
    std::vector<std::pair<std::string, unsigned>> procedures_; // open procedures and their lines
    std::vector<std::uint32_t> anonymous_; // the places of the "@@:" labels, in source order
    size_t anonymousPlaced_ = 0;           // how many of them this pass has placed
    // The names each equ's value was made of, and those the equ being read uses.
    std::map<std::string, std::vector<std::string>, std::less<>> equates_;
    std::vector<std::string>* equateReferences_ = nullptr;
    std::string widthLine_; // the current line with its full-width punctuation read as ASCII
    AssembledCode code_;
    std::vector<Diagnostic> errors_;
    std::vector<LineSpan> lineSpans_;
};

} // namespace

AssemblyResult assembleSource(std::string_view source, std::uint32_t origin)
{
    return Assembler(source, origin).run();
}

} // namespace masm
