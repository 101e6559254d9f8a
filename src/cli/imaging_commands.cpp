/*
 * Provides the image-size sub-command, which reads the kind and size of the one file given and
 * prints the extension, width and height on one line.
 */
#include <iostream>

#include "cli/cli_commands.h"
#include "core/imaging/image_size.h"

namespace velk {

namespace {

int ImageSize(CliContext& ctx, const std::vector<std::string>& args) {
    std::string extension;
    int width = 0;
    int height = 0;
    // On failure ReadImageSize has already shown its message through the desktop, which prints to
    // standard error, so only the exit status is set here.
    if (!ReadImageSize(ctx.desktop, args[0], extension, width, height))
        return kExitFailed;
    std::cout << extension << ' ' << width << ' ' << height << '\n';
    return kExitOk;
}

}  // namespace

std::span<const CliCommand> ImagingCommands() {
    static const CliCommand commands[] = {
        {"image-size",
         "Print the kind, width and height of a picture",
         {{"FILE", "GIF or JPEG file"}},
         ImageSize},
    };
    return commands;
}

}  // namespace velk
