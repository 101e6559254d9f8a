import java.applet.Applet;
import java.applet.AppletContext;
import java.applet.AppletStub;
import java.applet.AudioClip;
import java.awt.Image;
import java.awt.Toolkit;
import java.awt.event.MouseEvent;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.function.Function;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.imageio.ImageIO;

/**
 * Runs Velk applets outside a browser: reads the applet element of a page,
 * hands its parameters to the applet through its own stub and context,
 * renders frames offscreen and writes PNGs, measures frame rates, and checks
 * that every applet runs with default, missing and malformed parameters.
 *
 * java.applet.Applet refuses a headless JVM, so run it under xvfb-run.
 */
// java.applet is deprecated for removal; running applets is the point here.
@SuppressWarnings("removal")
public final class AppletHarness {
    private AppletHarness() {}

    // ------------------------------------------------------------------
    // Pages

    /** The applet element of a page: class, size and parameters. */
    static final class Page {
        String code = "";
        int width = 320;
        int height = 200;
        final Map<String, String> params = new LinkedHashMap<>();

        String className() {
            String c = code.trim();
            if (c.endsWith(".class")) {
                c = c.substring(0, c.length() - 6);
            }
            return c;
        }
    }

    private static final Pattern APPLET_TAG =
            Pattern.compile("<applet\\b([^>]*)>", Pattern.CASE_INSENSITIVE);
    private static final Pattern PARAM_TAG =
            Pattern.compile("<param\\b([^>]*)>", Pattern.CASE_INSENSITIVE);
    private static final Pattern ATTRIBUTE = Pattern.compile(
            "([A-Za-z_][\\w-]*)\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]*))");

    static Map<String, String> attributes(String text) {
        Map<String, String> a = new LinkedHashMap<>();
        Matcher m = ATTRIBUTE.matcher(text);
        while (m.find()) {
            String v = m.group(3) != null ? m.group(3)
                    : m.group(4) != null ? m.group(4) : m.group(5);
            a.put(m.group(1).toLowerCase(Locale.ROOT), v);
        }
        return a;
    }

    static Page parsePage(String html) {
        Page p = new Page();
        Matcher m = APPLET_TAG.matcher(html);
        if (!m.find()) {
            throw new IllegalArgumentException("no <applet> element in the page");
        }
        Map<String, String> a = attributes(m.group(1));
        p.code = a.getOrDefault("code", "");
        p.width = toInt(a.get("width"), 320);
        p.height = toInt(a.get("height"), 200);
        int end = html.toLowerCase(Locale.ROOT).indexOf("</applet>", m.end());
        String body = html.substring(m.end(), end < 0 ? html.length() : end);
        Matcher pm = PARAM_TAG.matcher(body);
        while (pm.find()) {
            Map<String, String> pa = attributes(pm.group(1));
            if (pa.containsKey("name")) {
                p.params.put(pa.get("name"), pa.getOrDefault("value", ""));
            }
        }
        return p;
    }

    static int toInt(String s, int def) {
        try {
            return Integer.parseInt(s.trim());
        } catch (RuntimeException e) {
            return def;
        }
    }

    static String pageHtml(Page p) {
        StringBuilder sb = new StringBuilder();
        sb.append("<html><head><title>").append(p.className()).append("</title></head><body>\r\n");
        sb.append("<applet code=\"").append(p.code).append("\" width=").append(p.width)
                .append(" height=").append(p.height).append(">\r\n");
        for (Map.Entry<String, String> e : p.params.entrySet()) {
            sb.append("<param name=").append(e.getKey()).append(" value=\"")
                    .append(e.getValue()).append("\">\r\n");
        }
        // Browsers without Java run the same effect from the script runtime.
        sb.append("<script src=\"velkfx.js\"></script>\r\n</applet>\r\n</body></html>\r\n");
        return sb.toString();
    }

    // ------------------------------------------------------------------
    // The default table: one section per applet key

    /** One applet of the default table. */
    static final class Entry {
        String key;
        String folder;
        String code;
        int width;
        int height;
        String scrollFile;
        final Map<String, String> params = new LinkedHashMap<>();
    }

    static Map<String, Entry> readDefaults(Path file) throws IOException {
        Map<String, Entry> all = new LinkedHashMap<>();
        Entry cur = null;
        for (String raw : Files.readAllLines(file, StandardCharsets.ISO_8859_1)) {
            String line = raw.trim();
            if (line.isEmpty() || line.startsWith("#")) {
                continue;
            }
            if (line.startsWith("[")) {
                // [KEY] folder class WxH [scrollfile]
                String[] f = line.replace("[", "").replace("]", " ").trim().split("\\s+");
                cur = new Entry();
                cur.key = f[0];
                cur.folder = f[1];
                cur.code = f[2] + ".class";
                String[] wh = f[3].split("x");
                cur.width = Integer.parseInt(wh[0]);
                cur.height = Integer.parseInt(wh[1]);
                cur.scrollFile = f.length > 4 ? f[4] : null;
                all.put(cur.key, cur);
                continue;
            }
            int eq = line.indexOf('=');
            if (cur != null && eq > 0) {
                cur.params.put(line.substring(0, eq).trim(), line.substring(eq + 1).trim());
            }
        }
        return all;
    }

