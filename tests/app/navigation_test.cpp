/*
 * Checks the order of wizard pages that NextPageKind and PreviousPageKind step through for each
 * applet, with the scroll text page on and off. Walk starts at one end of the sequence and keeps
 * stepping until it reaches the other end. The parameterised cases compare each walk with a
 * written list of pages. Further tests check the steps that stay on the same page, and check that
 * every applet in AllApplets reaches its own page first and Publish last. For each applet but
 * VELK3D, the backward walk must be the forward walk reversed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/app/navigation.h"
#include "core/catalog/applet_catalog.h"

namespace velk {
namespace {

using K = PageKind;

// Chooses both the end the walk starts from and whether NextPageKind or PreviousPageKind takes
// each step.
enum class Direction { Forward, Backward };

// One expected walk; name also becomes the generated test's name, so it must be a valid test name
// with no spaces.
struct SequenceCase {
    const char* name;
    const char* key;
    bool scrollText;
    Direction direction;
    std::vector<PageKind> pages;  // from the first page to where the steps stop
};

// Test lists show the case's name, not its bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

// Forward runs from AppletSelection to Publish, and Backward runs the other way. Example: FIRE
// forward with scroll text gives AppletSelection, Fire, ScrollText, Compatibility, Link, Publish,
// and the loop stops once Publish is appended.
std::vector<PageKind> Walk(std::string_view key, bool scrollText, Direction direction) {
    const PageKind first = direction == Direction::Forward ? K::AppletSelection : K::Publish;
    const PageKind last = direction == Direction::Forward ? K::Publish : K::AppletSelection;
    std::vector<PageKind> pages{first};
    // The cap of 20 pages ends a walk whose steps stay put or go round in a circle. The test then
    // fails on the comparison instead of hanging.
    while (pages.back() != last && pages.size() < 20) {
        pages.push_back(direction == Direction::Forward
                            ? NextPageKind(pages.back(), key, scrollText)
                            : PreviousPageKind(pages.back(), key, scrollText));
    }
    return pages;
}

// Carries no state; it only ties the test to SequenceCase parameters.
class NavigationTest : public ::testing::TestWithParam<SequenceCase> {};

// Both lists are turned into names before they are compared, so a mismatch prints readable page
// names rather than enum values.
TEST_P(NavigationTest, WalksTheSequence) {
    const SequenceCase& c = GetParam();
    std::vector<std::string_view> expected, actual;
    for (PageKind kind : c.pages)
        expected.push_back(PageKindName(kind));
    for (PageKind kind : Walk(c.key, c.scrollText, c.direction)) {
        actual.push_back(PageKindName(kind));
    }
    EXPECT_EQ(actual, expected);
}

constexpr Direction F = Direction::Forward;
constexpr Direction B = Direction::Backward;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sequences, NavigationTest, ::testing::Values(
    SequenceCase{"FireOnForward", "FIRE", true, F,
        {K::AppletSelection, K::Fire, K::ScrollText, K::Compatibility, K::Link, K::Publish}},
    SequenceCase{"FireOnBackward", "FIRE", true, B,
        {K::Publish, K::Link, K::Compatibility, K::ScrollText, K::Fire, K::AppletSelection}},
    SequenceCase{"FireOffForward", "FIRE", false, F,
        {K::AppletSelection, K::Fire, K::Compatibility, K::Link, K::Publish}},
    SequenceCase{"FireOffBackward", "FIRE", false, B,
        {K::Publish, K::Link, K::Compatibility, K::Fire, K::AppletSelection}},
    SequenceCase{"GalaxyOnForward", "GALAXY", true, F,
        {K::AppletSelection, K::Galaxy, K::ScrollText, K::Compatibility, K::Link, K::Publish}},
    SequenceCase{"LensOnForward", "LENS", true, F,
        {K::AppletSelection, K::Lens, K::Compatibility, K::Link, K::Publish}},
    SequenceCase{"LensOnBackward", "LENS", true, B,
        {K::Publish, K::Link, K::Compatibility, K::Lens, K::AppletSelection}},
    SequenceCase{"MandelOnForward", "MANDEL", true, F,
        {K::AppletSelection, K::Mandel, K::Compatibility, K::Link, K::Publish}},
    SequenceCase{"MandelOnBackward", "MANDEL", true, B,
        {K::Publish, K::Link, K::Compatibility, K::Mandel, K::AppletSelection}},
    SequenceCase{"MosaicOnBackward", "MOSAIC", true, B,
        {K::Publish, K::Link, K::Compatibility, K::Mosaic, K::AppletSelection}},
    SequenceCase{"Velk3dOnForward", "VELK3D", true, F,
        {K::AppletSelection, K::Velk3d, K::Velk3dScript, K::ScrollText, K::Compatibility,
         K::Link, K::Publish}},
    // Backward from the link page VELK3D passes over the compatibility page.
    SequenceCase{"Velk3dOnBackward", "VELK3D", true, B,
        {K::Publish, K::Link, K::ScrollText, K::Velk3dScript, K::Velk3d, K::AppletSelection}},
    SequenceCase{"Velk3dOffForward", "VELK3D", false, F,
        {K::AppletSelection, K::Velk3d, K::Velk3dScript, K::Compatibility, K::Link,
         K::Publish}},
    SequenceCase{"Velk3dOffBackward", "VELK3D", false, B,
        {K::Publish, K::Link, K::Velk3dScript, K::Velk3d, K::AppletSelection}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });
// clang-format on

TEST(NavigationSteps, StepsThatStay) {
    // At either end of the sequence, and on Blank, a step returns the page it was given.
    EXPECT_EQ(NextPageKind(K::Publish, "FIRE", true), K::Publish);
    EXPECT_EQ(PreviousPageKind(K::AppletSelection, "FIRE", true), K::AppletSelection);
    EXPECT_EQ(NextPageKind(K::Blank, "FIRE", true), K::Blank);
    EXPECT_EQ(PreviousPageKind(K::Blank, "FIRE", true), K::Blank);
    // The compatibility page of VELK3D steps back to its scroll text or script page.
    EXPECT_EQ(PreviousPageKind(K::Compatibility, "VELK3D", true), K::ScrollText);
    EXPECT_EQ(PreviousPageKind(K::Compatibility, "VELK3D", false), K::Velk3dScript);
}

// Runs every applet in the catalog with scroll text both on and off, so a newly added applet is
// covered without a written case.
TEST(NavigationSteps, EveryAppletReachesItsOwnPageAndBack) {
    for (const AppletInfo& applet : AllApplets()) {
        SCOPED_TRACE(applet.key);
        for (bool scrollText : {true, false}) {
            const auto forward = Walk(applet.key, scrollText, Direction::Forward);
            // The assert stops this applet before forward[1] is read. The shortest walk seen, as
            // for LENS, has five pages: selection, own page, compatibility, link and publish.
            ASSERT_GE(forward.size(), 5u);
            EXPECT_EQ(forward[1], applet.pages.front().kind);
            EXPECT_EQ(forward.back(), K::Publish);
            const bool scrollPage =
                std::find(forward.begin(), forward.end(), K::ScrollText) != forward.end();
            // The scroll text page appears only when the flag is on and the applet has scroll
            // text. For example, LENS with the flag on still has no ScrollText page.
            EXPECT_EQ(scrollPage, scrollText && HasScrollText(applet.key));
            // IsAppletWithoutScrollText must be the exact negation of HasScrollText for every
            // applet.
            EXPECT_EQ(IsAppletWithoutScrollText(applet.key), !HasScrollText(applet.key));

            auto backward = Walk(applet.key, scrollText, Direction::Backward);
            // VELK3D is left out because its backward walk skips the compatibility page, so the
            // reversed walk cannot match the forward one.
            if (applet.key != "VELK3D") {
                std::reverse(backward.begin(), backward.end());
                EXPECT_EQ(backward, forward);
            }
            // The first page an applet lists must count as its own page, while the shared scroll
            // text page must not.
            EXPECT_TRUE(IsOwnPage(applet.pages.front().kind));
        }
    }
    EXPECT_FALSE(IsOwnPage(K::ScrollText));
    EXPECT_TRUE(IsOwnPage(K::Velk3dScript));
}

}  // namespace
}  // namespace velk
