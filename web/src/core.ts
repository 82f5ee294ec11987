import createVolternaCore, { type VolternaCore } from '@core/volterna-core.mjs';
import wasmUrl from '@core/volterna-core.wasm?url';

export type { VolternaCore };

export interface Finding {
  line: number;
  begin: number;
  end: number;
  lastLine: number;
  error: boolean;
  severity: 'gabim' | 'kujdes';
  sentence: string;
  alsoAt: { line: number; begin: number; end: number }[];
}

export type PrintedItem = { text: string } | { blanks: number; toColumn: number };
export type PrintedLine = PrintedItem[];

export interface Calculation {
  outcome: 'readFailed' | 'solveFailed' | 'resultsNotWritten' | 'reported';
  messages: { text: string; warning: boolean }[];
  readStopLine: number;
  printed: PrintedLine[];
  resultsName: string;
  resultsText: string;
  phasors: { x: number; y: number; label: string }[];
  equations: PrintedLine[];
  schematicSvg: string;
}

let loaded: VolternaCore | undefined;

export async function loadCore(): Promise<VolternaCore> {
  loaded ??= await createVolternaCore({ locateFile: () => wasmUrl });
  return loaded;
}

export function core(): VolternaCore {
  if (!loaded) throw new Error('core not loaded');
  return loaded;
}

export function check(savedText: string): Finding[] {
  return JSON.parse(core().check(savedText)) as Finding[];
}

// The decimal separator of the user's language, as the desktop program takes
// its locale's for the numbers it prints. Albanian writes a comma, which the
// browser's own number format may not know (Chromium's gives a point).
function decimalSeparatorOf(language: string): string {
  if (/^sq(-|$)/i.test(language)) return ',';
  const parts = new Intl.NumberFormat(language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

export function calculate(circuitName: string, savedText: string, fieldText: string): Calculation {
  return JSON.parse(core().calculate(circuitName, savedText, fieldText, decimalSeparatorOf(navigator.language))) as Calculation;
}

// A printed line as the results file has it: blanks become spaces.
export function lineText(line: PrintedLine): string {
  return line.map((item) => ('text' in item ? item.text : ' '.repeat(item.blanks))).join('');
}
