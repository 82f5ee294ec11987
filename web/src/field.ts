// The green input field: the circuit's lines, with what the checker finds
// marked in them as the student types.
import { EditorState } from '@codemirror/state';
import { EditorView, keymap, drawSelection } from '@codemirror/view';
import { defaultKeymap, history, historyKeymap } from '@codemirror/commands';
import { forEachDiagnostic, setDiagnostics, lintKeymap, type Diagnostic } from '@codemirror/lint';
import { check } from './core';
import { savedTextOf } from './saved-text';

export const FIELD_NAME = 'Fusha e të dhënave të qarkut';

// The field as the page starts: the skeleton of a circuit file.
export const START_TEXT =
  'numëri i nyjeve:\n' +
  '?\n' +
  'numëri i degëve:\n' +
  '?\n' +
  'Informacioni për degët (referoju figurës):\n' +
  'NyjaA,   NyjaB,    R+jX,   Er+jEi,   Jr+jJi   \n' +
  '?, ?, ?, ?, ?\n' +
  '?, ?, ?, ?, ?\n' +
  '?, ?, ?, ?, ?\n';

// How long typing may run on before the field is checked again.
const CHECK_DELAY_MS = 60;

export interface InputField {
  view: EditorView;
  text(): string;
  setText(text: string): void;
  selectLine(line: number): void;
  onChange(listener: (text: string) => void): void;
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

function findingsOf(text: string): { marks: Diagnostic[]; description: string[] } {
  const marks: Diagnostic[] = [];
  const description: string[] = [];
  if (text === '' || text === START_TEXT) return { marks, description };
  const saved = savedTextOf(text);
  for (const finding of check(saved.text)) {
    const ranges: [number, number][] = [];
    const first = saved.fieldRange(finding.line, finding.begin, finding.end);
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

// Whether the field already shows these marks (its own, carried along
// through the edits since).
function showsMarks(state: EditorState, marks: Diagnostic[]): boolean {
  const shown: Diagnostic[] = [];
  forEachDiagnostic(state, (d, from, to) => shown.push({ ...d, from, to }));
  return (
    shown.length === marks.length &&
    shown.every(
      (d, i) =>
        d.from === marks[i].from &&
        d.to === marks[i].to &&
        d.severity === marks[i].severity &&
        d.message === marks[i].message,
    )
  );
}

export function createInputField(parent: HTMLElement, findingsList: HTMLElement): InputField {
  const listeners: ((text: string) => void)[] = [];
  let timer: number | undefined;
  let shownDescription = '';

  const markFindings = () => {
    timer = undefined;
    const { marks, description } = findingsOf(view.state.doc.toString());
    // A keystroke that leaves the findings as they were updates nothing.
    if (!showsMarks(view.state, marks)) view.dispatch(setDiagnostics(view.state, marks));
    const told = description.join('\n');
    // Told again only when it changes, so that a screen reader is not
    // kept talking on every key.
    if (told !== shownDescription) {
      shownDescription = told;
      findingsList.replaceChildren(
        ...description.map((line) => {
          const item = document.createElement('li');
          item.textContent = line;
          return item;
        }),
      );
    }
  };

  const view = new EditorView({
    parent,
    state: EditorState.create({
      doc: START_TEXT,
      extensions: [
        history(),
        drawSelection(),
        EditorView.lineWrapping,
        keymap.of([...defaultKeymap, ...historyKeymap, ...lintKeymap]),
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
          if (timer !== undefined) window.clearTimeout(timer);
          timer = window.setTimeout(markFindings, CHECK_DELAY_MS);
          const text = update.state.doc.toString();
          for (const listener of listeners) listener(text);
        }),
      ],
    }),
  });

  return {
    view,
    text: () => view.state.doc.toString(),
    setText(text: string) {
      view.dispatch({
        changes: { from: 0, to: view.state.doc.length, insert: text },
        selection: { anchor: 0 },
        scrollIntoView: true,
      });
    },
    selectLine(line: number) {
      if (line < 1 || line > view.state.doc.lines) return;
      const l = view.state.doc.line(line);
      // The whole line selected, the cursor at its start.
      view.dispatch({ selection: { anchor: l.to, head: l.from }, scrollIntoView: true });
      view.focus();
    },
    onChange(listener) {
      listeners.push(listener);
    },
  };
}
