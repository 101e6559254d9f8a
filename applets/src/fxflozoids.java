import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;

/**
 * Flozoids: a swarm of little creatures with trailing tails. Each one is
 * pulled towards the middle (or the mouse), keeps its distance from the
 * others, swims along with its neighbours and bounces off the edges.
 */
public class fxflozoids extends fxshared {
    private static final int TAIL = 10;

    private int count;
    private double distance;
    private double toCenter;
    private double accel;
    private double maxSpeed;
    private double bounce;
    private boolean heads;
    private boolean interactive;
    private boolean overText;
    private Color back;
    private BufferedImage backImage;
    private Color[] colors;
    private double[] x;
    private double[] y;
    private double[] vx;
    private double[] vy;
    private int[][] tailX;
    private int[][] tailY;
    private int tailPos;

    protected void initEffect() {
        count = intParam("numfloz", 50, 1, 500);
        distance = intParam("flozdistance", 200, 0, 100000) / 10.0;
        toCenter = intParam("tocenter", 20, 0, 1000) / 4000.0;
        accel = intParam("acceleration", 30, 0, 1000) / 60.0;
        maxSpeed = intParam("speed", 5, 1, 100);
        bounce = intParam("sidebouncing", 80, 0, 1000) / 100.0;
        heads = boolParam("fheads", true);
        interactive = boolParam("interactive", true);
        overText = boolParam("overtext", false);
        back = new Color(colorParam("backR", "backG", "backB", 0x000020));
        String backName = fileParam("backimage", null);
        if (backName != null) {
            backImage = loadImage(backName);
        }
        int c1 = colorParam("flozR1", "flozG1", "flozB1", 0xffff00);
        int c2 = colorParam("flozR2", "flozG2", "flozB2", 0xff0080);
        colors = new Color[count];
        for (int i = 0; i < count; i++) {
            int t = count == 1 ? 0 : i * 256 / (count - 1);
            int r = (((c1 >> 16) & 255) * (256 - t) + ((c2 >> 16) & 255) * t) >> 8;
            int g = (((c1 >> 8) & 255) * (256 - t) + ((c2 >> 8) & 255) * t) >> 8;
            int b = ((c1 & 255) * (256 - t) + (c2 & 255) * t) >> 8;
            colors[i] = new Color(r, g, b);
        }
        java.util.Random rnd = new java.util.Random(11);
        x = new double[count];
        y = new double[count];
        vx = new double[count];
        vy = new double[count];
        tailX = new int[count][TAIL];
        tailY = new int[count][TAIL];
        for (int i = 0; i < count; i++) {
            x[i] = rnd.nextDouble() * width;
            y[i] = rnd.nextDouble() * height;
            vx[i] = (rnd.nextDouble() - 0.5) * maxSpeed;
            vy[i] = (rnd.nextDouble() - 0.5) * maxSpeed;
            java.util.Arrays.fill(tailX[i], (int) x[i]);
            java.util.Arrays.fill(tailY[i], (int) y[i]);
        }
    }

    /** With "go over text" the swarm swims over the scroll text. */
    protected boolean textOnTop() {
        return !overText;
    }

    private void move() {
        double tx = width / 2.0 + Math.cos(frameCount * 0.013) * width * 0.25;
        double ty = height / 2.0 + Math.sin(frameCount * 0.017) * height * 0.25;
        if (interactive && mouseInside && mouseX >= 0) {
            tx = mouseX;
            ty = mouseY;
        }
        double d2min = distance * distance;
        for (int i = 0; i < count; i++) {
            double ax = (tx - x[i]) * toCenter;
            double ay = (ty - y[i]) * toCenter;
            double sx = 0;
            double sy = 0;
            double mx = 0;
            double my = 0;
            int near = 0;
            for (int k = 0; k < count; k++) {
                if (k == i) {
                    continue;
                }
                double dx = x[i] - x[k];
                double dy = y[i] - y[k];
                double d2 = dx * dx + dy * dy;
                if (d2 < d2min) {
                    // Too close: move apart, and swim the same way.
                    sx += dx / (d2 + 1);
                    sy += dy / (d2 + 1);
                    mx += vx[k];
                    my += vy[k];
                    near++;
                }
            }
            ax += sx * 4;
            ay += sy * 4;
            if (near > 0) {
                ax += (mx / near - vx[i]) * 0.05;
                ay += (my / near - vy[i]) * 0.05;
            }
            double a = Math.sqrt(ax * ax + ay * ay);
            if (a > accel && a > 0) {
                ax *= accel / a;
                ay *= accel / a;
            }
            vx[i] += ax;
            vy[i] += ay;
            double v = Math.sqrt(vx[i] * vx[i] + vy[i] * vy[i]);
            if (v > maxSpeed) {
                vx[i] *= maxSpeed / v;
                vy[i] *= maxSpeed / v;
            }
        }
        for (int i = 0; i < count; i++) {
            x[i] += vx[i];
            y[i] += vy[i];
            if (x[i] < 0 || x[i] >= width) {
                vx[i] = -vx[i] * bounce;
                x[i] = Math.max(0, Math.min(width - 1, x[i]));
            }
            if (y[i] < 0 || y[i] >= height) {
                vy[i] = -vy[i] * bounce;
                y[i] = Math.max(0, Math.min(height - 1, y[i]));
            }
        }
        tailPos = (tailPos + 1) % TAIL;
        for (int i = 0; i < count; i++) {
            tailX[i][tailPos] = (int) x[i];
            tailY[i][tailPos] = (int) y[i];
        }
    }

    protected void renderFrame(Graphics2D g) {
        move();
        if (backImage != null) {
            g.drawImage(backImage, 0, 0, width, height, null);
        } else {
            g.setColor(back);
            g.fillRect(0, 0, width, height);
        }
        if (overText) {
            drawScrollText(g);
        }
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        for (int i = 0; i < count; i++) {
            g.setColor(colors[i]);
            int p = tailPos;
            for (int k = 1; k < TAIL; k++) {
                int q = (p + TAIL - 1) % TAIL;
                g.drawLine(tailX[i][p], tailY[i][p], tailX[i][q], tailY[i][q]);
                p = q;
            }
            if (heads) {
                g.fillOval((int) x[i] - 3, (int) y[i] - 3, 6, 6);
            }
        }
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_OFF);
    }
}
