#include <iostream>
#include <memory>

#include "cli/cli_commands.h"
#include "core/imaging/image_size.h"

namespace velk {

void AddImagingCommands(CLI::App& app, CliAction& run) {
    auto file = std::make_shared<std::string>();

    CLI::App* size =
        app.add_subcommand("image-size", "Print the kind, width and height of a picture");
    size->add_option("FILE", *file, "GIF or JPEG file")->required();
    size->callback([file, &run] {
        run = [file](CliContext& ctx) {
            std::string extension;
            int width = 0;
            int height = 0;
            if (!ReadImageSize(ctx.desktop, *file, extension, width, height))
                return kExitFailed;
            std::cout << extension << ' ' << width << ' ' << height << '\n';
            return kExitOk;
        };
    });
}

}  // namespace velk
