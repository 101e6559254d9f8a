// The publish page: the applet markup as the settings file makes it, and the
// commands that preview and publish it. It stores nothing of its own.

#include "core/catalog/applet_catalog.h"
#include "core/markup/applet_markup.h"
#include "core/markup/preview_page.h"
#include "core/pages/page_registry.h"
#include "core/pages/table_page.h"
#include "core/publish/publishing.h"

namespace velk {

namespace {

// clang-format off
constexpr FieldRow kFields[] = {
    Group("codeGroup", "HTML code", {}, 0),
    MultiLine("code", {}, "codeGroup", 0).Flags(kReadOnly),
    Button("preview", "Preview...", {}, 1).Tip("Show the applet preview page"),
    Button("copyAll", "Copy all files to...", {}, 1).Tip("Save all needed files into destination directory"),
    Button("clipboard", "Copy into clipboard", {}, 1).Tip("Then you can paste the text with CTRL+V"),
};
// clang-format on

constexpr PageTable kTable{.fields = kFields};

class PublishPage : public TablePage {
  public:
    PublishPage() : TablePage(kTable) {}

  protected:
    void OnLoaded() override {
        PageContext& context = Context();
        Ctl("code").text = BuildAppletMarkup(context.Settings(), AppletKey());
        // So that "Preview..." and publishing show what the box shows.
        WritePreviewPage(context.Settings(), context.GetDesktop(), context.InstallDir(),
                         AppletKey());
    }

    void OnClicked(ControlId id) override {
        PageContext& context = Context();
        if (id == Id("preview")) {
            ShowPageInBrowser(context, PreviewPagePath(context.InstallDir(), AppletKey()));
        } else if (id == Id("copyAll")) {
            SaveAllFiles(context.Settings(), context.GetDesktop(), context.InstallDir(),
                         AppletKey());
        } else if (id == Id("clipboard")) {
            CopyHtmlToClipboard(context.GetDesktop(), Ctl("code").text);
        }
    }
};

}  // namespace

std::unique_ptr<PageBehaviour> MakePublishPage() {
    return std::make_unique<PublishPage>();
}

}  // namespace velk
