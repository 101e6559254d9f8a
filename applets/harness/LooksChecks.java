import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.HashMap;
import java.util.Map;

/**
 * Checks of how the pixel effects draw, on pictures made for the purpose:
 * a texture seen from afar shows its mean colour instead of moire while up
 * close its texels stay apart, and the outline of a solid shape is smooth.
 * The script runtime draws the same pixels (its parity runs use the same
 * pictures), so these hold for both.
 */
final class LooksChecks {
    private LooksChecks() {}

    private static int checks;
    private static int failed;

    private static void expect(boolean ok, String what) {
        checks++;
        if (!ok) {
            failed++;
        }
        System.out.println((ok ? "ok   " : "FAIL ") + what);
    }

    /** The applet's picture after the given frames, with the fixtures beside its page. */
    private static int[] buffer(AppletHarness.Entry e, Path root, Path work, Path fixtures,
            Map<String, String> params, int frames) throws Throwable {
        AppletHarness.Page page = AppletHarness.defaultPage(e, false);
        page.params.putAll(params);
        Path pageFile = AppletHarness.prepareSite(root, e, work, page);
        for (String f : new String[] {"checker.gif", "white.gif"}) {
            Files.copy(fixtures.resolve(f), pageFile.getParent().resolve(f),
                    StandardCopyOption.REPLACE_EXISTING);
        }
        AppletHarness.Run r = AppletHarness.start(pageFile.getParent(), pageFile, page, true);
        for (int i = 0; i < frames; i++) {
            r.frame();
        }
        return (int[]) AppletHarness.field(r.applet, "pixels");
    }

    /** Parameters from name, value pairs. */
    private static Map<String, String> params(String... pairs) {
        Map<String, String> m = new HashMap<>();
        for (int i = 0; i + 1 < pairs.length; i += 2) {
            m.put(pairs[i], pairs[i + 1]);
        }
        return m;
    }

    /** How many pixels are grey with a level in [lo, hi]. */
    private static int greys(int[] p, int lo, int hi) {
        int n = 0;
        for (int c : p) {
            int r = (c >> 16) & 255;
            if (r == ((c >> 8) & 255) && r == (c & 255) && r >= lo && r <= hi) {
                n++;
            }
        }
        return n;
    }

    static int run(Map<String, AppletHarness.Entry> all, Path root, Path fixtures)
            throws Throwable {
        Path work = Files.createTempDirectory("velk-looks");
        try {
            // A checkerboard of single texels: four texels a pixel far off,
            // four pixels a texel near.
            AppletHarness.Entry rot = all.get("ROT");
            Map<String, String> far = params("image", "checker.gif", "rotmode", "3", "zoommin",
                    "0", "zoommax", "0", "tile", "YES", "res", "1");
            int[] p = buffer(rot, root, work.resolve("far"), fixtures, far, 5);
            expect(greys(p, 96, 160) == p.length,
                    "a checkerboard seen from afar is an even grey, without moire ("
                            + greys(p, 96, 160) + " of " + p.length + " pixels)");
            Map<String, String> near = params("image", "checker.gif", "rotmode", "3", "zoommin",
                    "80", "zoommax", "80", "tile", "YES", "res", "1");
            p = buffer(rot, root, work.resolve("near"), fixtures, near, 5);
            expect(greys(p, 0, 64) > p.length / 20 && greys(p, 191, 255) > p.length / 20,
                    "a checkerboard seen up close keeps its black and white squares");

            // A white cube on black: grey only where its outline runs.
            AppletHarness.Entry cube = all.get("TMAPCUBE");
            Map<String, String> white = params("image1", "white.gif", "image2", "white.gif",
                    "image3", "white.gif", "image4", "white.gif", "image5", "white.gif", "image6",
                    "white.gif", "lightsourced", "NO", "backr", "0", "backg", "0", "backb", "0",
                    "res", "1");
            p = buffer(cube, root, work.resolve("cube"), fixtures, white, 10);
            int edge = greys(p, 1, 254);
            expect(greys(p, 255, 255) > p.length / 10 && edge > 200,
                    "a white cube on black has a smooth outline (" + edge + " grey pixels)");
            expect(greys(p, 0, 255) == p.length, "the cube's outline blends only white and black");
        } finally {
            AppletHarness.deleteTree(work);
        }
        System.out.println(checks + " checks, " + failed + " failed");
        return failed == 0 ? 0 : 1;
    }
}
