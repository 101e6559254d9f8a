import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.Polygon;
import java.awt.RenderingHints;
import java.awt.geom.Ellipse2D;
import java.awt.geom.GeneralPath;
import java.awt.image.BufferedImage;

/**
 * Waving flag: the applet draws the flag of one of 34 nations itself and
 * lets it wave in the wind, painted as a pattern of dots.
 */
public class fxflag extends fxvelk {
    // Drawing size: four times the cloth, averaged down for smooth edges.
    private static final int W = CLOTH_W * 4;
    private static final int H = CLOTH_H * 4;

    private int[] cells;

    protected void initEffect() {
        initCloth();
        cells = drawNation(intParam("nation", 1, 1, 34));
    }

    protected void renderPixels() {
        drawCloth(cells);
    }

    private static int[] drawNation(int n) {
        BufferedImage img = new BufferedImage(W, H, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = img.createGraphics();
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        paint(g, n);
        g.dispose();
        int[] c = new int[CLOTH_W * CLOTH_H];
        for (int y = 0; y < CLOTH_H; y++) {
            for (int x = 0; x < CLOTH_W; x++) {
                int r = 0;
                int gr = 0;
                int b = 0;
                for (int k = 0; k < 16; k++) {
                    int p = img.getRGB(x * 4 + (k & 3), y * 4 + (k >> 2));
                    r += (p >> 16) & 255;
                    gr += (p >> 8) & 255;
                    b += p & 255;
                }
                c[y * CLOTH_W + x] = ((r / 16) << 16) | ((gr / 16) << 8) | (b / 16);
            }
        }
        return c;
    }

    private static Color c(int rgb) {
        return new Color(rgb);
    }

    private static void vertical(Graphics2D g, int a, int b, int cc) {
        g.setColor(c(a));
        g.fillRect(0, 0, W / 3 + 1, H);
        g.setColor(c(b));
        g.fillRect(W / 3, 0, W / 3 + 1, H);
        g.setColor(c(cc));
        g.fillRect(W * 2 / 3, 0, W - W * 2 / 3, H);
    }

    private static void horizontal(Graphics2D g, int a, int b, int cc) {
        g.setColor(c(a));
        g.fillRect(0, 0, W, H / 3 + 1);
        g.setColor(c(b));
        g.fillRect(0, H / 3, W, H / 3 + 1);
        g.setColor(c(cc));
        g.fillRect(0, H * 2 / 3, W, H - H * 2 / 3);
    }

    /** A Nordic cross, off-centre towards the pole, with an optional border. */
    private static void nordic(Graphics2D g, int field, int border, int cross) {
        g.setColor(c(field));
        g.fillRect(0, 0, W, H);
        int cx = W * 7 / 20;
        int cy = H / 2;
        if (border >= 0) {
            g.setColor(c(border));
            g.fillRect(cx - 16, 0, 32, H);
            g.fillRect(0, cy - 16, W, 32);
        }
        g.setColor(c(cross));
        g.fillRect(cx - 9, 0, 18, H);
        g.fillRect(0, cy - 9, W, 18);
    }

    private static void star(Graphics2D g, double cx, double cy, double r, int points,
            Color col) {
        GeneralPath p = new GeneralPath();
        for (int i = 0; i < points * 2; i++) {
            double a = -Math.PI / 2 + i * Math.PI / points;
            double rr = i % 2 == 0 ? r : r * 0.45;
            if (i == 0) {
                p.moveTo(cx + Math.cos(a) * rr, cy + Math.sin(a) * rr);
            } else {
                p.lineTo(cx + Math.cos(a) * rr, cy + Math.sin(a) * rr);
            }
        }
        p.closePath();
        g.setColor(col);
        g.fill(p);
    }

    /** The union flag in the rectangle (0, 0, w, h). */
    private static void union(Graphics2D g, int w, int h) {
        g.setColor(c(0x012169));
        g.fillRect(0, 0, w, h);
        g.setStroke(new BasicStroke(h / 5f));
        g.setColor(Color.WHITE);
        g.drawLine(0, 0, w, h);
        g.drawLine(0, h, w, 0);
        g.setStroke(new BasicStroke(h / 15f));
        g.setColor(c(0xc8102e));
        g.drawLine(0, 0, w, h);
        g.drawLine(0, h, w, 0);
        g.setStroke(new BasicStroke(1));
        g.setColor(Color.WHITE);
        g.fillRect(w / 2 - h / 6, 0, h / 3, h);
        g.fillRect(0, h / 2 - h / 6, w, h / 3);
        g.setColor(c(0xc8102e));
        g.fillRect(w / 2 - h / 10, 0, h / 5, h);
        g.fillRect(0, h / 2 - h / 10, w, h / 5);
    }

    // The flags made of three stripes or a Nordic cross: nation, layout and
    // colours (for a cross: the field, the border or -1, the cross).
    private static final int DOWN = 0;
    private static final int ACROSS = 1;
    private static final int CROSS = 2;
    private static final int[][] PLAIN_FLAGS = {
        {1, DOWN, 0x009246, 0xffffff, 0xce2b37}, // Italy
        {3, DOWN, 0x002395, 0xffffff, 0xed2939}, // France
        {4, DOWN, 0x169b62, 0xffffff, 0xff883e}, // Ireland
        {5, ACROSS, 0xc8102e, 0xffffff, 0xc8102e}, // Austria
        {6, ACROSS, 0x000000, 0xdd0000, 0xffce00}, // Germany
        {7, ACROSS, 0xae1c28, 0xffffff, 0x21468b}, // Netherlands
        {8, DOWN, 0x000000, 0xfdda24, 0xef3340}, // Belgium
        {9, ACROSS, 0xed2939, 0xffffff, 0x00a1de}, // Luxembourg
        {10, CROSS, 0x006aa7, -1, 0xfecc00}, // Sweden
        {11, CROSS, 0xba0c2f, 0xffffff, 0x00205b}, // Norway
        {12, CROSS, 0x02529c, 0xffffff, 0xdc1e35}, // Iceland
        {14, CROSS, 0xc60c30, -1, 0xffffff}, // Denmark
        {15, CROSS, 0xffffff, -1, 0x002f6c}, // Finland
        {17, ACROSS, 0xcd2a3e, 0xffffff, 0x436f4d}, // Hungary
        {20, ACROSS, 0xffffff, 0x0039a6, 0xd52b1e}, // Russia
        {30, DOWN, 0xd91023, 0xffffff, 0xd91023}, // Peru'
    };

    /** Paints nation n (1..34) over the whole W x H drawing. */
    private static void paint(Graphics2D g, int n) {
        for (int[] f : PLAIN_FLAGS) {
            if (f[0] == n) {
                if (f[1] == DOWN) {
                    vertical(g, f[2], f[3], f[4]);
                } else if (f[1] == ACROSS) {
                    horizontal(g, f[2], f[3], f[4]);
                } else {
                    nordic(g, f[2], f[3], f[4]);
                }
                return;
            }
        }
        switch (n) {
            case 2:
                spain(g);
                break;
            case 13:
                greenland(g);
                break;
            case 16:
                poland(g);
                break;
            case 18:
                switzerland(g);
                break;
            case 19:
                southAfrica(g);
                break;
            case 21:
                japan(g);
                break;
            case 22:
                israel(g);
                break;
            case 23:
                greece(g);
                break;
            case 24:
                usa(g);
                break;
            case 25:
                canada(g);
                break;
            case 26:
                australia(g);
                break;
            case 27:
                newZealand(g);
                break;
            case 28:
                unitedKingdom(g);
                break;
            case 29:
                argentina(g);
                break;
            case 31:
                venezuela(g);
                break;
            case 32:
                mexico(g);
                break;
            case 33:
                brazil(g);
                break;
            default: // 34
                colombia(g);
                break;
        }
    }

    private static void spain(Graphics2D g) {
        g.setColor(c(0xaa151b));
        g.fillRect(0, 0, W, H);
        g.setColor(c(0xf1bf00));
        g.fillRect(0, H / 4, W, H / 2);
        g.setColor(c(0xaa151b));
        g.fillRect(W / 5, H * 2 / 5, W / 10, H / 5);
    }

    private static void greenland(Graphics2D g) {
        g.setColor(Color.WHITE);
        g.fillRect(0, 0, W, H / 2);
        g.setColor(c(0xd00c33));
        g.fillRect(0, H / 2, W, H - H / 2);
        double r = H / 3.0;
        double cx = W * 0.37;
        g.setClip(0, 0, W, H / 2);
        g.fill(new Ellipse2D.Double(cx - r, H / 2.0 - r, 2 * r, 2 * r));
        g.setClip(0, H / 2, W, H - H / 2);
        g.setColor(Color.WHITE);
        g.fill(new Ellipse2D.Double(cx - r, H / 2.0 - r, 2 * r, 2 * r));
        g.setClip(null);
    }

    private static void poland(Graphics2D g) {
        g.setColor(Color.WHITE);
        g.fillRect(0, 0, W, H / 2);
        g.setColor(c(0xdc143c));
        g.fillRect(0, H / 2, W, H - H / 2);
    }

    private static void switzerland(Graphics2D g) {
        g.setColor(c(0xda291c));
        g.fillRect(0, 0, W, H);
        g.setColor(Color.WHITE);
        g.fillRect(W / 2 - 12, H / 2 - 40, 24, 80);
        g.fillRect(W / 2 - 40, H / 2 - 12, 80, 24);
    }

    private static void southAfrica(Graphics2D g) {
        g.setColor(c(0xe03c31));
        g.fillRect(0, 0, W, H / 2);
        g.setColor(c(0x002395));
        g.fillRect(0, H / 2, W, H - H / 2);
        g.setColor(Color.WHITE);
        g.fill(new Polygon(new int[] {0, W * 2 / 5, W, W, W * 2 / 5, 0},
                new int[] {-10, H / 2 - 22, H / 2 - 22, H / 2 + 22, H / 2 + 22, H + 10},
                6));
        g.setColor(c(0x007749));
        g.fill(new Polygon(new int[] {0, W * 2 / 5 + 8, W, W, W * 2 / 5 + 8, 0},
                new int[] {8, H / 2 - 13, H / 2 - 13, H / 2 + 13, H / 2 + 13, H - 8},
                6));
        g.setColor(c(0xffb612));
        g.fill(new Polygon(new int[] {0, W / 3 - 10, 0}, new int[] {16, H / 2, H - 16},
                3));
        g.setColor(Color.BLACK);
        g.fill(new Polygon(new int[] {0, W / 3 - 24, 0}, new int[] {26, H / 2, H - 26},
                3));
    }

    private static void japan(Graphics2D g) {
        g.setColor(Color.WHITE);
        g.fillRect(0, 0, W, H);
        g.setColor(c(0xbc002d));
        g.fill(new Ellipse2D.Double(W / 2.0 - H * 0.3, H * 0.2, H * 0.6, H * 0.6));
    }

    private static void israel(Graphics2D g) {
        g.setColor(Color.WHITE);
        g.fillRect(0, 0, W, H);
        g.setColor(c(0x0038b8));
        g.fillRect(0, H / 10, W, H / 8);
        g.fillRect(0, H - H / 10 - H / 8, W, H / 8);
        g.setStroke(new BasicStroke(5));
        double r = H * 0.2;
        int[] xs = new int[3];
        int[] ys = new int[3];
        for (int k = 0; k < 2; k++) {
            for (int i = 0; i < 3; i++) {
                double a = -Math.PI / 2 + k * Math.PI + i * Math.PI * 2 / 3;
                xs[i] = (int) (W / 2 + Math.cos(a) * r);
                ys[i] = (int) (H / 2 + Math.sin(a) * r);
            }
            g.drawPolygon(xs, ys, 3);
        }
    }

    private static void greece(Graphics2D g) {
        for (int i = 0; i < 9; i++) {
            g.setColor(i % 2 == 0 ? c(0x0d5eaf) : Color.WHITE);
            g.fillRect(0, i * H / 9, W, H / 9 + 1);
        }
        int s = H * 5 / 9;
        g.setColor(c(0x0d5eaf));
        g.fillRect(0, 0, s, s);
        g.setColor(Color.WHITE);
        g.fillRect(s / 2 - H / 18, 0, H / 9, s);
        g.fillRect(0, s / 2 - H / 18, s, H / 9);
    }

    private static void usa(Graphics2D g) {
        for (int i = 0; i < 13; i++) {
            g.setColor(i % 2 == 0 ? c(0xb22234) : Color.WHITE);
            g.fillRect(0, i * H / 13, W, H / 13 + 1);
        }
        g.setColor(c(0x3c3b6e));
        g.fillRect(0, 0, W * 2 / 5, H * 7 / 13);
        for (int y = 0; y < 9; y++) {
            for (int x = 0; x < (y % 2 == 0 ? 6 : 5); x++) {
                double sx = 7 + x * 13 + (y % 2) * 6.5;
                double sy = 5 + y * 7.4;
                star(g, sx, sy, 3.2, 5, Color.WHITE);
            }
        }
    }

    private static void canada(Graphics2D g) {
        g.setColor(c(0xd80621));
        g.fillRect(0, 0, W, H);
        g.setColor(Color.WHITE);
        g.fillRect(W / 4, 0, W / 2, H);
        mapleLeaf(g, W / 2.0, H / 2.0, H * 0.36);
    }

    private static void australia(Graphics2D g) {
        g.setColor(c(0x00008b));
        g.fillRect(0, 0, W, H);
        union(g, W / 2, H / 2);
        g.setStroke(new BasicStroke(1));
        star(g, W / 4.0, H * 0.75, 13, 7, Color.WHITE);
        star(g, W * 0.75, H * 0.2, 6, 7, Color.WHITE);
        star(g, W * 0.62, H * 0.45, 6, 7, Color.WHITE);
        star(g, W * 0.88, H * 0.4, 6, 7, Color.WHITE);
        star(g, W * 0.75, H * 0.82, 7, 7, Color.WHITE);
        star(g, W * 0.81, H * 0.55, 3.5, 5, Color.WHITE);
    }

    private static void newZealand(Graphics2D g) {
        g.setColor(c(0x00247d));
        g.fillRect(0, 0, W, H);
        union(g, W / 2, H / 2);
        double[][] st = {{0.75, 0.2}, {0.64, 0.45}, {0.87, 0.4}, {0.75, 0.8}};
        for (double[] p : st) {
            star(g, W * p[0], H * p[1], 9, 5, Color.WHITE);
            star(g, W * p[0], H * p[1], 6.5, 5, c(0xcc142b));
        }
    }

    private static void unitedKingdom(Graphics2D g) {
        union(g, W, H);
    }

    private static void argentina(Graphics2D g) {
        horizontal(g, 0x74acdf, 0xffffff, 0x74acdf);
        g.setColor(c(0xf6b40e));
        g.fill(new Ellipse2D.Double(W / 2.0 - 12, H / 2.0 - 12, 24, 24));
        g.setStroke(new BasicStroke(3));
        for (int i = 0; i < 16; i++) {
            double a = i * Math.PI / 8;
            g.drawLine((int) (W / 2 + Math.cos(a) * 12), (int) (H / 2 + Math.sin(a) * 12),
                    (int) (W / 2 + Math.cos(a) * 19), (int) (H / 2 + Math.sin(a) * 19));
        }
    }

    private static void venezuela(Graphics2D g) {
        horizontal(g, 0xffcc00, 0x00247d, 0xcf142b);
        for (int i = 0; i < 8; i++) {
            double a = Math.PI * (0.15 + i * 0.7 / 7);
            star(g, W / 2.0 - Math.cos(a) * 34, H * 0.66 - Math.sin(a) * 30, 4.5, 5,
                    Color.WHITE);
        }
    }

    private static void mexico(Graphics2D g) {
        vertical(g, 0x006847, 0xffffff, 0xce1126);
        g.setColor(c(0x8c5a2b));
        g.fill(new Ellipse2D.Double(W / 2.0 - 16, H / 2.0 - 18, 32, 32));
        g.setColor(c(0x2e7d32));
        g.setStroke(new BasicStroke(4));
        g.drawArc(W / 2 - 20, H / 2 - 14, 40, 36, 200, 140);
    }

    private static void brazil(Graphics2D g) {
        g.setColor(c(0x009c3b));
        g.fillRect(0, 0, W, H);
        g.setColor(c(0xffdf00));
        g.fill(new Polygon(new int[] {W / 2, W - 14, W / 2, 14},
                new int[] {10, H / 2, H - 10, H / 2}, 4));
        g.setColor(c(0x002776));
        g.fill(new Ellipse2D.Double(W / 2.0 - 30, H / 2.0 - 30, 60, 60));
        g.setColor(Color.WHITE);
        g.setStroke(new BasicStroke(5));
        g.drawArc(W / 2 - 44, H / 2 - 12, 88, 70, 55, 70);
    }

    private static void colombia(Graphics2D g) {
        g.setColor(c(0xfcd116));
        g.fillRect(0, 0, W, H / 2);
        g.setColor(c(0x003893));
        g.fillRect(0, H / 2, W, H / 4);
        g.setColor(c(0xce1126));
        g.fillRect(0, H * 3 / 4, W, H - H * 3 / 4);
    }

    private static void mapleLeaf(Graphics2D g, double cx, double cy, double r) {
        // A simplified eleven-point leaf with a stem.
        double[][] pts = {
            {0, -1}, {0.18, -0.62}, {0.42, -0.72}, {0.34, -0.22}, {0.78, -0.42}, {0.68, -0.2},
            {0.95, -0.02}, {0.55, 0.28}, {0.62, 0.45}, {0.06, 0.38}, {0.06, 0.85}, {-0.06, 0.85},
            {-0.06, 0.38}, {-0.62, 0.45}, {-0.55, 0.28}, {-0.95, -0.02}, {-0.68, -0.2},
            {-0.78, -0.42}, {-0.34, -0.22}, {-0.42, -0.72}, {-0.18, -0.62},
        };
        GeneralPath p = new GeneralPath();
        for (int i = 0; i < pts.length; i++) {
            double x = cx + pts[i][0] * r;
            double y = cy + pts[i][1] * r;
            if (i == 0) {
                p.moveTo(x, y);
            } else {
                p.lineTo(x, y);
            }
        }
        p.closePath();
        g.setColor(c(0xd80621));
        g.fill(p);
    }
}
