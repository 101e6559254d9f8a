/**
 * One light ball of the blobs effect: where it is, how it moves and how much
 * light it gives to each pixel.
 */
public class fxblob {
    double x;
    double y;
    double vx;
    double vy;
    double phaseX;
    double phaseY;
    double freqX;
    double freqY;

    // Light added to a row or column, refreshed for every frame.
    int[] dx2;
    int[] dy2;

    fxblob(int w, int h, int minSpeed, java.util.Random rnd) {
        x = rnd.nextDouble() * w;
        y = rnd.nextDouble() * h;
        double speed = (minSpeed + rnd.nextDouble() * 4) / 10.0;
        double a = rnd.nextDouble() * Math.PI * 2;
        vx = Math.cos(a) * speed;
        vy = Math.sin(a) * speed;
        phaseX = rnd.nextDouble() * Math.PI * 2;
        phaseY = rnd.nextDouble() * Math.PI * 2;
        freqX = speed * (0.010 + rnd.nextDouble() * 0.012);
        freqY = speed * (0.010 + rnd.nextDouble() * 0.012);
        dx2 = new int[w];
        dy2 = new int[h];
    }

    /** Moves on: straight with bounces, or on a sine path in sine mode. */
    void move(int w, int h, boolean sine, int frame) {
        if (sine) {
            x = w / 2.0 + Math.sin(phaseX + frame * freqX) * w * 0.45;
            y = h / 2.0 + Math.sin(phaseY + frame * freqY) * h * 0.45;
            return;
        }
        x += vx;
        y += vy;
        if (x < 0 || x >= w) {
            vx = -vx;
            x = Math.max(0, Math.min(w - 1, x));
        }
        if (y < 0 || y >= h) {
            vy = -vy;
            y = Math.max(0, Math.min(h - 1, y));
        }
    }

    /** Squared distances, scaled: J stretches the ball sideways, K up and down. */
    void distances(int scaleX, int scaleY) {
        for (int i = 0; i < dx2.length; i++) {
            int d = (int) (i - x);
            dx2[i] = d * d * scaleX >> 8;
        }
        for (int i = 0; i < dy2.length; i++) {
            int d = (int) (i - y);
            dy2[i] = d * d * scaleY >> 8;
        }
    }
}
