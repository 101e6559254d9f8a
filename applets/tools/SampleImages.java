import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Font;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.Polygon;
import java.awt.RadialGradientPaint;
import java.awt.RenderingHints;
import java.awt.geom.AffineTransform;
import java.awt.geom.Ellipse2D;
import java.awt.geom.GeneralPath;
import java.awt.image.BufferedImage;
import java.io.DataOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.Iterator;
import java.util.Random;
import javax.imageio.IIOImage;
import javax.imageio.ImageIO;
import javax.imageio.ImageWriteParam;
import javax.imageio.ImageWriter;
import javax.imageio.stream.ImageOutputStream;

/**
 * Draws the sample pictures and sounds that ship in the applet folders, so
 * every applet runs from its defaults on a fresh installation. All of them
 * are drawn here from code; run it again to regenerate them:
 *
 *   javac -d /tmp/samples applets/tools/SampleImages.java
 *   java -cp /tmp/samples SampleImages data/Applet
 */
public final class SampleImages {
    private SampleImages() {}

    private static File root;

    public static void main(String[] args) throws IOException {
        root = new File(args.length > 0 ? args[0] : "data/Applet");
        BufferedImage land = landscape(320, 200, 1);
        jpg(land, "water/sample.jpg");
        jpg(landscape(320, 200, 2), "huerot/sample.jpg");
        jpg(landscape(320, 240, 3), "lens/sample.jpg");
        jpg(landscape(320, 120, 4), "lake/sample.jpg");
        jpg(relief(320, 200), "bump/sample.jpg");
        jpg(portrait(320, 200), "deform/sample.jpg");
        jpg(flowerTile(128), "rot/sample.jpg");
        jpg(kaleidoTile(256), "warp/sample.jpg");
        jpg(brickTile(256), "tunnel/sample.jpg");
        jpg(metalTile(256), "tunnel3d/sample.jpg");
        gif(customFlag(50, 33), "flagload/sample.gif");
        for (int i = 1; i <= 3; i++) {
            BufferedImage s = scene(320, 200, i);
            jpg(s, "cfade/sample" + i + ".jpg");
            jpg(s, "bookflip/sample" + i + ".jpg");
            jpg(scene(200, 140, i), "mosaic/sample" + i + ".jpg");
        }
        for (int i = 1; i <= 6; i++) {
            BufferedImage f = face(128, i);
            jpg(f, "cubemenu/face" + i + ".jpg");
            jpg(f, "tmapcube/face" + i + ".jpg");
        }
        for (int i = 1; i <= 12; i++) {
            jpg(blurFrame(160, 120, i, 12), "blur/frame" + i + ".jpg");
        }
        au(880, 0.25, "blur/ping.au");
        au(440, 0.35, "blur/pong.au");
        gif(marble(128), "velk3d/texture0.gif");
        gif(wood(128), "velk3d/texture1.gif");
        gif(lava(128), "velk3d/texture2.gif");
        gif(highlight(128, false), "velk3d/phong.gif");
        gif(highlight(128, true), "velk3d/gauss.gif");
        gif(heightMap(256), "voxel/map.gif");
    }

    // ------------------------------------------------------------------
    // Writers

    private static File out(String name) {
        File f = new File(root, name);
        f.getParentFile().mkdirs();
        return f;
    }

    private static void jpg(BufferedImage img, String name) throws IOException {
        Iterator<ImageWriter> it = ImageIO.getImageWritersByFormatName("jpeg");
        ImageWriter w = it.next();
        ImageWriteParam p = w.getDefaultWriteParam();
        p.setCompressionMode(ImageWriteParam.MODE_EXPLICIT);
        p.setCompressionQuality(0.85f);
        File f = out(name);
        f.delete();
        try (ImageOutputStream os = ImageIO.createImageOutputStream(f)) {
            w.setOutput(os);
            w.write(null, new IIOImage(rgb(img), null, null), p);
        }
        w.dispose();
        System.out.println(f);
    }

