// Fonts as the applets name them, turned into CSS fonts with the metrics
// that the scroll text needs (ascent, descent, widths).

const LOGICAL_FONTS = {
    serif: '"Times New Roman", Times, "Liberation Serif", serif',
    sansserif: 'Helvetica, Arial, "Liberation Sans", sans-serif',
    monospaced: '"Courier New", Courier, "Liberation Mono", monospace',
    dialog: 'Helvetica, Arial, "Liberation Sans", sans-serif',
    dialoginput: '"Courier New", Courier, monospace',
};

/** The old browser font names stand for Java's logical fonts. */
function javaFontName(name) {
    const n = jtrim(name);
    if (equalsIgnoreCase(n, 'TimesRoman')) return 'Serif';
    if (equalsIgnoreCase(n, 'Helvetica')) return 'SansSerif';
    if (equalsIgnoreCase(n, 'Courier')) return 'Monospaced';
    if (n.length === 0) return 'Dialog';
    return n;
}

let measureContext = null;

class JFont {
    constructor(name, bold, italic, size) {
        this.name = name;
        this.bold = bold;
        this.italic = italic;
        this.size = size;
        const logical = LOGICAL_FONTS[name.toLowerCase()];
        const family = logical || '"' + name.replace(/["\\]/g, '') + '", sans-serif';
        this.css = (italic ? 'italic ' : '') + (bold ? 'bold ' : '') + size + 'px ' + family;
        this.metrics = null;
    }

    deriveFont(size) {
        return new JFont(this.name, this.bold, this.italic, size);
    }

    /** Ascent, descent and line height in pixels, measured once. */
    lineMetrics() {
        if (!this.metrics) {
            const m = this.measure('Hg');
            const ascent = Math.ceil(m.fontBoundingBoxAscent ?? this.size * 0.8);
            const descent = Math.ceil(m.fontBoundingBoxDescent ?? this.size * 0.2);
            this.metrics = {ascent, descent, height: ascent + descent};
        }
        return this.metrics;
    }

    stringWidth(s) {
        return Math.round(this.measure(s).width);
    }

    measure(s) {
        if (!measureContext) measureContext = document.createElement('canvas').getContext('2d');
        measureContext.font = this.css;
        return measureContext.measureText(s);
    }
}

function cssColor(c) {
    return '#' + (c & 0xffffff).toString(16).padStart(6, '0');
}
