#pragma once

#include <memory>

#include "core/catalog/page_table.h"
#include "core/pages/page_behaviour.h"

// Where the page behaviours come from: the shared pages have their own code;
// an applet's own page is its table from the catalog, with the code its
// PageCode names where a table cannot say everything.
namespace velk {

// The shared pages, whose rules go beyond a table.
std::unique_ptr<PageBehaviour> MakeScrollTextPage();
std::unique_ptr<PageBehaviour> MakeCompatibilityPage();
std::unique_ptr<PageBehaviour> MakeLinkPage();
std::unique_ptr<PageBehaviour> MakePublishPage();

// An own page from its table.
std::unique_ptr<PageBehaviour> MakeOwnPage(const PageTable& table);

// The code of the own pages, one maker per PageCode.
std::unique_ptr<PageBehaviour> MakeLensPage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeDeformPage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeRotPage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeFlagPage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeTexturedCubePage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakePictureListPage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeCubeMenuPage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeBookFlipPage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeMosaicPage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeFrameSequencePage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeVelk3dPage(const PageTable& table);
std::unique_ptr<PageBehaviour> MakeVelk3dScriptPage(const PageTable& table);

}  // namespace velk
