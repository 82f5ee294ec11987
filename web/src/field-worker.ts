// The field's text kept beside the page, off its thread: edits arrive as
// they are made; the check and the live drawing, which take a time that
// grows with the text, answer from here. Of several questions waiting only
// the latest is worked out, and answers them all: an older one is for a
// text the field no longer holds.
import { core, loadCore } from './core';
import { findingsOf } from './field-findings';
import { savedTextOf } from './saved-text';
import type { FieldAnswer, FieldQuestion } from './field-mirror';

let text = '';
const waiting = { check: [] as number[], drawing: [] as number[] };
let scheduled = false;
const loaded = loadCore();

function answer(kind: 'check' | 'drawing'): void {
  const ids = waiting[kind].splice(0);
  if (ids.length === 0) return;
  const reply: FieldAnswer =
    kind === 'check' ? { kind, ids, findings: findingsOf(text) } : { kind, ids, svg: core().drawing(savedTextOf(text).text) };
  self.postMessage(reply);
}

async function answerWaiting(): Promise<void> {
  await loaded;
  // The questions and edits already sent are taken in first.
  await new Promise((resolve) => setTimeout(resolve, 0));
  scheduled = false;
  answer('drawing');
  answer('check');
}

self.onmessage = (event: MessageEvent<FieldQuestion>) => {
  const question = event.data;
  if (question.kind === 'reset') {
    text = question.text;
  } else if (question.kind === 'edit') {
    for (const [from, removed, inserted] of question.changes) {
      text = text.slice(0, from) + inserted + text.slice(from + removed);
    }
  } else {
    waiting[question.kind].push(question.id);
    if (!scheduled) {
      scheduled = true;
      void answerWaiting();
    }
  }
};