    /** The page that the markup would carry for the applet's defaults. */
    static Page defaultPage(Entry e, boolean withScrollText) {
        Page p = new Page();
        p.code = e.code;
        p.width = e.width;
        p.height = e.height;
        p.params.put("credits", "Applet by Velk, our own runtime");
        p.params.putAll(e.params);
        p.params.put("overimg", "NO");
        p.params.put("overimgX", "0");
        p.params.put("overimgY", "0");
        if (e.scrollFile != null) {
            p.params.put("textscroll", withScrollText ? e.scrollFile : "NO");
            if (withScrollText) {
                p.params.put("texttype", "horizontal");
                p.params.put("textvspace", "4");
                p.params.put("textminfont", "8");
                p.params.put("textmaxfont", "48");
                p.params.put("textoffset", "4");
                p.params.put("textspeed", "2");
                p.params.put("textfont", "Helvetica");
                p.params.put("textbold", "YES");
                p.params.put("textitalic", "NO");
                p.params.put("textsize", "24");
                p.params.put("textshadow", "YES");
                p.params.put("TextSColR", "0");
                p.params.put("TextSColG", "0");
                p.params.put("TextSColB", "0");
                p.params.put("TextColR", "255");
                p.params.put("TextColG", "255");
                p.params.put("TextColB", "0");
                p.params.put("TextJumpAmp", "0");
                p.params.put("TextJumpSpd", "0");
                p.params.put("TextSineAmp", "6");
                p.params.put("TextSineSpd", "8");
                p.params.put("TextSineAngle", "20");
            }
        }
        p.params.put("reglink", "NO");
        p.params.put("regnewframe", "NO");
        p.params.put("regframename", "_blank");
        p.params.put("statusmsg", "Velk Java applet");
        p.params.put("memdelay", "1000");
        p.params.put("priority", "3");
        p.params.put("MinSYNC", "10");
        return p;
    }

    // ------------------------------------------------------------------
    // Stub and context

    /** What the applet asked of the browser. */
    static final class Browser implements AppletContext, AppletStub {
        final URL documentBase;
        final URL codeBase;
        final Map<String, String> params;
        final List<String> statusLog = new ArrayList<>();
        final List<String> documents = new ArrayList<>();
        final List<String> sounds = new ArrayList<>();

        Browser(URL documentBase, URL codeBase, Map<String, String> params) {
            this.documentBase = documentBase;
            this.codeBase = codeBase;
            this.params = params;
        }

        // AppletStub
        @Override
        public boolean isActive() {
            return true;
        }

        @Override
        public URL getDocumentBase() {
            return documentBase;
        }

        @Override
        public URL getCodeBase() {
            return codeBase;
        }

        @Override
        public String getParameter(String name) {
            // Browsers match parameter names regardless of case.
            for (Map.Entry<String, String> e : params.entrySet()) {
                if (e.getKey().equalsIgnoreCase(name)) {
                    return e.getValue();
                }
            }
            return null;
        }

        @Override
        public AppletContext getAppletContext() {
            return this;
        }

        @Override
        public void appletResize(int w, int h) {}

        // AppletContext
        @Override
        public AudioClip getAudioClip(URL url) {
            final String name = url.toString();
            return new AudioClip() {
                @Override
                public void play() {
                    sounds.add("play " + name.substring(name.lastIndexOf('/') + 1));
                }

                @Override
                public void loop() {
                    sounds.add("loop " + name.substring(name.lastIndexOf('/') + 1));
                }

                @Override
                public void stop() {}
            };
        }

        @Override
        public Image getImage(URL url) {
            return Toolkit.getDefaultToolkit().createImage(url);
        }

        @Override
        public Applet getApplet(String name) {
            return null;
        }

        @Override
        public Enumeration<Applet> getApplets() {
            return Collections.emptyEnumeration();
        }

        @Override
        public void showDocument(URL url) {
            documents.add(url.toString());
        }

        @Override
        public void showDocument(URL url, String target) {
            documents.add(url + " in " + target);
        }

        @Override
        public void showStatus(String status) {
            statusLog.add(status);
        }

        @Override
        public void setStream(String key, InputStream stream) {}

        @Override
        public InputStream getStream(String key) {
            return null;
        }

        @Override
        public Iterator<String> getStreamKeys() {
            return Collections.emptyIterator();
        }
    }

    /** A running applet with the browser around it. */
    static final class Run {
        Applet applet;
        Browser browser;
        Method step;
        Method image;

        void frame() throws Throwable {
            try {
                step.invoke(applet);
            } catch (InvocationTargetException e) {
                throw e.getCause();
            }
        }

        BufferedImage picture() throws Throwable {
            return (BufferedImage) image.invoke(applet);
        }

        void mouse(int id, int x, int y) {
            MouseEvent e = new MouseEvent(applet, id, System.currentTimeMillis(), 0, x, y, 1,
                    false, MouseEvent.BUTTON1);
            java.awt.event.MouseListener ml = (java.awt.event.MouseListener) applet;
            java.awt.event.MouseMotionListener mm = (java.awt.event.MouseMotionListener) applet;
            switch (id) {
                case MouseEvent.MOUSE_ENTERED: ml.mouseEntered(e); break;
                case MouseEvent.MOUSE_EXITED: ml.mouseExited(e); break;
                case MouseEvent.MOUSE_PRESSED: ml.mousePressed(e); break;
                case MouseEvent.MOUSE_RELEASED: ml.mouseReleased(e); break;
                case MouseEvent.MOUSE_CLICKED: ml.mouseClicked(e); break;
                case MouseEvent.MOUSE_DRAGGED: mm.mouseDragged(e); break;
                default: mm.mouseMoved(e); break;
            }
        }
    }

