// The Emscripten module built from web/core: what web/core/page_bindings.cpp
// registers, field for field (web/tests/core-types.mjs compares the two).
declare module '@core/volterna-core.mjs' {
  // An item of a printed line: a text, or (text empty) blanks that bring the
  // print column to a column.
  export interface PrintedItem {
    text: string;
    blanks: number;
    toColumn: number;
  }
  export type PrintedLine = PrintedItem[];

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
    equations: PrintedLine[];
    schematicSvg: string;
    schematicGroups: PageDrawingGroup[];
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
    calculate(circuitName: string, savedText: string, fieldText: string, decimalSeparator: string): PageCalculation;
    decodeWindows1252(bytes: Uint8Array): string;
    encodeWindows1252(text: string): Uint8Array;
  }
  const createVolternaCore: (options?: { locateFile?: (path: string) => string }) => Promise<VolternaCore>;
  export default createVolternaCore;
}
