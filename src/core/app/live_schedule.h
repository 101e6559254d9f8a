#pragma once

#include <cstdint>
#include <optional>

namespace velk {

// When the live preview follows the page: once the user has paused for a
// moment, so that typing "255" shows 255 and not 2 and 25 on the way; and
// while changes keep coming (a held spin button, fast typing) at least every
// so often, so the effect never lags far behind. Times in milliseconds on
// any steady clock.
class LiveSchedule {
  public:
    using Millis = std::int64_t;
    // The pause that counts as done, and the longest a change waits.
    static constexpr Millis kQuiet = 120;
    static constexpr Millis kLongest = 250;

    // A value changed at now; returns when the preview is due.
    Millis Changed(Millis now);
    // When the preview is due; nullopt while nothing waits.
    std::optional<Millis> DueAt() const;
    // True when the preview should follow at now; it then counts as done.
    bool TakeDue(Millis now);

  private:
    std::optional<Millis> firstChange_;
    Millis lastChange_ = 0;
};

}  // namespace velk