    private static void gif(BufferedImage img, String name) throws IOException {
        // ImageIO's GIF writer quantises a true-colour picture itself.
        File f = out(name);
        f.delete();
        ImageIO.write(rgb(img), "gif", f);
        System.out.println(f);
    }

    private static BufferedImage rgb(BufferedImage src) {
        BufferedImage b = new BufferedImage(src.getWidth(), src.getHeight(),
                BufferedImage.TYPE_INT_RGB);
        Graphics2D g = b.createGraphics();
        g.drawImage(src, 0, 0, null);
        g.dispose();
        return b;
    }

    /** A Sun audio file: 8 kHz, 8-bit mu-law, one decaying tone. */
    private static void au(double freq, double seconds, String name) throws IOException {
        int rate = 8000;
        int n = (int) (rate * seconds);
        File f = out(name);
        try (DataOutputStream d = new DataOutputStream(new FileOutputStream(f))) {
            d.writeInt(0x2e736e64); // ".snd"
            d.writeInt(24);
            d.writeInt(n);
            d.writeInt(1); // 8-bit mu-law
            d.writeInt(rate);
            d.writeInt(1);
            for (int i = 0; i < n; i++) {
                double t = i / (double) rate;
                double env = Math.exp(-t * 9) * Math.min(1, i / 40.0);
                double s = Math.sin(2 * Math.PI * freq * t) + 0.3 * Math.sin(4 * Math.PI * freq * t);
                d.writeByte(muLaw((int) (s * env * 20000)));
            }
        }
        System.out.println(f);
    }

    private static int muLaw(int sample) {
        final int bias = 0x84;
        int sign = sample < 0 ? 0x80 : 0;
        if (sample < 0) {
            sample = -sample;
        }
        sample = Math.min(32635, sample) + bias;
        int exponent = 7;
        for (int mask = 0x4000; (sample & mask) == 0 && exponent > 0; mask >>= 1) {
            exponent--;
        }
        int mantissa = (sample >> (exponent + 3)) & 0x0f;
        return ~(sign | (exponent << 4) | mantissa) & 0xff;
    }

    // ------------------------------------------------------------------
    // Helpers

