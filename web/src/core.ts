import createVolternaCore, {
  type VolternaCore,
  type PageCalculation as Calculation,
  type PrintedLine,
  type PageStepMatrix as StepMatrix,
} from '@core/volterna-core.mjs';
import wasmUrl from '@core/volterna-core.wasm?url';

export type { VolternaCore, Calculation, PrintedLine, StepMatrix };

let loaded: VolternaCore | undefined;

export async function loadCore(): Promise<VolternaCore> {
  loaded ??= await createVolternaCore({ locateFile: () => wasmUrl });
  return loaded;
}

export function core(): VolternaCore {
  if (!loaded) throw new Error('core not loaded');
  return loaded;
}

// The decimal separator of the user's language, as the desktop program takes
// its locale's for the numbers it prints. Albanian writes a comma, which the
// browser's own number format may not know (Chromium's gives a point).
function decimalSeparatorOf(language: string): string {
  if (/^sq(-|$)/i.test(language)) return ',';
  const parts = new Intl.NumberFormat(language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

// The decimal separator the page's numbers are written with.
export function decimalSeparator(): string {
  return decimalSeparatorOf(navigator.language);
}

// The calculation, with the equations view where `equations` asks for it.
export function calculate(circuitName: string, savedText: string, fieldText: string, equations: boolean): Calculation {
  return core().calculate(circuitName, savedText, fieldText, decimalSeparator(), equations);
}

// A printed line as the results file has it: blanks become spaces.
export function lineText(line: PrintedLine): string {
  return line.map((item) => item.text || ' '.repeat(item.blanks)).join('');
}