    /** Loads the page's applet class from its folder and calls init(). */
    static Run start(Path folder, Path pageFile, Page page, boolean virtualClock)
            throws Throwable {
        URL folderUrl = folder.toUri().toURL();
        URLClassLoader loader = new URLClassLoader(new URL[] {folderUrl},
                AppletHarness.class.getClassLoader());
        Class<?> cls = Class.forName(page.className(), true, loader);
        Run r = new Run();
        r.applet = (Applet) cls.getDeclaredConstructor().newInstance();
        r.browser = new Browser(pageFile.toUri().toURL(), folderUrl, page.params);
        r.step = cls.getMethod("stepFrame");
        r.image = cls.getMethod("frameImage");
        cls.getMethod("useVirtualClock", boolean.class).invoke(r.applet, virtualClock);
        r.applet.setStub(r.browser);
        r.applet.setSize(page.width, page.height);
        try {
            r.applet.init();
        } catch (RuntimeException e) {
            throw e;
        }
        return r;
    }

    static Run startPage(Path pageFile, boolean virtualClock) throws Throwable {
        String html = new String(Files.readAllBytes(pageFile), StandardCharsets.ISO_8859_1);
        Page page = parsePage(html);
        return start(pageFile.toAbsolutePath().getParent(), pageFile, page, virtualClock);
    }

    // ------------------------------------------------------------------
    // Picture checks

    static boolean blank(BufferedImage img) {
        int first = img.getRGB(0, 0);
        int differing = 0;
        int w = img.getWidth();
        int h = img.getHeight();
        for (int y = 0; y < h; y += 2) {
            for (int x = 0; x < w; x += 2) {
                if (img.getRGB(x, y) != first) {
                    differing++;
                }
            }
        }
        // At least 1% of the picture must differ from its first pixel.
        return differing * 4 < w * h / 100;
    }

    static int differingPixels(BufferedImage a, BufferedImage b) {
        int n = 0;
        for (int y = 0; y < a.getHeight(); y++) {
            for (int x = 0; x < a.getWidth(); x++) {
                if (a.getRGB(x, y) != b.getRGB(x, y)) {
                    n++;
                }
            }
        }
        return n;
    }

    static BufferedImage copy(BufferedImage src) {
        BufferedImage c = new BufferedImage(src.getWidth(), src.getHeight(),
                BufferedImage.TYPE_INT_RGB);
        c.getGraphics().drawImage(src, 0, 0, null);
        return c;
    }

    // ------------------------------------------------------------------
    // Folders

    static void copyFolder(Path from, Path to) throws IOException {
        Files.createDirectories(to);
        if (!Files.isDirectory(from)) {
            return;
        }
        try (java.util.stream.Stream<Path> s = Files.list(from)) {
            for (Iterator<Path> it = s.iterator(); it.hasNext();) {
                Path f = it.next();
                if (Files.isRegularFile(f)) {
                    Files.copy(f, to.resolve(f.getFileName()),
                            StandardCopyOption.REPLACE_EXISTING);
                }
            }
        }
    }

    static void deleteTree(Path p) {
        try {
            if (Files.isDirectory(p)) {
                try (java.util.stream.Stream<Path> s = Files.list(p)) {
                    for (Iterator<Path> it = s.iterator(); it.hasNext();) {
                        deleteTree(it.next());
                    }
                }
            }
            Files.deleteIfExists(p);
        } catch (IOException e) {
            // best effort
        }
    }

    static final String SAMPLE_TEXT = "Velk Java applets  -  written from scratch  -  "
            + "enjoy the effect!\r\nSecond line of the scroll text\r\n";

    /** Makes a site folder for the applet: its files, a scroll text and the page. */
    static Path prepareSite(Path appletRoot, Entry e, Path work, Page page) throws IOException {
        Path site = work.resolve(e.folder);
        copyFolder(appletRoot.resolve(e.folder), site);
        if (e.scrollFile != null && !Files.exists(site.resolve(e.scrollFile))) {
            Files.write(site.resolve(e.scrollFile), SAMPLE_TEXT.getBytes(StandardCharsets.ISO_8859_1));
        }
        Path pageFile = site.resolve("page.html");
        Files.write(pageFile, pageHtml(page).getBytes(StandardCharsets.ISO_8859_1));
        return pageFile;
    }

    // ------------------------------------------------------------------
    // Commands

    static int render(Path pageFile, Path outDir, int frames, int every) throws Throwable {
        Files.createDirectories(outDir);
        Run r = startPage(pageFile, true);
        String name = r.applet.getClass().getName();
        for (int i = 1; i <= frames; i++) {
            r.frame();
            if (i % every == 0 || i == frames) {
                File f = outDir.resolve(String.format("%s_%04d.png", name, i)).toFile();
                ImageIO.write(r.picture(), "png", f);
                System.out.println(f);
            }
        }
        return 0;
    }

