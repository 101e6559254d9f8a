import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;

/**
 * IFS fractal tree: branches grow from the middle; each ends in two shorter
 * branches, level after level. The angles between them follow sine and cosine
 * tables, so the tree keeps morphing, and the whole turns slowly.
 */
public class fxifsfract extends fxshared {
    // At most this many lines per frame, whatever the dimension asks.
    private static final int MAX_LINES = 6000;

    private int depth;
    private int branches;
    private int morphSpeed;
    private int rotSpeed;
    private int rotSpeed2;
    private double decline;
    private double length;
    private int penSize;
    private boolean progress;
    private boolean progInverse;
    private int progStep;
    private boolean iterSkip;
    private Color[] levelColors;
    private BasicStroke[] levelStrokes;
    private boolean overText;
    private Color back;
    private BufferedImage backImage;
    private double[] sinTab = new double[1024];
    private double[] cosTab = new double[1024];
    private int morph;
    private int turn;
    private int spin;

    protected void initEffect() {
        depth = intParam("dimensions", 10, 1, 32);
        branches = intParam("branches", 3, 1, 32);
        morphSpeed = intParam("morph_speed", 4, 0, 1000);
        rotSpeed = intParam("rot_speed", 2, -32, 32);
        rotSpeed2 = intParam("rot_speed2", 1, -32, 32);
        decline = doubleParam("decline", 0.7, 0.05, 0.95);
        length = intParam("length", 70, 1, 256);
        penSize = intParam("pensize", 1, 1, 3);
        progress = boolParam("progress", true);
        progInverse = boolParam("progrinverse", false);
        progStep = intParam("progrstep", 4, 1, 16);
        iterSkip = boolParam("iterskip", false);
        int c1 = colorParam("ifsR1", "ifsG1", "ifsB1", 0xffff00);
        int c2 = colorParam("ifsR2", "ifsG2", "ifsB2", 0xff0000);
        overText = boolParam("overtext", true);
        back = new Color(colorParam("backR", "backG", "backB", 0x000000));
        String backName = fileParam("backimage", null);
        if (backName != null) {
            backImage = loadImage(backName);
        }
        for (int i = 0; i < 1024; i++) {
            sinTab[i] = Math.sin(i * Math.PI * 2 / 1024);
            cosTab[i] = Math.cos(i * Math.PI * 2 / 1024);
        }
        // Keep the number of lines bounded: branches * (2^levels - 1).
        while (depth > 1 && branches * ((1L << depth) - 1) > MAX_LINES) {
            depth--;
        }
        levelColors = new Color[depth];
        levelStrokes = new BasicStroke[depth];
        for (int l = 0; l < depth; l++) {
            int t = depth == 1 ? 0 : l * 256 / (depth - 1);
            int r = (((c1 >> 16) & 255) * (256 - t) + ((c2 >> 16) & 255) * t) >> 8;
            int g = (((c1 >> 8) & 255) * (256 - t) + ((c2 >> 8) & 255) * t) >> 8;
            int b = ((c1 & 255) * (256 - t) + (c2 & 255) * t) >> 8;
            levelColors[l] = new Color(r, g, b);
            // Progressive pen: one pixel more every progStep levels, growing
            // towards the tips (or towards the root when inverted).
            int w = penSize;
            if (progress) {
                int steps = (progInverse ? depth - 1 - l : l) / progStep;
                w += steps;
            }
            levelStrokes[l] = new BasicStroke(w, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND);
        }
    }

    protected boolean textOnTop() {
        return overText;
    }

    protected void renderFrame(Graphics2D g) {
        if (backImage != null) {
            g.drawImage(backImage, 0, 0, width, height, null);
        } else {
            g.setColor(back);
            g.fillRect(0, 0, width, height);
        }
        if (!overText) {
            // The tree grows over the text.
            drawScrollText(g);
        }
        morph += morphSpeed;
        turn += rotSpeed;
        spin += rotSpeed2;
        double scale = Math.min(width, height) / 240.0;
        double cx = width / 2.0;
        double cy = height / 2.0;
        for (int b = 0; b < branches; b++) {
            double a = b * Math.PI * 2 / branches + spin * Math.PI / 512;
            branch(g, cx, cy, a, length * scale, 0);
        }
    }

    private void branch(Graphics2D g, double x, double y, double angle, double len, int level) {
        double x2 = x + Math.cos(angle) * len;
        double y2 = y + Math.sin(angle) * len;
        if (!iterSkip || level % 2 == 0) {
            g.setColor(levelColors[level]);
            g.setStroke(levelStrokes[level]);
            g.drawLine((int) x, (int) y, (int) x2, (int) y2);
        }
        if (level + 1 >= depth || len < 0.5) {
            return;
        }
        // Spread of the two children morphs through the sine tables; each
        // level also turns a little with the branch rotation.
        int k = (morph + level * 97) & 1023;
        double spread = 0.3 + 0.45 * (1 + sinTab[k]) / 2 + 0.15 * cosTab[(k * 3) & 1023];
        double twist = turn * Math.PI / 2048 * (level + 1);
        double l2 = len * decline;
        branch(g, x2, y2, angle - spread + twist, l2, level + 1);
        branch(g, x2, y2, angle + spread + twist, l2, level + 1);
    }
}
