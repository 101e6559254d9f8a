import java.applet.Applet;
import java.awt.Color;
import java.awt.Cursor;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Image;
import java.awt.MediaTracker;
import java.awt.RenderingHints;
import java.awt.event.MouseEvent;
import java.awt.event.MouseListener;
import java.awt.event.MouseMotionListener;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.net.URL;
import java.util.ArrayList;

/**
 * Runtime shared by every Velk applet: parameters, the frame loop with its
 * pacing, the scroll text, the over image, the link and the status message.
 * An effect only fills the offscreen picture in renderFrame().
 *
 * No inner classes here or in any applet: publishing copies exactly the named
 * class files, so a stray Outer$Inner.class would be missing on the web site.
 */
public abstract class fxshared extends Applet
        implements Runnable, MouseListener, MouseMotionListener {
    // Applet size and the picture shown on screen.
    protected int width;
    protected int height;
    // The applet's size on the page; larger than width x height only when
    // the page asks for more pixels than an applet draws (then scaled up).
    private int shownWidth;
    private int shownHeight;
    // Set when the effect could not be set up (a size its memory cannot
    // hold): the applet then shows its still background.
    private boolean broken;

    /** The most pixels an applet's picture holds. */
    protected static final int MAX_PIXELS = 1 << 22;
    protected BufferedImage screen;
    protected Graphics2D screenG;
    protected int frameCount;

    // Pacing: minimum milliseconds per frame, thread priority, frames between
    // memory clean-ups.
    protected int minSync;
    protected int priority;
    protected int memDelay;

    // Mouse state, for interactive effects.
    protected int mouseX = -1;
    protected int mouseY = -1;
    protected boolean mouseInside;
    protected boolean mouseDown;

    private volatile Thread runner;
    private volatile Thread loader;
    private boolean virtualClock;
    private long startMillis;
    private String credits = "";

    private String link;
    private boolean newFrame;
    private String frameName = "_blank";
    private String statusMsg = "";
    private String shownStatus;

    private BufferedImage overImage;
    private int overX;
    private int overY;

    // Scroll text.
    private static final int TEXT_HORIZONTAL = 0;
    private static final int TEXT_VERTICAL = 1;
    private static final int TEXT_ZOOMING = 2;
    private static final int TEXT_INVZOOMING = 3;
    private String[] textLines;
    private String textLine;
    private int textMode;
    private int textVSpace;
    private int textMinFont;
    private int textMaxFont;
    private int textOffset;
    private int textSpeed;
    private Font textFont;
    private boolean textShadow;
    private Color textColor;
    private Color textShadowColor;
    private int jumpAmp;
    private int jumpSpeed;
    private int sineAmp;
    private int sineSpeed;
    private int sineAngle;
    private float textPos;
    private int textIndex;
    private float zoomSize;
    private int jumpPhase;
    private int sinePhase;
    private Font[] zoomFonts;

    // ------------------------------------------------------------------
    // Applet life cycle

    public void init() {
        startMillis = System.currentTimeMillis();
        Dimension d = getSize();
        shownWidth = Math.max(1, d.width);
        shownHeight = Math.max(1, d.height);
        int[] fit = fitPixels(shownWidth, shownHeight);
        width = fit[0];
        height = fit[1];
        screen = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        screenG = screen.createGraphics();
        readCommonParameters();
        addMouseListener(this);
        addMouseMotionListener(this);
        try {
            initEffect();
        } catch (RuntimeException | OutOfMemoryError e) {
            broken = true;
            showStatus("Applet error: " + e);
        }
    }

    /**
     * The size an applet of w x h draws at: itself, or the largest size of
     * the same shape within MAX_PIXELS.
     */
    static int[] fitPixels(int w, int h) {
        if ((long) w * h <= MAX_PIXELS) {
            return new int[] {w, h};
        }
        double s = Math.sqrt((double) MAX_PIXELS / ((double) w * (double) h));
        int fw = Math.max(1, Math.min(w, (int) (w * s)));
        int fh = Math.max(1, Math.min(Math.min(h, (int) (h * s)), MAX_PIXELS / fw));
        return new int[] {fw, fh};
    }

    /** Draws the last frame at the applet's size on the page. */
    private void show(Graphics g) {
        if (shownWidth == width && shownHeight == height) {
            g.drawImage(screen, 0, 0, this);
        } else {
            g.drawImage(screen, 0, 0, shownWidth, shownHeight, this);
        }
    }

    public void start() {
        if (runner == null) {
            runner = new Thread(this);
            runner.setPriority(priority);
            runner.start();
        }
    }

    public void stop() {
        Thread t = runner;
        runner = null;
        if (t != null) {
            t.interrupt();
        }
    }

    public void destroy() {
        stop();
    }

    public String getAppletInfo() {
        return credits;
    }

    public void run() {
        Thread me = Thread.currentThread();
        if (me == loader) {
            load();
            return;
        }
        while (runner == me) {
            long t0 = System.currentTimeMillis();
            try {
                stepFrame();
            } catch (RuntimeException | OutOfMemoryError e) {
                showStatus("Applet error: " + e);
                runner = null;
                break;
            }
            Graphics g = getGraphics();
            if (g != null) {
                show(g);
                g.dispose();
            }
            if (memDelay > 0 && frameCount % memDelay == 0) {
                System.gc();
            }
            long wait = minSync - (System.currentTimeMillis() - t0);
            try {
                // Always give the browser a moment, even when late.
                Thread.sleep(Math.max(1, wait));
            } catch (InterruptedException e) {
                break;
            }
        }
    }

    public void update(Graphics g) {
        paint(g);
    }

    public void paint(Graphics g) {
        if (screen != null) {
            show(g);
        }
    }

    /** Renders one complete frame into the offscreen picture. */
    public final void stepFrame() {
        if (broken) {
            screenG.setColor(java.awt.Color.black);
            screenG.fillRect(0, 0, width, height);
            frameCount++;
            return;
        }
        renderFrame(screenG);
        if (textOnTop()) {
            drawScrollText(screenG);
        }
        drawOverImage(screenG);
        frameCount++;
    }

    /** The offscreen picture of the last frame. */
    public final BufferedImage frameImage() {
        return screen;
    }

    /**
     * With a virtual clock every frame lasts 40 ms of effect time, so that
     * recorded frames do not depend on the speed of the machine.
     */
    public final void useVirtualClock(boolean on) {
        virtualClock = on;
    }

    /** Milliseconds of effect time since init. */
    protected long effectTime() {
        if (virtualClock) {
            return frameCount * 40L;
        }
        return System.currentTimeMillis() - startMillis;
    }

    protected abstract void initEffect();

    protected abstract void renderFrame(Graphics2D g);

    /**
     * Runs load() on a thread of the given priority and waits for it, so
     * that pictures load at the priority the page asks for.
     */
    protected void loadWithPriority(int prio) {
        loader = new Thread(this);
        loader.setPriority(Math.max(Thread.MIN_PRIORITY, Math.min(Thread.MAX_PRIORITY, prio)));
        loader.start();
        try {
            loader.join(30000);
        } catch (InterruptedException e) {
            // keep what has been loaded
        }
        loader = null;
    }

    /** Work for loadWithPriority(). */
    protected void load() {}

    /** Effects that draw the scroll text themselves (under their sprites) say false. */
    protected boolean textOnTop() {
        return true;
    }

    // ------------------------------------------------------------------
    // Parameters: every helper falls back to its default and never throws.

    protected String param(String name) {
        try {
            String v = getParameter(name);
            return v;
        } catch (RuntimeException e) {
            return null;
        }
    }

    protected String stringParam(String name, String def) {
        String v = param(name);
        return v == null ? def : v;
    }

    protected static Integer parseInt(String v) {
        if (v == null) {
            return null;
        }
        String t = v.trim();
        if (t.length() == 0) {
            return null;
        }
        try {
            return Integer.valueOf(t.startsWith("+") ? t.substring(1) : t);
        } catch (NumberFormatException e) {
            Double d = parseDouble(t);
            if (d == null) {
                return null;
            }
            double x = Math.max(Integer.MIN_VALUE, Math.min(Integer.MAX_VALUE, d.doubleValue()));
            return Integer.valueOf((int) Math.round(x));
        }
    }

    protected static Double parseDouble(String v) {
        if (v == null) {
            return null;
        }
        String t = v.trim();
        if (t.length() == 0) {
            return null;
        }
        try {
            double d = Double.parseDouble(t.replace(',', '.'));
            if (Double.isNaN(d) || Double.isInfinite(d)) {
                return null;
            }
            return Double.valueOf(d);
        } catch (NumberFormatException e) {
            return null;
        }
    }

    protected int intParam(String name, int def, int min, int max) {
        Integer i = parseInt(param(name));
        int v = i == null ? def : i.intValue();
        return Math.max(min, Math.min(max, v));
    }

    protected double doubleParam(String name, double def, double min, double max) {
        Double d = parseDouble(param(name));
        double v = d == null ? def : d.doubleValue();
        return Math.max(min, Math.min(max, v));
    }

    protected boolean boolParam(String name, boolean def) {
        String v = param(name);
        if (v == null) {
            return def;
        }
        String t = v.trim().toUpperCase();
        if (t.equals("YES") || t.equals("TRUE") || t.equals("ON") || t.equals("1")) {
            return true;
        }
        if (t.equals("NO") || t.equals("FALSE") || t.equals("OFF") || t.equals("0")) {
            return false;
        }
        return def;
    }

    /** A file parameter: "NO" means none (null); missing or empty gives def. */
    protected String fileParam(String name, String def) {
        String v = param(name);
        if (v == null || v.trim().length() == 0) {
            return def;
        }
        v = v.trim();
        if (v.equalsIgnoreCase("NO")) {
            return null;
        }
        return v;
    }

    protected int colorParam(String r, String g, String b, int def) {
        int cr = intParam(r, (def >> 16) & 255, 0, 255);
        int cg = intParam(g, (def >> 8) & 255, 0, 255);
        int cb = intParam(b, def & 255, 0, 255);
        return (cr << 16) | (cg << 8) | cb;
    }

    /** A word parameter given as position or as one of the words (any case). */
    protected int choiceParam(String name, String[] words, int def) {
        String v = param(name);
        if (v == null) {
            return def;
        }
        String t = v.trim();
        for (int i = 0; i < words.length; i++) {
            if (words[i].equalsIgnoreCase(t)) {
                return i;
            }
        }
        Integer i = parseInt(t);
        if (i != null && i.intValue() >= 0 && i.intValue() < words.length) {
            return i.intValue();
        }
        return def;
    }

    // ------------------------------------------------------------------
    // Files

    protected URL fileUrl(String name) {
        try {
            URL base = getCodeBase();
            return base == null ? new URL(name) : new URL(base, name);
        } catch (Exception e) {
            return null;
        }
    }

    /** Loads a GIF or JPEG beside the page; null when it cannot be read. */
    protected BufferedImage loadImage(String name) {
        if (name == null || name.length() == 0) {
            return null;
        }
        URL u = fileUrl(name);
        if (u == null) {
            return null;
        }
        try {
            BufferedImage bi = javax.imageio.ImageIO.read(u);
            if (bi != null) {
                return toRgb(bi);
            }
        } catch (Throwable e) {
            // fall through to the toolkit, which knows some GIFs ImageIO refuses
        }
        try {
            // Only hand readable files to the toolkit: it reports missing
            // ones on its own thread and would keep the tracker waiting.
            u.openStream().close();
            Image img = getImage(u);
            MediaTracker mt = new MediaTracker(this);
            mt.addImage(img, 0);
            mt.waitForID(0, 5000);
            if (mt.isErrorID(0) || img.getWidth(this) <= 0 || img.getHeight(this) <= 0) {
                return null;
            }
            BufferedImage bi = new BufferedImage(img.getWidth(this), img.getHeight(this),
                    BufferedImage.TYPE_INT_RGB);
            Graphics g = bi.getGraphics();
            g.drawImage(img, 0, 0, this);
            g.dispose();
            return bi;
        } catch (Throwable e) {
            return null;
        }
    }

    protected static BufferedImage toRgb(BufferedImage src) {
        if (src.getType() == BufferedImage.TYPE_INT_RGB) {
            return src;
        }
        BufferedImage bi = new BufferedImage(src.getWidth(), src.getHeight(),
                BufferedImage.TYPE_INT_RGB);
        Graphics g = bi.getGraphics();
        g.drawImage(src, 0, 0, null);
        g.dispose();
        return bi;
    }

    /** Reads a text file beside the page (ISO-8859-1); null when missing. */
    protected String loadText(String name) {
        URL u = fileUrl(name);
        if (u == null) {
            return null;
        }
        InputStream in = null;
        try {
            in = u.openStream();
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            byte[] buf = new byte[4096];
            int n;
            while ((n = in.read(buf)) > 0 && out.size() < 1 << 20) {
                out.write(buf, 0, n);
            }
            return new String(out.toByteArray(), "ISO-8859-1");
        } catch (Exception e) {
            return null;
        } finally {
            try {
                if (in != null) {
                    in.close();
                }
            } catch (Exception e) {
                // nothing to do
            }
        }
    }

    // ------------------------------------------------------------------
    // Common parameters

    private void readCommonParameters() {
        credits = stringParam("credits", "");
        minSync = intParam("MinSYNC", 10, 0, 1000);
        priority = intParam("priority", 3, Thread.MIN_PRIORITY, Thread.MAX_PRIORITY);
        memDelay = intParam("memdelay", 1000, 0, 1000000);

        link = fileParam("reglink", null);
        newFrame = boolParam("regnewframe", false);
        frameName = stringParam("regframename", "_blank").trim();
        if (frameName.length() == 0) {
            frameName = "_blank";
        }
        statusMsg = stringParam("statusmsg", "");
        if (link != null) {
            setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
        }

        String over = fileParam("overimg", null);
        if (over != null) {
            overImage = loadImage(over);
        }
        overX = intParam("overimgX", 0, -10000, 10000);
        overY = intParam("overimgY", 0, -10000, 10000);

        readScrollText();
    }

    private void readScrollText() {
        String file = fileParam("textscroll", null);
        if (file == null) {
            return;
        }
        String text = loadText(file);
        if (text == null) {
            return;
        }
        ArrayList<String> lines = new ArrayList<String>();
        StringBuffer one = new StringBuffer();
        int start = 0;
        text = text.replace("\r\n", "\n").replace('\r', '\n');
        while (start <= text.length()) {
            int end = text.indexOf('\n', start);
            if (end < 0) {
                end = text.length();
            }
            String line = text.substring(start, end);
            if (line.trim().length() > 0) {
                lines.add(line);
            }
            if (one.length() > 0) {
                one.append(' ');
            }
            one.append(line);
            start = end + 1;
        }
        if (lines.size() == 0) {
            return;
        }
        textLines = lines.toArray(new String[lines.size()]);
        textLine = one.toString().trim();

        String mode = stringParam("texttype", "horizontal").trim().toLowerCase();
        if (mode.equals("vertical") || mode.equals("1")) {
            textMode = TEXT_VERTICAL;
        } else if (mode.equals("zooming") || mode.equals("2")) {
            textMode = TEXT_ZOOMING;
        } else if (mode.equals("invzooming") || mode.equals("3")) {
            textMode = TEXT_INVZOOMING;
        } else {
            textMode = TEXT_HORIZONTAL;
        }
        textVSpace = intParam("textvspace", 4, 0, 1000);
        textMinFont = intParam("textminfont", 8, 1, 400);
        textMaxFont = intParam("textmaxfont", 72, 1, 400);
        if (textMaxFont < textMinFont) {
            int t = textMaxFont;
            textMaxFont = textMinFont;
            textMinFont = t;
        }
        textOffset = intParam("textoffset", 0, -10000, 10000);
        textSpeed = intParam("textspeed", 2, 0, 200);
        int style = (boolParam("textbold", false) ? Font.BOLD : 0)
                | (boolParam("textitalic", false) ? Font.ITALIC : 0);
        int size = intParam("textsize", 24, 1, 400);
        textFont = new Font(javaFontName(stringParam("textfont", "Helvetica")), style, size);
        textShadow = boolParam("textshadow", false);
        textShadowColor = new Color(colorParam("TextSColR", "TextSColG", "TextSColB", 0x000000));
        textColor = new Color(colorParam("TextColR", "TextColG", "TextColB", 0xffffff));
        jumpAmp = intParam("TextJumpAmp", 0, 0, 1000);
        jumpSpeed = intParam("TextJumpSpd", 0, 0, 1000);
        sineAmp = intParam("TextSineAmp", 0, 0, 1000);
        sineSpeed = intParam("TextSineSpd", 0, 0, 1000);
        sineAngle = intParam("TextSineAngle", 0, 0, 100000);

        textPos = textMode == TEXT_VERTICAL ? height : width;
        zoomSize = textMode == TEXT_INVZOOMING ? textMaxFont : textMinFont;
        if (textMode == TEXT_ZOOMING || textMode == TEXT_INVZOOMING) {
            zoomFonts = new Font[textMaxFont + 1];
        }
    }

    /** The old browser font names stand for Java's logical fonts. */
    private static String javaFontName(String name) {
        String n = name.trim();
        if (n.equalsIgnoreCase("TimesRoman")) {
            return "Serif";
        }
        if (n.equalsIgnoreCase("Helvetica")) {
            return "SansSerif";
        }
        if (n.equalsIgnoreCase("Courier")) {
            return "Monospaced";
        }
        if (n.length() == 0) {
            return "Dialog";
        }
        return n;
    }

    // ------------------------------------------------------------------
    // Scroll text and over image

    protected boolean hasScrollText() {
        return textLines != null;
    }

    protected void drawScrollText(Graphics2D g) {
        if (textLines == null) {
            return;
        }
        g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING,
                RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        jumpPhase += jumpSpeed;
        sinePhase += sineSpeed;
        switch (textMode) {
            case TEXT_VERTICAL:
                drawVerticalText(g);
                break;
            case TEXT_ZOOMING:
            case TEXT_INVZOOMING:
                drawZoomingText(g);
                break;
            default:
                drawHorizontalText(g);
                break;
        }
    }

    private void drawHorizontalText(Graphics2D g) {
        g.setFont(textFont);
        FontMetrics fm = g.getFontMetrics();
        int total = fm.stringWidth(textLine);
        int x = Math.round(textPos);
        int y = textOffset + fm.getAscent();
        if (jumpAmp > 0) {
            y -= (int) Math.abs(Math.sin(jumpPhase * Math.PI / 180.0) * jumpAmp);
        }
        if (sineAmp == 0) {
            drawString(g, textLine, x, y);
        } else {
            for (int i = 0; i < textLine.length(); i++) {
                char c = textLine.charAt(i);
                int cw = fm.charWidth(c);
                if (x + cw >= 0 && x < width) {
                    double a = (i * sineAngle + sinePhase) * Math.PI / 180.0;
                    drawString(g, String.valueOf(c), x, y + (int) (Math.sin(a) * sineAmp));
                }
                x += cw;
            }
        }
        textPos -= textSpeed;
        if (textPos < -total) {
            textPos = width;
        }
    }

    private void drawVerticalText(Graphics2D g) {
        g.setFont(textFont);
        FontMetrics fm = g.getFontMetrics();
        int step = fm.getHeight() + textVSpace;
        int y0 = Math.round(textPos);
        for (int i = 0; i < textLines.length; i++) {
            int y = y0 + i * step + fm.getAscent();
            if (y + step < 0 || y - step > height) {
                continue;
            }
            String s = textLines[i];
            int x = (width - fm.stringWidth(s)) / 2;
            if (sineAmp > 0) {
                double a = (i * sineAngle + sinePhase) * Math.PI / 180.0;
                x += (int) (Math.sin(a) * sineAmp);
            }
            drawString(g, s, x, y);
        }
        textPos -= textSpeed;
        if (textPos < -textLines.length * step) {
            textPos = height;
        }
    }

    private void drawZoomingText(Graphics2D g) {
        int size = Math.max(1, Math.round(zoomSize));
        Font f = zoomFonts[Math.min(size, zoomFonts.length - 1)];
        if (f == null) {
            f = textFont.deriveFont((float) size);
            zoomFonts[Math.min(size, zoomFonts.length - 1)] = f;
        }
        g.setFont(f);
        FontMetrics fm = g.getFontMetrics();
        String s = textLines[textIndex % textLines.length];
        int x = (width - fm.stringWidth(s)) / 2;
        int y = (height + fm.getAscent() - fm.getDescent()) / 2;
        drawString(g, s, x, y);
        float step = Math.max(0.25f, textSpeed / 2.0f);
        if (textMode == TEXT_ZOOMING) {
            zoomSize += step;
            if (zoomSize > textMaxFont) {
                zoomSize = textMinFont;
                textIndex++;
            }
        } else {
            zoomSize -= step;
            if (zoomSize < textMinFont) {
                zoomSize = textMaxFont;
                textIndex++;
            }
        }
    }

    private void drawString(Graphics2D g, String s, int x, int y) {
        if (textShadow) {
            g.setColor(textShadowColor);
            g.drawString(s, x + 2, y + 2);
        }
        g.setColor(textColor);
        g.drawString(s, x, y);
    }

    protected void drawOverImage(Graphics2D g) {
        if (overImage != null) {
            g.drawImage(overImage, overX, overY, null);
        }
    }

    // ------------------------------------------------------------------
    // Link and status message

    /** The link of what is shown now; image-list applets override it. */
    protected String currentLink() {
        return link;
    }

    /** The status message of what is shown now; image-list applets override it. */
    protected String currentStatus() {
        return statusMsg;
    }

    /** Shows the current status message again after the shown image changed. */
    protected void refreshStatus() {
        if (!mouseInside) {
            return;
        }
        String s = currentStatus();
        if (s == null) {
            s = "";
        }
        if (!s.equals(shownStatus)) {
            shownStatus = s;
            showStatus(s);
        }
        String l = currentLink();
        setCursor(Cursor.getPredefinedCursor(l != null ? Cursor.HAND_CURSOR
                                                       : Cursor.DEFAULT_CURSOR));
    }

    protected void followLink() {
        String l = currentLink();
        if (l == null || getAppletContext() == null) {
            return;
        }
        try {
            URL base = getDocumentBase();
            URL u = base == null ? new URL(l) : new URL(base, l);
            if (newFrame) {
                getAppletContext().showDocument(u, frameName);
            } else {
                getAppletContext().showDocument(u);
            }
        } catch (Exception e) {
            showStatus("Bad link: " + l);
        }
    }

    public void mouseClicked(MouseEvent e) {
        followLink();
    }

    /** The mouse's place in the applet's own pixels. */
    private int mouseXOf(MouseEvent e) {
        return shownWidth == width ? e.getX() : (int) ((long) e.getX() * width / shownWidth);
    }

    private int mouseYOf(MouseEvent e) {
        return shownHeight == height ? e.getY() : (int) ((long) e.getY() * height / shownHeight);
    }

    public void mousePressed(MouseEvent e) {
        mouseDown = true;
        mouseX = mouseXOf(e);
        mouseY = mouseYOf(e);
    }

    public void mouseReleased(MouseEvent e) {
        mouseDown = false;
    }

    public void mouseEntered(MouseEvent e) {
        mouseInside = true;
        mouseX = mouseXOf(e);
        mouseY = mouseYOf(e);
        shownStatus = null;
        refreshStatus();
    }

    public void mouseExited(MouseEvent e) {
        mouseInside = false;
        shownStatus = null;
        showStatus("");
    }

    public void mouseDragged(MouseEvent e) {
        mouseX = mouseXOf(e);
        mouseY = mouseYOf(e);
    }

    public void mouseMoved(MouseEvent e) {
        mouseX = mouseXOf(e);
        mouseY = mouseYOf(e);
        if (mouseInside) {
            refreshStatus();
        }
    }
}
