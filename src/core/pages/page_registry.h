#pragma once

#include <memory>

#include "core/catalog/page_kind.h"
#include "core/pages/page_behaviour.h"
#include "core/pages/page_table.h"

namespace velk {

// The table of an own page that is made of its table alone; nullptr for the
// other kinds.
const PageTable* PaletteEffectPageTable(PageKind kind);

// The shared pages, whose rules go beyond a table.
std::unique_ptr<PageBehaviour> MakeScrollTextPage();
std::unique_ptr<PageBehaviour> MakeCompatibilityPage();
std::unique_ptr<PageBehaviour> MakeLinkPage();
std::unique_ptr<PageBehaviour> MakePublishPage();

}  // namespace velk
