// What the checker finds in the field's text, placed on the field's
// characters by the core: the marks, and the lines that tell them to a
// screen reader.
import type { Diagnostic } from '@codemirror/lint';
import { core } from './core';

export interface FieldFindings {
  marks: Diagnostic[];
  description: string[];
}

export function findingsOf(text: string): FieldFindings {
  const { marks, description } = core().fieldFindings(text);
  return {
    marks: marks.map(({ from, to, error, sentence }) => ({ from, to, severity: error ? 'error' : 'warning', message: sentence })),
    description,
  };
}
