// What a calculation reads: the text that saving the field writes, read
// back, with the field's characters each of its characters came from.
import { core } from './core';

const CRLF = '\r\n';

function isMinusOrDash(code: number): boolean {
  return code === 0x2212 || (code >= 0x2010 && code <= 0x2015) || code === 0xfe63 || code === 0xff0d;
}

export function withPlainMinusSigns(text: string): string {
  let out = '';
  for (const c of text) out += isMinusOrDash(c.charCodeAt(0)) ? '-' : c;
  return out;
}

// Written as it is and read back so: a letter that Windows-1252 holds where
// Latin-1 does.
function savedAsItIs(code: number): boolean {
  return (code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff);
}

// The field's lines as the file holds them, each character of the code page
// as it reads back; "?" for one it lacks.
function roundTrip(piece: string): string {
  const fileText = withPlainMinusSigns(piece.replace(/\n/g, CRLF)).normalize('NFC');
  return core().decodeWindows1252(core().encodeWindows1252(fileText));
}

const segmenter =
  typeof Intl !== 'undefined' && 'Segmenter' in Intl
    ? new Intl.Segmenter(undefined, { granularity: 'grapheme' })
    : undefined;

function* clusters(text: string): Generator<[number, number]> {
  if (segmenter) {
    for (const s of segmenter.segment(text)) yield [s.index, s.index + s.segment.length];
    return;
  }
  // Without grapheme segmentation: code point by code point.
  let begin = 0;
  for (const c of text) {
    yield [begin, begin + c.length];
    begin += c.length;
  }
}

export class SavedText {
  readonly text: string;
  private readonly fieldSize: number;
  private readonly sourceBegin: number[] = [];
  private readonly sourceEnd: number[] = [];
  private readonly lineStarts: number[] = [];

  constructor(fieldText: string) {
    this.fieldSize = fieldText.length;
    this.text = this.saveAndMap(fieldText);
    this.noteLineStarts();
  }

  private saveAndMap(field: string): string {
    const parts: string[] = [];
    const cache = new Map<string, string>();
    const add = (begin: number, end: number) => {
      const piece = field.slice(begin, end);
      let saved: string;
      if (piece.length === 1 && piece === '\n') saved = CRLF;
      else if (piece.length === 1 && savedAsItIs(piece.charCodeAt(0))) saved = piece;
      else {
        let known = cache.get(piece);
        if (known === undefined) {
          known = roundTrip(piece);
          cache.set(piece, known);
        }
        saved = known;
      }
      parts.push(saved);
      for (let i = 0; i < saved.length; i++) {
        this.sourceBegin.push(begin);
        this.sourceEnd.push(end);
      }
    };
    // Below U+0300 no combining mark or surrogate pair joins characters.
    let simple = true;
    for (let i = 0; i < field.length && simple; i++) simple = field.charCodeAt(i) < 0x300;
    if (simple) {
      for (let i = 0; i < field.length; i++) add(i, i + 1);
    } else {
      for (const [begin, end] of clusters(field)) add(begin, end);
    }
    parts.push(CRLF);
    for (let i = 0; i < 2; i++) {
      this.sourceBegin.push(this.fieldSize);
      this.sourceEnd.push(this.fieldSize);
    }
    return parts.join('');
  }

  // Lines end as the reader ends them: at CR LF, CR or LF.
  private noteLineStarts(): void {
    const t = this.text;
    let start = 0;
    for (let i = 0; i < t.length; i++) {
      const c = t[i];
      if (c !== '\r' && c !== '\n') continue;
      this.lineStarts.push(start);
      if (c === '\r' && t[i + 1] === '\n') i++;
      start = i + 1;
    }
    if (start < t.length) this.lineStarts.push(start);
  }

  // The field's characters [from, to) that columns [begin, end) of `line`
  // (from 1) came from; empty at the field's end for a line there is not.
  fieldRange(line: number, begin: number, end: number): [number, number] {
    if (line < 1 || line > this.lineStarts.length) return [this.fieldSize, this.fieldSize];
    const start = this.lineStarts[line - 1];
    const last = this.sourceBegin.length;
    const b = Math.min(start + begin, last);
    const e = Math.min(start + end, last);
    const from = b < last ? this.sourceBegin[b] : this.fieldSize;
    if (e <= b) return [from, from];
    return [from, this.sourceEnd[e - 1]];
  }
}

// The circuit file's bytes: what the calculation reads, in Windows-1252.
export function savedBytes(saved: SavedText): Uint8Array {
  return core().encodeWindows1252(saved.text);
}

// The field's text for a file's bytes, as a load gives it: every line, split
// at CR LF, CR or LF, followed by a line break; an empty file is one empty
// line.
export function loadedFieldText(bytes: Uint8Array): string {
  const text = core().decodeWindows1252(bytes);
  const lines: string[] = [];
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c !== '\r' && c !== '\n') continue;
    lines.push(text.slice(start, i));
    if (c === '\r' && text[i + 1] === '\n') i++;
    start = i + 1;
  }
  if (start < text.length) lines.push(text.slice(start));
  if (lines.length === 0) lines.push('');
  return lines.map((line) => line + '\n').join('');
}

// The saved text of the field's latest text: the check and the drawing ask
// for it on the same keystroke.
let latest: SavedText | undefined;
let latestField: string | undefined;
export function savedTextOf(fieldText: string): SavedText {
  if (latest === undefined || latestField !== fieldText) {
    latest = new SavedText(fieldText);
    latestField = fieldText;
  }
  return latest;
}
