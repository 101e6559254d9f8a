/*
 * Turns a page kind into a freshly made behaviour that the caller owns. Five shared kinds have
 * their own makers. Any other kind is looked up as an own page, and the code its table names picks
 * a maker. A kind with no own page gets the blank page.
 */
#include "core/pages/page_registry.h"

#include "core/catalog/applet_catalog.h"
#include "core/pages/table_page.h"

namespace velk {

std::unique_ptr<PageBehaviour> MakeOwnPage(const PageTable& table) {
    switch (table.code) {
        case PageCode::None:
            return MakeTablePage(table);
        case PageCode::Lens:
            return MakeLensPage(table);
        case PageCode::Deform:
            return MakeDeformPage(table);
        case PageCode::Rot:
            return MakeRotPage(table);
        case PageCode::Flag:
            return MakeFlagPage(table);
        case PageCode::TexturedCube:
            return MakeTexturedCubePage(table);
        case PageCode::PictureList:
            return MakePictureListPage(table);
        case PageCode::CubeMenu:
            return MakeCubeMenuPage(table);
        case PageCode::BookFlip:
            return MakeBookFlipPage(table);
        case PageCode::Mosaic:
            return MakeMosaicPage(table);
        case PageCode::FrameSequence:
            return MakeFrameSequencePage(table);
        case PageCode::Velk3d:
            return MakeVelk3dPage(table);
        case PageCode::Velk3dScript:
            return MakeVelk3dScriptPage(table);
    }
    // Reached only by a code value outside the listed enumerators, for example one made by a cast;
    // it gets the plain table engine.
    return MakeTablePage(table);
}

std::unique_ptr<PageBehaviour> MakePageBehaviour(PageKind kind) {
    switch (kind) {
        case PageKind::AppletSelection:
            return MakeAppletSelectionPage();
        case PageKind::ScrollText:
            return MakeScrollTextPage();
        case PageKind::Compatibility:
            return MakeCompatibilityPage();
        case PageKind::Link:
            return MakeLinkPage();
        case PageKind::Publish:
            return MakePublishPage();
        default:
            break;
    }
    // A null lookup gives the blank page; a found entry's table is dereferenced unchecked, so
    // every own page must carry a table.
    const OwnPage* own = FindOwnPage(kind);
    return own ? MakeOwnPage(*own->table) : MakeBlankPage();
}

}  // namespace velk
