// How practice asks the page to show a circuit's solution: the page puts the
// circuit in the field and calculates it as "Llogarit qarkun" does. An event
// keeps the page from loading practice before its first use.
export const SHOW_SOLUTION = 'volterna-show-solution';

export function askForSolution(circuitText: string): void {
  document.dispatchEvent(new CustomEvent<string>(SHOW_SOLUTION, { detail: circuitText }));
}