    private static Graphics2D smooth(BufferedImage b) {
        Graphics2D g = b.createGraphics();
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING,
                RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_RENDERING, RenderingHints.VALUE_RENDER_QUALITY);
        return g;
    }

    private static BufferedImage image(int w, int h) {
        return new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
    }

    private static int clamp(double v) {
        return (int) Math.max(0, Math.min(255, v));
    }

    /** Smooth value noise in 0..1, tileable with the given period. */
    private static double noise(double x, double y, int period, long seed) {
        int x0 = (int) Math.floor(x);
        int y0 = (int) Math.floor(y);
        double fx = x - x0;
        double fy = y - y0;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        double a = hash(x0, y0, period, seed);
        double b = hash(x0 + 1, y0, period, seed);
        double c = hash(x0, y0 + 1, period, seed);
        double d = hash(x0 + 1, y0 + 1, period, seed);
        return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
    }

    private static double hash(int x, int y, int period, long seed) {
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
        long h = seed + x * 374761393L + y * 668265263L;
        h = (h ^ (h >>> 13)) * 1274126177L;
        h ^= h >>> 16;
        return (h & 0xffff) / 65535.0;
    }

    /** Fractal noise, tileable over size pixels. */
    private static double fbm(double x, double y, int size, long seed) {
        double sum = 0;
        double amp = 0.5;
        int period = 4;
        double scale = 4.0 / size;
        for (int o = 0; o < 5; o++) {
            sum += amp * noise(x * scale, y * scale, period, seed + o);
            amp *= 0.5;
            period *= 2;
            scale *= 2;
        }
        return sum / 0.97;
    }

    // ------------------------------------------------------------------
    // Pictures

    /** Sunset over hills and sea, the variant shifts colours and layout. */
    static BufferedImage landscape(int w, int h, int variant) {
        BufferedImage b = image(w, h);
        Graphics2D g = smooth(b);
        Color[][] skies = {
            {new Color(30, 40, 110), new Color(250, 140, 60)},
            {new Color(20, 90, 170), new Color(170, 220, 250)},
            {new Color(60, 20, 90), new Color(250, 120, 120)},
            {new Color(10, 30, 80), new Color(120, 170, 230)},
        };
        Color[] sky = skies[(variant - 1) % skies.length];
        int horizon = (int) (h * 0.62);
        g.setPaint(new GradientPaint(0, 0, sky[0], 0, horizon, sky[1]));
        g.fillRect(0, 0, w, horizon);
        // Sun
        double sx = w * (0.25 + 0.15 * variant);
        double sy = horizon * 0.55;
        double sr = h * 0.12;
        g.setPaint(new RadialGradientPaint((float) sx, (float) sy, (float) (sr * 2.2),
                new float[] {0f, 0.45f, 1f},
                new Color[] {new Color(255, 250, 200), new Color(255, 220, 120, 180),
                    new Color(255, 200, 100, 0)}));
        g.fill(new Ellipse2D.Double(sx - sr * 2.2, sy - sr * 2.2, sr * 4.4, sr * 4.4));
        // Clouds
        Random rnd = new Random(variant * 77L);
        for (int i = 0; i < 7; i++) {
            double cx = rnd.nextDouble() * w;
            double cy = rnd.nextDouble() * horizon * 0.5;
            g.setColor(new Color(255, 255, 255, 60 + rnd.nextInt(60)));
            for (int k = 0; k < 5; k++) {
                double r = h * (0.03 + rnd.nextDouble() * 0.04);
                g.fill(new Ellipse2D.Double(cx + k * r * 0.9 - r, cy - r * 0.6 + rnd.nextDouble() * r * 0.4, r * 2.2, r * 1.3));
            }
        }
        // Mountains, three layers
        Color[] layers = {new Color(90, 80, 130), new Color(60, 90, 90), new Color(30, 70, 50)};
        for (int l = 0; l < 3; l++) {
            GeneralPath p = new GeneralPath();
            p.moveTo(0, horizon);
            for (int x = 0; x <= w; x += 2) {
                double y = horizon - h * (0.18 - l * 0.05)
                        * (0.5 + 0.5 * Math.sin(x * (0.02 + l * 0.013) + variant + l * 2))
                        - h * 0.05 * fbm(x, l * 40, 256, variant * 10 + l);
                p.lineTo(x, y);
            }
            p.lineTo(w, horizon);
            p.closePath();
            g.setColor(layers[l]);
            g.fill(p);
        }
        // Sea with sun glitter
        g.setPaint(new GradientPaint(0, horizon, sky[1].darker(), 0, h, new Color(10, 30, 70)));
        g.fillRect(0, horizon, w, h - horizon);
        for (int y = horizon + 2; y < h; y += 3) {
            double spread = (y - horizon) * 0.8 + 6;
            for (int k = 0; k < 3; k++) {
                double x = sx + (rnd.nextDouble() - 0.5) * spread * 2;
                g.setColor(new Color(255, 230, 160, 90 + rnd.nextInt(100)));
                g.fillRect((int) x, y, 3 + rnd.nextInt(8), 1);
            }
        }
        // A sailing boat
        double bx = w * (0.7 - 0.1 * variant);
        double by = horizon + (h - horizon) * 0.4;
        g.setColor(new Color(40, 30, 30));
        g.fill(new Polygon(new int[] {(int) bx - 14, (int) bx + 14, (int) bx + 9, (int) bx - 9},
                new int[] {(int) by, (int) by, (int) by + 5, (int) by + 5}, 4));
        g.setColor(new Color(250, 245, 230));
        g.fill(new Polygon(new int[] {(int) bx, (int) bx, (int) bx + 12},
                new int[] {(int) by - 26, (int) by - 1, (int) by - 3}, 3));
        g.dispose();
        return b;
    }

    /** Stone relief with raised letters and rivets, for bump mapping. */
    static BufferedImage relief(int w, int h) {
        BufferedImage b = image(w, h);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                double n = fbm(x, y, 256, 5);
                int c = clamp(90 + n * 110);
                b.setRGB(x, y, (clamp(c * 1.05) << 16) | (c << 8) | clamp(c * 0.85));
            }
        }
        Graphics2D g = smooth(b);
        g.setStroke(new BasicStroke(3));
        g.setColor(new Color(60, 55, 50));
        g.drawRect(8, 8, w - 17, h - 17);
        g.setColor(new Color(200, 190, 170));
        g.drawRect(11, 11, w - 23, h - 23);
        for (int i = 0; i < 8; i++) {
            for (int k = 0; k < 2; k++) {
                int x = 24 + i * (w - 48) / 7;
                int y = k == 0 ? 24 : h - 24;
                g.setPaint(new RadialGradientPaint(x - 2, y - 2, 7, new float[] {0f, 1f},
                        new Color[] {new Color(240, 230, 210), new Color(70, 60, 50)}));
                g.fill(new Ellipse2D.Double(x - 6, y - 6, 12, 12));
            }
        }
        g.setFont(new Font("SansSerif", Font.BOLD, 72));
        String s = "VELK";
        int tw = g.getFontMetrics().stringWidth(s);
        g.setColor(new Color(40, 30, 25));
        g.drawString(s, (w - tw) / 2 + 3, h / 2 + 28);
        g.setPaint(new GradientPaint(0, h / 2 - 30, new Color(250, 220, 160), 0, h / 2 + 30,
                new Color(170, 120, 60)));
        g.drawString(s, (w - tw) / 2, h / 2 + 25);
        g.dispose();
        return b;
    }

    /** A friendly drawn character on a striped background, for deforming. */
    static BufferedImage portrait(int w, int h) {
        BufferedImage b = image(w, h);
        Graphics2D g = smooth(b);
        for (int i = 0; i < 16; i++) {
            g.setColor(i % 2 == 0 ? new Color(40, 120, 200) : new Color(60, 160, 230));
            g.fillRect(i * w / 16, 0, w / 16 + 1, h);
        }
        double cx = w / 2.0;
        double cy = h / 2.0;
        double r = h * 0.4;
        g.setPaint(new RadialGradientPaint((float) (cx - r * 0.3), (float) (cy - r * 0.3),
                (float) (r * 1.4), new float[] {0f, 1f},
                new Color[] {new Color(255, 240, 120), new Color(230, 150, 20)}));
        g.fill(new Ellipse2D.Double(cx - r, cy - r, 2 * r, 2 * r));
        g.setColor(Color.WHITE);
        g.fill(new Ellipse2D.Double(cx - r * 0.5, cy - r * 0.45, r * 0.35, r * 0.45));
        g.fill(new Ellipse2D.Double(cx + r * 0.15, cy - r * 0.45, r * 0.35, r * 0.45));
        g.setColor(new Color(30, 30, 60));
        g.fill(new Ellipse2D.Double(cx - r * 0.4, cy - r * 0.32, r * 0.18, r * 0.22));
        g.fill(new Ellipse2D.Double(cx + r * 0.25, cy - r * 0.32, r * 0.18, r * 0.22));
        g.setStroke(new BasicStroke((float) (r * 0.08), BasicStroke.CAP_ROUND,
                BasicStroke.JOIN_ROUND));
        g.setColor(new Color(160, 40, 30));
        g.draw(new java.awt.geom.Arc2D.Double(cx - r * 0.55, cy - r * 0.5, r * 1.1, r * 1.1,
                200, 140, java.awt.geom.Arc2D.OPEN));
        g.setFont(new Font("Serif", Font.BOLD | Font.ITALIC, 26));
        g.setColor(Color.WHITE);
        g.drawString("Velk Java", 10, h - 12);
        g.dispose();
        return b;
    }

    /** Tileable flower pattern (power-of-two size), for rotating and zooming. */
    static BufferedImage flowerTile(int s) {
        BufferedImage b = image(s, s);
        Graphics2D g = smooth(b);
        g.setPaint(new GradientPaint(0, 0, new Color(20, 60, 120), s, s, new Color(60, 20, 110)));
        g.fillRect(0, 0, s, s);
        // Positions repeat across the edges, so the tile repeats seamlessly.
        drawFlower(g, s / 4.0, s / 4.0, s * 0.2, 0);
        drawFlower(g, s * 3 / 4.0, s * 3 / 4.0, s * 0.2, 1);
        drawFlower(g, s * 3 / 4.0, s / 4.0, s * 0.14, 2);
        drawFlower(g, s / 4.0, s * 3 / 4.0, s * 0.14, 3);
        for (int i = 0; i <= 2; i++) {
            for (int k = 0; k <= 2; k++) {
                if ((i + k) % 2 == 0) {
                    drawFlower(g, i * s / 2.0, k * s / 2.0, s * 0.1, 5);
                } else {
                    drawFlower(g, i * s / 2.0, k * s / 2.0, s * 0.08, 4);
                }
            }
        }
        g.dispose();
        return b;
    }

    private static void drawFlower(Graphics2D g, double cx, double cy, double r, int kind) {
        Color[] petals = {new Color(250, 90, 120), new Color(250, 200, 60), new Color(120, 230, 120),
            new Color(120, 200, 255), new Color(255, 140, 40), new Color(255, 255, 255),
            new Color(230, 120, 250)};
        Color c = petals[kind % petals.length];
        AffineTransform old = g.getTransform();
        g.translate(cx, cy);
        for (int i = 0; i < 8; i++) {
            g.rotate(Math.PI / 4);
            g.setPaint(new GradientPaint(0, 0, c, (float) r, 0, c.darker()));
            g.fill(new Ellipse2D.Double(r * 0.1, -r * 0.18, r * 0.9, r * 0.36));
        }
        g.setColor(new Color(255, 230, 80));
        g.fill(new Ellipse2D.Double(-r * 0.25, -r * 0.25, r * 0.5, r * 0.5));
        g.setTransform(old);
    }

    /** Tileable kaleidoscope of coloured rings, for the warp. */
    static BufferedImage kaleidoTile(int s) {
        BufferedImage b = image(s, s);
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double u = x * 2 * Math.PI / s;
                double v = y * 2 * Math.PI / s;
                double a = Math.sin(u * 2) + Math.sin(v * 3) + Math.sin((u + v) * 2);
                double n = fbm(x, y, s, 11);
                int r = clamp(128 + 120 * Math.sin(a * 2 + n * 3));
                int gr = clamp(128 + 120 * Math.sin(a * 2 + 2.1 + n * 2));
                int bl = clamp(128 + 120 * Math.sin(a * 2 + 4.2));
                b.setRGB(x, y, (r << 16) | (gr << 8) | bl);
            }
        }
        Graphics2D g = smooth(b);
        g.setStroke(new BasicStroke(3));
        for (int i = 0; i < 4; i++) {
            g.setColor(new Color(255, 255, 255, 150));
            double c = s / 4.0 + (i % 2) * s / 2.0;
            double d = s / 4.0 + (i / 2) * s / 2.0;
            g.draw(new Ellipse2D.Double(c - s / 6.0, d - s / 6.0, s / 3.0, s / 3.0));
        }
        g.dispose();
        return b;
    }

    /** Tileable brick wall with mortar, for the tunnel. */
    static BufferedImage brickTile(int s) {
        BufferedImage b = image(s, s);
        int rows = 8;
        int bh = s / rows;
        int bwid = s / 4;
        Random rnd = new Random(3);
        int[][] tint = new int[rows][8];
        for (int[] row : tint) {
            for (int i = 0; i < row.length; i++) {
                row[i] = rnd.nextInt(50) - 25;
            }
        }
        for (int y = 0; y < s; y++) {
            int row = y / bh;
            int off = (row % 2) * bwid / 2;
            for (int x = 0; x < s; x++) {
                int bx = ((x + off) % s) / bwid;
                boolean mortar = y % bh < 3 || (x + off) % bwid < 3;
                double n = fbm(x, y, s, 21);
                int c;
                if (mortar) {
                    int m = clamp(170 + n * 50);
                    c = (m << 16) | (m << 8) | clamp(m * 0.9);
                } else {
                    int t = tint[row][bx % 8];
                    c = (clamp(150 + t + n * 70) << 16) | (clamp(60 + t / 2 + n * 40) << 8)
                            | clamp(40 + n * 30);
                }
                b.setRGB(x, y, c);
            }
        }
        return b;
    }

    /** Tileable metal plates with rivets and glowing lines, for the 3D tunnel. */
    static BufferedImage metalTile(int s) {
        BufferedImage b = image(s, s);
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double n = fbm(x, y, s, 31);
                int plate = ((x / (s / 4)) + (y / (s / 4))) % 2;
                int base = plate == 0 ? 120 : 95;
                int v = clamp(base + n * 60 + 20 * Math.sin(y * 0.7));
                b.setRGB(x, y, (clamp(v * 0.9) << 16) | (v << 8) | clamp(v * 1.15));
            }
        }
        Graphics2D g = smooth(b);
        int q = s / 4;
        for (int i = 0; i <= 4; i++) {
            g.setColor(new Color(40, 200, 255));
            g.fillRect(0, i * q - 2, s, 4);
            g.setColor(new Color(20, 20, 30));
            g.fillRect(i * q - 2, 0, 4, s);
        }
        for (int i = 0; i < 4; i++) {
            for (int k = 0; k < 4; k++) {
                for (int c = 0; c < 4; c++) {
                    double x = i * q + (c % 2 == 0 ? 10 : q - 10);
                    double y = k * q + (c / 2 == 0 ? 12 : q - 12);
                    g.setPaint(new RadialGradientPaint((float) x - 1, (float) y - 1, 5,
                            new float[] {0f, 1f},
                            new Color[] {new Color(240, 240, 250), new Color(60, 60, 70)}));
                    g.fill(new Ellipse2D.Double(x - 4, y - 4, 8, 8));
                }
            }
        }
        g.dispose();
        return b;
    }

    /** A flag of our own, 50 x 33: diagonal halves with a star. */
    static BufferedImage customFlag(int w, int h) {
        BufferedImage big = image(w * 4, h * 4);
        Graphics2D g = smooth(big);
        g.setColor(new Color(0, 110, 200));
        g.fillRect(0, 0, w * 4, h * 4);
        g.setColor(new Color(255, 200, 0));
        g.fill(new Polygon(new int[] {0, w * 4, w * 4}, new int[] {h * 4, 0, h * 4}, 3));
        g.setColor(Color.WHITE);
        g.setStroke(new BasicStroke(14));
        g.drawLine(0, h * 4, w * 4, 0);
        star(g, w * 1.0, h * 1.1, h * 0.75, Color.WHITE);
        g.dispose();
        BufferedImage b = image(w, h);
        Graphics2D s = b.createGraphics();
        s.setRenderingHint(RenderingHints.KEY_INTERPOLATION,
                RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        s.drawImage(big.getScaledInstance(w, h, java.awt.Image.SCALE_AREA_AVERAGING), 0, 0, null);
        s.dispose();
        return b;
    }

    private static void star(Graphics2D g, double cx, double cy, double r, Color c) {
        GeneralPath p = new GeneralPath();
        for (int i = 0; i < 10; i++) {
            double a = -Math.PI / 2 + i * Math.PI / 5;
            double rr = i % 2 == 0 ? r : r * 0.4;
            if (i == 0) {
                p.moveTo(cx + Math.cos(a) * rr, cy + Math.sin(a) * rr);
            } else {
                p.lineTo(cx + Math.cos(a) * rr, cy + Math.sin(a) * rr);
            }
        }
        p.closePath();
        g.setColor(c);
        g.fill(p);
    }

    /** Three different scenes for the transitions. */
    static BufferedImage scene(int w, int h, int n) {
        if (n == 1) {
            return landscape(w, h, 1);
        }
        BufferedImage b = image(w, h);
        Graphics2D g = smooth(b);
        if (n == 2) {
            // Planet and moon in a starry sky.
            g.setColor(new Color(5, 5, 25));
            g.fillRect(0, 0, w, h);
            Random rnd = new Random(9);
            for (int i = 0; i < w * h / 120; i++) {
                int v = 120 + rnd.nextInt(136);
                g.setColor(new Color(v, v, Math.min(255, v + 30)));
                g.fillRect(rnd.nextInt(w), rnd.nextInt(h), 1, 1);
            }
            double r = h * 0.36;
            double cx = w * 0.42;
            double cy = h * 0.55;
            g.setPaint(new RadialGradientPaint((float) (cx - r * 0.4), (float) (cy - r * 0.4),
                    (float) (r * 1.6), new float[] {0f, 0.6f, 1f},
                    new Color[] {new Color(120, 200, 255), new Color(30, 90, 180),
                        new Color(5, 10, 40)}));
            g.fill(new Ellipse2D.Double(cx - r, cy - r, 2 * r, 2 * r));
            g.setColor(new Color(230, 200, 150, 160));
            g.setStroke(new BasicStroke(4));
            g.draw(new Ellipse2D.Double(cx - r * 1.6, cy - r * 0.25, r * 3.2, r * 0.5));
            double mr = h * 0.08;
            g.setPaint(new RadialGradientPaint((float) (w * 0.82), (float) (h * 0.2), (float) mr * 2,
                    new float[] {0f, 1f}, new Color[] {new Color(250, 250, 230), new Color(90, 90, 80)}));
            g.fill(new Ellipse2D.Double(w * 0.82 - mr, h * 0.22 - mr, mr * 2, mr * 2));
        } else {
            // Colourful abstract: overlapping translucent discs and a title.
            g.setPaint(new GradientPaint(0, 0, new Color(250, 240, 220), w, h,
                    new Color(250, 200, 160)));
            g.fillRect(0, 0, w, h);
            Random rnd = new Random(4);
            for (int i = 0; i < 14; i++) {
                double r = h * (0.1 + rnd.nextDouble() * 0.25);
                g.setColor(Color.getHSBColor(rnd.nextFloat(), 0.7f, 0.95f));
                g.setComposite(java.awt.AlphaComposite.getInstance(
                        java.awt.AlphaComposite.SRC_OVER, 0.6f));
                g.fill(new Ellipse2D.Double(rnd.nextDouble() * w - r, rnd.nextDouble() * h - r,
                        2 * r, 2 * r));
            }
            g.setComposite(java.awt.AlphaComposite.SrcOver);
            g.setFont(new Font("SansSerif", Font.BOLD, Math.max(12, h / 6)));
            g.setColor(new Color(40, 30, 80));
            String s = "Velk Java";
            g.drawString(s, (w - g.getFontMetrics().stringWidth(s)) / 2, h * 3 / 5);
        }
        g.dispose();
        return b;
    }

    /** Cube faces: a colour, a big number and a frame each. */
    static BufferedImage face(int s, int n) {
        BufferedImage b = image(s, s);
        Graphics2D g = smooth(b);
        Color[] cs = {new Color(220, 60, 60), new Color(60, 170, 70), new Color(50, 90, 220),
            new Color(230, 190, 40), new Color(160, 60, 200), new Color(40, 190, 200)};
        Color c = cs[(n - 1) % cs.length];
        g.setPaint(new GradientPaint(0, 0, c.brighter(), s, s, c.darker()));
        g.fillRect(0, 0, s, s);
        g.setStroke(new BasicStroke(s / 16f));
        g.setColor(Color.WHITE);
        g.drawRect(s / 16, s / 16, s - s / 8, s - s / 8);
        g.setFont(new Font("SansSerif", Font.BOLD, s * 5 / 8));
        String t = String.valueOf(n);
        int tw = g.getFontMetrics().stringWidth(t);
        g.setColor(new Color(0, 0, 0, 120));
        g.drawString(t, (s - tw) / 2 + 4, s * 3 / 4 + 4);
        g.setColor(Color.WHITE);
        g.drawString(t, (s - tw) / 2, s * 3 / 4);
        g.dispose();
        return b;
    }

    /** One frame of a spinning propeller over a moving ball, for motion blur. */
    static BufferedImage blurFrame(int w, int h, int i, int n) {
        BufferedImage b = image(w, h);
        Graphics2D g = smooth(b);
        g.setPaint(new GradientPaint(0, 0, new Color(230, 240, 255), 0, h,
                new Color(150, 180, 220)));
        g.fillRect(0, 0, w, h);
        double t = (i - 1) / (double) (n - 1);
        double bx = 20 + t * (w - 40);
        double by = h * 0.75 - Math.sin(t * Math.PI) * h * 0.5;
        g.setPaint(new RadialGradientPaint((float) bx - 4, (float) by - 4, 16, new float[] {0f, 1f},
                new Color[] {new Color(255, 200, 200), new Color(200, 20, 20)}));
        g.fill(new Ellipse2D.Double(bx - 12, by - 12, 24, 24));
        AffineTransform old = g.getTransform();
        g.translate(w / 2.0, h / 2.0);
        g.rotate(t * Math.PI * 1.5);
        g.setColor(new Color(30, 40, 60));
        for (int k = 0; k < 3; k++) {
            g.rotate(Math.PI * 2 / 3);
            g.fill(new Ellipse2D.Double(4, -6, h * 0.4, 12));
        }
        g.setColor(new Color(250, 200, 40));
        g.fill(new Ellipse2D.Double(-7, -7, 14, 14));
        g.setTransform(old);
        g.dispose();
        return b;
    }

    /** Blue-white marble, tileable. */
    static BufferedImage marble(int s) {
        BufferedImage b = image(s, s);
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double n = fbm(x, y, s, 41);
                double v = 0.5 + 0.5 * Math.sin((x + y) * 2 * Math.PI / s * 2 + n * 9);
                int r = clamp(140 + v * 115);
                int gr = clamp(150 + v * 105);
                int bl = clamp(200 + v * 55);
                b.setRGB(x, y, (r << 16) | (gr << 8) | bl);
            }
        }
        return b;
    }

    /** Wood rings, tileable. */
    static BufferedImage wood(int s) {
        BufferedImage b = image(s, s);
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double n = fbm(x, y, s, 51);
                double dx = Math.sin(x * 2 * Math.PI / s);
                double dy = Math.sin(y * 2 * Math.PI / s);
                double ring = Math.sqrt(dx * dx + dy * dy) * 6 + n * 4;
                double v = ring - Math.floor(ring);
                b.setRGB(x, y, (clamp(150 + v * 80) << 16) | (clamp(90 + v * 50) << 8)
                        | clamp(40 + v * 20));
            }
        }
        return b;
    }

    /** Glowing lava cracks, tileable. */
    static BufferedImage lava(int s) {
        BufferedImage b = image(s, s);
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double n = fbm(x, y, s, 61);
                double v = 1 - Math.abs(n - 0.5) * 6;
                v = Math.max(0, v);
                b.setRGB(x, y, (clamp(60 + v * 200) << 16) | (clamp(10 + v * v * 200) << 8)
                        | clamp(20 + v * v * v * 100));
            }
        }
        return b;
    }

    /** Light maps: a bright spot in the middle fading out. */
    static BufferedImage highlight(int s, boolean gauss) {
        BufferedImage b = image(s, s);
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double dx = (x - s / 2.0) / (s / 2.0);
                double dy = (y - s / 2.0) / (s / 2.0);
                double d = Math.sqrt(dx * dx + dy * dy);
                double v;
                if (gauss) {
                    v = Math.exp(-d * d * 4) * 255;
                } else {
                    double c = Math.max(0, 1 - d);
                    v = 30 + 160 * c + 65 * Math.pow(c, 12);
                }
                int i = clamp(v);
                b.setRGB(x, y, (i << 16) | (i << 8) | clamp(i * 1.05));
            }
        }
        return b;
    }

    /** Grey height map of hills and valleys, tileable. */
    static BufferedImage heightMap(int s) {
        BufferedImage b = image(s, s);
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double n = fbm(x, y, s, 71);
                int v = clamp((n - 0.2) * 400);
                b.setRGB(x, y, (v << 16) | (v << 8) | v);
            }
        }
        return b;
    }
}
