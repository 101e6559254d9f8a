#include <QString>
#include <string>

#include "cli/cli_app.h"
#include "core/text/words.h"
#include "window/window_library.h"
