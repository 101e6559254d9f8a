import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import java.io.File;
import javax.imageio.ImageIO;

/** Puts several pictures side by side in one PNG, to look at many frames at once. */
public final class Montage {
    private Montage() {}

    public static void main(String[] args) throws Exception {
        if (args.length < 3) {
            System.err.println("usage: Montage OUT.png COLUMNS FILE...");
            System.exit(2);
        }
        int cols = Integer.parseInt(args[1]);
        int n = args.length - 2;
        BufferedImage[] imgs = new BufferedImage[n];
        int cw = 0;
        int ch = 0;
        for (int i = 0; i < n; i++) {
            imgs[i] = ImageIO.read(new File(args[i + 2]));
            cw = Math.max(cw, imgs[i].getWidth());
            ch = Math.max(ch, imgs[i].getHeight());
        }
        int rows = (n + cols - 1) / cols;
        BufferedImage out = new BufferedImage(cols * (cw + 4), rows * (ch + 4),
                BufferedImage.TYPE_INT_RGB);
        Graphics2D g = out.createGraphics();
        g.setColor(Color.GRAY);
        g.fillRect(0, 0, out.getWidth(), out.getHeight());
        for (int i = 0; i < n; i++) {
            g.drawImage(imgs[i], (i % cols) * (cw + 4) + 2, (i / cols) * (ch + 4) + 2, null);
        }
        g.dispose();
        ImageIO.write(out, "png", new File(args[0]));
    }
}
