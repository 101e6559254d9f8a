import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.event.MouseEvent;
import java.awt.image.BufferedImage;
import java.lang.reflect.Field;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import javax.imageio.ImageIO;

/**
 * Checks of the runtime that all applets share: scroll text, over image,
 * link, status message, frame pacing. They run on the FIRE applet, whose
 * effect is repeatable, so any difference between two runs comes from the
 * runtime under test.
 */
// java.applet is deprecated for removal; running applets is the point here.
@SuppressWarnings("removal")
final class RuntimeChecks {
    private RuntimeChecks() {}

    private static final List<String> failures = new ArrayList<>();
    private static int checks;

    private static void expect(boolean ok, String what) {
        checks++;
        if (!ok) {
            failures.add(what);
            System.out.println("FAIL " + what);
        } else {
            System.out.println("ok   " + what);
        }
    }

    private static AppletHarness.Run run(AppletHarness.Entry e, Path appletRoot, Path work,
            AppletHarness.Page page, int frames) throws Throwable {
        Path pageFile = AppletHarness.prepareSite(appletRoot, e, work, page);
        AppletHarness.Run r = AppletHarness.start(pageFile.getParent(), pageFile, page, true);
        for (int i = 0; i < frames; i++) {
            r.frame();
        }
        return r;
    }

    private static boolean hasColor(BufferedImage img, int rgb) {
        for (int y = 0; y < img.getHeight(); y++) {
            for (int x = 0; x < img.getWidth(); x++) {
                if ((img.getRGB(x, y) & 0xffffff) == rgb) {
                    return true;
                }
            }
        }
        return false;
    }

    private static int frameCount(java.applet.Applet a) throws Exception {
        for (Class<?> c = a.getClass(); c != null; c = c.getSuperclass()) {
            try {
                Field f = c.getDeclaredField("frameCount");
                f.setAccessible(true);
                return f.getInt(a);
            } catch (NoSuchFieldException ex) {
                // look further up
            }
        }
        throw new NoSuchFieldException("frameCount");
    }

    static int run(Map<String, AppletHarness.Entry> all, Path appletRoot) throws Throwable {
        AppletHarness.Entry fire = all.get("FIRE");
        Path work = Files.createTempDirectory("velk-runtime");
        try {
            scrollText(fire, appletRoot, work);
            overImage(fire, appletRoot, work);
            linkAndStatus(fire, appletRoot, work);
            oversize(fire, appletRoot, work);
            pacing(fire, appletRoot, work);
            netscapeFix(fire, appletRoot, work);
            live(all, appletRoot, work);
            if (Files.exists(appletRoot.resolve("cfade").resolve("fxcfade.class"))) {
                imageLinks(all.get("CFADE"), appletRoot, work);
            }
            if (Files.exists(appletRoot.resolve("blur").resolve("fxblur.class"))) {
                sounds(all.get("BLUR"), appletRoot, work);
            }
        } finally {
            AppletHarness.deleteTree(work);
        }
        System.out.println(checks + " checks, " + failures.size() + " failed");
        return failures.isEmpty() ? 0 : 1;
    }

