// The window's printed text on the page: a line a span, in the columns of
// the results file. A table (its column headings, a line of dashes, its
// rows, a closing line of dashes) scrolls sideways on its own, its heading
// staying at the top of the screen and its first column at the left while
// the rest moves, so that a phone shows which row and column a number is in.
import { lineText, type PrintedLine } from './core';

const DASHES = /^-+$/;

function lineSpan(text: string): HTMLSpanElement {
  const span = document.createElement('span');
  span.className = 'line';
  span.textContent = text;
  return span;
}

// A table's line with its first `width` characters held at the left; of
// them, the `indent` blanks that every line starts with, which a narrow
// screen leaves out.
function tableLine(text: string, indent: number, width: number): HTMLSpanElement {
  if (DASHES.test(text) || width === 0) return lineSpan(text);
  const span = lineSpan('');
  const blanks = document.createElement('span');
  blanks.className = 'table-indent';
  blanks.textContent = ' '.repeat(indent);
  const first = document.createElement('span');
  first.className = 'first-column';
  first.append(blanks, text.slice(indent, width).padEnd(width - indent, ' '));
  span.append(first, text.slice(width));
  return span;
}

function leadingBlanks(text: string): number {
  return text.length - text.trimStart().length;
}

// Where a table's first column ends: the first gap of two blanks, past the
// heading's first word, that every line of the table has.
export function firstColumnWidth(lines: string[]): number {
  const headingWord = /^\s*\S+/.exec(lines[0]);
  if (!headingWord) return 0;
  const blank = (line: string, at: number) => at >= line.length || line[at] === ' ';
  const longest = Math.max(...lines.map((line) => line.length));
  for (let at = headingWord[0].length; at < longest; at++) {
    if (lines.every((line) => blank(line, at) && blank(line, at + 1))) return at;
  }
  return 0;
}

// Where a table starts at `at`: its column headings, followed by dashes and
// a row. Its end: the line after the closing dashes.
function tableEnd(texts: string[], at: number): number {
  const heading = texts[at];
  if (!heading.trim() || DASHES.test(heading)) return at;
  if (!DASHES.test(texts[at + 1] ?? '') || !(texts[at + 2] ?? '').trim() || DASHES.test(texts[at + 2])) return at;
  let end = at + 2;
  while (end < texts.length && !DASHES.test(texts[end])) end++;
  return Math.min(end + 1, texts.length);
}

function table(texts: string[]): HTMLElement {
  const written = texts.filter((text) => !DASHES.test(text));
  const width = firstColumnWidth(written);
  const indent = Math.min(width, ...written.filter((text) => text.trim()).map(leadingBlanks));
  const line = (text: string) => tableLine(text, indent, width);
  const box = document.createElement('span');
  box.className = 'printed-table';
  const head = document.createElement('span');
  head.className = 'table-head';
  head.append(...texts.slice(0, 2).map(line));
  const body = document.createElement('span');
  body.className = 'table-body';
  // It scrolls: a keyboard reaches it.
  body.tabIndex = 0;
  body.append(...texts.slice(2).map(line));
  // The heading follows the rows sideways; it cannot scroll by itself.
  body.addEventListener('scroll', () => (head.scrollLeft = body.scrollLeft), { passive: true });
  box.append(head, body);
  return box;
}

// Where the printed lines worth showing start and end: the window's empty
// lines above the tables only placed them below the controls.
export function heldLines(lines: PrintedLine[]): { first: number; end: number } {
  let first = 0;
  while (first < lines.length && lines[first].length === 0) first++;
  let end = lines.length;
  while (end > first && lines[end - 1].length === 0) end--;
  return { first, end };
}

// The printed text as a region a screen reader can find by `label`.
export function printedRegion(label: string): HTMLPreElement {
  const pre = document.createElement('pre');
  pre.className = 'printed';
  pre.setAttribute('role', 'region');
  pre.setAttribute('aria-label', label);
  return pre;
}

// The printed lines from the first that holds something to the last.
export function printedBlock(lines: PrintedLine[], label: string): HTMLElement {
  const texts = lines.map(lineText);
  const { first, end } = heldLines(lines);
  const pre = printedRegion(label);
  for (let at = first; at < end; ) {
    const tableStop = tableEnd(texts, at);
    if (tableStop > at) {
      // Its tables scroll sideways; the block itself no longer does.
      pre.classList.add('tables');
      pre.append(table(texts.slice(at, tableStop)));
      at = tableStop;
    } else {
      pre.append(lineSpan(texts[at++]));
    }
  }
  return pre;
}
