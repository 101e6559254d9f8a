#pragma once

#include <functional>

#include <CLI/CLI.hpp>

#include "cli/cli_context.h"

namespace velk {

// A sub-command registers itself on the app and stores its action in `run`,
// which is called after parsing when the sub-command was given.
using CliAction = std::function<int(CliContext&)>;

void AddSettingsCommands(CLI::App& app, CliAction& run);  // get, set
void AddCatalogCommands(CLI::App& app, CliAction& run);   // list
void AddMarkupCommands(CLI::App& app, CliAction& run);    // markup, preview
void AddImagingCommands(CLI::App& app, CliAction& run);   // image-size
void AddPublishCommands(CLI::App& app, CliAction& run);   // publish
void AddValidateCommands(CLI::App& app, CliAction& run);  // validate

}  // namespace velk
