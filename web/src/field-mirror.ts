// The page's side of the field's worker: every edit of the field is sent
// there as it is made (a keystroke sends a character, not the text), and
// the check and the live drawing are asked of it.
import type { ChangeSet } from '@codemirror/state';
import type { PageDrawing } from '@core/volterna-core.mjs';
import type { FieldFindings } from './field-findings';

export type FieldQuestion =
  | { kind: 'reset'; text: string }
  // Each change at a place in the text as the changes before it left it:
  // where, how many characters go, what comes in.
  | { kind: 'edit'; changes: [number, number, string][] }
  | { kind: 'check' | 'drawing'; id: number };

export type FieldAnswer =
  | { kind: 'check'; ids: number[]; findings: FieldFindings }
  | { kind: 'drawing'; ids: number[]; drawing: PageDrawing };

// The worker is started when the first question is asked of it, from the
// field's text as it is then; the edits before it are in that text.
export class FieldMirror {
  private worker: Worker | undefined;
  private asked = 0;
  private readonly checks = new Map<number, (findings: FieldFindings) => void>();
  private drawingListener: (id: number, drawing: PageDrawing) => void = () => undefined;

  constructor(private readonly fieldText: () => string) {}

  edit(changes: ChangeSet): void {
    if (!this.worker) return;
    const sent: [number, number, string][] = [];
    changes.iterChanges((fromA, toA, fromB, _toB, inserted) => {
      sent.push([fromB, toA - fromA, inserted.toString()]);
    });
    this.worker.postMessage({ kind: 'edit', changes: sent } satisfies FieldQuestion);
  }

  findings(): Promise<FieldFindings> {
    const id = ++this.asked;
    this.ask({ kind: 'check', id });
    return new Promise((resolve) => this.checks.set(id, resolve));
  }

  // Asks for the drawing of the text as it is now; the answer comes to the
  // drawing listener with the question's number.
  drawing(): number {
    const id = ++this.asked;
    this.ask({ kind: 'drawing', id });
    return id;
  }

  onDrawing(listener: (id: number, drawing: PageDrawing) => void): void {
    this.drawingListener = listener;
  }

  private ask(question: FieldQuestion): void {
    this.worker ??= this.started();
    this.worker.postMessage(question);
  }

  private started(): Worker {
    const worker = new Worker(new URL('./field-worker.ts', import.meta.url), { type: 'module' });
    worker.onmessage = (event: MessageEvent<FieldAnswer>) => {
      const reply = event.data;
      for (const id of reply.ids) {
        if (reply.kind === 'drawing') {
          this.drawingListener(id, reply.drawing);
        } else {
          this.checks.get(id)?.(reply.findings);
          this.checks.delete(id);
        }
      }
    };
    worker.postMessage({ kind: 'reset', text: this.fieldText() } satisfies FieldQuestion);
    return worker;
  }
}
