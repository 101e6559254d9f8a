/*
 * Shows a page in the browser and tells the user with a stop message when no browser starts.
 */
#include "core/pages/page_context.h"

#include "core/browser/browser_launcher.h"

namespace velk {

bool ShowPageInBrowser(PageContext& context, const std::string& page) {
    if (context.LaunchBrowser(page))
        return true;
    context.GetDesktop().ShowMessage(kCreateProcessFailed, MessageIcon::Stop, MessageButtons::Ok);
    return false;
}

}  // namespace velk
