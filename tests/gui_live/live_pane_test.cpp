// The live preview pane in the real window with the real web view: for one
// applet of each family that the script runtime has, a field typed on its
// page changes the running picture, a refused value leaves the picture as
// it was and says why, and nothing writes the settings file or the preview
// page while the user types.

#include <QAction>
#include <QLabel>
#include <QScrollArea>

#include "core/markup/preview_page.h"
#include "gui/web_view_setup.h"
#include "gui_live/live_window.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using test::LiveWindow;
using test::RuntimeHas;

// Per applet: a field of its own page, a value that changes its picture
// and one that the page refuses.
struct LiveChange {
    const char* key;
    const char* field;
    const char* changed;
    const char* refusedField;
    const char* refused;
};

// clang-format off
const LiveChange kChanges[] = {
    {"FIRE",     "cutValue",  "30",  "cutValue",  "200"},
    {"PLASMA",   "gen1",      "7",   "gen1",      ""},
    {"BLOBS",    "i",         "9",   "i",         ""},
    {"IFSFRACT", "branch",    "3",   "branch",    ""},
    {"MANDEL",   "xMin",      "-1",  "xMin",      "x"},
    {"GALAXY",   "dinamic",   "3",   "dinamic",   ""},
    {"HUEROT",   "hueShift",  "90",  "hueShift",  ""},
    {"LIFE2D",   "width",     "100", "width",     ""},
    {"WATER",    "rainSize",  "9",   "rainSize",  ""},
    {"LENS",     "lensWidth", "40",  "lensWidth", ""},
    {"BUMP",     "lightMin",  "90",  "lightMin",  ""},
    {"DEFORM",   "value",     "60",  "value",     ""},
    {"WARP",     "start1",    "900", "start1",    ""},
    {"LAKE",     "perspective","5",  "perspective",""},
    {"TUNNEL",   "startX",    "50",  "startX",    ""},
    {"TUNNEL3D", "radius",    "900", "radius",    ""},
    {"VOXEL",    "horizon",   "40",  "horizon",   ""},
    {"WORMHOLE", "dot",       "3",   "dot",       ""},
    {"FLAG",     "speed",     "9",   "speed",     ""},
    {"TMAPCUBE", "rotX",      "90",  "rotX",      ""},
    {"FLOZOIDS", "number",    "9",   "number",    ""},
    {"CFADE",    "frameSpeed","90",  "frameSpeed",""},
    {"BOOKFLIP", "extraHeight","20", "extraHeight",""},
    {"MOSAIC",   "steps",     "9",   "steps",     ""},
    {"BLUR",     "speed",     "90",  "speed",     ""},
    {"VELK3D",   "realWidth", "100", "realWidth", ""},
};
// clang-format on

// The applets of each family of pages, in the order the tests prefer them.
struct Family {
    const char* name;
    std::vector<const char*> keys;
};
const Family kFamilies[] = {
    {"PaletteEffects",
     {"FIRE", "PLASMA", "BLOBS", "IFSFRACT", "MANDEL", "GALAXY", "HUEROT", "LIFE2D"}},
    {"ImageDistortion", {"WATER", "LENS", "BUMP", "DEFORM", "WARP", "LAKE"}},
    {"SurfacesAndSwarms",
     {"TUNNEL", "TUNNEL3D", "VOXEL", "WORMHOLE", "FLAG", "TMAPCUBE", "FLOZOIDS"}},
    {"ImageLists", {"BOOKFLIP", "CFADE", "MOSAIC", "BLUR"}},
    {"Velk3d", {"VELK3D"}},
};

const LiveChange* ChangeFor(std::string_view key) {
    for (const LiveChange& change : kChanges) {
        if (key == change.key)
            return &change;
    }
    return nullptr;
}

class LiveFamilyTest : public ::testing::TestWithParam<Family> {};

