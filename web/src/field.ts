// The green input field: the circuit's lines, with what the checker finds
// marked in them as the student types.
import { EditorState, type Text } from '@codemirror/state';
import { EditorView, keymap, drawSelection } from '@codemirror/view';
import { defaultKeymap, history, historyKeymap, isolateHistory } from '@codemirror/commands';
import { linter, lintKeymap } from '@codemirror/lint';
import { FieldMirror } from './field-mirror';
import { core } from './core';

// The empty field and the start-up text are not checked: nothing in them is
// marked. (The length first: a long text is never turned into a string.)
function isLeftUnchecked(text: Text, startText: string): boolean {
  return text.length === 0 || (text.length === startText.length && text.toString() === startText);
}

export const FIELD_NAME = 'Fusha e të dhënave të qarkut';

// How long typing may run on before the field is checked again.
const CHECK_DELAY_MS = 60;

export interface InputField {
  view: EditorView;
  // The field's text beside the page, where the check and the live drawing
  // are worked out.
  mirror: FieldMirror;
  text(): string;
  // Replaces the text as one edit, which one undo takes back.
  setText(text: string): void;
  // Selects a whole line (from 1) and scrolls it into view. Unless told not
  // to, the field takes the keyboard's focus; if not, the field alone
  // scrolls, the window staying on what the user looks at.
  selectLine(line: number, options?: { focus: boolean }): void;
  onChange(listener: (doc: Text) => void): void;
}

// Tells the findings to a screen reader, again only when they change, so
// that it is not kept talking on every key.
function findingsTeller(list: HTMLElement): (description: string[]) => void {
  let told = '';
  return (description) => {
    const now = description.join('\n');
    if (now === told) return;
    told = now;
    list.replaceChildren(
      ...description.map((line) => {
        const item = document.createElement('li');
        item.textContent = line;
        return item;
      }),
    );
  };
}

// Scrolls the field's own lines, never the window, to show the line at
// `pos` in the field's middle when it is out of sight.
function scrollFieldTo(view: EditorView, pos: number): void {
  view.requestMeasure({
    read: () => view.lineBlockAt(pos),
    write: (block) => {
      const scroller = view.scrollDOM;
      if (block.top >= scroller.scrollTop && block.bottom <= scroller.scrollTop + scroller.clientHeight) return;
      scroller.scrollTop = block.top - (scroller.clientHeight - block.height) / 2;
    },
  });
}

export function createInputField(parent: HTMLElement, findingsList: HTMLElement): InputField {
  const listeners: ((doc: Text) => void)[] = [];
  const startText = core().fieldStartText();
  const mirror = new FieldMirror(() => view.state.doc.toString());
  const tell = findingsTeller(findingsList);
  // The whole text is checked in the worker, which a text left unchecked
  // never needs; the marks are shown only while the field still holds the
  // text they were found in.
  const checkField = linter(
    async (view) => {
      const doc = view.state.doc;
      const { marks, description } = isLeftUnchecked(doc, startText) ? { marks: [], description: [] } : await mirror.findings();
      if (view.state.doc === doc) tell(description);
      return marks;
    },
    { delay: CHECK_DELAY_MS },
  );

  const view = new EditorView({
    parent,
    state: EditorState.create({
      doc: startText,
      extensions: [
        history(),
        drawSelection(),
        EditorView.lineWrapping,
        keymap.of([...defaultKeymap, ...historyKeymap, ...lintKeymap]),
        checkField,
        EditorView.contentAttributes.of({
          'aria-label': FIELD_NAME,
          'aria-describedby': findingsList.id,
          'aria-multiline': 'true',
          tabindex: '0',
          spellcheck: 'false',
          autocapitalize: 'off',
          autocorrect: 'off',
        }),
        EditorView.updateListener.of((update) => {
          if (!update.docChanged) return;
          mirror.edit(update.changes);
          for (const listener of listeners) listener(update.state.doc);
        }),
      ],
    }),
  });

  return {
    view,
    mirror,
    text: () => view.state.doc.toString(),
    setText(text: string) {
      view.dispatch({
        changes: { from: 0, to: view.state.doc.length, insert: text },
        selection: { anchor: 0 },
        scrollIntoView: true,
        // An edit of its own, never joined to the typing before it.
        annotations: isolateHistory.of('full'),
      });
    },
    selectLine(line: number, options = { focus: true }) {
      if (line < 1 || line > view.state.doc.lines) return;
      const l = view.state.doc.line(line);
      // The whole line selected, the cursor at its start.
      view.dispatch({ selection: { anchor: l.to, head: l.from }, scrollIntoView: options.focus });
      if (options.focus) view.focus();
      else scrollFieldTo(view, l.from);
    },
    onChange(listener) {
      listeners.push(listener);
    },
  };
}
