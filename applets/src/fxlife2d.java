/**
 * Life: Conway's game on a grid that wraps round. A cell is born with three
 * neighbours and lives on with two or three; dead cells fade out slowly. When
 * the colony settles down, new cells are sown.
 */
public class fxlife2d extends fxvelk {
    private byte[] cells;
    private byte[] next;
    private int[] fade;
    private int[] shades;
    private int density;
    private int quiet;
    private final java.util.Random rnd = new java.util.Random(42);

    protected void initEffect() {
        int res = intParam("res", 2, 1, 8);
        int back = colorParam("backR", "backG", "backB", 0x000030);
        int fore = colorParam("foreR", "foreG", "foreB", 0x80ff80);
        density = intParam("ldensity", 2, 1, 9);
        setBuffer(width / res, height / res);
        cells = new byte[bw * bh];
        next = new byte[bw * bh];
        fade = new int[bw * bh];
        // Living colour first, then eight steps towards the background.
        shades = new int[10];
        for (int i = 0; i < 10; i++) {
            shades[i] = i == 9 ? back : mix(mix(fore, back, 90), back, i * 28);
        }
        shades[0] = fore;
        sow(density * 10);
        java.util.Arrays.fill(fade, 9);
    }

    /** Sows living cells with the given chance in percent. */
    private void sow(int percent) {
        for (int i = 0; i < cells.length; i++) {
            if (rnd.nextInt(100) < percent) {
                cells[i] = 1;
            }
        }
    }

    protected void renderPixels() {
        int changes = 0;
        int alive = 0;
        for (int y = 0; y < bh; y++) {
            int up = ((y + bh - 1) % bh) * bw;
            int row = y * bw;
            int down = ((y + 1) % bh) * bw;
            for (int x = 0; x < bw; x++) {
                int l = (x + bw - 1) % bw;
                int r = (x + 1) % bw;
                int n = cells[up + l] + cells[up + x] + cells[up + r] + cells[row + l]
                        + cells[row + r] + cells[down + l] + cells[down + x] + cells[down + r];
                byte c = cells[row + x];
                byte v = (byte) (n == 3 || (n == 2 && c == 1) ? 1 : 0);
                next[row + x] = v;
                if (v != c) {
                    changes++;
                }
                alive += v;
            }
        }
        byte[] t = cells;
        cells = next;
        next = t;
        // A settled colony (few changes for a while) gets new cells.
        quiet = changes * 200 < cells.length ? quiet + 1 : 0;
        if (quiet > 30 || alive * 100 < cells.length) {
            sow(density * 3);
            quiet = 0;
        }
        for (int i = 0; i < cells.length; i++) {
            if (cells[i] == 1) {
                fade[i] = 0;
            } else if (fade[i] < 9) {
                fade[i]++;
            }
            pixels[i] = shades[fade[i]];
        }
    }
}
