#pragma once
// The margin left of the editor's statements: each line's offset and bytes in the dialect of the
// checked engine, kept up to date as the user types; rejected statements underlined, with their
// reason on hover. Texts of up to kSynchronousLines lines are listed at once after each change;
// longer ones after a pause in the typing, outside the window's thread.
#include "app/margin_text.h"
#include "assemble/statement_listing.h"
#include "bytelist/bad_bytes.h"
#include "x86/code_origin.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CodeEditor;
class QAction;
class QCheckBox;

// A listing, the editor's text it lists (code page 936) and where its code is placed.
struct MarginListing {
    std::string text;
    std::vector<ListedLine> lines;
    x86::CodeOrigin origin;
};

class StatementMargin : public QObject {
    Q_OBJECT
public:
    static constexpr long kSynchronousLines = 12000;
    static constexpr int kPauseMilliseconds = 300;

    // `masmCheck` selects the engine whose rules the margin follows.
    StatementMargin(CodeEditor& editor, QCheckBox& masmCheck);

    bool shown() const { return shown_; }
    void setShown(bool shown);
    // Keeps the lines listed for another column beside the editor, also while the margin is hidden.
    void setListingWanted(bool wanted);

    // Entries of another column for the editor's context menu, after the margin's own.
    void addMenuEntries(const QList<QAction*>& entries) { menuEntries_ += entries; }

    // The margin as wide as the editor's width allows beside its statements and the other margins,
    // up to every byte of the longest line; lines drawn again when that changes how many bytes
    // they show.
    void fitToWidth();

    // After a disassemble: each listed line's offset and bytes, straight from the bytes.
    void showMachineCode(const ByteList& bytes);

    // Bytes shown in red where a line holds them.
    void setBadBytes(const BadBytes& bad);

    // Where the code is placed and in which mode it is read; nullopt lists nothing (a mode the
    // program does not read yet).
    void setOrigin(const std::optional<x86::CodeOrigin>& origin);

    // Every line with its offset and all its bytes, as the context menu copies it (UTF-8).
    std::string listingText() const;

    // How many bytes a line shows before it is cut, for the editor's width (tests).
    unsigned bytesShown() const { return bytesShown_; }

    // What resting the mouse at `at` (in the editor's viewport) shows, UTF-8: a margin line's
    // offset and all its bytes, or a rejected statement's reason; empty for nothing.
    std::string tooltipAt(const QPoint& at) const;

    // The lines as last listed (tests).
    const std::vector<ListedLine>& lines() const { return listing_->lines; }
    // The listing as last made, to be read on any thread: a new one replaces it, never changes it.
    std::shared_ptr<const MarginListing> listing() const { return listing_; }
    // True while a listing outside the window's thread is on its way (tests, benchmarks).
    bool pending() const { return listingKept() && (running_ || dirty_ || pause_.isActive() || soon_.isActive()); }

signals:
    // lines() holds a new listing.
    void listed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drawn {
        bool known = false;
        std::string text;
        bool underlined = false;
        std::string styles;
    };

    void setUpLook();
    bool listingKept() const { return shown_ || listingWanted_; }
    // No listing kept any more, and none on its way.
    void dropListing();
    int textWidth(int style, const std::string& text) const;
    void onTextChanged();
    void onUpdated();
    void listNow();
    void listInBackground();
    void takeListing(std::shared_ptr<const MarginListing> listing);
    void drawVisibleLines();
    void forgetDrawn();
    StatementFlavour engine() const;
    long caretLine() const;
    bool marked(long line) const { return line != typingLine_; }
    void showTooltip(const QPoint& at, const QPoint& global);
    void showContextMenu(const QPoint& global);

    CodeEditor& editor_;
    QCheckBox& masmCheck_;
    bool shown_ = true;
    bool listingWanted_ = false;
    QList<QAction*> menuEntries_;
    int marginWidth_ = 0;
    unsigned bytesShown_ = 0;
    BadBytes bad_;
    std::optional<x86::CodeOrigin> origin_ = x86::CodeOrigin{};
    std::shared_ptr<const MarginListing> listing_ = std::make_shared<const MarginListing>();
    MarginAddresses addresses_; // of the listing's lines
    std::vector<Drawn> drawn_;
    bool typing_ = false;  // a key is being taken
    long typingLine_ = -1; // the line being typed: its rejection is not marked yet
    bool dirty_ = false;   // the text changed since it was last listed
    bool running_ = false; // a listing outside the window's thread is on its way
    unsigned generation_ = 0;
    QTimer pause_;
    QTimer soon_;
};

// Puts the margin beside `editor`, on or off as the settings say, with its entries in the editor's
// context menu; the editor's own actions (addAction) follow them there.
StatementMargin& attachStatementMargin(CodeEditor& editor, QCheckBox& masmCheck);

// After a disassemble has put the listing of `bytes` into `editor`.
void showMachineCodeInMargin(CodeEditor& editor, const ByteList& bytes);
