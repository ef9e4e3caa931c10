/*
 * Walks once through a text from front to back and copies out what stands between markers. The
 * scans shorten a view of the text step by step, while a Gatherer remembers where the current
 * value began and adds it to the list when its end is met. Its pointer refers to the scanned text
 * itself, which therefore has to stay in place until the scan returns.
 */
#include "components/html/MarkerScan.h"

namespace torvanel {
namespace {

constexpr std::string_view kLinkStart = "<A href=\"";
constexpr Markers kImage{"<IMG ", "src=\"", "\"", true};

// The value in hand: where it began in the text, while one is being gathered.
class Gatherer {
public:
    explicit Gatherer(TStrings& values) : values_(values) {}

    bool Found() const { return found_; }
    bool Active() const { return start_ != nullptr; }

    void Begin(std::string_view rest) {
        start_ = rest.data();
        // Neither Drop nor End resets this, so a value that never ends still counts as found.
        found_ = true;
    }
    void Drop() { start_ = nullptr; }
    void End(std::string_view rest) {
        // `rest` must be a later part of the same text, because the two pointers bound the value.
        values_.Add(AnsiString(std::string_view(start_, rest.data())));
        Drop();
    }

private:
    TStrings& values_;
    const char* start_ = nullptr;
    bool found_ = false;
};

// Steps over the marker if it stands at the start.
bool Skip(std::string_view& rest, std::string_view marker) {
    if (!rest.starts_with(marker)) return false;
    rest.remove_prefix(marker.size());
    return true;
}

}  // namespace

bool ScanMarked(std::string_view text, const Markers& markers, TStrings& values, const Pump& pump) {
    // An empty first marker would stand everywhere and never let the scan advance.
    if (markers.first.empty()) return false;

    Gatherer value(values);
    bool afterFirst = false;
    while (!text.empty()) {
        pump();
        // After either marker is skipped, at least one character is left, so the step by one below
        // never meets an empty text.
        const bool roomForValue = text.size() > markers.first.size() + markers.second.size();
        if (roomForValue && Skip(text, markers.first)) {
            afterFirst = true;
            if (value.Active() && markers.firstRestartsValue) {
                value.Begin(text);
            } else {
                value.Drop();
            }
            // Starts over without a step, so that a `second` directly behind is seen.
            continue;
        }
        // Goes on to the test for the end at the same position, so src="" adds an empty value. A
        // further `second` inside a value begins it anew.
        if (roomForValue && afterFirst && Skip(text, markers.second)) value.Begin(text);

        if (value.Active() && text.starts_with(markers.end)) {
            value.End(text);
            afterFirst = false;
            text.remove_prefix(markers.end.size());
        } else {
            text.remove_prefix(1);
        }
    }
    return value.Found();
}

bool ScanImages(std::string_view text, TStrings& values, const Pump& pump) {
    return ScanMarked(text, kImage, values, pump);
}

bool ScanLinks(std::string_view text, TStrings& values, const Pump& pump) {
    Gatherer value(values);
    for (; !text.empty(); text.remove_prefix(1)) {
        pump();
        // The strict comparison leaves a character for the loop's own step.
        if (text.size() > kLinkStart.size() && Skip(text, kLinkStart)) value.Begin(text);
        if (value.Active() && text.starts_with('"')) value.End(text);
    }
    return value.Found();
}

}  // namespace torvanel
