#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/desktop/desktop.h"

// The motion-blur animator plays a numbered sequence of pictures (frame1.jpg,
// frame2.jpg, ...). Its page keeps no list: a name prefix, a frame count and
// a file type, from which the applet and publishing rebuild every name.
namespace velk {

inline constexpr std::string_view kSequentialNameMessage =
    "Error ! The file name must terminate with sequenzial number:\nframe1.jpg, frame2.jpg, "
    "frame3.jpg...";
inline constexpr std::string_view kMoreThanOneFrameMessage =
    "Yo must select more than one images at the same time.\nSelect the first image and the last "
    "image with 'shift' pressed";

struct FrameSequence {
    std::string prefix;  // the name before the frame number
    int count = 0;
    std::string type;  // ".jpg" or ".gif"
    int width = 0;     // of the last frame
    int height = 0;
};

// The prefix of a sequence of count frames whose last chosen file is named
// name: without its four-character extension and without as many trailing
// characters as count has digits.
std::string FramePrefix(std::string_view name, int count);

// "&Browse..." beside "Frames": the whole sequence picked in one multiple
// selection, every file copied into folder. nullopt when cancelled or
// refused (the user has been told why); files copied before a refusal stay.
std::optional<FrameSequence> PickFrames(Desktop& desktop, const std::string& folder);

// The sound buttons: one Sun audio file copied into folder; its bare name,
// or nullopt when cancelled or the copy failed (the user has been told).
std::optional<std::string> PickSound(Desktop& desktop, const std::string& folder);

}  // namespace velk
