// The Emscripten module built from web/core.
declare module '@core/volterna-core.mjs' {
  export interface VolternaCore {
    check(savedText: string): string;
    drawing(savedText: string): string;
    calculate(circuitName: string, savedText: string, fieldText: string, decimalSeparator: string): string;
    decodeWindows1252(bytes: Uint8Array): string;
    encodeWindows1252(text: string): Uint8Array;
  }
  const createVolternaCore: (options?: { locateFile?: (path: string) => string }) => Promise<VolternaCore>;
  export default createVolternaCore;
}
