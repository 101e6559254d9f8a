#pragma once

#include "core/catalog/applet.h"
