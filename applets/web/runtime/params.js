// Parameters of an applet element, read the way the Java applet reads them:
// names match regardless of case (the first match in page order wins), and
// every reader falls back to its default instead of throwing.

/** The <param> elements in page order; a repeated exact name keeps its first place, last value. */
class ParamList {
    constructor(pairs) {
        this.names = [];
        this.values = [];
        for (const [name, value] of pairs) {
            const at = this.names.indexOf(name);
            if (at >= 0) {
                this.values[at] = value;
            } else {
                this.names.push(name);
                this.values.push(value);
            }
        }
    }

    static fromElement(applet) {
        const pairs = [];
        for (const p of applet.querySelectorAll('param')) {
            if (p.hasAttribute('name')) pairs.push([p.getAttribute('name'), p.getAttribute('value') ?? '']);
        }
        return new ParamList(pairs);
    }

    get(name) {
        for (let i = 0; i < this.names.length; i++) {
            if (equalsIgnoreCase(this.names[i], name)) return this.values[i];
        }
        return null;
    }

    /** A copy with some values replaced or added (tests and previews). */
    with(overrides) {
        const pairs = this.names.map((n, i) => [n, this.values[i]]);
        for (const [name, value] of Object.entries(overrides)) pairs.push([name, value]);
        return new ParamList(pairs);
    }
}

const JAVA_INT = /^[+-]?[0-9]+$/;
const JAVA_DOUBLE = /^[+-]?(NaN|Infinity|(([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?))[fFdD]?$/;

/** Double.parseDouble of the trimmed text with ',' read as '.'; null when it fails or is not finite. */
function parseJavaDouble(v) {
    if (v === null || v === undefined) return null;
    const t = jtrim(String(v));
    if (t.length === 0) return null;
    const s = t.replace(/,/g, '.');
    if (!JAVA_DOUBLE.test(s)) return null;
    const d = Number(s.replace(/[fFdD]$/, ''));
    return Number.isFinite(d) ? d : null;
}

/** Integer.valueOf after one leading '+' is dropped, else the rounded double. */
function parseJavaInt(v) {
    if (v === null || v === undefined) return null;
    const t = jtrim(String(v));
    if (t.length === 0) return null;
    const s = t.startsWith('+') ? t.substring(1) : t;
    if (JAVA_INT.test(s)) {
        const n = Number(s);
        if (n >= INT_MIN && n <= INT_MAX) return n | 0;
    }
    const d = parseJavaDouble(t);
    if (d === null) return null;
    return jround(Math.max(INT_MIN, Math.min(INT_MAX, d)));
}

const clampInt = (v, min, max) => Math.max(min, Math.min(max, v));