    private static void scrollText(AppletHarness.Entry fire, Path root, Path work)
            throws Throwable {
        AppletHarness.Page none = AppletHarness.defaultPage(fire, false);
        BufferedImage plain = AppletHarness.copy(run(fire, root, work.resolve("t0"), none, 30)
                .picture());
        String[] modes = {"horizontal", "vertical", "zooming", "invzooming"};
        for (String mode : modes) {
            AppletHarness.Page p = AppletHarness.defaultPage(fire, true);
            p.params.put("texttype", mode);
            p.params.put("TextColR", "0");
            p.params.put("TextColG", "255");
            p.params.put("TextColB", "255");
            p.params.put("textoffset", "40");
            p.params.put("textshadow", "NO");
            // Let vertical text climb into view.
            p.params.put("textspeed", "3");
            BufferedImage img = run(fire, root, work.resolve("t-" + mode), p, 30).picture();
            expect(AppletHarness.differingPixels(plain, img) > 0,
                    "scroll text in " + mode + " mode is drawn over the effect");
            expect(hasColor(img, 0x00ffff), "scroll text in " + mode + " mode has its colour");
        }
        // Shadow colour appears only with the shadow on.
        AppletHarness.Page sh = AppletHarness.defaultPage(fire, true);
        sh.params.put("textshadow", "YES");
        sh.params.put("TextSColR", "255");
        sh.params.put("TextSColG", "0");
        sh.params.put("TextSColB", "255");
        expect(hasColor(run(fire, root, work.resolve("t-sh"), sh, 30).picture(), 0xff00ff),
                "text shadow is drawn in the shadow colour");
        sh.params.put("textshadow", "NO");
        expect(!hasColor(run(fire, root, work.resolve("t-nosh"), sh, 30).picture(), 0xff00ff),
                "no shadow colour without the shadow");
        // A missing text file leaves the effect alone.
        AppletHarness.Page missing = AppletHarness.defaultPage(fire, true);
        missing.params.put("textscroll", "nosuchfile.txt");
        BufferedImage m = run(fire, root, work.resolve("t-missing"), missing, 30).picture();
        expect(AppletHarness.differingPixels(plain, m) == 0,
                "a missing scroll-text file draws no text and does not fail");
        // Sine and jump move the letters.
        AppletHarness.Page flat = AppletHarness.defaultPage(fire, true);
        flat.params.put("TextSineAmp", "0");
        AppletHarness.Page wavy = AppletHarness.defaultPage(fire, true);
        wavy.params.put("TextSineAmp", "12");
        wavy.params.put("TextJumpAmp", "10");
        wavy.params.put("TextJumpSpd", "7");
        expect(AppletHarness.differingPixels(
                       run(fire, root, work.resolve("t-flat"), flat, 30).picture(),
                       run(fire, root, work.resolve("t-wavy"), wavy, 30).picture()) > 0,
                "sine and jump amplitudes change the text");
    }

