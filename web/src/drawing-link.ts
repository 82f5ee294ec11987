// Links the drawing of "skema" with the field's lines: a click on a branch
// selects the line it was read from and scrolls it into view, a click on a
// node highlights it with every branch that meets it, and the caret's line
// highlights its branch. From the keyboard the arrows move the drawing's
// focus by where things are drawn, highlighting what it stands on, and
// Enter on a branch selects its line and takes the caret there. What is
// highlighted is said in words beneath the drawing, to a screen reader too.
import { StateEffect } from '@codemirror/state';
import { EditorView } from '@codemirror/view';
import type { PageDrawing, PageDrawingGroup } from '@core/volterna-core.mjs';
import type { InputField } from './field';
import type { DrawingZoom } from './drawing-zoom';

// A node or a branch, by what stays of it as the drawing changes.
interface GroupKey {
  kind: 'branch' | 'node';
  number: number;
}

const TOWARDS: Record<string, number> = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3 };
// Where a click is looked for around the pointer, nearest first, in CSS
// pixels: a wire is thinner than a finger.
const CLICK_REACH = [
  [0, 0],
  [4, 0],
  [-4, 0],
  [0, 4],
  [0, -4],
];

function selector(key: GroupKey): string {
  return `.${key.kind}[data-${key.kind}="${key.number}"]`;
}

function sameGroup(group: PageDrawingGroup, key: GroupKey | undefined): boolean {
  return key !== undefined && group.kind === key.kind && group.number === key.number;
}

export class DrawingLink {
  private drawing: PageDrawing = { svg: '', groups: [] };
  private readonly branchOfLine = new Map<number, PageDrawingGroup>();
  private box: HTMLElement | undefined;
  private focused: GroupKey | undefined;
  private highlighted: PageDrawingGroup | undefined;
  private readonly marks = document.createElement('style');
  private readonly said = document.createElement('p');

  constructor(
    private readonly field: InputField,
    private readonly zoom: DrawingZoom,
  ) {
    document.head.append(this.marks);
    this.said.id = 'LblSkemaTheksimi';
    this.said.className = 'schematic-said';
    this.said.setAttribute('aria-live', 'polite');
    field.view.dispatch({
      effects: StateEffect.appendConfig.of(
        EditorView.updateListener.of((update) => {
          if (update.selectionSet || update.docChanged) this.followCaret();
        }),
      ),
    });
  }

  attach(box: HTMLElement, drawing: PageDrawing): void {
    this.box = box;
    box.after(this.said);
    box.addEventListener('click', (event) => this.click(event));
    box.addEventListener('keydown', (event) => this.key(event));
    box.addEventListener('focus', () => this.focusIn());
    this.update(drawing);
  }

  // The drawing on show changed: its groups are read again and the caret
  // followed on it.
  update(drawing: PageDrawing): void {
    this.drawing = drawing;
    this.branchOfLine.clear();
    for (const group of drawing.groups) if (group.kind === 'branch') this.branchOfLine.set(group.line, group);
    if (this.focused && !this.find(this.focused)) this.focused = undefined;
    this.followCaret();
  }

  private find(key: GroupKey): PageDrawingGroup | undefined {
    return this.drawing.groups.find((group) => sameGroup(group, key));
  }

  // Highlights the branch of the caret's line, or nothing when no whole
  // branch was read from it.
  private followCaret(): void {
    if (!this.box?.isConnected) return;
    const { state } = this.field.view;
    const branch = this.branchOfLine.get(state.doc.lineAt(state.selection.main.head).number);
    if (branch) this.focused = branch;
    this.highlight(branch);
  }

  // Marks `group` in one colour, and the focus in another while the drawing
  // has the keyboard's focus; the page's style does it, so that the
  // drawing's own markup stays as the core wrote it.
  private highlight(group: PageDrawingGroup | undefined): void {
    this.highlighted = group;
    const keys: GroupKey[] = group ? group.branches.map((number) => ({ kind: 'branch', number })) : [];
    if (group?.kind === 'node') keys.push(group);
    // The shapes drawn over in the mark's colour, the texts left to read. A
    // stroke, not a glowing filter: each patch of the drawing as the field
    // is typed repaints it, and a filter makes that repaint slow.
    const halo = keys.map((key) => `#PicSkema ${selector(key)} > :not(text)`).join(', ');
    const marks =
      (halo ? `${halo} { stroke: var(--drawing-halo); stroke-width: 3; }\n` : '') +
      (this.focused ? `#PicSkema:focus ${selector(this.focused)} > :not(text) { stroke: var(--drawing-ring); stroke-width: 3; }\n` : '');
    if (this.marks.textContent !== marks) this.marks.textContent = marks;
    const words = group?.words ?? '';
    if (this.said.textContent !== words) this.said.textContent = words;
  }

  private groupAt(x: number, y: number): PageDrawingGroup | undefined {
    for (const [dx, dy] of CLICK_REACH) {
      const shape = document.elementFromPoint(x + dx, y + dy)?.closest<SVGGElement>('.branch, .node');
      if (!shape || !this.box?.contains(shape)) continue;
      const kind = shape.classList.contains('node') ? 'node' : 'branch';
      return this.find({ kind, number: Number(shape.dataset[kind]) });
    }
    return undefined;
  }

  private click(event: MouseEvent): void {
    if (this.zoom.dragged()) return;
    const group = this.groupAt(event.clientX, event.clientY);
    this.focused = group;
    this.highlight(group);
    if (group?.kind === 'branch') this.field.selectLine(group.line, { focus: false });
  }

  private key(event: KeyboardEvent): void {
    if (event.target !== this.box || event.altKey || event.ctrlKey || event.metaKey) return;
    const groups = this.drawing.groups;
    const branches = groups.filter((group) => group.kind === 'branch').length;
    if (branches === 0) return;
    const from = groups.findIndex((group) => sameGroup(group, this.focused));
    const towards = TOWARDS[event.key];
    let to: number | undefined;
    if (towards !== undefined) {
      // From nothing, as from beyond the drawing's edge.
      to = from >= 0 ? groups[from].neighbours[towards] : towards % 2 === 1 ? 0 : branches - 1;
    } else if (event.key === 'Home' || event.key === 'End') {
      to = event.key === 'Home' ? 0 : branches - 1;
    } else if (event.key === 'Enter' && from >= 0 && groups[from].kind === 'branch') {
      // A node has no line of its own.
      this.field.selectLine(groups[from].line);
    } else if (event.key === '+' || event.key === '-') {
      if (event.key === '+') this.zoom.zoomIn();
      else this.zoom.zoomOut();
    } else {
      return;
    }
    event.preventDefault();
    if (to !== undefined) this.focus(groups[to]);
  }

  private focus(group: PageDrawingGroup): void {
    this.focused = group;
    this.highlight(group);
    const shape = this.box?.querySelector(selector(group));
    if (shape) this.zoom.reveal(shape.getBoundingClientRect());
  }

  // The keyboard's focus comes to the drawing on what it stood on, else on
  // what is highlighted, else on the leftmost branch (the first listed).
  private focusIn(): void {
    if (!this.box?.matches(':focus-visible')) return;
    const groups = this.drawing.groups;
    if (groups.length === 0 || groups[0].kind !== 'branch') return;
    this.focus((this.focused && this.find(this.focused)) ?? this.highlighted ?? groups[0]);
  }
}
