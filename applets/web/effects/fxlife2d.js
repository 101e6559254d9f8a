// Life: Conway's game on a grid that wraps round. A cell is born with three
// neighbours and lives on with two or three; dead cells fade out slowly. When
// the colony settles down, new cells are sown.

class Life2dEffect extends PixelApplet {
    initEffect() {
        this.rnd = new JavaRandom(42);
        const res = this.intParam('res', 2, 1, 8);
        const back = this.colorParam('backR', 'backG', 'backB', 0x000030);
        const fore = this.colorParam('foreR', 'foreG', 'foreB', 0x80ff80);
        this.density = this.intParam('ldensity', 2, 1, 9);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const n = this.bw * this.bh;
        this.cells = new Int8Array(n);
        this.next = new Int8Array(n);
        this.fade = new Int32Array(n);
        this.quiet = 0;
        // Living colour first, then eight steps towards the background.
        this.shades = new Int32Array(10);
        for (let i = 0; i < 10; i++) this.shades[i] = i === 9 ? back : mix(mix(fore, back, 90), back, i * 28);
        this.shades[0] = fore;
        this.sow(this.density * 10);
        this.fade.fill(9);
    }

    /** Sows living cells with the given chance in percent. */
    sow(percent) {
        const cells = this.cells;
        for (let i = 0; i < cells.length; i++) {
            if (this.rnd.nextInt(100) < percent) cells[i] = 1;
        }
    }

    renderPixels() {
        const {bw, bh} = this;
        const cells = this.cells;
        const next = this.next;
        let changes = 0;
        let alive = 0;
        for (let y = 0; y < bh; y++) {
            const up = ((y + bh - 1) % bh) * bw;
            const row = y * bw;
            const down = ((y + 1) % bh) * bw;
            for (let x = 0; x < bw; x++) {
                const l = (x + bw - 1) % bw;
                const r = (x + 1) % bw;
                const n = cells[up + l] + cells[up + x] + cells[up + r] + cells[row + l] + cells[row + r] +
                          cells[down + l] + cells[down + x] + cells[down + r];
                const c = cells[row + x];
                const v = n === 3 || (n === 2 && c === 1) ? 1 : 0;
                next[row + x] = v;
                if (v !== c) changes++;
                alive += v;
            }
        }
        this.cells = next;
        this.next = cells;
        const now = next;
        // A settled colony (few changes for a while) gets new cells.
        this.quiet = changes * 200 < now.length ? this.quiet + 1 : 0;
        if (this.quiet > 30 || alive * 100 < now.length) {
            this.sow(this.density * 3);
            this.quiet = 0;
        }
        const {fade, shades, pixels} = this;
        for (let i = 0; i < now.length; i++) {
            if (now[i] === 1) fade[i] = 0;
            else if (fade[i] < 9) fade[i]++;
            pixels[i] = shades[fade[i]];
        }
    }
}

effects.fxlife2d = Life2dEffect;