    /**
     * Frames a second over the given number of frames, after running the
     * effect for warmUpMillis first, so that the JIT has compiled its loops
     * (on one core the compiler threads share it with the effect).
     */
    static double measure(Run r, int frames, long warmUpMillis) throws Throwable {
        long end = System.nanoTime() + warmUpMillis * 1_000_000L;
        for (int i = 0; i < 20 || System.nanoTime() < end; i++) {
            r.frame();
        }
        long t0 = System.nanoTime();
        for (int i = 0; i < frames; i++) {
            r.frame();
        }
        long t1 = System.nanoTime();
        return frames / ((t1 - t0) / 1e9);
    }

    /**
     * The frame rate of each applet on its demonstration page (the markup
     * of its shipped settings, written by the build beside its classes):
     * the shipped size, resolution and parameters, scroll text included.
     */
    static int bench(Path defaults, Path appletRoot, List<String> keys, int frames,
            long warmUpMillis) throws Throwable {
        Map<String, Entry> all = readDefaults(defaults);
        int slow = 0;
        System.out.printf("%-10s %-9s %4s %8s %8s%n", "applet", "size", "res", "ms/frame", "fps");
        for (Entry e : all.values()) {
            if (!keys.isEmpty() && !keys.contains(e.key)) {
                continue;
            }
            Path pageFile = appletRoot.resolve(e.folder).resolve(e.code.replace(".class", ".html"));
            if (!Files.isRegularFile(pageFile)) {
                System.out.printf("%-10s no demonstration page %s (build the program first)%n",
                        e.key, pageFile);
                slow++;
                continue;
            }
            String size = "?";
            String res = "";
            try {
                Page page = parsePage(new String(Files.readAllBytes(pageFile),
                        StandardCharsets.ISO_8859_1));
                size = page.width + "x" + page.height;
                res = resolutionOf(page);
                Run r = start(pageFile.toAbsolutePath().getParent(), pageFile, page, true);
                double fps = measure(r, frames, warmUpMillis);
                r.applet.stop();
                r.applet.destroy();
                System.out.printf("%-10s %-9s %4s %8.2f %8.1f%s%n", e.key, size, res, 1000 / fps,
                        fps, fps < 30 ? "  (below 30)" : "");
                if (fps < 30) {
                    slow++;
                }
            } catch (Throwable t) {
                System.out.printf("%-10s %-9s %4s %8s  %s%n", e.key, size, res, "error", t);
                slow++;
            }
        }
        System.out.println(slow == 0 ? "every applet reaches 30 frames a second"
                : slow + " applet(s) below 30 frames a second");
        return slow == 0 ? 0 : 1;
    }

    /** The page's resolution as its parameters give it (the pixel size of the effect). */
    static String resolutionOf(Page page) {
        Map<String, String> lower = new LinkedHashMap<>();
        for (Map.Entry<String, String> p : page.params.entrySet()) {
            lower.put(p.getKey().toLowerCase(Locale.ROOT), p.getValue());
        }
        if (lower.containsKey("res")) {
            return lower.get("res");
        }
        if (lower.containsKey("resx")) {
            return lower.get("resx") + "x" + lower.getOrDefault("resy", "?");
        }
        if (lower.containsKey("real_width")) {
            return "/" + page.width / Math.max(1, toInt(lower.get("real_width"), page.width));
        }
        if (lower.containsKey("doublesize")) {
            return "YES".equalsIgnoreCase(lower.get("doublesize")) ? "2" : "1";
        }
        return "-";
    }

    /** Malformed values given to every parameter, one kind per run. */
    static final String[] BAD_VALUES = {
        "", "abc", "-99999", "99999999999", "0", "NO", "1e999", "%s%d", " 12x", "YES",
    };

    static String check(Entry e, Path appletRoot, Path work, Path keep) throws Throwable {
        StringBuilder failures = new StringBuilder();
        // 1. Default parameters, with the scroll text on.
        Page page = defaultPage(e, true);
        failures.append(checkRun(e, appletRoot, work.resolve("default"), page, 90, true, keep,
                "default"));
        if (failures.indexOf("Exception") >= 0 || failures.indexOf("Error") >= 0) {
            // It does not even start: the other runs would only repeat that.
            return failures.toString();
        }
        // 2. The applet element alone: every parameter missing.
        Page bare = new Page();
        bare.code = e.code;
        bare.width = e.width;
        bare.height = e.height;
        failures.append(checkRun(e, appletRoot, work.resolve("missing"), bare, 90, true, keep,
                "missing"));
        // 3. Malformed values: the applet must keep running.
        for (int k = 0; k < BAD_VALUES.length; k++) {
            Page bad = defaultPage(e, true);
            final String v = BAD_VALUES[k];
            for (Map.Entry<String, String> p : bad.params.entrySet()) {
                if (!p.getKey().equals("textscroll")) {
                    p.setValue(v);
                }
            }
            failures.append(checkRun(e, appletRoot, work.resolve("bad" + k), bad, 6, false,
                    null, "malformed '" + v + "'"));
        }
        // 4. Each parameter alone malformed, the others at their defaults.
        Page one = defaultPage(e, true);
        for (String name : new ArrayList<>(one.params.keySet())) {
            if (name.equals("textscroll")) {
                continue;
            }
            Page p1 = defaultPage(e, true);
            p1.params.put(name, "-1");
            failures.append(checkRun(e, appletRoot, work.resolve("one"), p1, 3, false, null,
                    name + "=-1"));
        }
        return failures.toString();
    }

