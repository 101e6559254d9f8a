#pragma once

#include <functional>
#include <string_view>

namespace velk {

// What a start does with a file of the installed applets tree whose name the
// user's working copy already has. A file the copy lacks is always copied.
enum class OnUpdate {
    Replace,        // the program's own file: a newer installation brings its version
    CopyIfMissing,  // the user's (made, picked or derived from them): never overwritten
};

// The rule for one file of the installed applets tree. relativePath is the
// path below the applets folder with '/' between parts ("fire/fxfire.class",
// "index.html"); hasBeside answers whether a file of the given name lies in
// the same folder.
OnUpdate UpdateRuleFor(std::string_view relativePath,
                       const std::function<bool(std::string_view name)>& hasBeside);

// True for the temporaries the working-copy update leaves behind when it is
// killed; the next update removes them.
bool IsUpdateTemporary(std::string_view name);
inline constexpr std::string_view kUpdateTemporaryPrefix = ".velksync-";

}  // namespace velk
