// What the checker finds in the field's text, placed on the field's
// characters: the marks, and the lines that tell them to a screen reader.
import type { Diagnostic } from '@codemirror/lint';
import { check } from './core';
import { savedTextOf } from './saved-text';
import { START_TEXT } from './start-text';

export interface FieldFindings {
  marks: Diagnostic[];
  description: string[];
}

// A finding on an empty or missing line has no character of its own: it is
// marked on the last character before it, or else the first one after it.
function visibleRange(text: string, from: number, to: number): [number, number] {
  if (from < to) return [from, to];
  for (let c = Math.min(from, text.length) - 1; c >= 0; c--) {
    if (text[c] !== '\n') return [c, c + 1];
  }
  for (let c = from; c < text.length; c++) {
    if (text[c] !== '\n') return [c, c + 1];
  }
  return [from, to];
}

// The empty field and the start-up text are not checked: nothing in them is
// marked. (The length first: a long text is never turned into a string.)
export function isLeftUnchecked(text: { length: number; toString(): string }): boolean {
  return text.length === 0 || (text.length === START_TEXT.length && text.toString() === START_TEXT);
}

export function findingsOf(text: string): FieldFindings {
  const marks: Diagnostic[] = [];
  const description: string[] = [];
  if (isLeftUnchecked(text)) return { marks, description };
  const saved = savedTextOf(text);
  for (const finding of check(saved.text)) {
    const ranges: [number, number][] = [];
    const first = saved.fieldRange(finding.line, finding.begin, finding.end);
    // A finding over several lines is one stretch, from its first line to its last.
    if (finding.lastLine > 0) first[1] = saved.fieldRange(finding.lastLine, 0, finding.end)[1];
    ranges.push(first);
    for (const place of finding.alsoAt) ranges.push(saved.fieldRange(place.line, place.begin, place.end));
    for (const range of ranges) {
      const [from, to] = visibleRange(text, range[0], range[1]);
      if (from < to) {
        marks.push({ from, to, severity: finding.error ? 'error' : 'warning', message: finding.sentence });
      }
    }
    description.push(`Rreshti ${finding.line}, ${finding.severity}: ${finding.sentence}`);
  }
  return { marks, description };
}
