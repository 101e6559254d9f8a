#pragma once

#include <string>
#include <string_view>

#include "core/desktop/desktop.h"
#include "core/pages/page_context.h"

namespace velk {

// Link kinds of the information box.
inline constexpr std::string_view kInstructionsLink = "STEP1";
inline constexpr std::string_view kVelk3dLink = "VELK3D";

// The pages the help commands and links show; they ship with the program.
std::string InstructionsPage(std::string_view installDir);
std::string MakerHomePage(std::string_view installDir);
std::string Velk3dHomePage(std::string_view installDir);

// A click on the link line: "STEP1" shows the instructions, "VELK3D" the
// VELK3D home page, any other kind does nothing. A failed launch is not
// reported.
void FollowInfoBoxLink(PageContext& context, std::string_view linkKind);

// Shows the information box modally; its link acts by its kind.
void ShowInfoBox(PageContext& context, const InfoBoxRequest& request);

// The box of the VELK3D page's "Custom 3D objects ?" button.
InfoBoxRequest Custom3dObjectsBox();
void ShowCustom3dObjectsBox(PageContext& context);

}  // namespace velk