    private static void overImage(AppletHarness.Entry fire, Path root, Path work)
            throws Throwable {
        Path site = work.resolve("over").resolve(fire.folder);
        Files.createDirectories(site);
        BufferedImage logo = new BufferedImage(20, 10, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = logo.createGraphics();
        g.setColor(new Color(0x2040e0));
        g.fillRect(0, 0, 20, 10);
        g.dispose();
        ImageIO.write(logo, "gif", site.resolve("logo.gif").toFile());
        AppletHarness.Page p = AppletHarness.defaultPage(fire, false);
        p.params.put("overimg", "logo.gif");
        p.params.put("overimgX", "30");
        p.params.put("overimgY", "40");
        BufferedImage img = run(fire, root, work.resolve("over"), p, 5).picture();
        expect((img.getRGB(35, 45) & 0xffffff) == 0x2040e0
                        && (img.getRGB(49, 49) & 0xffffff) == 0x2040e0,
                "over image is drawn at its offsets");
        expect((img.getRGB(29, 45) & 0xffffff) != 0x2040e0
                        && (img.getRGB(50, 45) & 0xffffff) != 0x2040e0,
                "over image covers only its own size");
        p.params.put("overimg", "NO");
        img = run(fire, root, work.resolve("over"), p, 5).picture();
        expect(!hasColor(img, 0x2040e0), "overimg NO draws no over image");
    }

    // A size the memory cannot hold draws at the largest size of its shape
    // that an applet holds (scaled up on the page), and never throws.
    private static void oversize(AppletHarness.Entry fire, Path root, Path work)
            throws Throwable {
        AppletHarness.Page p = AppletHarness.defaultPage(fire, false);
        p.width = 199998;
        p.height = 199998;
        p.params.put("fwidth", "99999");
        p.params.put("fheigth", "99999");
        BufferedImage img = run(fire, root, work.resolve("oversize"), p, 40).picture();
        expect(img.getWidth() == 2048 && img.getHeight() == 2048,
                "an oversized applet draws 2048 x 2048, got " + img.getWidth() + " x "
                        + img.getHeight());
        boolean lit = false;
        for (int x = 0; x < img.getWidth() && !lit; x += 7) {
            lit = (img.getRGB(x, img.getHeight() - 2) & 0xffffff) != 0;
        }
        expect(lit, "the oversized fire burns");
        p.width = 1;
        p.height = 1000000000;
        img = run(fire, root, work.resolve("oversize"), p, 3).picture();
        expect(img.getWidth() == 1 && img.getHeight() == (1 << 22),
                "a thin oversized applet keeps its width and is cut to the most pixels");
    }

    private static void linkAndStatus(AppletHarness.Entry fire, Path root, Path work)
            throws Throwable {
        AppletHarness.Page p = AppletHarness.defaultPage(fire, false);
        p.params.put("reglink", "next.html");
        p.params.put("regnewframe", "YES");
        p.params.put("regframename", "_top");
        p.params.put("statusmsg", "Hello from the fire");
        AppletHarness.Run r = run(fire, root, work.resolve("link"), p, 2);
        r.mouse(MouseEvent.MOUSE_ENTERED, 10, 10);
        expect(r.browser.statusLog.contains("Hello from the fire"),
                "status message shown when the mouse enters");
        r.mouse(MouseEvent.MOUSE_EXITED, 400, 10);
        expect(r.browser.statusLog.get(r.browser.statusLog.size() - 1).isEmpty(),
                "status message cleared when the mouse leaves");
        r.mouse(MouseEvent.MOUSE_CLICKED, 10, 10);
        expect(r.browser.documents.size() == 1
                        && r.browser.documents.get(0).endsWith("/next.html in _top"),
                "click follows the link in the chosen frame: " + r.browser.documents);

        p.params.put("regnewframe", "NO");
        p.params.put("reglink", "http://example.com/a.html");
        r = run(fire, root, work.resolve("link2"), p, 2);
        r.mouse(MouseEvent.MOUSE_CLICKED, 10, 10);
        expect(r.browser.documents.size() == 1
                        && r.browser.documents.get(0).equals("http://example.com/a.html"),
                "without a new frame the link opens in place: " + r.browser.documents);

        p.params.put("reglink", "NO");
        r = run(fire, root, work.resolve("link3"), p, 2);
        r.mouse(MouseEvent.MOUSE_CLICKED, 10, 10);
        expect(r.browser.documents.isEmpty(), "reglink NO: a click goes nowhere");
    }

    private static void pacing(AppletHarness.Entry fire, Path root, Path work) throws Throwable {
        // MinSYNC is the least time per frame: 200 ms allow at most 5 frames a
        // second (a slow machine only makes fewer).
        AppletHarness.Page p = AppletHarness.defaultPage(fire, false);
        p.params.put("MinSYNC", "200");
        AppletHarness.Run r = run(fire, root, work.resolve("pace"), p, 0);
        r.applet.start();
        Thread.sleep(1000);
        r.applet.stop();
        int n = frameCount(r.applet);
        expect(n >= 1 && n <= 7, "MinSYNC 200 paces the frame loop (" + n + " frames in 1 s)");
    }

    private static void imageLinks(AppletHarness.Entry cfade, Path root, Path work)
            throws Throwable {
        AppletHarness.Page p = AppletHarness.defaultPage(cfade, false);
        p.params.put("link1", "first.html");
        p.params.put("link2", "NO");
        p.params.put("statusmsg1", "Picture one");
        AppletHarness.Run r = run(cfade, root, work.resolve("links"), p, 2);
        r.mouse(MouseEvent.MOUSE_ENTERED, 10, 10);
        expect(r.browser.statusLog.contains("Picture one"),
                "image-list applet shows the status message of the shown image");
        r.mouse(MouseEvent.MOUSE_CLICKED, 10, 10);
        expect(r.browser.documents.size() == 1
                        && r.browser.documents.get(0).endsWith("/first.html"),
                "image-list applet follows the link of the shown image: "
                        + r.browser.documents);
    }

    private static void sounds(AppletHarness.Entry blur, Path root, Path work) throws Throwable {
        AppletHarness.Page p = AppletHarness.defaultPage(blur, false);
        p.params.put("pingpong", "YES");
        p.params.put("audioping", "ping.au");
        p.params.put("audiopong", "pong.au");
        AppletHarness.Run r = run(blur, root, work.resolve("snd"), p, 80);
        expect(r.browser.sounds.contains("play ping.au") && r.browser.sounds.contains("play pong.au"),
                "ping-pong plays the first-frame and last-frame sounds: " + r.browser.sounds);
        p.params.put("audiopong", "NO");
        r = run(blur, root, work.resolve("snd2"), p, 80);
        expect(!r.browser.sounds.contains("play pong.au"), "audiopong NO plays no sound at the end");
        p.params.put("pingpong", "NO");
        p.params.put("audiopong", "pong.au");
        r = run(blur, root, work.resolve("snd3"), p, 80);
        expect(r.browser.sounds.isEmpty(), "cyclic play has no pauses and no sounds: "
                + r.browser.sounds);
    }

    private static void netscapeFix(AppletHarness.Entry fire, Path root, Path work)
            throws Throwable {
        // The colour fix for old browsers takes another way to the screen; the
        // picture must be the same.
        AppletHarness.Page p = AppletHarness.defaultPage(fire, false);
        p.params.put("fixnetscape", "NO");
        BufferedImage plain = AppletHarness.copy(run(fire, root, work.resolve("nf0"), p, 20)
                .picture());
        p.params.put("fixnetscape", "YES");
        BufferedImage fixed = run(fire, root, work.resolve("nf1"), p, 20).picture();
        expect(AppletHarness.differingPixels(plain, fixed) == 0 && !AppletHarness.blank(fixed),
                "fixnetscape YES shows the same picture through the direct-colour producer");
    }

    /**
     * As in a browser: the applet sits in a window and its own thread draws
     * to the screen. Each applet must keep drawing without an error.
     */
    private static void live(Map<String, AppletHarness.Entry> all, Path root, Path work)
            throws Throwable {
        java.awt.Frame frame = new java.awt.Frame("live");
        try {
            for (AppletHarness.Entry e : all.values()) {
                if (!Files.exists(root.resolve(e.folder).resolve(e.code))) {
                    continue;
                }
                AppletHarness.Page p = AppletHarness.defaultPage(e, true);
                p.params.put("fixnetscape", "YES");
                Path pageFile = AppletHarness.prepareSite(root, e, work.resolve("live"), p);
                AppletHarness.Run r = AppletHarness.start(pageFile.getParent(), pageFile, p,
                        false);
                frame.removeAll();
                frame.setLayout(null);
                frame.add(r.applet);
                r.applet.setBounds(0, 0, p.width, p.height);
                frame.setSize(p.width + 40, p.height + 60);
                frame.setVisible(true);
                r.applet.start();
                // A few frames, however busy the machine is.
                long until = System.currentTimeMillis() + 30000;
                while (frameCount(r.applet) < 3 && System.currentTimeMillis() < until) {
                    Thread.sleep(20);
                }
                r.applet.stop();
                r.applet.destroy();
                Thread.sleep(50);
                boolean failed = false;
                for (String st : r.browser.statusLog) {
                    failed |= st.startsWith("Applet error");
                }
                expect(frameCount(r.applet) > 0 && !failed,
                        e.key + " runs in a window with its own thread: " + r.browser.statusLog);
            }
        } finally {
            frame.dispose();
        }
    }
}
