// The field's text kept beside the page, off its thread: edits arrive as
// they are made; the check and the live drawing, which take a time that
// grows with the text, answer from here. Of several questions waiting only
// the latest is worked out, and answers them all: an older one is for a
// text the field no longer holds.
import { core, loadCore } from './core';
import { findingsOf } from './field-findings';
import type { FieldAnswer, FieldQuestion } from './field-mirror';

const loaded = loadCore();

// The field's text and the questions waiting, the worker's own.
function serve(): void {
  let text = '';
  const waiting = { check: [] as number[], drawing: [] as number[] };
  let scheduled = false;

  const answer = (kind: 'check' | 'drawing') => {
    const ids = waiting[kind].splice(0);
    if (ids.length === 0) return;
    const reply: FieldAnswer =
      kind === 'check' ? { kind, ids, findings: findingsOf(text) } : { kind, ids, drawing: core().drawing(core().savedText(text)) };
    self.postMessage(reply);
  };

  const answerWaiting = async () => {
    await loaded;
    // The questions and edits already sent are taken in first.
    await new Promise((resolve) => setTimeout(resolve, 0));
    scheduled = false;
    answer('drawing');
    answer('check');
  };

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
}

serve();