TEST_P(LiveFamilyTest, TypedValuesRunInThePaneAndARefusedOneHoldsItBack) {
    const Family& family = GetParam();
    const LiveChange* change = nullptr;
    for (const char* key : family.keys) {
        if (RuntimeHas(key) && ChangeFor(key)) {
            change = ChangeFor(key);
            break;
        }
    }
    if (!change)
        GTEST_SKIP() << "no effect of this family in the script runtime yet";
    std::cout << "[ applet   ] " << change->key << '\n';

    LiveWindow live({change->key}, change->key);
    ASSERT_NE(live.pane(), nullptr) << live.window().StatusLine()->text().toStdString();
    // The selection page shows the applet with its stored values; its own
    // page with the same values keeps it running.
    ASSERT_TRUE(live.waitLoaded());
    live.window().NextButton()->click();
    ASSERT_EQ(live.wizard().CurrentPage()->Kind(), FindApplet(change->key)->pages.front().kind);
    const QImage before = live.stillPicture();
    ASSERT_FALSE(before.isNull());

    const fs::path settingsFile = live.dir() / "appletw.ini";
    const std::string preview = PreviewPagePath(live.installDir(), change->key);
    const auto settingsTime = fs::last_write_time(settingsFile);
    const bool previewExisted = fs::exists(preview);
    const auto untouched = [&] {
        EXPECT_EQ(fs::last_write_time(settingsFile), settingsTime);
        EXPECT_EQ(fs::exists(preview), previewExisted);
    };

    // A changed value: the effect runs with it.
    const auto* field = qobject_cast<QLineEdit*>(live.widget(change->field));
    ASSERT_NE(field, nullptr) << change->field << " is no text box on " << change->key << "'s page";
    const QString old = field->text();
    live.arm();
    live.typeInto(change->field, change->changed);
    ASSERT_TRUE(live.waitLoaded());
    const QImage changed = live.stillPicture();
    EXPECT_NE(changed, before);
    EXPECT_EQ(live.pane()->HeldLine()->toolTip(), "");
    untouched();

    // The old value again: the same picture as at first.
    live.arm();
    live.typeInto(change->field, old);
    ASSERT_TRUE(live.waitLoaded());
    EXPECT_EQ(live.stillPicture(), before);

    // A refused value: nothing loads, the picture stays, the line says why.
    live.arm();
    live.typeInto(change->refusedField, change->refused);
    EXPECT_TRUE(live.staysLoaded(1000));
    EXPECT_EQ(live.stillPicture(), before);
    const QString held = live.pane()->HeldLine()->toolTip();
    EXPECT_TRUE(held.startsWith("Held back by ")) << held.toStdString();
    EXPECT_TRUE(live.desktop().messages.empty());
    untouched();
}

INSTANTIATE_TEST_SUITE_P(Families, LiveFamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LivePane, GrowsTheWindowBesideThePageAndPausesWhileHidden) {
    LiveWindow live({"FIRE"}, "FIRE");
    LivePane* pane = live.pane();
    ASSERT_NE(pane, nullptr);
    QAction* toggle = live.window().LivePreviewAction();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked());
    auto* area = live.window().findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const QRect page = area->geometry();
    const QSize withPane = live.window().size();
    QWebEnginePage* web = pane->View()->page();
    EXPECT_EQ(web->lifecycleState(), QWebEnginePage::LifecycleState::Active);

    // Off: the pane goes, the window narrows, the page keeps its place, the
    // web page is hidden and frozen, and the choice is remembered.
    toggle->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(pane->isHidden());
    EXPECT_LT(live.window().size().width(), withPane.width());
    EXPECT_EQ(live.window().size().height(), withPane.height());
    EXPECT_EQ(area->geometry(), page);
    EXPECT_FALSE(web->isVisible());
    EXPECT_EQ(web->lifecycleState(), QWebEnginePage::LifecycleState::Frozen);
    EXPECT_EQ(live.settings().ReadSetting("", "LivePreview"), "NO");
    // Steps while it is off do not wake it.
    live.window().NextButton()->click();
    EXPECT_EQ(web->lifecycleState(), QWebEnginePage::LifecycleState::Frozen);

    toggle->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(live.window().size(), withPane);
    EXPECT_EQ(web->lifecycleState(), QWebEnginePage::LifecycleState::Active);
    EXPECT_TRUE(web->isVisible());
    EXPECT_EQ(live.settings().ReadSetting("", "LivePreview"), "YES");

    // Minimised: paused as well.
    live.window().showMinimized();
    QApplication::processEvents();
    if (live.window().isMinimized()) {
        EXPECT_EQ(web->lifecycleState(), QWebEnginePage::LifecycleState::Frozen);
        live.window().showNormal();
        QApplication::processEvents();
        EXPECT_EQ(web->lifecycleState(), QWebEnginePage::LifecycleState::Active);
    }
}

