#include <QString>
#include <string>

#include "gui/page_view.h"