    static String checkRun(Entry e, Path appletRoot, Path work, Page page, int frames,
            boolean mustAnimate, Path keep, String label) {
        try {
            Path pageFile = prepareSite(appletRoot, e, work, page);
            Run r = start(pageFile.getParent(), pageFile, page, true);
            List<BufferedImage> shots = new ArrayList<>();
            for (int i = 1; i <= frames; i++) {
                if (i == frames / 2) {
                    // Exercise interactive code paths on the way.
                    r.mouse(MouseEvent.MOUSE_ENTERED, page.width / 3, page.height / 3);
                    r.mouse(MouseEvent.MOUSE_MOVED, page.width / 2, page.height / 2);
                    r.mouse(MouseEvent.MOUSE_PRESSED, page.width / 2, page.height / 2);
                    r.mouse(MouseEvent.MOUSE_DRAGGED, page.width / 2 + 5, page.height / 2 + 3);
                    r.mouse(MouseEvent.MOUSE_RELEASED, page.width / 2 + 5, page.height / 2 + 3);
                    r.mouse(MouseEvent.MOUSE_EXITED, page.width + 1, page.height + 1);
                }
                r.frame();
                if (i == 10 || i == frames / 3 || i == frames) {
                    shots.add(copy(r.picture()));
                }
            }
            r.applet.stop();
            r.applet.destroy();
            if (keep != null) {
                Files.createDirectories(keep);
                ImageIO.write(shots.get(shots.size() - 1), "png",
                        keep.resolve(e.key.toLowerCase(Locale.ROOT) + "_" + label + ".png")
                                .toFile());
            }
            if (!mustAnimate) {
                return "";
            }
            BufferedImage last = shots.get(shots.size() - 1);
            if (blank(last)) {
                return "  " + label + ": the picture is blank\n";
            }
            int changed = 0;
            for (int i = 1; i < shots.size(); i++) {
                changed = Math.max(changed, differingPixels(shots.get(i - 1), shots.get(i)));
            }
            if (changed == 0) {
                return "  " + label + ": the picture does not change between frames\n";
            }
            return "";
        } catch (Throwable t) {
            java.io.StringWriter sw = new java.io.StringWriter();
            t.printStackTrace(new java.io.PrintWriter(sw));
            String trace = sw.toString();
            String[] lines = trace.split("\n");
            StringBuilder sb = new StringBuilder("  " + label + ": " + lines[0].trim() + "\n");
            for (int i = 1; i < Math.min(lines.length, 6); i++) {
                sb.append("      ").append(lines[i].trim()).append('\n');
            }
            return sb.toString();
        }
    }

    static int checkAll(Path defaults, Path appletRoot, List<String> keys, Path keep)
            throws Throwable {
        Map<String, Entry> all = readDefaults(defaults);
        int failed = 0;
        for (Entry e : all.values()) {
            if (!keys.isEmpty() && !keys.contains(e.key)) {
                continue;
            }
            Path work = Files.createTempDirectory("velk-check");
            try {
                String f = check(e, appletRoot, work, keep);
                if (f.isEmpty()) {
                    System.out.println("PASS " + e.key);
                } else {
                    System.out.println("FAIL " + e.key + "\n" + f);
                    failed++;
                }
            } finally {
                deleteTree(work);
            }
        }
        return failed == 0 ? 0 : 1;
    }

    /** Other values worth trying for a parameter, to see that it matters. */
    static List<String> alternatives(String v) {
        List<String> alt = new ArrayList<>();
        String t = v.trim();
        if (t.equalsIgnoreCase("YES")) {
            alt.add("NO");
        } else if (t.equalsIgnoreCase("NO")) {
            alt.add("YES");
        } else if (t.matches("-?\\d+")) {
            long n = Long.parseLong(t);
            for (long a : new long[] {n * 2 + 1, n / 2, 0, 1, n + 7, n - 7, 3}) {
                if (a != n && !alt.contains(String.valueOf(a))) {
                    alt.add(String.valueOf(a));
                }
            }
        } else if (t.matches("-?\\d*\\.\\d+")) {
            double d = Double.parseDouble(t);
            alt.add(String.valueOf(d * 2 + 0.3));
            alt.add(String.valueOf(d / 3));
        } else if (t.contains(".")) {
            alt.add("NO");
        }
        return alt;
    }

    static List<BufferedImage> shots(Entry e, Path root, Path work, Page page) throws Throwable {
        Path pageFile = prepareSite(root, e, work, page);
        Run r = start(pageFile.getParent(), pageFile, page, true);
        List<BufferedImage> out = new ArrayList<>();
        for (int i = 1; i <= 150; i++) {
            if (i == 40) {
                r.mouse(MouseEvent.MOUSE_ENTERED, page.width / 3, page.height / 3);
                r.mouse(MouseEvent.MOUSE_PRESSED, page.width / 3, page.height / 3);
            }
            if (i > 40 && i < 60) {
                r.mouse(MouseEvent.MOUSE_DRAGGED, page.width / 3 + i, page.height / 3 + i / 2);
            }
            if (i == 60) {
                r.mouse(MouseEvent.MOUSE_RELEASED, page.width / 2, page.height / 2);
            }
            r.frame();
            if (i == 30 || i == 50 || i == 90 || i == 150) {
                out.add(copy(r.picture()));
            }
        }
        return out;
    }

