#include "bea_listing_editor.h"

#include "disassemble/program_bea_listing.h"
#include "editor/editor_control.h"
#include "platform/pending_events.h"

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
                                                const Progress& progress)
{
    const QuietEditor quiet(editor);
    // The lines made since the window last repainted go into the editor together, just before it
    // repaints: the user sees the editor grow line by line as before, at the cost of one append
    // in each pass instead of one a line.
    std::string unshown;
    const auto show = [&] {
        editor.appendText(unshown);
        unshown.clear();
    };
    // Every line takes long enough to read the clock after each one.
    const PendingEvents pending = windowPendingEvents(1, show);
    bool first = true;
    std::optional<std::string> stopped = runBeaListing(bytes, texts, [&](const std::string& line) {
        if (first) {
            editor.clearAll();
            // The view starts at the top left, wherever an earlier text had scrolled it.
            editor.gotoPos(0);
        }
        first = false;
        unshown += line;
        pending();
    }, progress);
    show();
    return stopped;
}
