#include "bea_listing_editor.h"

#include "disassemble/program_bea_listing.h"
#include "editor/editor_control.h"
#include "platform/pending_events.h"
#include "platform/run_aside.h"

#include <mutex>

namespace {

// The editor announces no change while the listing appends: each announcement takes time in
// proportion to the text, which would make the listing's time grow with the square of its length.
class QuietEditor {
public:
    explicit QuietEditor(EditorControl& editor) : editor_(editor), mask_(editor.getModEventMask())
    {
        editor_.setModEventMask(0);
    }
    ~QuietEditor() { editor_.setModEventMask(mask_); }
    QuietEditor(const QuietEditor&) = delete;
    QuietEditor& operator=(const QuietEditor&) = delete;

private:
    EditorControl& editor_;
    int mask_;
};

} // namespace

std::optional<std::string> beaListingIntoEditor(const ByteList& bytes, BeaListingTexts& texts, EditorControl& editor,
                                                const Progress& progress, const x86::CodeOrigin& origin)
{
    const QuietEditor quiet(editor);
    // The listing runs off the window's thread, so that no call of the engine holds the window.
    // The lines it has made go into the editor together, just before the window repaints: the
    // user sees the editor grow line by line as before, at the cost of one append a pass.
    std::mutex madeLock;
    std::string made;
    bool first = true;
    const auto show = [&] {
        std::string lines;
        {
            const std::lock_guard lock(madeLock);
            lines.swap(made);
        }
        if (lines.empty())
            return;
        if (first) {
            editor.clearAll();
            // The view starts at the top left, wherever an earlier text had scrolled it.
            editor.gotoPos(0);
        }
        first = false;
        editor.appendText(lines);
    };
    const PendingEvents pending = windowPendingEvents(1, show);
    std::optional<std::string> stopped;
    const bool cancelled = runAside(
        [&](const Progress& aside) {
            stopped = runBeaListing(bytes, texts, [&](const std::string& line) {
                const std::lock_guard lock(madeLock);
                made += line;
            }, aside, origin);
        },
        progress, stopBeaListing, pending);
    show();
    // A call that the cancel ended fails, but the cancel is what the user asked for.
    return cancelled ? std::nullopt : stopped;
}