    /** Lists the parameters whose other values change nothing on screen. */
    static int paramEffects(Map<String, Entry> all, Path root, List<String> keys) throws Throwable {
        int none = 0;
        for (Entry e : all.values()) {
            if (!keys.isEmpty() && !keys.contains(e.key)) {
                continue;
            }
            Path work = Files.createTempDirectory("velk-params");
            try {
                List<BufferedImage> base = shots(e, root, work.resolve("base"), defaultPage(e, false));
                for (String name : e.params.keySet()) {
                    boolean changed = false;
                    String tried = "";
                    for (String alt : alternatives(e.params.get(name))) {
                        Page p = defaultPage(e, false);
                        p.params.put(name, alt);
                        List<BufferedImage> s = shots(e, root, work.resolve("p"), p);
                        tried += " " + alt;
                        for (int k = 0; k < s.size() && !changed; k++) {
                            changed = differingPixels(base.get(k), s.get(k)) > 0;
                        }
                        if (changed) {
                            break;
                        }
                    }
                    if (!changed) {
                        none++;
                        System.out.println(e.key + " " + name + "=" + e.params.get(name)
                                + ": no visible effect (tried" + tried + ")");
                    }
                }
            } finally {
                deleteTree(work);
            }
        }
        return none == 0 ? 0 : 1;
    }

    /**
     * Runs every applet with the page that the program itself writes from
     * its shipped settings (velkjava markup KEY, in a fresh settings folder).
     */
    static int shipped(Map<String, Entry> all, Path root, String velkjava, List<String> keys,
            Path keep) throws Throwable {
        Path config = Files.createTempDirectory("velk-config");
        int failed = 0;
        try {
            for (Entry e : all.values()) {
                if (!keys.isEmpty() && !keys.contains(e.key)) {
                    continue;
                }
                ProcessBuilder pb = new ProcessBuilder(velkjava, "markup", e.key);
                pb.environment().put("VELKJAVA_CONFIG_DIR", config.toString());
                pb.environment().put("VELKJAVA_DATA_HOME", config.resolve("data").toString());
                pb.redirectErrorStream(true);
                Process proc = pb.start();
                String markup = new String(proc.getInputStream().readAllBytes(),
                        StandardCharsets.ISO_8859_1);
                int exit = proc.waitFor();
                String f;
                if (exit != 0) {
                    f = "  velkjava markup " + e.key + " failed: " + markup.trim() + "\n";
                } else {
                    Page page = parsePage(markup);
                    if (!page.className().equals(e.code.replace(".class", ""))) {
                        f = "  the markup names " + page.code + ", not " + e.code + "\n";
                    } else {
                        Path work = Files.createTempDirectory("velk-shipped");
                        try {
                            f = checkRun(e, root, work, page, 90, true, keep, "shipped");
                        } finally {
                            deleteTree(work);
                        }
                    }
                }
                if (f.isEmpty()) {
                    System.out.println("PASS " + e.key);
                } else {
                    System.out.println("FAIL " + e.key + "\n" + f);
                    failed++;
                }
            }
        } finally {
            deleteTree(config);
        }
        return failed == 0 ? 0 : 1;
    }

    // ------------------------------------------------------------------
    // Reference frames for the script runtime

    /** Binary PPM of 0xRRGGBB pixels. */
    static void writePpm(Path file, int w, int h, int[] rgb) throws IOException {
        byte[] head = ("P6\n" + w + " " + h + "\n255\n").getBytes(StandardCharsets.US_ASCII);
        byte[] out = new byte[head.length + w * h * 3];
        System.arraycopy(head, 0, out, 0, head.length);
        for (int i = 0, j = head.length; i < w * h; i++, j += 3) {
            out[j] = (byte) (rgb[i] >> 16);
            out[j + 1] = (byte) (rgb[i] >> 8);
            out[j + 2] = (byte) rgb[i];
        }
        Files.write(file, out);
    }

    static Object field(Object o, String name) throws ReflectiveOperationException {
        for (Class<?> c = o.getClass(); c != null; c = c.getSuperclass()) {
            try {
                java.lang.reflect.Field f = c.getDeclaredField(name);
                f.setAccessible(true);
                return f.get(o);
            } catch (NoSuchFieldException e) {
                // look in the superclass
            }
        }
        return null;
    }

