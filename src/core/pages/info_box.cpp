/*
 * Builds the paths of the help pages kept under the install folder, and shows the modal
 * information box. The box's link line is routed by its kind to the instructions page or the
 * VELK3D home page. Custom3dObjectsBox fills the fixed request behind the VELK3D page's button.
 */
#include "core/pages/info_box.h"

#include "core/catalog/applet_catalog.h"

namespace velk {

std::string InstructionsPage(std::string_view installDir) {
    return HelpFolder(installDir) + "/help.html";
}

std::string MakerHomePage(std::string_view installDir) {
    return HelpFolder(installDir) + "/home.html";
}

std::string Velk3dHomePage(std::string_view installDir) {
    return AppletFolder(installDir, "VELK3D") + "/home.html";
}

void FollowInfoBoxLink(PageContext& context, std::string_view linkKind) {
    if (linkKind == kInstructionsLink) {
        context.LaunchBrowser(InstructionsPage(context.InstallDir()));
    } else if (linkKind == kVelk3dLink) {
        context.LaunchBrowser(Velk3dHomePage(context.InstallDir()));
    }
}

void ShowInfoBox(PageContext& context, const InfoBoxRequest& request) {
    // The kind is copied into the callback, so the link does not depend on how long the request
    // lives.
    const std::string kind = request.linkKind;
    context.GetDesktop().ShowInfoBox(request,
                                     [&context, kind] { FollowInfoBoxLink(context, kind); });
}

InfoBoxRequest Custom3dObjectsBox() {
    InfoBoxRequest request;
    request.wide = false;
    request.title = "Custom 3D objects ?";
    // This kind is what makes the box's link open the VELK3D home page.
    request.linkKind = std::string(kVelk3dLink);
    request.message =
        "This applet is NOT capable of loading custom objects. If you want an applet that "
        "display\n"
        "the rotating logo of your company, or any 3d object and scene you want, we can build it "
        "under payment.\n"
        "If you are interested, go to\n";
    request.linkText = "Velk 3d Home Page";
    return request;
}

void ShowCustom3dObjectsBox(PageContext& context) {
    ShowInfoBox(context, Custom3dObjectsBox());
}

}  // namespace velk