TEST(LivePane, ScaledDownEffectsSayTheirSize) {
    LiveWindow live({"FIRE"}, "FIRE");
    ASSERT_NE(live.pane(), nullptr);
    ASSERT_TRUE(live.waitLoaded());
    live.window().NextButton()->click();
    EXPECT_TRUE(live.pane()->CaptionLine()->text().startsWith("FIRE, 640 x 240"))
        << live.pane()->CaptionLine()->text().toStdString();
    live.arm();
    live.typeInto("fireWidth", "200");
    ASSERT_TRUE(live.waitLoaded());
    EXPECT_EQ(live.pane()->CaptionLine()->text(), "FIRE, 200 x 240");
    live.arm();
    live.typeInto("fireWidth", "800");
    ASSERT_TRUE(live.waitLoaded());
    EXPECT_TRUE(live.pane()->CaptionLine()->text().startsWith("FIRE, 800 x 240, shown at "))
        << live.pane()->CaptionLine()->text().toStdString();
    // The canvas fits the pane's view.
    const QVariant width =
        test::RunScript(live.pane()->View()->page(),
                        "document.querySelector('canvas').getBoundingClientRect().width");
    EXPECT_LE(width.toDouble(), live.pane()->View()->width());
    EXPECT_GT(width.toDouble(), live.pane()->View()->width() * 0.9);
}

TEST(LivePane, WithoutItsHelperProgramTheWizardWorksAsBeforeAndSaysWhy) {
    ::setenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess", 1);
    LiveWindow live({"FIRE"}, "FIRE");
    ::unsetenv("QTWEBENGINEPROCESS_PATH");
    EXPECT_EQ(live.pane(), nullptr);
    EXPECT_FALSE(live.window().LivePreviewAction()->isEnabled());
    EXPECT_FALSE(live.window().StatusLine()->isHidden());
    EXPECT_TRUE(live.window().StatusLine()->text().contains("QtWebEngineProcess"));
    // Said once: gone on the next page, and the steps work as before.
    live.window().NextButton()->click();
    EXPECT_EQ(live.wizard().CurrentPageKind(), PageKind::Fire);
    EXPECT_TRUE(live.window().StatusLine()->isHidden());
}

struct HostCase {
    const char* name;
    WebViewHost host;
    bool canStart;
    bool sandboxOff;
    const char* note;  // what the status line says, in part
};

TEST(WebViewSetup, StartsOnlyWhereItCanAndSaysSoOnce) {
    const QString program = QStringLiteral("/bin/sh");  // any program will do
    const QString missing = QStringLiteral("/nonexistent/QtWebEngineProcess");
    const HostCase cases[] = {
        {"user", {false, {}, {program}, false}, true, false, ""},
        {"root turns the sandbox off and says so",
         {true, {}, {program}, false},
         true,
         true,
         "without the web view's sandbox"},
        {"root with the sandbox already off", {true, {}, {program}, true}, true, false, ""},
        {"helper found in a later place", {false, {}, {missing, program}, false}, true, false, ""},
        {"helper missing", {false, {}, {missing}, false}, false, false, "QtWebEngineProcess"},
        {"helper named but missing",
         {false, missing, {program}, false},
         false,
         false,
         "QtWebEngineProcess"},
        {"helper named", {false, program, {missing}, false}, true, false, ""},
    };
    for (const HostCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool sandboxOff = true;
        const WebViewSetup setup = CheckWebViewHost(c.host, &sandboxOff);
        EXPECT_EQ(setup.canStart, c.canStart);
        EXPECT_EQ(sandboxOff, c.sandboxOff);
        if (*c.note == '\0') {
            EXPECT_TRUE(setup.note.isEmpty()) << setup.note.toStdString();
        } else {
            EXPECT_TRUE(setup.note.contains(c.note)) << setup.note.toStdString();
        }
    }
}

}  // namespace
}  // namespace velk
