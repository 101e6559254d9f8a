#pragma once

#include "core/pages/page.h"
