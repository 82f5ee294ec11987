// The Emscripten module built from web/core: what web/core/page_bindings.cpp
// registers, field for field (web/tests/core-types.mjs compares the two).
declare module '@core/volterna-core.mjs' {
  // An item of a printed line: a text, or (text empty) blanks that bring the
  // print column to a column. An entry of an elimination step's matrix is
  // marked as the step's pivot, an entry it changed or one it kept.
  export interface PrintedItem {
    text: string;
    blanks: number;
    toColumn: number;
    mark: 'none' | 'kept' | 'changed' | 'pivot';
  }
  export type PrintedLine = PrintedItem[];

  // The matrix of elimination step `step`, shown on request: its lines go
  // before line `at` of the equations.
  export interface PageStepMatrix {
    step: number;
    at: number;
    lines: PrintedLine[];
  }

  export interface PageMessage {
    text: string;
    warning: boolean;
  }

  export interface PhasorTip {
    x: number;
    y: number;
    label: string;
  }

  export interface PageCalculation {
    outcome: 'readFailed' | 'solveFailed' | 'resultsNotWritten' | 'reported';
    messages: PageMessage[];
    readStopLine: number;
    printed: PrintedLine[];
    resultsName: string;
    resultsText: string;
    phasors: PhasorTip[];
    schematicSvg: string;
    schematicGroups: PageDrawingGroup[];
    // The nodal system and its elimination steps, also where the solve
    // stopped; with more than six unknowns the steps' matrices apart.
    equations: PrintedLine[];
    stepMatrices: PageStepMatrix[];
  }

  // A node or a branch of the drawing as the page links it to the field:
  // a branch's line (from 1; 0 for a node), the branches its highlight
  // marks, what the highlight says, and where the arrow keys take the focus
  // from it (left, right, up, down), each a place in the drawing's groups.
  export interface PageDrawingGroup {
    kind: 'branch' | 'node';
    number: number;
    line: number;
    branches: number[];
    words: string;
    neighbours: number[];
  }

  // The drawing as SVG, and its groups: the branches from left to right as
  // drawn, then the nodes.
  export interface PageDrawing {
    svg: string;
    groups: PageDrawingGroup[];
  }

  // The phasor diagram's box: its size in twips, the drawing units' point at
  // its top-left corner and their size in twips, a tip's circle in units.
  export interface PhasorBox {
    widthTwips: number;
    heightTwips: number;
    leftUnits: number;
    topUnits: number;
    twipsPerUnit: number;
    tipRadius: number;
  }

  // Where the worked example's walk stands: the step on show (0 to the last)
  // and the line of the example circuit's description it prints.
  export interface ExampleWalkThrough {
    step: number;
    restart(): void;
    atLastStep(): boolean;
    next(): void;
    stepLine(): string;
    typesFieldNames(): boolean;
  }

  // The walk's last step, and the two lines its typing step types out.
  export interface ExampleScript {
    lastStep: number;
    branchListTitle: string;
    branchFieldNames: string;
  }

  // A stretch of the field's characters [from, to) a finding marks.
  export interface FieldMark {
    from: number;
    to: number;
    error: boolean;
    sentence: string;
  }

  // The findings placed on the field, and the lines that tell them to a
  // screen reader.
  export interface FieldFindings {
    marks: FieldMark[];
    description: string[];
  }

  // What a practice asks for: V1 ... V(nodeCount - 1) and a current for
  // each branch ("A - B"); nothing when the circuit cannot be calculated.
  export interface PagePractice {
    calculable: boolean;
    ac: boolean;
    nodeCount: number;
    branches: string[];
  }

  export interface PageAnswerMark {
    mark: 'blank' | 'unread' | 'right' | 'wrong';
    // Why an unread answer could not be read.
    reason: string;
  }

  // The answers' marks, never the solution's values; the sentence naming
  // the node whose currents wrong potentials leave unbalanced, or empty.
  export interface PagePracticeCheck {
    potentials: PageAnswerMark[];
    currents: PageAnswerMark[];
    balance: string;
  }

  // What an address's fragment (after "#") carries: a circuit's zlib stream
  // and file name, or why it cannot be read; carriesCircuit false for any
  // other fragment.
  export interface CircuitFragment {
    carriesCircuit: boolean;
    fault: string;
    stream: Uint8Array;
    name: string;
  }

  // The field's text a link's inflated stream gives, or why there is none.
  export interface LinkedText {
    text: string;
    fault: string;
  }

  // One exercise of a sheet, as handed out: its title, task sentences,
  // branches' table and circuit file's text (UTF-8, CR LF lines), and its
  // drawing without results.
  export interface PageSheetExercise {
    title: string;
    task: PrintedLine[];
    branchTable: PrintedLine[];
    circuitText: string;
    drawingSvg: string;
  }

  // A sheet drawn as `volterna --exercises` draws it; `error` says why not.
  export interface PageSheet {
    error: string;
    narrowed: string;
    seed: string;
    subtitle: string;
    exercises: PageSheetExercise[];
    answersTitle: string;
    answersSubtitle: string;
    answers: PrintedLine[];
  }

  export interface VolternaCore {
    drawing(savedText: string): PageDrawing;
    // The text the input field starts with, lines ended by "\n".
    fieldStartText(): string;
    // What a calculation reads of the field's text: the file saving it
    // writes, read back.
    savedText(fieldText: string): string;
    fieldFindings(fieldText: string): FieldFindings;
    // The field's text for a circuit file's bytes, as a load gives it.
    loadedFieldText(bytes: Uint8Array): string;
    phasorBox(): PhasorBox;
    exampleWalkThrough(): ExampleWalkThrough;
    exampleScript(): ExampleScript;
    // With `equations`, the equations view and its steps too.
    calculate(circuitName: string, savedText: string, fieldText: string, decimalSeparator: string, equations: boolean): PageCalculation;
    practiceFor(savedText: string): PagePractice;
    checkPractice(savedText: string, potentials: string[], currents: string[], decimalSeparator: string): PagePracticeCheck;
    // The texts as the command line's --exercises, --nodes, --branches
    // (empty: not given) and --seed take them.
    exerciseSheet(count: string, nodes: string, branches: string, seed: string, ac: boolean, decimalSeparator: string): PageSheet;
    decodeWindows1252(bytes: Uint8Array): string;
    // The link that carries a circuit: the base, the zlib stream of the
    // field's text, the file name ('' for none).
    circuitLink(base: string, stream: Uint8Array, name: string): string;
    // The note for a link too long for a chat message, or ''.
    longLinkNote(link: string): string;
    // Why the field's text cannot go into a link, or ''.
    linkTextRefusal(fieldText: string): string;
    // The most bytes of text a link carries.
    linkTextLimit(): number;
    readCircuitFragment(fragment: string): CircuitFragment;
    // null: the stream could not be inflated.
    linkedText(inflated: Uint8Array | null): LinkedText;
    encodeWindows1252(text: string): Uint8Array;
  }
  const createVolternaCore: (options?: { locateFile?: (path: string) => string }) => Promise<VolternaCore>;
  export default createVolternaCore;
}
