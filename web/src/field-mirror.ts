// The page's side of the field's worker: every edit of the field is sent
// there as it is made (a keystroke sends a character, not the text), and
// the check and the live drawing are asked of it.
import type { ChangeSet } from '@codemirror/state';
import type { FieldFindings } from './field-findings';

export type FieldQuestion =
  | { kind: 'reset'; text: string }
  // Each change at a place in the text as the changes before it left it:
  // where, how many characters go, what comes in.
  | { kind: 'edit'; changes: [number, number, string][] }
  | { kind: 'check' | 'drawing'; id: number };

export type FieldAnswer =
  | { kind: 'check'; ids: number[]; findings: FieldFindings }
  | { kind: 'drawing'; ids: number[]; svg: string };

export class FieldMirror {
  private readonly worker = new Worker(new URL('./field-worker.ts', import.meta.url), { type: 'module' });
  private asked = 0;
  private readonly checks = new Map<number, (findings: FieldFindings) => void>();
  private drawingListener: (id: number, svg: string) => void = () => undefined;

  constructor(text: string) {
    this.post({ kind: 'reset', text });
    this.worker.onmessage = (event: MessageEvent<FieldAnswer>) => {
      const reply = event.data;
      for (const id of reply.ids) {
        if (reply.kind === 'drawing') {
          this.drawingListener(id, reply.svg);
        } else {
          this.checks.get(id)?.(reply.findings);
          this.checks.delete(id);
        }
      }
    };
  }

  edit(changes: ChangeSet): void {
    const sent: [number, number, string][] = [];
    changes.iterChanges((fromA, toA, fromB, _toB, inserted) => {
      sent.push([fromB, toA - fromA, inserted.toString()]);
    });
    this.post({ kind: 'edit', changes: sent });
  }

  findings(): Promise<FieldFindings> {
    const id = ++this.asked;
    this.post({ kind: 'check', id });
    return new Promise((resolve) => this.checks.set(id, resolve));
  }

  // Asks for the drawing of the text as it is now; the answer comes to the
  // drawing listener with the question's number.
  drawing(): number {
    const id = ++this.asked;
    this.post({ kind: 'drawing', id });
    return id;
  }

  onDrawing(listener: (id: number, svg: string) => void): void {
    this.drawingListener = listener;
  }

  private post(question: FieldQuestion): void {
    this.worker.postMessage(question);
  }
}