    /**
     * Data scripts that hand the script runtime the pixels exactly as the
     * applets decode them, so both start from the same picture.
     */
    static void writePixelScripts(Path site) throws IOException {
        try (java.util.stream.Stream<Path> s = Files.list(site)) {
            for (Iterator<Path> it = s.iterator(); it.hasNext();) {
                Path f = it.next();
                String n = f.getFileName().toString();
                String lower = n.toLowerCase(Locale.ROOT);
                if (!(lower.endsWith(".gif") || lower.endsWith(".jpg") || lower.endsWith(".jpeg"))) {
                    continue;
                }
                BufferedImage bi = ImageIO.read(f.toFile());
                if (bi == null) {
                    continue;
                }
                int w = bi.getWidth();
                int h = bi.getHeight();
                BufferedImage rgb = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
                rgb.getGraphics().drawImage(bi, 0, 0, null);
                byte[] raw = new byte[w * h * 3];
                for (int y = 0, j = 0; y < h; y++) {
                    for (int x = 0; x < w; x++, j += 3) {
                        int c = rgb.getRGB(x, y);
                        raw[j] = (byte) (c >> 16);
                        raw[j + 1] = (byte) (c >> 8);
                        raw[j + 2] = (byte) c;
                    }
                }
                String js = "velkfx.pixels(\"" + n + "\"," + w + "," + h + ",\""
                        + java.util.Base64.getEncoder().encodeToString(raw) + "\");\n";
                Files.write(site.resolve(n + ".js"), js.getBytes(StandardCharsets.US_ASCII));
            }
        }
    }

    /**
     * For each applet: a site folder with its default page (no scroll text)
     * and pixel data scripts, and the screen (and, for pixel effects, the
     * buffer) after each of the given frame numbers, as PPM files.
     */
    /** Mouse events by name, for the frames command's --mouse list. */
    static final Map<String, Integer> MOUSE_EVENTS = Map.of(
            "entered", MouseEvent.MOUSE_ENTERED, "exited", MouseEvent.MOUSE_EXITED,
            "pressed", MouseEvent.MOUSE_PRESSED, "released", MouseEvent.MOUSE_RELEASED,
            "moved", MouseEvent.MOUSE_MOVED, "dragged", MouseEvent.MOUSE_DRAGGED,
            "clicked", MouseEvent.MOUSE_CLICKED);

    /** "N:kind:x:y,..." to rows {N, event id, x, y}: the event comes after N frames. */
    static List<int[]> parseMouse(String path) {
        List<int[]> events = new ArrayList<>();
        if (path == null || path.isEmpty()) {
            return events;
        }
        for (String one : path.split(",")) {
            String[] f = one.trim().split(":");
            Integer id = f.length == 4 ? MOUSE_EVENTS.get(f[1]) : null;
            if (id == null) {
                throw new IllegalArgumentException("bad mouse event \"" + one
                        + "\" (want N:kind:x:y, kind one of " + MOUSE_EVENTS.keySet() + ")");
            }
            events.add(new int[] {Integer.parseInt(f[0]), id, Integer.parseInt(f[2]),
                Integer.parseInt(f[3])});
        }
        return events;
    }

    static int frames(Path defaults, Path appletRoot, Path outDir, int[] at, List<String> keys,
            Map<String, String> overrides, List<Path> extraFiles, List<int[]> mouse)
            throws Throwable {
        Map<String, Entry> all = readDefaults(defaults);
        int failed = 0;
        for (Entry e : all.values()) {
            if (!keys.isEmpty() && !keys.contains(e.key)) {
                continue;
            }
            Path dir = outDir.resolve(e.key);
            deleteTree(dir);
            Files.createDirectories(dir);
            Page page = defaultPage(e, false);
            page.params.putAll(overrides);
            try {
                Path pageFile = prepareSite(appletRoot, e, dir, page);
                for (Path extra : extraFiles) {
                    Files.copy(extra, pageFile.getParent().resolve(extra.getFileName()),
                            StandardCopyOption.REPLACE_EXISTING);
                }
                writePixelScripts(pageFile.getParent());
                Run r = start(pageFile.getParent(), pageFile, page, true);
                int done = 0;
                for (int n : at) {
                    while (done < n) {
                        for (int[] ev : mouse) {
                            if (ev[0] == done) {
                                r.mouse(ev[1], ev[2], ev[3]);
                            }
                        }
                        r.frame();
                        done++;
                    }
                    BufferedImage screen = r.picture();
                    int w = screen.getWidth();
                    int h = screen.getHeight();
                    writePpm(dir.resolve(n + ".screen.ppm"), w, h, screen.getRGB(0, 0, w, h, null, 0, w));
                    Object pixels = field(r.applet, "pixels");
                    if (pixels instanceof int[]) {
                        int bw = (Integer) field(r.applet, "bw");
                        int bh = (Integer) field(r.applet, "bh");
                        int[] p = ((int[]) pixels).clone();
                        for (int i = 0; i < p.length; i++) {
                            p[i] &= 0xffffff;
                        }
                        writePpm(dir.resolve(n + ".buffer.ppm"), bw, bh, p);
                    }
                }
                r.applet.stop();
                r.applet.destroy();
                System.out.println("DONE " + e.key);
            } catch (Throwable t) {
                System.out.println("FAIL " + e.key + ": " + t);
                failed++;
            }
        }
        return failed == 0 ? 0 : 1;
    }

