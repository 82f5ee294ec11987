// What the rest of the page (the example and the help) may ask of it.

// The area below the controls where results, the example and the help show.
export function resultsArea(): HTMLElement {
  return document.getElementById('results') as HTMLElement;
}
