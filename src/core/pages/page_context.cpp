#include "core/pages/page_context.h"

namespace velk {

bool ShowPageInBrowser(PageContext& context, const std::string& page) {
    if (context.LaunchBrowser(page))
        return true;
    context.GetDesktop().ShowMessage("Create process failed, verify browser setting",
                                     MessageIcon::Stop, MessageButtons::Ok);
    return false;
}

}  // namespace velk