    static void usage() {
        System.err.println("usage:\n"
                + "  AppletHarness render PAGE.html OUTDIR [FRAMES [EVERY]]\n"
                + "  AppletHarness page DEFAULTS KEY            (prints the default page)\n"
                + "  AppletHarness check DEFAULTS APPLETROOT [--keep DIR] [KEY...]\n"
                + "  AppletHarness bench DEFAULTS APPLETROOT [--frames N] [--warmup MS] [KEY...]"
                + "  (demonstration pages)\n"
                + "  AppletHarness runtime DEFAULTS APPLETROOT  (checks the shared runtime)\n"
                + "  AppletHarness looks DEFAULTS APPLETROOT FIXTURES  (filtering and outlines)\n"
                + "  AppletHarness shots DEFAULTS APPLETROOT KEY OUTDIR FRAMES EVERY [name=value...]\n"
                + "  AppletHarness params DEFAULTS APPLETROOT [KEY...]  (parameters without effect)\n"
                + "  AppletHarness shipped DEFAULTS APPLETROOT VELKJAVA [--keep DIR] [KEY...]\n"
                + "  AppletHarness frames DEFAULTS APPLETROOT OUTDIR N,N,... [KEY...] [name=value...]"
                + " [@FILE...] [--mouse N:kind:x:y,...]");
    }

    public static void main(String[] args) throws Throwable {
        if (args.length < 1) {
            usage();
            System.exit(2);
        }
        int rc;
        List<String> rest = new ArrayList<>();
        Path keep = null;
        int frames = 200;
        long warmUp = 3000;
        String mouse = null;
        for (int i = 1; i < args.length; i++) {
            if (args[i].equals("--keep") && i + 1 < args.length) {
                keep = Path.of(args[++i]);
            } else if (args[i].equals("--frames") && i + 1 < args.length) {
                frames = Integer.parseInt(args[++i]);
            } else if (args[i].equals("--warmup") && i + 1 < args.length) {
                warmUp = Long.parseLong(args[++i]);
            } else if (args[i].equals("--mouse") && i + 1 < args.length) {
                mouse = args[++i];
            } else {
                rest.add(args[i]);
            }
        }
        switch (args[0]) {
            case "render":
                rc = render(Path.of(rest.get(0)), Path.of(rest.get(1)),
                        rest.size() > 2 ? Integer.parseInt(rest.get(2)) : 50,
                        rest.size() > 3 ? Integer.parseInt(rest.get(3)) : 50);
                break;
            case "page": {
                Entry e = readDefaults(Path.of(rest.get(0))).get(rest.get(1));
                if (e == null) {
                    System.err.println("unknown applet key " + rest.get(1));
                    rc = 1;
                    break;
                }
                System.out.print(pageHtml(defaultPage(e, true)));
                rc = 0;
                break;
            }
            case "check":
                rc = checkAll(Path.of(rest.get(0)), Path.of(rest.get(1)),
                        rest.subList(2, rest.size()), keep);
                break;
            case "bench":
                rc = bench(Path.of(rest.get(0)), Path.of(rest.get(1)),
                        rest.subList(2, rest.size()), frames, warmUp);
                break;
            case "shots": {
                // shots DEFAULTS ROOT KEY OUTDIR FRAMES EVERY [name=value...]
                Entry e = readDefaults(Path.of(rest.get(0))).get(rest.get(2));
                Page page = defaultPage(e, true);
                for (String kv : rest.subList(6, rest.size())) {
                    int eq = kv.indexOf('=');
                    page.params.put(kv.substring(0, eq), kv.substring(eq + 1));
                }
                Path work = Files.createTempDirectory("velk-shots");
                try {
                    Path pageFile = prepareSite(Path.of(rest.get(1)), e, work, page);
                    rc = render(pageFile, Path.of(rest.get(3)), Integer.parseInt(rest.get(4)),
                            Integer.parseInt(rest.get(5)));
                } finally {
                    deleteTree(work);
                }
                break;
            }
            case "params":
                rc = paramEffects(readDefaults(Path.of(rest.get(0))), Path.of(rest.get(1)),
                        rest.subList(2, rest.size()));
                break;
            case "shipped":
                rc = shipped(readDefaults(Path.of(rest.get(0))), Path.of(rest.get(1)),
                        rest.get(2), rest.subList(3, rest.size()), keep);
                break;
            case "frames": {
                String[] list = rest.get(3).split(",");
                int[] at = new int[list.length];
                for (int i = 0; i < list.length; i++) {
                    at[i] = Integer.parseInt(list[i].trim());
                }
                List<String> keys = new ArrayList<>();
                Map<String, String> overrides = new LinkedHashMap<>();
                List<Path> extraFiles = new ArrayList<>();
                for (String a : rest.subList(4, rest.size())) {
                    int eq = a.indexOf('=');
                    if (a.startsWith("@")) {
                        extraFiles.add(Path.of(a.substring(1)));
                    } else if (eq > 0) {
                        overrides.put(a.substring(0, eq), a.substring(eq + 1));
                    } else {
                        keys.add(a);
                    }
                }
                rc = frames(Path.of(rest.get(0)), Path.of(rest.get(1)), Path.of(rest.get(2)), at,
                        keys, overrides, extraFiles, parseMouse(mouse));
                break;
            }
            case "runtime":
                rc = RuntimeChecks.run(readDefaults(Path.of(rest.get(0))), Path.of(rest.get(1)));
                break;
            case "looks":
                rc = LooksChecks.run(readDefaults(Path.of(rest.get(0))), Path.of(rest.get(1)),
                        Path.of(rest.get(2)));
                break;
            default:
                usage();
                rc = 2;
        }
        System.exit(rc);
    }
}
