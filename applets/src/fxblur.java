import java.applet.AudioClip;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;

/**
 * Motion-blur animator: plays a numbered sequence of pictures (frame1.jpg,
 * frame2.jpg, ...) cyclically or forward and back, blending between frames
 * and keeping an afterglow of the previous ones, like a camera with a long
 * exposure. In ping-pong mode it can pause and play a sound at either end.
 */
public class fxblur extends fxshared {
    private int[][] frames;
    private int fw;
    private int fh;
    private BufferedImage view;
    private int[] out;
    private boolean pingPong;
    private int speed;
    private int pingPause;
    private int pongPause;
    private AudioClip ping;
    private AudioClip pong;
    private double pos;
    private int dir = 1;
    private long last;
    private long pausedUntil;
    private boolean started;
    private boolean doubleSize;

    protected void initEffect() {
        String prefix = stringParam("imgs", "frame").trim();
        String suffix = stringParam("format", ".jpg").trim();
        int count = intParam("nimgs", 12, 1, 500);
        pingPong = boolParam("pingpong", true);
        doubleSize = boolParam("doublesize", false);
        speed = intParam("speed", 60, 1, 60000);
        pingPause = intParam("pingpause", 400, 0, 600000);
        pongPause = intParam("pongpause", 400, 0, 600000);
        ping = sound(fileParam("audioping", null));
        pong = sound(fileParam("audiopong", null));

        java.util.ArrayList<int[]> list = new java.util.ArrayList<int[]>();
        for (int n = 1; n <= count; n++) {
            BufferedImage bi = loadImage(prefix + n + suffix);
            if (bi == null) {
                continue;
            }
            if (list.isEmpty()) {
                fw = bi.getWidth();
                fh = bi.getHeight();
            }
            int[] p = new int[fw * fh];
            if (bi.getWidth() == fw && bi.getHeight() == fh) {
                bi.getRGB(0, 0, fw, fh, p, 0, fw);
            } else {
                BufferedImage s = new BufferedImage(fw, fh, BufferedImage.TYPE_INT_RGB);
                s.getGraphics().drawImage(bi, 0, 0, fw, fh, null);
                s.getRGB(0, 0, fw, fh, p, 0, fw);
            }
            list.add(p);
        }
        if (list.isEmpty()) {
            // No frames found: a ball going round, so the applet still shows motion.
            fw = Math.max(8, doubleSize ? width / 2 : width);
            fh = Math.max(8, doubleSize ? height / 2 : height);
            for (int n = 0; n < 12; n++) {
                list.add(standIn(n));
            }
        }
        frames = list.toArray(new int[list.size()][]);
        view = new BufferedImage(fw, fh, BufferedImage.TYPE_INT_RGB);
        out = ((DataBufferInt) view.getRaster().getDataBuffer()).getData();
        System.arraycopy(frames[0], 0, out, 0, out.length);
    }

    private AudioClip sound(String name) {
        if (name == null) {
            return null;
        }
        try {
            return getAudioClip(getCodeBase(), name);
        } catch (RuntimeException e) {
            return null;
        }
    }

    private int[] standIn(int n) {
        int[] p = new int[fw * fh];
        java.util.Arrays.fill(p, 0x203050);
        double a = n * Math.PI * 2 / 12;
        int cx = (int) (fw / 2 + Math.cos(a) * fw / 3);
        int cy = (int) (fh / 2 + Math.sin(a) * fh / 3);
        int r = Math.max(2, fh / 8);
        for (int y = Math.max(0, cy - r); y < Math.min(fh, cy + r); y++) {
            for (int x = Math.max(0, cx - r); x < Math.min(fw, cx + r); x++) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) {
                    p[y * fw + x] = 0xffc020;
                }
            }
        }
        return p;
    }

    private static int mix(int a, int b, int t) {
        int u = 256 - t;
        return (((((a >> 16) & 255) * u + ((b >> 16) & 255) * t) >> 8) << 16)
                | (((((a >> 8) & 255) * u + ((b >> 8) & 255) * t) >> 8) << 8)
                | (((a & 255) * u + (b & 255) * t) >> 8);
    }

    /** Moves the play position by the time gone, turning or pausing at the ends. */
    private void advance() {
        long now = effectTime();
        if (!started) {
            started = true;
            last = now;
            if (pingPong && ping != null) {
                ping.play();
            }
            pausedUntil = pingPong ? now + pingPause : now;
        }
        long dt = now - last;
        last = now;
        if (now < pausedUntil) {
            return;
        }
        int n = frames.length;
        pos += dir * dt / (double) speed;
        if (!pingPong) {
            pos %= n;
            return;
        }
        if (dir > 0 && pos >= n - 1) {
            pos = n - 1;
            dir = -1;
            pausedUntil = now + pongPause;
            if (pong != null) {
                pong.play();
            }
        } else if (dir < 0 && pos <= 0) {
            pos = 0;
            dir = 1;
            pausedUntil = now + pingPause;
            if (ping != null) {
                ping.play();
            }
        }
    }

    protected void renderFrame(Graphics2D g) {
        advance();
        int n = frames.length;
        int i = (int) Math.floor(pos);
        double frac = pos - i;
        int[] a = frames[((i % n) + n) % n];
        int[] b = frames[(((i + 1) % n) + n) % n];
        int t = (int) (frac * 256);
        // The new exposure over the afterglow of the old ones.
        for (int k = 0; k < out.length; k++) {
            int c = t == 0 ? a[k] : mix(a[k], b[k], t);
            out[k] = mix(out[k], c, 150);
        }
        // Frames keep their size, or twice it; the applet is normally that big.
        int scale = doubleSize ? 2 : 1;
        if (fw * scale != width || fh * scale != height) {
            g.setColor(java.awt.Color.black);
            g.fillRect(0, 0, width, height);
        }
        g.drawImage(view, 0, 0, fw * scale, fh * scale, null);
    }
}
